#include "CDszCodec.h"

namespace
{
const CTapeCodec::SignBits SIGNS = {CTapeControl::DSZ_X_NEGATIVE, CTapeControl::DSZ_Y_NEGATIVE};
const int WRITTEN_NEEDLES = 6;  // colour changes are written cycling over needles 1-6
}  // namespace

void CDszCodec::Encode(const TapeRecord& record, int nColorChanges, BYTE* pOut) const
{
    pOut[0] = pOut[1] = 0;
    if (record.kind == TapeRecord::COLOR || record.kind == TapeRecord::END)
    {
        pOut[2] = record.kind == TapeRecord::END ? BYTE(CTapeControl::DSZ_END)
                                                 : CTapeControl::DszNeedle(1 + nColorChanges % WRITTEN_NEEDLES);
        return;
    }
    EncodeMove(record, SIGNS, pOut[2], pOut[0], pOut[1]);
}

TapeRecord CDszCodec::Record(const BYTE* pIn)
{
    return DecodeWithControl(CTapeControl::Dsz(pIn[2]), pIn[2], SIGNS, pIn[0], pIn[1]);
}
