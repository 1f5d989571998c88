#pragma once
// A file that only collects what is written to it, so records can be compared by their archived bytes.
#include "ClassLib.h"
#include "DRAW_STATE.h"
#include "STITCH_EFFECT.h"
#include "STITCH_FILL.h"

#include <vector>

class CRecordSink : public CFile
{
public:
    void Write(const void* lpBuf, UINT nCount) override;
    ULONGLONG GetLength() const override { return m_bytes.size(); }
    ULONGLONG GetPosition() const override { return m_bytes.size(); }
    void Flush() override {}
    void Close() override {}
    void Abort() override {}

    // The archived bytes of an object's three records.
    static std::vector<BYTE> RecordBytes(DRAW_STATE& state, STITCH_FILL& fill, STITCH_EFFECT& effect);
    // The archived bytes of a lettering record.
    static std::vector<BYTE> LetteringBytes(FONT_INFO& font);

private:
    std::vector<BYTE> m_bytes;
};
