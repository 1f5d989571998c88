/*
 * Converts tape records to and from three-byte Barudan records; colour changes and the end are a
 * lone control byte, and moves go through the shared move helpers with this format's sign bits.
 */
#include "CDsbCodec.h"

namespace
{
const CTapeCodec::SignBits SIGNS = {0x20, 0x40};
const BYTE COLOR_BASE = 0xE8;  // plus the needle, 1-7
const BYTE END = 0xF8;
const int NEEDLES = 7;
}  // namespace

void CDsbCodec::Encode(const TapeRecord& record, int nColorChanges, BYTE* pOut) const
{
    pOut[1] = pOut[2] = 0;
    if (record.kind == TapeRecord::COLOR || record.kind == TapeRecord::END)
    {
        // Needles cycle from 1 to 7, so nColorChanges 7 wraps back to needle 1.
        pOut[0] = record.kind == TapeRecord::END ? END : static_cast<BYTE>(COLOR_BASE + 1 + nColorChanges % NEEDLES);
        return;
    }
    EncodeMove(record, SIGNS, pOut[0], pOut[1], pOut[2]);
}

bool CDsbCodec::Decode(const BYTE* pIn, TapeRecord& record) const
{
    record = TapeRecord();
    const BYTE byControl = pIn[0];
    if (byControl == END)
        record.kind = TapeRecord::END;
    else if (byControl > COLOR_BASE && byControl <= COLOR_BASE + NEEDLES)
        record.kind = TapeRecord::COLOR;
    else
        return DecodeMove(byControl, SIGNS, pIn[1], pIn[2], record);
    return true;
}
