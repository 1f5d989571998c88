#pragma once
// One object of a work-sheet template: a key naming the data it shows and a kind telling on which pages
// it prints. Derived classes hold the geometry and know their record in the template file.
#include "ClassLib.h"
#include "TOOL_FONT.h"

class CToolObject : public CObject
{
    DECLARE_SERIAL(CToolObject)
public:
    enum { TOOL_LINE = 3000, TOOL_RECT = 3001, TOOL_TEXT = 3002 };

    CToolObject() = default;

    void SetPen(COLORREF crPen, int nWidth, int nStyle);
    // Returns 0 for a null object.
    static int GetPen(const CToolObject* pObject, COLORREF& crPen, int& nWidth, int& nStyle);
    void Select() { m_bSelected = 1; }
    void Deselect() { m_bSelected = 0; }
    BOOL IsSelected() const { return m_bSelected; }
    int GetToolId() const { return m_nToolId; }
    void SetToolId(int nToolId) { m_nToolId = nToolId; }
    bool SamePen(const CToolObject& other) const;
    void AssignPen(const CToolObject& other);

    virtual void SetText(const CString&) {}
    virtual CString GetText() const { return CString(); }
    virtual void SetFillStyle(int) {}
    virtual int GetFillStyle() const { return -1; }
    virtual void SetBitmap(CBitmap*) {}
    virtual COLORREF GetFillColor() const { return 0; }
    virtual void SetFillColor(COLORREF) {}
    virtual CString GetPicturePath() const { return CString(); }
    virtual void SetPicturePath(const CString&) {}
    virtual void SetKey(const CString&) {}
    virtual CString GetKey() const { return CString(); }
    virtual int GetTag() const { return 0; }
    virtual void SetTag(int) {}
    virtual CRect GetRect() const { return CRect(0, 0, 0, 0); }
    virtual void SetRect(const CRect&) {}
    virtual int GetKind() const { return 0; }
    virtual void SetKind(int) {}
    virtual bool IsDegenerate() const { return false; }
    virtual void SetAnchor(int, int) {}
    void MoveUp(bool bFine) { Offset(0, -Step(bFine)); }
    void MoveRight(bool bFine) { Offset(Step(bFine), 0); }
    // Records of the template file; the position runs on past the record.
    virtual void SaveRecord(CFile&, ULONGLONG&) {}
    virtual void LoadRecord(CFile&, ULONGLONG&) {}
    // Whether a loaded record's values are ones a template can hold: coordinates within COORD_LIMIT of
    // the page, pens and fonts no bigger than the page allows. Anything else is damage, which would make
    // printing draw without end.
    virtual bool IsWithinBounds() const { return IsPenWithinBounds(); }
    // Normalises the rectangle in place first.
    virtual int IsInside(CRect&) { return 0; }
    virtual void SetDisplayMode(int) {}
    virtual int GetDisplayMode() const { return 0; }
    virtual void SetLocked(int) {}
    virtual int GetLocked() const { return 0; }
    virtual void GetFont(TOOL_FONT&) const {}
    virtual void SetFont(const TOOL_FONT&) {}
    virtual void Draw(CDC*, float) {}
    // Template designer: which part of the object lies under (x, y), 0 for none.
    virtual int HitTest(int, int) { return 0; }
    // Rubber-band move or resize of one part; nothing while locked.
    void DragTo(CDC* pDC, int nPart, int x, int y);
    // Handles are drawn inverting, so a second pass erases them.
    virtual void DrawHandles(CDC*) {}
    void ShowHandles(CDC* pDC, bool bShow);
    // Both points or all corners at (x, y); returns the handle being dragged next.
    virtual int StartAt(int, int) { return 0; }
    virtual void Mirror() {}

    // Template units: the page's longer side is PAGE units; a coordinate lies within COORD_LIMIT of it.
    enum { PAGE = 1000, COORD_LIMIT = 30 * PAGE, MAX_PEN_WIDTH = PAGE / 10, MAX_FONT_SIZE = PAGE / 5, MAX_WEIGHT = 1000,
           MAX_ESCAPEMENT = 3600 };
    static bool IsCoordinate(int nValue) { return nValue >= -COORD_LIMIT && nValue <= COORD_LIMIT; }
    // A template value at device scale, truncated towards zero and kept inside the int range.
    static int Scaled(double dValue, float fScale);
    static void NormaliseForContainment(CRect& rect);

protected:
    // Width up to a tenth of the page; a style that needs no further data (solid to inside-frame).
    bool IsPenWithinBounds() const
    {
        return m_nPenWidth >= 0 && m_nPenWidth <= MAX_PEN_WIDTH && m_nPenStyle >= PS_SOLID && m_nPenStyle <= PS_INSIDEFRAME;
    }
    virtual void Offset(int, int) {}
    virtual bool IsLockedForDrag() const { return true; }
    virtual void DrawOutline(CDC*) const {}
    virtual void ApplyDrag(int, int, int) {}
    // The 12 x 12 square about a handle, right and bottom edges excluded.
    static bool HitsHandle(int x, int y, const CPoint& handle);
    // Near the infinite line through a and b and strictly between them in x or in y.
    static bool HitsSegment(int x, int y, const CPoint& a, const CPoint& b);
    static void DrawHandle(CDC* pDC, const CPoint& point);
    static int Step(bool bFine) { return bFine ? 1 : 14; }
    static bool DiagonalShorterThan3(const CPoint& a, const CPoint& b);
    // White squares at handle points when the handles are shown.
    void FillHandle(CDC* pDC, int x, int y) const;

    COLORREF m_crPen = 0;
    int m_nPenWidth = 1;
    int m_nPenStyle = PS_SOLID;
    BYTE m_bSelected = 0;
    BYTE m_bHandles = 0;
    int m_nToolId = -1;
    int m_nReserved1 = 0;
    int m_nReserved2 = -1;
    int m_nReserved3 = 0;
};
