/*
 * Packs a tape record's kind into the third byte and each axis's balanced-ternary digits into the
 * bit table, and reads them back. Colour and end records carry no move, and stitches and jumps
 * differ only in the jump bit.
 */
#include "CDstCodec.h"

namespace
{
// Byte and bit of the plus and minus digit of each power, per axis.
struct TernaryBit
{
    int nValue;
    int nByte;
    BYTE byPlus;
    BYTE byMinus;
};

const TernaryBit X_BITS[] = {{81, 2, 0x04, 0x08}, {27, 1, 0x04, 0x08}, {9, 0, 0x04, 0x08},
                             {3, 1, 0x01, 0x02},  {1, 0, 0x01, 0x02}};
const TernaryBit Y_BITS[] = {{81, 2, 0x20, 0x10}, {27, 1, 0x20, 0x10}, {9, 0, 0x20, 0x10},
                             {3, 1, 0x80, 0x40},  {1, 0, 0x80, 0x40}};

const BYTE BASE_BITS = 0x03;
const BYTE JUMP_BIT = 0x80;
const BYTE COLOR_BITS = 0xC3;
const BYTE END_BITS = 0xF3;

void EncodeAxis(int nValue, const TernaryBit (&bits)[5], BYTE* pOut)
{
    for (const TernaryBit& bit : bits)
    {
        // A digit is taken when the remainder lies past half its weight, so dx 5 becomes +9
        // (leaving -4), -3 (leaving -1), -1 (leaving 0). The weights sum to 121, and any larger
        // remainder stays out of the bytes.
        if (nValue > bit.nValue / 2)
        {
            pOut[bit.nByte] |= bit.byPlus;
            nValue -= bit.nValue;
        }
        else if (nValue < -(bit.nValue / 2))
        {
            pOut[bit.nByte] |= bit.byMinus;
            nValue += bit.nValue;
        }
    }
}

int DecodeAxis(const BYTE* pIn, const TernaryBit (&bits)[5])
{
    int nValue = 0;
    for (const TernaryBit& bit : bits)
    {
        // A set plus bit adds the weight and a set minus bit subtracts it, which undoes
        // EncodeAxis.
        if (pIn[bit.nByte] & bit.byPlus)
            nValue += bit.nValue;
        if (pIn[bit.nByte] & bit.byMinus)
            nValue -= bit.nValue;
    }
    return nValue;
}
}  // namespace

void CDstCodec::Encode(const TapeRecord& record, int /*nColorChanges*/, BYTE* pOut) const
{
    pOut[0] = pOut[1] = 0;
    if (record.kind == TapeRecord::COLOR || record.kind == TapeRecord::END)
    {
        pOut[2] = record.kind == TapeRecord::COLOR ? COLOR_BITS : END_BITS;
        return;
    }
    pOut[2] = BASE_BITS | (record.kind == TapeRecord::JUMP ? JUMP_BIT : 0);
    EncodeAxis(record.dx, X_BITS, pOut);
    EncodeAxis(record.dy, Y_BITS, pOut);
}

// Colour changes and the end keep whatever move their bits hold: a change that moves moves the next stitch.
TapeRecord CDstCodec::Record(const BYTE* pIn)
{
    TapeRecord record;
    record.kind = static_cast<TapeRecord::Kind>(CTapeControl::Dst(pIn[2]).kind);
    record.dx = DecodeAxis(pIn, X_BITS);
    record.dy = DecodeAxis(pIn, Y_BITS);
    return record;
}
