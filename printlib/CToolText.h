#pragma once
// A line of text of a template, sized by its font height.
#include "CToolCell.h"

class CToolText : public CToolCell
{
    DECLARE_SERIAL(CToolText)
public:
    CToolText();
    // A cell copy: rectangle, display mode, locked flag, tag, text, font, kind and key; not the pen nor the
    // user value.
    CToolText(const CToolText& src);
    CToolText& operator=(const CToolText& src);
    bool operator==(const CToolText& other) const;

    void Serialize(CArchive& ar) override;
    void SaveRecord(CFile& file, ULONGLONG& position) override;
    void LoadRecord(CFile& file, ULONGLONG& position) override;
    void Draw(CDC* pDC, float fScale) override;
    int HitTest(int x, int y) override;
    void DrawHandles(CDC* pDC) override;

protected:
    void DrawOutline(CDC* pDC) const override;
    void ApplyDrag(int nPart, int x, int y) override;
};
