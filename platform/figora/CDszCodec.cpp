/*
 * Converts tape records to and from three-byte ZSK records, with the control byte last; colour
 * changes and the end are that byte alone, and moves use the shared helpers.
 */
#include "CDszCodec.h"

namespace
{
const CTapeCodec::SignBits SIGNS = {0x40, 0x20};
const BYTE COLOR_BASE = 0x83;  // plus twice the needle, 1-6
const BYTE END = 0x91;
const int NEEDLES = 6;

bool IsColorChange(BYTE byControl)
{
    // Needle n is written as twice n above the base, so only even offsets up to 12 count as
    // changes; odd ones go on to DecodeMove.
    return byControl > COLOR_BASE && byControl <= COLOR_BASE + 2 * NEEDLES && (byControl - COLOR_BASE) % 2 == 0;
}
}  // namespace

void CDszCodec::Encode(const TapeRecord& record, int nColorChanges, BYTE* pOut) const
{
    pOut[0] = pOut[1] = 0;
    if (record.kind == TapeRecord::COLOR || record.kind == TapeRecord::END)
    {
        pOut[2] = record.kind == TapeRecord::END ? END : static_cast<BYTE>(COLOR_BASE + 2 * (1 + nColorChanges % NEEDLES));
        return;
    }
    EncodeMove(record, SIGNS, pOut[2], pOut[0], pOut[1]);
}

bool CDszCodec::Decode(const BYTE* pIn, TapeRecord& record) const
{
    record = TapeRecord();
    const BYTE byControl = pIn[2];
    if (byControl == END)
        record.kind = TapeRecord::END;
    else if (IsColorChange(byControl))
        record.kind = TapeRecord::COLOR;
    else
        return DecodeMove(byControl, SIGNS, pIn[0], pIn[1], record);
    return true;
}
