/*
 * Keeps a fixed array of 42 cells and paints the ones marked in use; each cell holds a swatch
 * rectangle, a frame rectangle, a thread number and a colour. Callers clear cells with ResetCells
 * and fill them with SetCell, which works out both rectangles from the cell's position through
 * LayoutCell. The selection is the single index m_nCurSel. DrawSelectFrame moves it and
 * invalidates only the old and new frame areas. A click selects through HitTest and then posts
 * WM_COLORCELL_CLICKED to the parent, which reads the choice back with GetCurCell.
 */
#include "CColorItemWnd.h"

#include "AppMessages.h"

IMPLEMENT_DYNAMIC(CColorItemWnd, CWnd)

BEGIN_MESSAGE_MAP(CColorItemWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace
{
const int SWATCH_LEFT = 8;
const int SWATCH_TOP = 6;
const int SWATCH_WIDTH = 45;
const int SWATCH_HEIGHT = 15;
const int FRAME_LEFT = 4;
const int FRAME_TOP = 3;
const int PITCH_X = 53;
const int PITCH_Y = 21;
const COLORREF SWATCH_EDGE = RGB(172, 168, 153);
const COLORREF BACKGROUND = RGB(255, 255, 255);
}  // namespace

CColorItemWnd::CColorItemWnd() : m_nCurSel(-1)
{
    for (COLOR_CELL& cell : m_cells)
        InitColorCell(&cell);
}

CColorItemWnd::~CColorItemWnd() = default;

BOOL CColorItemWnd::CreateGrid(CWnd* pParent, const CRect& rect, UINT nID)
{
    // The horizontal and vertical redraw styles repaint the whole grid when it is resized, and the
    // white stock brush erases the background.
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(NULL, IDC_ARROW),
                                            static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    return CreateEx(0, lpszClass, L"", WS_CHILD | WS_VISIBLE | WS_BORDER, rect, pParent, nID);
}

void CColorItemWnd::ResetCells(int nCount)
{
    if (nCount > CELLS)
        return;
    for (int i = 0; i < nCount; ++i)
        m_cells[i].bInUse = 0;
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

void CColorItemWnd::SetCell(int nPosition, int nNumber, COLORREF crColor)
{
    COLOR_CELL cell;
    InitColorCell(&cell);
    // The position wraps at 42, so position 43 lands in cell 1; a negative remainder stays
    // negative, and LayoutCell then stores nothing.
    cell.nIndex = nPosition % CELLS;
    cell.nColorNum = nNumber;
    cell.crColor = crColor;
    LayoutCell(&cell);
    InvalidateFrame(cell.nIndex);
}

// Cells fill column by column. Index 13 gives column 2, row 1, so the swatch is (114, 27, 159, 42)
// and the frame is (110, 24, 163, 45); each frame is a full pitch wide, so neighbouring frames
// touch.
int CColorItemWnd::LayoutCell(COLOR_CELL* pCell)
{
    if (pCell->nIndex < 0 || pCell->nIndex >= CELLS)
        return -1;
    const int nColumn = pCell->nIndex / ROWS;
    const int nRow = pCell->nIndex % ROWS;
    const int nLeft = SWATCH_LEFT + PITCH_X * nColumn;
    const int nTop = SWATCH_TOP + PITCH_Y * nRow;
    pCell->rcCell.SetRect(nLeft, nTop, nLeft + SWATCH_WIDTH, nTop + SWATCH_HEIGHT);
    const int nFrameLeft = FRAME_LEFT + PITCH_X * nColumn;
    const int nFrameTop = FRAME_TOP + PITCH_Y * nRow;
    pCell->rcFrame.SetRect(nFrameLeft, nFrameTop, nFrameLeft + PITCH_X, nFrameTop + PITCH_Y);
    pCell->bInUse = 1;
    m_cells[pCell->nIndex] = *pCell;
    return 0;
}

void CColorItemWnd::DrawSelectFrame(const COLOR_CELL* pCell, bool bDraw)
{
    const int nIndex = pCell->nIndex;
    if (nIndex < 0 || nIndex >= CELLS)
        return;
    if (bDraw)
    {
        // The old frame's area is repainted first so that only one frame shows; an index of -1 is
        // ignored there.
        InvalidateFrame(m_nCurSel);
        m_nCurSel = nIndex;
    }
    else if (m_nCurSel == nIndex)
    {
        m_nCurSel = -1;
    }
    InvalidateFrame(nIndex);
}

void CColorItemWnd::InvalidateFrame(int nIndex)
{
    // Nothing is repainted for -1 or before the window exists.
    if (nIndex < 0 || m_hWnd == NULL)
        return;
    CRect rect = m_cells[nIndex].rcFrame;
    rect.InflateRect(0, 0, 1, 1);  // the frame's lines lie on its right and bottom edges too
    InvalidateRect(&rect, TRUE);
}

void CColorItemWnd::ClearSelection()
{
    if (m_nCurSel >= 0)
        DrawSelectFrame(&m_cells[m_nCurSel], false);
}

bool CColorItemWnd::HitTest(const COLOR_CELL* pCell, int x, int y)
{
    return pCell->bInUse != 0 && pCell->rcCell.PtInRect(CPoint(x, y));
}

bool CColorItemWnd::SelectThread(int nNumber)
{
    for (const COLOR_CELL& cell : m_cells)
    {
        // A cell out of use can keep an old number, so only cells in use count; the first match
        // wins.
        if (cell.bInUse && cell.nColorNum == nNumber)
        {
            DrawSelectFrame(&cell, true);
            return true;
        }
    }
    return false;
}

int CColorItemWnd::GetCurCell(COLOR_CELL* pCell) const
{
    if (m_nCurSel >= 0 && pCell != nullptr)
        *pCell = m_cells[m_nCurSel];
    return m_nCurSel;
}

void CColorItemWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rectClient;
    GetClientRect(&rectClient);
    // Everything is repainted from the cell array, and the frame comes last so it lies over the
    // swatches.
    dc.FillSolidRect(&rectClient, BACKGROUND);
    for (const COLOR_CELL& cell : m_cells)
        if (cell.bInUse)
            PaintCell(dc, cell);
    if (m_nCurSel >= 0)
        PaintFrame(dc, m_cells[m_nCurSel]);
}

void CColorItemWnd::PaintCell(CDC& dc, const COLOR_CELL& cell)
{
    CPen pen(PS_SOLID, 1, SWATCH_EDGE);
    CPen* pOldPen = dc.SelectObject(&pen);
    // A hollow brush draws only the edge; the inside is filled afterwards, one pixel in, so the
    // edge stays.
    CGdiObject* pOldBrush = dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(&cell.rcCell);
    dc.SelectObject(pOldBrush);
    dc.SelectObject(pOldPen);
    CRect rectInside = cell.rcCell;
    rectInside.DeflateRect(1, 1);
    dc.FillSolidRect(&rectInside, cell.crColor);
}

void CColorItemWnd::PaintFrame(CDC& dc, const COLOR_CELL& cell)
{
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOld = dc.SelectObject(&pen);
    const CRect& rect = cell.rcFrame;
    dc.MoveTo(rect.left, rect.top);
    dc.LineTo(rect.right, rect.top);
    dc.LineTo(rect.right, rect.bottom);
    dc.LineTo(rect.left, rect.bottom);
    dc.LineTo(rect.left, rect.top);
    dc.SelectObject(pOld);
}

void CColorItemWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    SetFocus();
    // A click with another button or a modifier key held still takes the focus, but it selects
    // nothing and tells the parent nothing.
    if (nFlags != MK_LBUTTON)
        return;
    // The scan stops at the first cell out of use, since cells are filled from 0 upward.
    for (int i = 0; i < CELLS && m_cells[i].bInUse; ++i)
    {
        if (HitTest(&m_cells[i], point.x, point.y))
        {
            DrawSelectFrame(&m_cells[i], true);
            break;
        }
    }
    // The message is posted whether or not a swatch was hit; the parent then reads the selection,
    // which is unchanged after a miss.
    if (CWnd* pParent = GetParent())
        pParent->PostMessage(WM_COLORCELL_CLICKED, 0, 0);
}
