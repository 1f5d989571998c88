#pragma once
// The record coding of one machine stitch file format. Every format here uses three bytes a record and
// moves of at most MAX_MOVE units an axis; what the control bits mean is CTapeControl's table.
#include "TapeRecord.h"

#include <memory>
#include <vector>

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

    // The formats that keep a move's direction in their control byte (stitch 0x80, jump 0x81) and the
    // distances in two other bytes.
    struct SignBits
    {
        BYTE xNegative;
        BYTE yNegative;
    };

    virtual ~CTapeCodec() = default;

    // Null for an unknown tape type.
    static std::unique_ptr<CTapeCodec> Create(int nTape);

    // Writes stitches, jumps, colour changes, the end, and the trims and stops of formats that have them. nColorChanges counts the changes written before
    // this one (the needle number cycles over it).
    virtual void Encode(const TapeRecord& record, int nColorChanges, BYTE* pOut) const = 0;
    // All records back to back into pOut (RECORD_SIZE bytes each), the colour changes counted along; a change that
    // keeps the needle in use names the needle written last and is not counted.
    virtual void EncodeAll(const std::vector<TapeRecord>& records, BYTE* pOut) const = 0;
    // Every three bytes are a record: a control byte no rule knows gives an UNKNOWN record with its move.
    virtual TapeRecord Decode(const BYTE* pIn) const = 0;
    // nRecords records back to back, appended to out.
    virtual void DecodeAll(const BYTE* pIn, size_t nRecords, std::vector<TapeRecord>& out) const = 0;

protected:
    static void EncodeMove(const TapeRecord& record, SignBits bits, BYTE& byControl, BYTE& byY, BYTE& byX);
    static TapeRecord DecodeWithControl(CTapeControl::Code code, BYTE byControl, SignBits bits, BYTE byY, BYTE byX);

    template <class TCodec>
    static void EncodeEach(const TCodec& codec, const std::vector<TapeRecord>& records, BYTE* pOut)
    {
        int nColorChanges = 0;
        for (const TapeRecord& record : records)
        {
            const bool bSameNeedle =
                record.kind == TapeRecord::COLOR && record.nNeedle == TapeRecord::NEEDLE_IN_USE && nColorChanges > 0;
            codec.TCodec::Encode(record, bSameNeedle ? nColorChanges - 1 : nColorChanges, pOut);
            nColorChanges += record.kind == TapeRecord::COLOR && !bSameNeedle ? 1 : 0;
            pOut += RECORD_SIZE;
        }
    }
    template <class TDecode>
    static void DecodeEach(const BYTE* pIn, size_t nRecords, std::vector<TapeRecord>& out, TDecode decode)
    {
        for (size_t i = 0; i < nRecords; ++i)
            out.push_back(decode(pIn + i * RECORD_SIZE));
    }
};
