/*
 * Packs and unpacks three-byte ZSK records with the move bytes first and the control byte last.
 * DecodeAll picks Record or TrimmingRecord once for the whole file, and the two differ only in how
 * the control byte is classified.
 */
#include "CDszCodec.h"

namespace
{
const CTapeCodec::SignBits SIGNS = {CTapeControl::DSZ_X_NEGATIVE, CTapeControl::DSZ_Y_NEGATIVE};
const int WRITTEN_NEEDLES = 6;  // colour changes are written cycling over needles 1-6
}  // namespace

void CDszCodec::Encode(const TapeRecord& record, int nColorChanges, BYTE* pOut) const
{
    pOut[0] = pOut[1] = 0;
    switch (record.kind)
    {
    case TapeRecord::COLOR:
        // Needles cycle over 1-6: nColorChanges 6 goes back to needle 1.
        pOut[2] = CTapeControl::DszNeedle(1 + nColorChanges % WRITTEN_NEEDLES);
        break;
    case TapeRecord::END:
        pOut[2] = CTapeControl::DSZ_END;
        break;
    case TapeRecord::STOP:
        pOut[2] = CTapeControl::DSZ_STOP;
        break;
    default:
        EncodeMove(record, SIGNS, pOut[2], pOut[0], pOut[1]);
        break;
    }
}

TapeRecord CDszCodec::Record(const BYTE* pIn)
{
    return DecodeWithControl(CTapeControl::Dsz(pIn[2]), pIn[2], SIGNS, pIn[0], pIn[1]);
}

TapeRecord CDszCodec::TrimmingRecord(const BYTE* pIn)
{
    return DecodeWithControl(CTapeControl::DszTrimming(pIn[2]), pIn[2], SIGNS, pIn[0], pIn[1]);
}
