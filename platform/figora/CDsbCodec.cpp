#include "CDsbCodec.h"

#include <cstdlib>

namespace
{
const BYTE X_NEGATIVE = 0x20;
const BYTE Y_NEGATIVE = 0x40;
const BYTE STITCH = 0x80;
const BYTE JUMP = 0x81;
const BYTE COLOR_BASE = 0xE8;  // plus the needle, 1-7
const BYTE END = 0xF8;
const int NEEDLES = 7;
}  // namespace

void CDsbCodec::Encode(const TapeRecord& record, int nColorChanges, BYTE* pOut) const
{
    pOut[1] = pOut[2] = 0;
    if (record.kind == TapeRecord::COLOR || record.kind == TapeRecord::END)
    {
        pOut[0] = record.kind == TapeRecord::END ? END : static_cast<BYTE>(COLOR_BASE + 1 + nColorChanges % NEEDLES);
        return;
    }
    pOut[0] = record.kind == TapeRecord::JUMP ? JUMP : STITCH;
    if (record.dx < 0)
        pOut[0] |= X_NEGATIVE;
    if (record.dy < 0)
        pOut[0] |= Y_NEGATIVE;
    pOut[1] = static_cast<BYTE>(std::abs(record.dy));
    pOut[2] = static_cast<BYTE>(std::abs(record.dx));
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
    {
        const BYTE byKind = byControl & ~(X_NEGATIVE | Y_NEGATIVE);
        if (byKind != STITCH && byKind != JUMP)
            return false;
        record.kind = byKind == JUMP ? TapeRecord::JUMP : TapeRecord::STITCH;
        record.dx = (byControl & X_NEGATIVE) ? -pIn[2] : pIn[2];
        record.dy = (byControl & Y_NEGATIVE) ? -pIn[1] : pIn[1];
    }
    return true;
}
