#pragma once
// Tajima records: each axis in balanced ternary over the digits 1, 3, 9, 27 and 81 spread over three bytes.
#include "CTapeCodec.h"

class CDstCodec : public CTapeCodec
{
public:
    void Encode(const TapeRecord& record, int nColorChanges, BYTE* pOut) const override;
    bool Decode(const BYTE* pIn, TapeRecord& record) const override;
};
