#pragma once
// Tajima records: each axis in balanced ternary over the digits 1, 3, 9, 27 and 81 spread over three bytes.
#include "CTapeCodec.h"

class CDstCodec : public CTapeCodec
{
public:
    void Encode(const TapeRecord& record, int nColorChanges, BYTE* pOut) const override;
    void EncodeAll(const std::vector<TapeRecord>& records, BYTE* pOut) const override
    {
        EncodeEach(*this, records, pOut);
    }
    TapeRecord Decode(const BYTE* pIn) const override { return Record(pIn); }
    void DecodeAll(const BYTE* pIn, size_t nRecords, std::vector<TapeRecord>& out) const override
    {
        DecodeEach(pIn, nRecords, out, &CDstCodec::Record);
    }

private:
    static TapeRecord Record(const BYTE* pIn);
};
