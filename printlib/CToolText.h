#pragma once
// A line of text of a template, sized by its font height.
#include "CToolObject.h"

class CToolText : public CToolObject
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
    void SetText(const CString& strText) override { m_strText = strText; }
    CString GetText() const override { return m_strText; }
    void SetKey(const CString& strKey) override { m_strKey = strKey; }
    CString GetKey() const override { return m_strKey; }
    int GetTag() const override { return m_nTag; }
    void SetTag(int nTag) override { m_nTag = nTag; }
    CRect GetRect() const override { return m_rect; }
    void SetRect(const CRect& rect) override { m_rect = rect; }
    int GetKind() const override { return m_nKind; }
    void SetKind(int nKind) override { m_nKind = nKind; }
    void SetAnchor(int x, int y) override { m_ptAnchor = CPoint(x, y); }
    void SaveRecord(CFile& file, ULONGLONG& position) override;
    void LoadRecord(CFile& file, ULONGLONG& position) override;
    int IsInside(CRect& rect) override;
    void SetDisplayMode(int nMode) override { m_nDisplayMode = nMode; }
    int GetDisplayMode() const override { return m_nDisplayMode; }
    void SetLocked(int bLocked) override { m_bLocked = bLocked; }
    int GetLocked() const override { return m_bLocked; }
    void GetFont(TOOL_FONT& font) const override { font = m_font; }
    void SetFont(const TOOL_FONT& font) override { m_font = font; }
    void Draw(CDC* pDC, float fScale) override;
    int StartAt(int x, int y) override;
    int HitTest(int x, int y) override;
    void DrawHandles(CDC* pDC) override;
    CRect GetTextRect() const { return m_rect; }

protected:
    void Offset(int dx, int dy) override { m_rect.OffsetRect(dx, dy); }
    bool IsLockedForDrag() const override { return m_bLocked != 0; }
    void DrawOutline(CDC* pDC) const override;
    void ApplyDrag(int nPart, int x, int y) override;

private:
    void CopyCellFields(const CToolText& src);

    CRect m_rect{20, 20, 100, 60};
    CPoint m_ptAnchor{0, 0};
    int m_nDisplayMode = 0;
    CString m_strText{L"文"};
    TOOL_FONT m_font;
    int m_bLocked = 0;
    int m_nTag = 0;
    int m_nKind = 0;
    CString m_strKey;
    int m_nUserValue = 0;
};
