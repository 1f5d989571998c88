#include "CDszCodec.h"

#include <cstdlib>

namespace
{
const BYTE X_NEGATIVE = 0x40;
const BYTE Y_NEGATIVE = 0x20;
const BYTE STITCH = 0x80;
const BYTE JUMP = 0x81;
const BYTE COLOR_BASE = 0x83;  // plus twice the needle, 1-6
const BYTE END = 0x91;
const int NEEDLES = 6;

bool IsColorChange(BYTE byControl)
{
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
    pOut[2] = record.kind == TapeRecord::JUMP ? JUMP : STITCH;
    if (record.dx < 0)
        pOut[2] |= X_NEGATIVE;
    if (record.dy < 0)
        pOut[2] |= Y_NEGATIVE;
    pOut[0] = static_cast<BYTE>(std::abs(record.dy));
    pOut[1] = static_cast<BYTE>(std::abs(record.dx));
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
    {
        const BYTE byKind = byControl & ~(X_NEGATIVE | Y_NEGATIVE);
        if (byKind != STITCH && byKind != JUMP)
            return false;
        record.kind = byKind == JUMP ? TapeRecord::JUMP : TapeRecord::STITCH;
        record.dx = (byControl & X_NEGATIVE) ? -pIn[1] : pIn[1];
        record.dy = (byControl & Y_NEGATIVE) ? -pIn[0] : pIn[0];
    }
    return true;
}
