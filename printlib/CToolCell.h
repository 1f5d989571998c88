#pragma once
// What a text and a rectangle of a template share: a rectangle with a text in a font, a key, a kind and
// the tail of their template-file record.
#include "CToolObject.h"

class CRecordCursor;

class CToolCell : public CToolObject
{
    DECLARE_DYNAMIC(CToolCell)
public:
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
    int IsInside(CRect& rect) override;
    void SetDisplayMode(int nMode) override { m_nDisplayMode = nMode; }
    int GetDisplayMode() const override { return m_nDisplayMode; }
    void SetLocked(int bLocked) override { m_bLocked = bLocked; }
    int GetLocked() const override { return m_bLocked; }
    void GetFont(TOOL_FONT& font) const override { font = m_font; }
    void SetFont(const TOOL_FONT& font) override { m_font = font; }
    int StartAt(int x, int y) override;
    bool IsWithinBounds() const override;

protected:
    CToolCell(const CRect& rect, int nDisplayMode, const CString& strText);

    void Offset(int dx, int dy) override { m_rect.OffsetRect(dx, dy); }
    bool IsLockedForDrag() const override { return m_bLocked != 0; }
    // Rectangle, locked flag, tag, text, font, kind and key; the display mode only when asked.
    void CopyCellFields(const CToolCell& src, bool bDisplayMode);
    bool SameCell(const CToolCell& other, bool bDisplayMode) const;
    // The record from the user value on; both kinds of cell store it alike.
    void SaveCellRecord(CRecordCursor& out) const;
    void LoadCellRecord(CRecordCursor& in);

    CRect m_rect;
    CPoint m_ptAnchor{0, 0};
    int m_nDisplayMode;
    int m_bLocked = 0;
    int m_nTag = 0;
    CString m_strText;
    TOOL_FONT m_font;
    int m_nKind = 0;
    CString m_strKey;
    int m_nUserValue = 0;
};
