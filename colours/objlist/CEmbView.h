#pragma once
// The list of the colour-object window: every object of the design in sewing order, grouped into colour blocks
// (rows) that open to one line per object, each line with its swatch, a picture of its stitches, its number,
// input-type and stitch-type icons and its stitch count, under a header of the totals. A document-less scroll
// view of its own window class; the design context stands for the document. Clicks select in the design,
// dragging re-orders, the context menu and the edit keys reach the design view.
#include "CIconStrip.h"
#include "CThumbnailCache.h"
#include "ClassLib.h"
#include "VIEW_ROW_DATA1.h"

#include <vector>

struct MYCDC;
struct OBJ_INFO;

class CEmbView : public CScrollView
{
    DECLARE_DYNCREATE(CEmbView)
public:
    enum
    {
        LINE = 36,               // pixels of a line
        HEADER = 25,             // the header band above the first line
        WIDTH = 200,             // scroll width
        PAGE = 200,              // pixels of a page scroll
        DRAG_PIXELS = 15,        // a press moved further starts a drag
        STRIPS = 4,              // input-type strips: plain, locked, hidden, both
        TEXT_NUMBER_X = 78,
        TEXT_COUNT_X = 194
    };
    static const COLORREF BACKGROUND = RGB(192, 192, 192);
    static const COLORREF SELECTION = 0xFF0000;  // as COLORREF: blue

    CEmbView();
    virtual ~CEmbView();

    BOOL Create(MYCDC* pContext, const RECT& rect, CWnd* pParent, UINT nID, DWORD dwStyle);
    // Rows again from the engine's object-information list as the caller left it, then the scroll to the
    // selection when asked for.
    void RefreshRows(MYCDC* pContext, bool bRebuild);
    // The engine's list made again and the rows with it, repainted.
    void Rebuild();
    // The design changed (or its selection) since the rows were built.
    bool IsStale() const;
    // False, leaving the rows, when the engine's list is empty.
    bool BuildRows();
    // bAll: the painted boxes, cells and swatches and every number and index list go too.
    void ClearRows(bool bAll);
    // TRUE: every row collapsed; FALSE: every row of several objects expanded. Back to the top.
    void ExpandCollapseAll(bool bCollapse);
    bool IsAllCollapsed() const;
    // When asked to and the first selected line lies outside the window, it comes into view one
    // line below the top.
    void ScrollToSelection();
    // Everything selected, in the list and in the engine.
    void SelectAll();

    virtual void OnInitialUpdate();
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);

    // Where the rows' boxes, pictures and swatches lie, laid out with the rows themselves, so a click between a
    // rebuild and the next paint meets the rows as they are: line n spans n x LINE + HEADER downwards.
    struct Hit
    {
        CRect rect;
        int nRow;     // the row, in sewing order
        int nObject;  // object number (0-based in list order), -1 for none
        int nColor;   // colour of the row (swatches)
    };
    const std::vector<Hit>& Boxes() const { return m_boxes; }
    const std::vector<Hit>& Cells() const { return m_cells; }
    int LineCount() const { return static_cast<int>(m_lineObjects.size()); }
    // The object number a line stands for, -1 for none.
    int ObjectOnLine(int nLine) const;
    int RowCount() const { return static_cast<int>(m_rows.GetCount()); }
    const CList<int>& SelectedNumbers() const { return m_selectedNumbers; }
    const CThumbnailCache& Thumbnails() const { return m_thumbnails; }

    // The design view asks for a scroll to the selection with its next refresh.
    void AskScrollToSelection() { m_bScrollToSel = 1; }
    bool IsScrollToSelectionAsked() const { return m_bScrollToSel != 0; }
    int m_nObjectCount = 0;   // objects counted by the last paint

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual void PostNcDestroy();
    virtual void OnDraw(CDC* pDC);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    // The second press of a quick pair is a press too: it may start a drag.
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnMenuCommand(UINT nID);
    afx_msg void OnUpdateMenuCommand(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // Where each row and object lies, counting the lines as they are painted.
    struct RowPlace
    {
        VIEW_ROW_DATA1* pRow;
        int nFirstLine;
        int nFirstObject;
        bool bShared;  // starts on the last line of the object of several colours before it
    };
    struct ObjectRef
    {
        VIEW_ROW_DATA1* pRow;
        POSITION posSelected;  // its flag in the row
        int nEngineIndex;
        bool bPictured;  // it has stitches of its own to picture
    };
    struct Totals
    {
        long nColors = 0, nLines = 0, nObjects = 0, nStitches = 0;
    };

    static void RegisterWindowClass();
    void AppendObject(VIEW_ROW_DATA1& row, const OBJ_INFO& record, int nEngineIndex);
    // The rows' lines, and the boxes, pictures and swatches on them.
    void PlaceRows();
    void PlaceHits();
    Totals Count() const;

    // Painting.
    struct Painter;
    void DrawGrid(CDC* pDC, int nLines, int nHeight, const CRect& band) const;
    void DrawCollapsedRow(Painter& painter, const RowPlace& place);
    void DrawExpandedRow(Painter& painter, const RowPlace& place);
    static void DrawSwatch(Painter& painter, int nLine, const OBJ_COLOR& color);
    static void DrawExpandBox(Painter& painter, int nLine, bool bPlus);
    void DrawThumbnail(Painter& painter, int nObject, const CRect& cell);
    void DrawIcons(Painter& painter, int nInputType, int nStitchType, int nEngineIndex, int nTop) const;
    static void DrawFrame(Painter& painter, const CRect& rect);
    void UpdateScrollHeight(int nHeight);

    // Selection (EmbViewSelection.cpp).
    void HitTest(UINT nFlags, CPoint point, bool bClearIfNone, bool bToggleBoxes = true);
    void ClickObject(int nObject, UINT nFlags);
    void ClickRow(int nRow, int nColor, UINT nFlags);
    void SelectRange(int nAnchor, int nObject);
    void SetObjectSelected(int nObject, bool bSelected);
    void ApplySelection();
    void ApplyDeselection();
    void ClearSelection(bool bResetAnchor);
    void EnableLocate(bool bEnable);
    void ShowExpandState();
    bool IsEngineSelected(int nObject) const;
    // The object a drop at list point y targets and whether before it; false for none.
    bool DropTarget(int y, bool bUpwards, int& nObject, bool& bBefore) const;
    void MoveSelection(int nObject, bool bBefore);
    void ResortByNumber();
    void SendToView(UINT nCommand) const;
    bool ViewHandles(UINT nCommand) const;
    CPoint ToList(CPoint point) const;

    CList<VIEW_ROW_DATA1*> m_rows;
    std::vector<Hit> m_boxes;
    std::vector<Hit> m_cells;
    std::vector<Hit> m_swatches;
    CList<int> m_selectedNumbers;
    CList<int> m_selectedIndices;
    CList<int> m_releasedIndices;
    CList<int> m_lockedIndices;
    CList<int> m_hiddenIndices;
    CIconStrip m_inputIcons[STRIPS];
    CIconStrip m_stitchIcons;
    MYCDC* m_pContext = nullptr;
    BYTE m_bScrollToSel = 0;
    CWnd* m_pParent = nullptr;
    BYTE m_bLocateEnabled = 0;
    CDragCapture m_drag;  // from a press to its release
    BYTE m_bDragging = 0;
    CPoint m_ptPress;
    int m_nFirstSelY = 0;
    int m_nAnchor = -1;

    std::vector<ObjectRef> m_objects;    // by object number
    std::vector<RowPlace> m_places;      // by row
    std::vector<int> m_objectLines;      // line of each object
    std::vector<int> m_lineObjects;      // object of each line, -1 for none
    CThumbnailCache m_thumbnails;
    unsigned m_nBuiltRevision = 0;
    bool m_bBuilt = false;
};
