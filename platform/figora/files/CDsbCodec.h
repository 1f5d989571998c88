#pragma once
// Barudan records: control byte, |dy|, |dx|; the control byte carries the signs, the kind and the needle
// of a colour change.
#include "CTapeCodec.h"

class CDsbCodec : public CTapeCodec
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
        DecodeEach(pIn, nRecords, out, &CDsbCodec::Record);
    }

private:
    static TapeRecord Record(const BYTE* pIn);
};
