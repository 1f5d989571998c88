/*
 * Packs and unpacks three-byte Barudan records with the control byte first and the two move bytes
 * after it; Encode and Record use the same byte order and the same sign bits in SIGNS with the
 * base codec's move helpers.
 */
#include "CDsbCodec.h"

namespace
{
const CTapeCodec::SignBits SIGNS = {CTapeControl::DSB_X_NEGATIVE, CTapeControl::DSB_Y_NEGATIVE};
const int WRITTEN_NEEDLES = 7;  // colour changes are written cycling over needles 1-7
}  // namespace

void CDsbCodec::Encode(const TapeRecord& record, int nColorChanges, BYTE* pOut) const
{
    // Control records carry no move, so both move bytes are zeroed before the kind is chosen.
    pOut[1] = pOut[2] = 0;
    switch (record.kind)
    {
    case TapeRecord::COLOR:
        // Needles cycle over 1-7: nColorChanges 0 writes needle 1, 7 wraps back to needle 1 and 8
        // gives needle 2.
        pOut[0] = CTapeControl::DsbNeedle(1 + nColorChanges % WRITTEN_NEEDLES);
        break;
    case TapeRecord::END:
        pOut[0] = CTapeControl::DSB_END;
        break;
    case TapeRecord::TRIM:
        pOut[0] = CTapeControl::DSB_TRIM;
        break;
    case TapeRecord::STOP:
        pOut[0] = CTapeControl::DSB_STOP;
        break;
    default:
        EncodeMove(record, SIGNS, pOut[0], pOut[1], pOut[2]);
        break;
    }
}

TapeRecord CDsbCodec::Record(const BYTE* pIn)
{
    return DecodeWithControl(CTapeControl::Dsb(pIn[0]), pIn[0], SIGNS, pIn[1], pIn[2]);
}
