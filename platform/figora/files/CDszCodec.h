#pragma once
// ZSK records: |dy|, |dx|, control byte; the control byte carries the signs, the kind and the needle of a
// colour change.
#include "CTapeCodec.h"

class CDszCodec : public CTapeCodec
{
public:
    void Encode(const TapeRecord& record, int nColorChanges, BYTE* pOut) const override;
    void EncodeAll(const std::vector<TapeRecord>& records, BYTE* pOut) const override
    {
        EncodeEach(*this, records, pOut);
    }
    TapeRecord Decode(const BYTE* pIn) const override { return Record(pIn); }
    // 0x9B is a trim throughout a file whose records show it so (CTapeControl::DszOtherTrims).
    void DecodeAll(const BYTE* pIn, size_t nRecords, std::vector<TapeRecord>& out) const override
    {
        if (CTapeControl::DszOtherTrims(pIn, nRecords))
            DecodeEach(pIn, nRecords, out, &CDszCodec::TrimmingRecord);
        else
            DecodeEach(pIn, nRecords, out, &CDszCodec::Record);
    }

private:
    static TapeRecord Record(const BYTE* pIn);
    static TapeRecord TrimmingRecord(const BYTE* pIn);
};
