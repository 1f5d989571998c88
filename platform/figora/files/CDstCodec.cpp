/*
 * Encodes and decodes Tajima records. Each axis value is turned into its ternary bits once, at
 * start-up, in two AxisTables, so Encode only looks up dx and dy and ORs the rows together. Within
 * each byte the x masks, the y masks and the base and jump bits don't overlap, so the OR loses
 * nothing. Decoding leaves the bit work to CTapeControl.
 */
#include "CDstCodec.h"

#include <cstring>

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

// The three bytes' bits of every axis value -121..121, worked out once.
struct AxisTable
{
    // One row of three bytes per value, indexed by value + MAX_MOVE.
    BYTE bytes[2 * CTapeCodec::MAX_MOVE + 1][3];

    explicit AxisTable(const TernaryBit (&bits)[5])
    {
        std::memset(bytes, 0, sizeof(bytes));
        for (int v = -CTapeCodec::MAX_MOVE; v <= CTapeCodec::MAX_MOVE; ++v)
        {
            int nValue = v;
            BYTE* pOut = bytes[v + CTapeCodec::MAX_MOVE];
            for (const TernaryBit& bit : bits)
            {
                // A digit is taken when the remainder lies more than half its power from zero, so
                // each step rounds to the nearest digit: 5 gives +9 (remainder -4), then -3
                // (remainder -1), then -1, that is 9 - 3 - 1.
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
    }
    // Callers must keep nValue within ±MAX_MOVE, as no bounds check is made here.
    const BYTE* For(int nValue) const { return bytes[nValue + CTapeCodec::MAX_MOVE]; }
};

const AxisTable X_TABLE(X_BITS);
const AxisTable Y_TABLE(Y_BITS);
}  // namespace

void CDstCodec::Encode(const TapeRecord& record, int /*nColorChanges*/, BYTE* pOut) const
{
    // Control records write no move: both first bytes are zero and byte 2 holds only the kind's
    // bits.
    if (record.kind == TapeRecord::COLOR || record.kind == TapeRecord::END || record.kind == TapeRecord::SEQUIN)
    {
        pOut[0] = pOut[1] = 0;
        pOut[2] = record.kind == TapeRecord::COLOR ? COLOR_BITS
                  : record.kind == TapeRecord::END ? END_BITS
                                                   : BYTE(CTapeControl::DST_SEQUIN);
        return;
    }
    const BYTE* pX = X_TABLE.For(record.dx);
    const BYTE* pY = Y_TABLE.For(record.dy);
    pOut[0] = pX[0] | pY[0];
    pOut[1] = pX[1] | pY[1];
    pOut[2] = pX[2] | pY[2] | BASE_BITS | (record.kind == TapeRecord::JUMP ? JUMP_BIT : 0);
}

// Colour changes and the end keep whatever move their bits hold: a change that moves moves the next stitch.
TapeRecord CDstCodec::Record(const BYTE* pIn)
{
    TapeRecord record;
    record.kind = static_cast<TapeRecord::Kind>(CTapeControl::Dst(pIn[2]).kind);
    CTapeControl::DstMove(pIn, record.dx, record.dy);
    return record;
}
