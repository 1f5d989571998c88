#pragma once
// ZSK records: |dy|, |dx|, then the control byte with the signs, the kind and the needle of a colour change.
#include "CTapeCodec.h"

class CDszCodec : public CTapeCodec
{
public:
    void Encode(const TapeRecord& record, int nColorChanges, BYTE* pOut) const override;
    bool Decode(const BYTE* pIn, TapeRecord& record) const override;
};
