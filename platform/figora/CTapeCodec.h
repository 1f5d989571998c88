#pragma once
// The record coding of one machine stitch file format. Every format here uses three bytes a record and
// moves of at most MAX_MOVE units an axis.
#include "TapeRecord.h"

#include <memory>

typedef unsigned char BYTE;

class CTapeCodec
{
public:
    enum { RECORD_SIZE = 3, MAX_MOVE = 121 };
    enum Tape
    {
        TAPE_DST = 0,
        TAPE_DSB = 1,
        TAPE_DSZ = 2
    };

    // Sign bits of the formats that keep a move's direction in its control byte (stitch 0x80, jump 0x81)
    // and the distances in two other bytes.
    struct SignBits
    {
        BYTE xNegative;
        BYTE yNegative;
    };

    virtual ~CTapeCodec() = default;

    // Null for an unknown tape type.
    static std::unique_ptr<CTapeCodec> Create(int nTape);

    // nColorChanges counts the changes written before this one (the needle number cycles over it).
    virtual void Encode(const TapeRecord& record, int nColorChanges, BYTE* pOut) const = 0;
    // False for bytes that are no record of the format.
    virtual bool Decode(const BYTE* pIn, TapeRecord& record) const = 0;

protected:
    static void EncodeMove(const TapeRecord& record, SignBits bits, BYTE& byControl, BYTE& byY, BYTE& byX);
    // False when the control byte is neither a stitch nor a jump.
    static bool DecodeMove(BYTE byControl, SignBits bits, BYTE byY, BYTE byX, TapeRecord& record);
};
