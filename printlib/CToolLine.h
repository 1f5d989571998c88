/*
 * Declares a line whose geometry is two endpoints rather than a rectangle; GetRect and SetRect map
 * the start to the top-left and the end to the bottom-right without normalising. It keeps no text
 * or font, so the base GetText and GetFont apply.
 */
#pragma once
// A straight line of a template.
#include "CToolObject.h"

class CToolLine : public CToolObject
{
    DECLARE_SERIAL(CToolLine)
public:
    CToolLine();
    // A cell copy: geometry, locked flag, display mode, tag and kind; not the key nor the pen.
    CToolLine(const CToolLine& src);
    CToolLine& operator=(const CToolLine& src);
    bool operator==(const CToolLine& other) const;

    void Serialize(CArchive& ar) override;
    // Straightens the line; the text is ignored.
    void SetText(const CString&) override;
    void SetKey(const CString& strKey) override { m_strKey = strKey; }
    CString GetKey() const override { return m_strKey; }
    int GetTag() const override { return m_nTag; }
    void SetTag(int nTag) override { m_nTag = nTag; }
    CRect GetRect() const override { return CRect(m_ptStart.x, m_ptStart.y, m_ptEnd.x, m_ptEnd.y); }
    void SetRect(const CRect& rect) override;
    int GetKind() const override { return m_nKind; }
    void SetKind(int nKind) override { m_nKind = nKind; }
    // True when the endpoints lie less than 3 units apart.
    bool IsDegenerate() const override { return DiagonalShorterThan3(m_ptStart, m_ptEnd); }
    void SetAnchor(int x, int y) override { m_ptAnchor = CPoint(x, y); }
    void SaveRecord(CFile& file, ULONGLONG& position) override;
    void LoadRecord(CFile& file, ULONGLONG& position) override;
    bool IsWithinBounds() const override;
    int IsInside(CRect& rect) override;
    void SetDisplayMode(int nMode) override { m_nDisplayMode = nMode; }
    void SetLocked(int bLocked) override { m_bLocked = bLocked; }
    int GetLocked() const override { return m_bLocked; }
    void Draw(CDC* pDC, float fScale) override;
    int StartAt(int x, int y) override;
    void Mirror() override;
    int HitTest(int x, int y) override;
    void DrawHandles(CDC* pDC) override;

protected:
    void Offset(int dx, int dy) override;
    bool IsLockedForDrag() const override { return m_bLocked != 0; }
    void DrawOutline(CDC* pDC) const override;
    void ApplyDrag(int nPart, int x, int y) override;

private:
    void CopyCellFields(const CToolLine& src);

    CPoint m_ptStart{0, 0};
    CPoint m_ptEnd{0, 0};
    // Pointer position at the last body hit or drag step; body moves are measured from it.
    CPoint m_ptAnchor{0, 0};
    int m_nDisplayMode = 0;
    int m_nUnused1 = 1;
    int m_nUnused2 = 1;
    // Nonzero stops DragTo from editing the line.
    int m_bLocked = 0;
    int m_nTag = 0;
    // First field of both the archive and the record.
    int m_nUserValue = 0;
    CString m_strKey;
    int m_nKind = 0;
};
