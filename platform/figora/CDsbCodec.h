#pragma once
// Barudan records: control byte, |dy|, |dx|; the control byte carries the signs, the kind and the needle
// of a colour change.
#include "CTapeCodec.h"

class CDsbCodec : public CTapeCodec
{
public:
    void Encode(const TapeRecord& record, int nColorChanges, BYTE* pOut) const override;
    bool Decode(const BYTE* pIn, TapeRecord& record) const override;
};
