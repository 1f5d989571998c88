/*
 * A virtual grid window that lists a design's stitches, one row per stitch, reading every row
 * straight from the draw context's stitch list instead of storing rows. Rows are reached through
 * checkpoints every CHECKPOINT_ROWS stitches, which are rebuilt whenever the list's pointer or
 * fill counter changes, and each row's offsets are measured from the stitch before it. Painting,
 * scrolling and clicks share the first visible row and column, the current row and the display
 * filter. Clicks and keys drive the design view through sent commands, while moves and right
 * clicks reach the parent dialog by sent messages. Without a context no rows are found and nothing
 * is painted.
 */
#include "CVirtCtrl.h"

#include "AppMessages.h"
#include "CFuncionShow.h"
#include "CStitchInsert.h"
#include "CStitchShow.h"
#include "Figora.h"
#include "FunctionCode.h"
#include "GeometryHelpers.h"
#include "InputTool.h"
#include "MYCDC.h"
#include "OBJ_INFO.h"
#include "Needlora.h"
#include "PaletteLookup.h"
#include "StitchCodeText.h"
#include "StitchEditIds.h"
#include "StitchFlags.h"
#include "UnitScale.h"
#include "resource.h"

#include <algorithm>
#include <cmath>
#include <iterator>

IMPLEMENT_DYNAMIC(CVirtCtrl, CWnd)

BEGIN_MESSAGE_MAP(CVirtCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_GETDLGCODE()
    ON_MESSAGE(WM_STITCH_MOVE, &CVirtCtrl::OnStitchMove)
    ON_COMMAND(ID_GRID_CLEAR_FUNCTION, &CVirtCtrl::OnClearFunction)
    ON_COMMAND(ID_GRID_INSERT_FUNCTION, &CVirtCtrl::OnInsertFunction)
    ON_COMMAND(ID_GRID_SHOW_STITCHES, &CVirtCtrl::OnShowStitches)
    ON_COMMAND(ID_GRID_SHOW_FUNCTIONS, &CVirtCtrl::OnShowFunctions)
    ON_COMMAND(ID_GRID_SHOW_ALL, &CVirtCtrl::OnShowAll)
    ON_COMMAND(ID_GRID_MOVE_STITCH, &CVirtCtrl::OnMoveStitch)
    ON_COMMAND(ID_GRID_BACKGROUND, &CVirtCtrl::OnBackgroundColor)
    ON_COMMAND_RANGE(ID_GRID_MULTICOLOR_TEXT, ID_GRID_BLACK_TEXT, &CVirtCtrl::OnTextColor)
    ON_COMMAND(ID_GRID_LINES, &CVirtCtrl::OnGridLines)
END_MESSAGE_MAP()

namespace
{
const wchar_t kClassName[] = L"TessaloomGridCtrl";
const COLORREF kNumberHighlight = 0xFF0000;
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

// Black on light colours, white on dark ones (by the colour's luminance).
COLORREF TextColourOn(COLORREF crBack)
{
    // Weights the channels 299, 587 and 114 per thousand; for yellow RGB(255,255,0) that is (76245
    // + 149685) / 1000 = 225, so the text is black.
    const int nLuminance = (299 * GetRValue(crBack) + 587 * GetGValue(crBack) + 114 * GetBValue(crBack)) / 1000;
    return nLuminance >= 128 ? kBlack : kWhite;
}
CString Offset(double dMillimetres)
{
    CString strText;
    strText.Format(L"%.2f", ToUserUnit(dMillimetres));
    return strText;
}
}  // namespace

// The column count is clamped to 0 through MAX_COLUMNS, which keeps every m_columns index in
// range.
CVirtCtrl::CVirtCtrl(int nColumns) : m_nColumns(std::min(std::max(nColumns, 0), static_cast<int>(MAX_COLUMNS)))
{
    // Every function kind starts out shown.
    std::fill(std::begin(m_bKindShown), std::end(m_bKindShown), BYTE(1));
    RegisterWindowClass();
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof(metrics);
    // Uses the system's message font when it can be read, otherwise the stock GUI font; the GDI
    // font itself is made only once the grid is subclassed.
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        m_LogFont = metrics.lfMessageFont;
    else
        ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(m_LogFont), &m_LogFont);
}

CVirtCtrl::~CVirtCtrl() = default;

BOOL CVirtCtrl::RegisterWindowClass()
{
    HINSTANCE hInstance = ::GetModuleHandleW(nullptr);
    WNDCLASSW wc = {};
    // The class is registered once per module; a second grid finds it and succeeds at once.
    if (::GetClassInfoW(hInstance, kClassName, &wc))
        return TRUE;
    // CS_DBLCLKS is what lets the window receive the double clicks that OnLButtonDblClk handles.
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = hInstance;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    return ::RegisterClassW(&wc) != 0;
}

BOOL CVirtCtrl::SubclassGrid(HWND hWnd)
{
    // The font is deleted and recreated on each subclass, so attaching the grid again does not
    // leak the previous one.
    if (hWnd == nullptr || !SubclassWindow(hWnd))
        return FALSE;
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&m_LogFont);
    return TRUE;
}

void DDX_VirtCtrl(CDataExchange* pDX, int nIDC, CVirtCtrl& grid)
{
    // A grid that already has a window is left alone, so repeated data exchange never subclasses
    // it twice.
    if (grid.GetSafeHwnd() != nullptr)
        return;
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    // Failure is reported the way data exchange reports it, by throwing an MFC exception.
    if (!grid.SubclassGrid(hWnd))
        throw new CNotSupportedException;
}

void CVirtCtrl::SetColumn(int nIndex, int nWidth, const CString& strTitle)
{
    // An index outside the clamped column count is ignored.
    if (nIndex < 0 || nIndex >= m_nColumns)
        return;
    m_columns[nIndex].nWidth = nWidth;
    m_columns[nIndex].strTitle = strTitle;
}

void CVirtCtrl::SetRowCount(int nRows)
{
    if (nRows != m_nRows)
        m_nRows = nRows;
}

int CVirtCtrl::VisibleRows() const
{
    if (m_hWnd == nullptr || m_nRowHeight <= 0)
        return 0;
    CRect rect;
    GetClientRect(&rect);
    // Counts whole rows over the full client height; a partly visible row is not counted.
    return rect.Height() / m_nRowHeight;
}

int CVirtCtrl::TotalWidth() const
{
    int nWidth = 0;
    for (int i = 0; i < m_nColumns; ++i)
        nWidth += m_columns[i].nWidth;
    return nWidth;
}

CWnd* CVirtCtrl::DesignView() const
{
    // The view is null when there is no context, the context has no window, or that window has no
    // HWND; SendToView then drops the message.
    if (m_pContext == nullptr || m_pContext->pWnd == nullptr || m_pContext->pWnd->GetSafeHwnd() == nullptr)
        return nullptr;
    return m_pContext->pWnd;
}

void CVirtCtrl::SendToView(UINT nMessage, WPARAM wParam, LPARAM lParam) const
{
    if (CWnd* pView = DesignView())
        pView->SendMessage(nMessage, wParam, lParam);
}

// ---- Rows

COLORREF CVirtCtrl::ColorOf(int nColorIndex) const
{
    COLORREF crColor = 0;
    GetColorByIndex(m_pContext, &crColor, nColorIndex);
    return crColor;
}

// Records every CHECKPOINT_ROWS-th stitch's position together with the colour in force at it, and
// stores the fill counter and list pointer that FindRowStart compares against.
void CVirtCtrl::RebuildCheckpoints()
{
    m_checkpoints.clear();
    m_nCheckpointFill = m_pContext->nStitchListFill;
    m_pCheckpointList = m_pContext->pStitchList;
    const CList<STITCH_PT>& stitches = *m_pContext->pStitchList;
    if (stitches.IsEmpty())
        return;
    // The first stitch's colour is in force until a colour change is met.
    int nColorIndex = get_pos_color(stitches.GetHead());
    int nRow = 0;
    for (POSITION pos = stitches.GetHeadPosition(); pos != nullptr; ++nRow)
    {
        const POSITION at = pos;
        const STITCH_PT& stitch = stitches.GetNext(pos);
        // A colour change counts from its own row, so a checkpoint that falls on a colour-change
        // row carries the new colour.
        if (get_pos_big(stitch) == StitchFlags::BIG_COLOR_CHANGE)
            nColorIndex = get_pos_color(stitch);
        if (nRow % CHECKPOINT_ROWS == 0)
            m_checkpoints.push_back(Checkpoint{at, nColorIndex});
    }
}

bool CVirtCtrl::FindRowStart(int nRow, POSITION& pos, int& nColorIndex)
{
    if (m_pContext == nullptr || m_pContext->pStitchList == nullptr || nRow < 0)
        return false;
    // A different fill counter or list pointer means the list has changed, so the checkpoints are
    // rebuilt before use.
    if (m_nCheckpointFill != m_pContext->nStitchListFill || m_pCheckpointList != m_pContext->pStitchList)
        RebuildCheckpoints();
    const size_t nCheckpoint = static_cast<size_t>(nRow / CHECKPOINT_ROWS);
    // A row past the last checkpoint cannot exist, and false is returned without walking.
    if (nCheckpoint >= m_checkpoints.size())
        return false;
    const CList<STITCH_PT>& stitches = *m_pContext->pStitchList;
    pos = m_checkpoints[nCheckpoint].pos;
    nColorIndex = m_checkpoints[nCheckpoint].nColorIndex;
    // Walks from the nearest checkpoint, picking up colour changes on the way; row 2 *
    // CHECKPOINT_ROWS + 3 starts at checkpoint 2 and takes three steps.
    for (int k = static_cast<int>(nCheckpoint) * CHECKPOINT_ROWS; k < nRow && pos != nullptr; ++k)
    {
        stitches.GetNext(pos);
        if (pos != nullptr && get_pos_big(stitches.GetAt(pos)) == StitchFlags::BIG_COLOR_CHANGE)
            nColorIndex = get_pos_color(stitches.GetAt(pos));
    }
    // False when the walk runs off the end, that is, when the row is past the last stitch.
    return pos != nullptr;
}

CString CVirtCtrl::FunctionText(const STITCH_PT& stitch)
{
    // The big code's text followed by the small code's; only when both are empty is the run code's
    // text used.
    CString strText = BigCodeText(get_pos_big(stitch), get_pos_color(stitch), CodeTextPlace::STITCH_LIST) +
                      SmallCodeText(get_pos_small(stitch));
    if (strText.IsEmpty())
        strText = RunCodeText(get_pos_run(stitch), CodeTextPlace::STITCH_LIST);
    return strText;
}

void CVirtCtrl::FormatRow(int nRow, const STITCH_PT& stitch, const STITCH_PT* pPrevious, COLORREF crRunning,
                          STITCH_ROW& row) const
{
    // A colour-change stitch shows its own new colour; every other stitch shows the colour carried
    // in from the rows before.
    row.crColor = get_pos_big(stitch) == StitchFlags::BIG_COLOR_CHANGE ? ColorOf(get_pos_color(stitch)) : crRunning;
    row.strText[0].Format(L"%d", nRow + 1);
    if (pPrevious == nullptr)
    {
        // The first stitch has no predecessor, so its x, y and length read "0.0".
        for (int i = 1; i <= 3; ++i)
            row.strText[i] = L"0.0";
    }
    else
    {
        su_dPOINT current, previous;
        PointToPoint(stitch, current);
        PointToPoint(*pPrevious, previous);
        LogicToUser(m_pContext, current, current);
        LogicToUser(m_pContext, previous, previous);
        double dLength = 0.0;
        CalcDistance(previous.x, previous.y, current.x, current.y, dLength);
        // Columns 1 to 3 hold the x offset, the y offset and the straight length, each converted
        // to user values and printed with two decimals; column 0 is the row number counted from 1.
        row.strText[1] = Offset(LogicValueToUser(current.x - previous.x));
        row.strText[2] = Offset(LogicValueToUser(current.y - previous.y));
        row.strText[3] = Offset(LogicValueToUser(dLength));
    }
    row.strText[4] = FunctionText(stitch);
}

bool CVirtCtrl::GetRow(int nRow, STITCH_ROW& row)
{
    POSITION pos = nullptr;
    int nColorIndex = 0;
    // The walk starts one row earlier so the predecessor is at hand; for row 0 it starts at row 0
    // itself and there is no predecessor.
    const int nFrom = std::max(nRow - 1, 0);
    if (nRow < 0 || !FindRowStart(nFrom, pos, nColorIndex))
        return false;
    const CList<STITCH_PT>& stitches = *m_pContext->pStitchList;
    // GetNext yields the predecessor and leaves pos on the row itself; a null pos afterwards means
    // the row is past the end.
    const STITCH_PT* pPrevious = nRow > 0 ? &stitches.GetNext(pos) : nullptr;
    if (pos == nullptr)
        return false;
    FormatRow(nRow, stitches.GetAt(pos), pPrevious, ColorOf(nColorIndex), row);
    return true;
}

// ---- Painting

void CVirtCtrl::DrawHeaderCell(CDC& dc, const CRect& rect, const CString& strTitle)
{
    // SaveDC and RestoreDC put the old font and pens back before the local pens are destroyed at
    // the end of the call.
    const int nSaved = dc.SaveDC();
    dc.SelectObject(&m_font);
    CPen penLight(PS_SOLID, 1, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen penDark(PS_SOLID, 1, ::GetSysColor(COLOR_3DDKSHADOW));
    dc.SelectObject(&penLight);
    // Light top and left edges with dark right and bottom edges give the cell a raised look.
    dc.MoveTo(rect.right, rect.top);
    dc.LineTo(rect.left, rect.top);
    dc.LineTo(rect.left, rect.bottom);
    dc.SelectObject(&penDark);
    dc.MoveTo(rect.right, rect.top);
    dc.LineTo(rect.right, rect.bottom);
    dc.LineTo(rect.left, rect.bottom);
    CRect rectText = rect;
    // The text rectangle is one pixel larger on each side than the frame.
    rectText.InflateRect(1, 1);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_crHeaderText);
    dc.DrawText(strTitle, &rectText, DT_CENTER);
    dc.RestoreDC(nSaved);
}

void CVirtCtrl::PaintRows(CDC& dc, const CRect& rectClient)
{
    POSITION pos = nullptr;
    int nColorIndex = 0;
    // The first visible row's predecessor too: its offsets are measured from it.
    const int nFrom = std::max(m_nFirstRow - 1, 0);
    if (m_pContext == nullptr || !FindRowStart(nFrom, pos, nColorIndex))
        return;
    const CList<STITCH_PT>& stitches = *m_pContext->pStitchList;
    // The predecessor row is consumed here and not drawn, so drawing starts at m_nFirstRow.
    const STITCH_PT* pPrevious = m_nFirstRow > 0 ? &stitches.GetNext(pos) : nullptr;
    COLORREF crRunning = ColorOf(nColorIndex);
    const int nSaved = dc.SaveDC();
    dc.SelectObject(&m_font);
    dc.SetBkMode(TRANSPARENT);
    // As many rows as whole row heights fit in the client height, further cut short by the row
    // count and the end of the list.
    const int V = rectClient.Height() / m_nRowHeight;
    int nTop = m_nHeaderHeight;
    for (int k = m_nFirstRow, nDrawn = 0; nDrawn < V && k < m_nRows && pos != nullptr; ++k, ++nDrawn)
    {
        const STITCH_PT& stitch = stitches.GetNext(pos);
        STITCH_ROW row;
        FormatRow(k, stitch, pPrevious, crRunning, row);
        // Each drawn stitch becomes the next row's predecessor and passes on its colour.
        pPrevious = &stitch;
        crRunning = row.crColor;
        const int nBottom = nTop + m_nRowHeight - 1;
        // In colour, a row lies on its thread's colour, its text black or white, so light threads stay readable.
        if (m_bMultiColor)
            dc.FillSolidRect(CRect(1, nTop, TotalWidth(), nBottom), row.crColor);
        int x = 1;
        for (int c = m_nFirstColumn; c < m_nColumns; ++c)
        {
            // Each cell ends one pixel short of its column's width, leaving that pixel for the
            // vertical grid line.
            CRect rectCell(x, nTop, x + m_columns[c].nWidth - 1, nBottom);
            x = rectCell.right + 1;
            COLORREF crCell = m_bMultiColor ? row.crColor : m_crBackground;
            // Only the number cell of the current row is highlighted, and only while it was picked
            // by its number and column 0 is scrolled into view.
            if (m_bNumberSelected && k == m_nCurrentRow && c == 0)
                dc.FillSolidRect(&rectCell, crCell = kNumberHighlight);
            // Text follows the cell's brightness on coloured cells and on the highlight; otherwise
            // it is black whatever the background colour.
            dc.SetTextColor(m_bMultiColor || crCell == kNumberHighlight ? TextColourOn(crCell) : kBlack);
            dc.DrawText(row.strText[c], &rectCell, DT_CENTER);
        }
        nTop = nBottom + 1;
    }
    dc.RestoreDC(nSaved);
}

void CVirtCtrl::PaintGridLines(CDC& dc, const CRect& rectClient)
{
    if (!m_bVertLines && !m_bHorzLines)
        return;
    CPen pen(PS_SOLID, 0, m_crGridLine);
    CPen* pOldPen = dc.SelectObject(&pen);
    if (m_bVertLines)
    {
        // A vertical line sits on the last pixel of each visible column, from below the header to
        // the bottom.
        int x = 0;
        for (int c = m_nFirstColumn; c < m_nColumns; ++c)
        {
            x += m_columns[c].nWidth;
            dc.MoveTo(x - 1, m_nHeaderHeight);
            dc.LineTo(x - 1, rectClient.bottom);
        }
    }
    if (m_bHorzLines)
    {
        const int nWidth = TotalWidth();
        int y = m_nHeaderHeight;
        // A horizontal line closes each whole row height below the header, whether or not a row is
        // there.
        for (int i = 0, V = rectClient.Height() / m_nRowHeight; i < V; ++i)
        {
            y += m_nRowHeight;
            dc.MoveTo(0, y - 1);
            dc.LineTo(nWidth, y - 1);
        }
    }
    dc.SelectObject(pOldPen);
}

void CVirtCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect rectClient;
    GetClientRect(&rectClient);
    // Header cells start at the first visible column, so the header scrolls with the columns.
    int x = 0;
    for (int c = m_nFirstColumn; c < m_nColumns; ++c)
    {
        CRect rect(x, 0, x + m_columns[c].nWidth - 1, m_nHeaderHeight - 1);
        x = rect.right + 1;
        DrawHeaderCell(dc, rect, m_columns[c].strTitle);
    }
    // Grid lines are drawn after the rows so that coloured row fills do not cover them.
    PaintRows(dc, rectClient);
    PaintGridLines(dc, rectClient);
}

BOOL CVirtCtrl::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    // Filling here and returning TRUE replaces the class brush with the chosen background colour.
    pDC->FillSolidRect(&rect, m_crBackground);
    return TRUE;
}

// ---- Scrolling

void CVirtCtrl::UpdateScrollBars()
{
    if (!m_bScrollBars || m_hWnd == nullptr)
        return;
    // The total height is taken in 64 bits so that a very long list cannot overflow the product.
    const long long nTotalHeight = 1LL * m_nRows * m_nRowHeight;
    const int nTotalWidth = TotalWidth();
    if (nTotalHeight <= 0 && nTotalWidth <= 0)
        return;
    CRect rect;
    GetClientRect(&rect);
    int nFit = 0;
    // Adds up the widths of the last columns while each still fits with 30 pixels to spare; with
    // widths 60, 80, 80, 80, 120 and a 300-pixel client, 120 and 80 fit (230) but the next makes
    // 310, so nFit is 200.
    for (int c = m_nColumns - 1; c >= 0 && nFit + m_columns[c].nWidth + 30 <= rect.Width(); --c)
        nFit += m_columns[c].nWidth;
    rect.top += m_nHeaderHeight;
    const int h = rect.Height();
    // The vertical range is the full height less one only when the hidden part exceeds one row;
    // otherwise it is 0 and FirstRowFromPosition keeps the first row at 0.
    const long long nVertMax = nTotalHeight - h > m_nRowHeight ? nTotalHeight - 1 : 0;
    m_nVertMax = static_cast<int>(std::min<long long>(nVertMax, INT_MAX));
    // With the example widths (420 in all) and a 300-pixel client the horizontal range is 420 -
    // 200 - 1 = 219.
    m_nHorzMax = rect.Width() < nTotalWidth ? nTotalWidth - nFit - 1 : 0;
    for (int nPass = 0; nPass < 2; ++nPass)
    {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_PAGE;
        info.nPage = static_cast<UINT>(std::max(rect.Width(), 0));
        SetScrollInfo(SB_HORZ, &info, FALSE);
        info.nPage = static_cast<UINT>(std::max(h, 0));
        SetScrollInfo(SB_VERT, &info, FALSE);
        SetScrollRange(SB_VERT, 0, m_nVertMax, TRUE);
        SetScrollRange(SB_HORZ, 0, m_nHorzMax, TRUE);
    }
}

int CVirtCtrl::FirstRowFromPosition(int nPosition) const
{
    if (m_nVertMax <= 0)
        return 0;  // everything fits
    // Maps the pixel position linearly onto row slots; with 100 rows of 20 pixels the range is
    // 1999, n is 99 + 2 = 101, and position 1000 gives 1000 * 101 / 1999 = 50.
    const long long n = m_nVertMax / m_nRowHeight + 2;
    const long long nRow = 1LL * nPosition * n / m_nVertMax;
    return static_cast<int>(std::min(std::max(nRow, 0LL), n - 1));
}

int CVirtCtrl::FirstColumnFromPosition(int nPosition) const
{
    if (m_nHorzMax <= 0)
        return 0;
    // Walks back from the last column until the widths passed exceed the range; with range 219 and
    // widths ending 80, 80, 120 that stops at column 2, so position 110 gives 2 * 110 / 219 = 1.
    int c = m_nColumns - 1, nWidth = 0;
    for (; c > 0; --c)
    {
        nWidth += m_columns[c].nWidth;
        if (nWidth > m_nHorzMax)
            break;
    }
    const long long nColumn = 1LL * c * nPosition / m_nHorzMax;
    return static_cast<int>(std::min<long long>(std::max(nColumn, 0LL), c));
}

void CVirtCtrl::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    // Scrolling takes the focus so that the arrow keys that follow reach this grid.
    if (GetFocus() != this)
        SetFocus();
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(SB_VERT, &info, SIF_ALL);
    const int P = info.nPos;
    CRect rect;
    GetClientRect(&rect);
    const int h = rect.Height();
    const int V = VisibleRows();
    switch (nSBCode)
    {
    case SB_LINEUP:
        if (P > 0 && m_nFirstRow > 0)
        {
            // One line is one row height of scroll position and one row of m_nFirstRow, kept in
            // step.
            SetScrollPos(SB_VERT, std::max(P - m_nRowHeight, 0));
            --m_nFirstRow;
            Invalidate();
        }
        break;
    case SB_LINEDOWN:
        // Stops once the last row is on screen, even where the position could still move.
        if (P < m_nVertMax && m_nFirstRow < m_nRows - V)
        {
            ++m_nFirstRow;
            SetScrollPos(SB_VERT, P + m_nRowHeight);
            Invalidate();
        }
        break;
    case SB_PAGEUP:
        if (P > 0)
        {
            SetScrollPos(SB_VERT, std::max(P - h, 0));
            m_nFirstRow = FirstRowFromPosition(GetScrollPos(SB_VERT));
            Invalidate();
        }
        break;
    case SB_PAGEDOWN:
        if (P < m_nVertMax)
        {
            // When another full page would pass the end, the position goes to one page before the
            // end instead.
            SetScrollPos(SB_VERT, 1LL * P + 2 * h > m_nVertMax ? m_nVertMax - h : P + h);
            m_nFirstRow = FirstRowFromPosition(GetScrollPos(SB_VERT));
            Invalidate();
        }
        break;
    case SB_TOP:
        if (P > 0)
        {
            SetScrollPos(SB_VERT, 0);
            m_nFirstRow = FirstRowFromPosition(0);
            Invalidate();
        }
        break;
    case SB_BOTTOM:
        if (P < m_nVertMax)
        {
            SetScrollPos(SB_VERT, m_nVertMax);
            m_nFirstRow = FirstRowFromPosition(m_nVertMax);
            Invalidate();
        }
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
    {
        const int nOld = m_nFirstRow;
        // The track position is applied directly; the grid repaints only when the first row really
        // changes.
        SetScrollPos(SB_VERT, info.nTrackPos);
        m_nFirstRow = FirstRowFromPosition(info.nTrackPos);
        if (m_nFirstRow != nOld)
            Invalidate();
        break;
    }
    default:
        break;
    }
}

void CVirtCtrl::OnHScroll(UINT nSBCode, UINT, CScrollBar*)
{
    if (GetFocus() != this)
        SetFocus();
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(SB_HORZ, &info, SIF_ALL);
    const int P = info.nPos;
    CRect rect;
    GetClientRect(&rect);
    const int nOld = m_nFirstColumn;
    int nNew = P;
    switch (nSBCode)
    {
    case SB_LINELEFT:
        if (P > 0 && m_nFirstColumn > 0)
        {
            // One line left steps back one column and moves the position by that column's width.
            --m_nFirstColumn;
            nNew = std::max(P - m_columns[m_nFirstColumn].nWidth, 0);
        }
        break;
    case SB_LINERIGHT:
        if (P < m_nHorzMax)
        {
            // One line right moves by the current first column's width, and steps the column only
            // if the position actually moved.
            nNew = std::min(P + m_columns[m_nFirstColumn].nWidth, m_nHorzMax);
            if (nNew != P && m_nFirstColumn + 1 < m_nColumns)
                ++m_nFirstColumn;
        }
        break;
    case SB_PAGELEFT: nNew = std::max(P - rect.Width(), 0); m_nFirstColumn = FirstColumnFromPosition(nNew); break;
    case SB_PAGERIGHT:
        nNew = std::min(P + rect.Width(), m_nHorzMax);
        m_nFirstColumn = FirstColumnFromPosition(nNew);
        break;
    case SB_LEFT: nNew = 0; m_nFirstColumn = 0; break;
    case SB_RIGHT: nNew = m_nHorzMax; m_nFirstColumn = FirstColumnFromPosition(nNew); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: nNew = info.nTrackPos; m_nFirstColumn = FirstColumnFromPosition(nNew); break;
    // Other codes leave the position and column untouched.
    default: return;
    }
    SetScrollPos(SB_HORZ, nNew);
    if (nNew != P || m_nFirstColumn != nOld)
        Invalidate();
}

void CVirtCtrl::ScrollToFirstRow(int nFirstRow)
{
    // A negative row becomes 0; without a window only the first row is kept.
    m_nFirstRow = std::max(nFirstRow, 0);
    if (m_hWnd == nullptr)
        return;
    const long long nPosition = 1LL * m_nFirstRow * m_nRowHeight;
    // The position is row times row height, held within INT_MAX.
    SetScrollPos(SB_VERT, static_cast<int>(std::min<long long>(nPosition, INT_MAX)), TRUE);
    Invalidate();
}

void CVirtCtrl::GotoCurrentStitch(MYCDC* pContext)
{
    if (pContext == nullptr)
        return;
    const int nRow = pContext->nCurStitch;
    m_nCurrentRow = nRow;
    m_bNumberSelected = 1;
    const int V = VisibleRows();
    const int N = m_nRows;
    int nFirst = m_nFirstRow;
    // A row above the view becomes the first row when a full page still follows it (row 20 with V
    // = 10 and N = 100 gives 20); otherwise the last page is shown (row 95 gives 90). A row below
    // the view becomes the last visible row, so row 95 after first row 50 gives 86.
    if (nRow < m_nFirstRow)
        nFirst = nRow + V <= N ? nRow : (V >= N ? 0 : N - V);
    else if (nRow >= m_nFirstRow + V)
        nFirst = nRow - V + 1;
    if (V >= N)
        nFirst = 0;  // everything fits: nothing to scroll
    ScrollToFirstRow(nFirst);
}

// ---- Mouse

int CVirtCtrl::RowAt(CPoint point) const
{
    return (point.y - m_nHeaderHeight) / m_nRowHeight + m_nFirstRow;
}

void CVirtCtrl::PickRow(CPoint point, bool bShowRun)
{
    const int nOldRow = m_nCurrentRow;
    m_nCurrentRow = RowAt(point);
    // A click left of NUMBER_COLUMN_WIDTH selects the stitch by its number; elsewhere it only
    // marks the row.
    m_bNumberSelected = point.x < NUMBER_COLUMN_WIDTH ? 1 : 0;
    // Stitch editing first: entering it ends whatever the design showed, the run included.
    if (m_nCurrentRow != nOldRow && m_bNumberSelected)
        SendToView(WM_COMMAND, ID_TOOL_EDIT_STITCHES, 0);
    // The context's current stitch changes only for a number click on an existing row.
    if (m_bNumberSelected && m_pContext != nullptr && m_nCurrentRow >= 0 && m_nCurrentRow < m_nRows)
    {
        m_pContext->nCurStitch = m_nCurrentRow;
        // Only a left click draws the run up to the new stitch.
        if (bShowRun)
            DrawRunStitch(m_pContext);
    }
    Invalidate();
}

void CVirtCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    PickRow(point, true);
    CWnd::OnLButtonDown(nFlags, point);
}

void CVirtCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    PickRow(point, false);
    // After a right click the design is redrawn instead of drawing the run.
    Invalidate_Draw(m_pContext);
    CWnd::OnRButtonDown(nFlags, point);
}

void CVirtCtrl::OnRButtonUp(UINT nFlags, CPoint point)
{
    // The point lives on this stack, so it stays valid only because SendMessage returns after the
    // parent has handled it.
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_STITCH_RCLICK, 0, reinterpret_cast<LPARAM>(&point));
    CWnd::OnRButtonUp(nFlags, point);
}

void CVirtCtrl::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    SendToView(WM_COMMAND, ID_TOOL_EDIT_STITCHES, 0);
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    m_ptLastDblClk = cursor;
    m_nCurrentRow = RowAt(point);
    m_bNumberSelected = point.x < NUMBER_COLUMN_WIDTH ? 1 : 0;
    if (m_bNumberSelected && m_pContext != nullptr && m_nCurrentRow >= 0 && m_nCurrentRow < m_nRows)
    {
        m_pContext->nCurStitch = m_nCurrentRow;
        // Only a stitch of an object can be moved (the object list is as fresh as its last builder left it).
        GetObjInfoToList_Draw(m_pContext);
        STITCH_PT stitch, previous;
        bool bHasPrevious = false;
        // The move dialog is asked for only when the stitch belongs to an object, its row can be
        // read, and it passes the current filter.
        if (FindObjectOfStitch(m_nCurrentRow) && StitchOfRow(m_nCurrentRow, stitch, previous, bHasPrevious) &&
            IsRowShown(stitch, bHasPrevious ? &previous : nullptr))
            RequestMove();
    }
    Invalidate();
    CWnd::OnLButtonDblClk(nFlags, point);
}

bool CVirtCtrl::FindObjectOfStitch(int nRow) const
{
    if (m_pContext == nullptr || m_pContext->pObjList == nullptr)
        return false;
    for (POSITION pos = m_pContext->pObjList->GetHeadPosition(); pos != nullptr;)
    {
        // The engine keeps its records in the object list by pointer; they are not class-library objects.
        OBJ_INFO* pObject = reinterpret_cast<OBJ_INFO*>(m_pContext->pObjList->GetNext(pos));
        if (pObject == nullptr)
            continue;
        for (CList<STITCH_PT>* pPart : pObject->pStitches)
        {
            POSITION at = nullptr;
            // The row is passed counted from 1.
            if (pPart != nullptr && IsInObject_Draw(m_pContext, *pPart, nRow + 1, at))
                return true;
        }
    }
    return false;
}

// ---- Keys

UINT CVirtCtrl::OnGetDlgCode()
{
    // Arrow keys and characters stay with the grid inside a dialog instead of moving the focus.
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void CVirtCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CWnd* pView = DesignView();
    if (pView == nullptr)
    {
        CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    // 撤消 and 重做 as in the design window, which the keys of a window of their own never reach.
    if (::GetKeyState(VK_CONTROL) < 0 && (nChar == 'Z' || nChar == 'Y'))
    {
        pView->SendMessage(WM_COMMAND, nChar == 'Z' ? ID_UNDO : ID_REDO, 0);
        return;
    }
    // Any key that gets this far puts the view into stitch editing first.
    if (m_pContext->nToolMode != InputTool::MODE_EDIT_STITCHES)
        pView->SendMessage(WM_COMMAND, ID_TOOL_EDIT_STITCHES, 0);
    const int n = m_pContext->nCurStitch + 1;  // as the user counts
    const int N = m_pContext->nStitchCount;
    switch (nChar)
    {
    case VK_END:
        // End and Home are sent only when the current stitch is not already the last or the first.
        if (n != N)
            pView->SendMessage(WM_COMMAND, ID_STEP_END, 0);
        break;
    case VK_HOME:
        if (n != 1)
            pView->SendMessage(WM_COMMAND, ID_STEP_START, 0);
        break;
    case VK_LEFT:
    case VK_UP:
        // Arrows are passed on as key presses to the view, except when they would step past the
        // first or last stitch.
        if (n != 1)
            pView->SendMessage(WM_KEYDOWN, nChar, nRepCnt);
        break;
    case VK_RIGHT:
    case VK_DOWN:
        if (n != N)
            pView->SendMessage(WM_KEYDOWN, nChar, nRepCnt);
        break;
    case VK_DELETE: pView->SendMessage(WM_COMMAND, ID_DELETE, 0); break;
    default: break;
    }
}

void CVirtCtrl::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Key releases follow their presses to the view, so the view sees whole keystrokes.
    if (CWnd* pView = DesignView())
        pView->SendMessage(WM_KEYUP, nChar, nRepCnt);
    else
        CWnd::OnKeyUp(nChar, nRepCnt, nFlags);
}

// ---- Moving a stitch

BOOL CVirtCtrl::PreTranslateMessage(MSG* pMsg)
{
    // Its pointer may come from anywhere: a move is taken only when sent, never from the queue.
    if (pMsg->message == WM_STITCH_MOVE)
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

LRESULT CVirtCtrl::OnStitchMove(WPARAM, LPARAM lParam)
{
    // The pointer is only trusted from a sender of this thread.
    if (::InSendMessageEx(nullptr) != ISMEX_NOSEND || lParam == 0 || m_pContext == nullptr || m_pContext->pStitchList == nullptr)
        return 0;
    // lParam points to two doubles, the x offset and then the y offset, in the display unit.
    const double* pOffset = reinterpret_cast<const double*>(lParam);
    m_dMoveX = pOffset[0];
    m_dMoveY = pOffset[1];
    CList<STITCH_PT>& stitches = *m_pContext->pStitchList;
    // The first stitch has nothing to be measured from, so it is never moved.
    if (m_nCurrentRow < 1)
        return 0;
    // FindIndex walks the list from its head, so the cost grows with the row number.
    POSITION posPrevious = stitches.FindIndex(m_nCurrentRow - 1);
    if (posPrevious == nullptr)
        return 0;
    POSITION posCurrent = posPrevious;
    const STITCH_PT previous = stitches.GetNext(posCurrent);
    if (posCurrent == nullptr)
        return 0;
    // The offsets are shown in the display unit; the engine's units are taken from millimetres.
    STITCH_PT current = stitches.GetAt(posCurrent);
    // The stitch is placed at the stitch before it plus the offset converted back into list units,
    // so a move of 0 lays it onto its predecessor.
    current.x = previous.x + UserValueToLogic(FromUserUnit(m_dMoveX));
    current.y = previous.y + UserValueToLogic(FromUserUnit(m_dMoveY));
    stitches.SetAt(posCurrent, current);
    // The design is told about the moved stitch, then the grid repaints its own rows.
    MoveStitch_Draw(m_pContext);
    Invalidate();
    return 0;
}

// ---- Commands and filters

bool CVirtCtrl::StitchOfRow(int nRow, STITCH_PT& stitch, STITCH_PT& previous, bool& bHasPrevious)
{
    POSITION pos = nullptr;
    int nColorIndex = 0;
    // The same walk as GetRow, but the stitches are returned as copies.
    if (nRow < 0 || !FindRowStart(std::max(nRow - 1, 0), pos, nColorIndex))
        return false;
    const CList<STITCH_PT>& stitches = *m_pContext->pStitchList;
    bHasPrevious = nRow > 0;
    if (bHasPrevious)
        previous = stitches.GetNext(pos);
    if (pos == nullptr)
        return false;
    stitch = stitches.GetAt(pos);
    return true;
}

void CVirtCtrl::RequestMove()
{
    // The texts as painted, measured from the stitch before in the design, which the move is applied against.
    STITCH_ROW row;
    if (!GetRow(m_nCurrentRow, row))
        return;
    // The order is x offset, y offset, row number, as the parent reads the array; the array is
    // local, so it is only valid during the send.
    CString texts[3] = {row.strText[1], row.strText[2], row.strText[0]};
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_STITCH_MOVE_REQUEST, 0, reinterpret_cast<LPARAM>(texts));
}

bool CVirtCtrl::IsRowShown(const STITCH_PT& stitch, const STITCH_PT* pPrevious)
{
    // Unfiltered shows every row; otherwise functions mode checks the stitch's kind, lengths mode
    // its offsets, and any other mode shows every row.
    if (m_bUnfiltered)
        return true;
    if (m_nDisplayMode == MODE_FUNCTIONS)
        return IsFunctionKindShown(stitch);
    if (m_nDisplayMode == MODE_LENGTHS)
        return IsLengthShown(stitch, pPrevious);
    return true;
}

bool CVirtCtrl::IsFunctionKindShown(const STITCH_PT& stitch) const
{
    static const struct
    {
        int nBig;
        int nKind;
    } bigKinds[] = {{StitchFlags::BIG_COLOR_CHANGE, KIND_COLOR_CHANGE},
                    {StitchFlags::BIG_START, KIND_START},
                    {StitchFlags::BIG_END, KIND_END},
                    {StitchFlags::BIG_STOP, KIND_STOP},
                    {StitchFlags::BIG_SEQUIN_ON, KIND_SEQUIN_ON},
                    {StitchFlags::BIG_SEQUIN_OFF, KIND_SEQUIN_OFF},
                    {StitchFlags::BIG_CUTTER_ON, KIND_CUTTER_ON},
                    {StitchFlags::BIG_CUTTER_OFF, KIND_CUTTER_OFF}};
    static const struct
    {
        int nSmall;
        int nKind;
    } smallKinds[] = {{StitchFlags::SMALL_TRIM, KIND_TRIM},
                      {StitchFlags::SMALL_TRIM_UPPER, KIND_TRIM_UPPER},
                      {StitchFlags::SMALL_SEQUIN, KIND_SEQUIN},
                      {StitchFlags::SMALL_CUTTER, KIND_CUTTER}};
    const int nBig = get_pos_big(stitch);
    // The big code is checked first, then the jump run, then needle-in, then the other small
    // codes; a stitch that matches none is not shown.
    for (const auto& entry : bigKinds)
        if (entry.nBig == nBig)
            return m_bKindShown[entry.nKind] != 0;
    if (get_pos_run(stitch) == StitchFlags::RUN_JUMP)
        return m_bKindShown[KIND_JUMP] != 0;
    const int nSmall = get_pos_small(stitch);
    if (nSmall == StitchFlags::SMALL_NEEDLE_IN)
        return m_bKindShown[KIND_NEEDLE_IN] != 0;
    for (const auto& entry : smallKinds)
        if (entry.nSmall == nSmall)
            return m_bKindShown[entry.nKind] != 0;
    return false;
}

bool CVirtCtrl::IsLengthShown(const STITCH_PT& stitch, const STITCH_PT* pPrevious)
{
    // The first stitch has no predecessor and is tested with zero offsets and zero length.
    double dx = 0, dy = 0, dLength = 0;
    if (pPrevious != nullptr)
    {
        su_dPOINT current, previous;
        PointToPoint(stitch, current);
        PointToPoint(*pPrevious, previous);
        LogicToUser(m_pContext, current, current);
        LogicToUser(m_pContext, previous, previous);
        CalcDistance(previous.x, previous.y, current.x, current.y, dLength);
        dx = LogicValueToUser(current.x - previous.x);
        dy = LogicValueToUser(current.y - previous.y);
        dLength = LogicValueToUser(dLength);
    }
    return MatchLengthLimits(dx, dy, dLength);
}

bool CVirtCtrl::MatchLengthLimits(double dx, double dy, double dLength)
{
    const double kResetLimit = 12.7;
    bool bLonger = false, bShorter = false;
    // Axial is longer when either offset exceeds the limit; radial compares the straight length.
    if (m_bLongerOn)
        bLonger = m_bLongerAxial ? (std::fabs(dx) > m_dLongerAxial || std::fabs(dy) > m_dLongerAxial)
                                 : std::fabs(dLength) > m_dLongerRadial;
    if (m_bLongerOn && m_bShorterOn)
    {
        // With both tests on, a shorter limit below its longer limit is reset to 12.7, and the
        // reset stays in the member.
        if (m_dShorterAxial < m_dLongerAxial)
            m_dShorterAxial = kResetLimit;
        if (m_dShorterRadial < m_dLongerRadial)
            m_dShorterRadial = kResetLimit;
    }
    // Axial is shorter when either offset is under the limit; radial compares the straight length.
    if (m_bShorterOn)
        bShorter = m_bShorterAxial ? (std::fabs(dx) < m_dShorterAxial || std::fabs(dy) < m_dShorterAxial)
                                   : std::fabs(dLength) < m_dShorterRadial;
    return bLonger && bShorter;
}

void CVirtCtrl::OnClearFunction()
{
    if (m_pContext == nullptr)
        return;
    // Hands the design a one-code list holding BLANK together with the ON flag.
    CList<CODE_OBJ> codes;
    CODE_OBJ blank;
    blank.nCode = FunctionCode::BLANK;
    codes.AddTail(blank);
    const unsigned char byOn = FunctionCode::ON;
    SetFunctionCode_Draw(m_pContext, codes, byOn);
    Invalidate();
}

void CVirtCtrl::OnInsertFunction()
{
    CStitchInsert dlg(nullptr);
    dlg.SetDrawContext(m_pContext);
    dlg.DoModal();
}

void CVirtCtrl::OnShowStitches()
{
    CStitchShow dlg(nullptr);
    // The dialog opens with the grid's current limits and flags, and nothing changes unless it
    // ends with OK.
    dlg.SetLimits(m_dLongerAxial, m_dLongerRadial, m_dShorterAxial, m_dShorterRadial, m_bLongerOn, m_bShorterOn,
                  m_bLongerAxial, m_bShorterAxial);
    if (dlg.DoModal() != IDOK)
        return;
    // Accepting switches the grid to length filtering and copies the dialog's limits and flags.
    m_bUnfiltered = 0;
    m_nDisplayMode = MODE_LENGTHS;
    m_bLongerOn = dlg.m_bLongerOn;
    m_bShorterOn = dlg.m_bShorterOn;
    m_bLongerAxial = dlg.m_bLongerAxial;
    m_bShorterAxial = dlg.m_bShorterAxial;
    m_dLongerAxial = dlg.m_dLimit[CStitchShow::LONGER_AXIAL];
    m_dLongerRadial = dlg.m_dLimit[CStitchShow::LONGER_RADIAL];
    m_dShorterAxial = dlg.m_dLimit[CStitchShow::SHORTER_AXIAL];
    m_dShorterRadial = dlg.m_dLimit[CStitchShow::SHORTER_RADIAL];
    UpdateScrollBars();
    Invalidate();
}

void CVirtCtrl::OnShowFunctions()
{
    CFuncionShow dlg(nullptr);
    if (dlg.DoModal() != IDOK)
        return;
    m_nDisplayMode = MODE_FUNCTIONS;
    if (dlg.m_bAll)
    {
        m_bUnfiltered = 1;
        // Showing everything restores the row count from the stitch count, or keeps the old count
        // without a context.
        SetRowCount(m_pContext != nullptr ? m_pContext->nStitchCount : m_nRows);
    }
    else
    {
        m_nFirstRow = 0;
        m_bUnfiltered = 0;
        // The dialog's items by kind; rhinestone has no kind here, and start and end follow 全选 alone.
        static const int kKindOfItem[CFuncionShow::ITEMS] = {
            KIND_TRIM,       KIND_TRIM_UPPER, KIND_COLOR_CHANGE, KIND_NEEDLE_IN, -1,         KIND_SEQUIN_ON,
            KIND_SEQUIN_OFF, KIND_SEQUIN,     KIND_CUTTER_ON,    KIND_CUTTER_OFF, KIND_CUTTER};
        // Every kind except jump and stop is cleared; those two keep whatever they had before.
        for (int nKind = 0; nKind < KINDS; ++nKind)
            if (nKind != KIND_JUMP && nKind != KIND_STOP)
                m_bKindShown[nKind] = 0;
        // Items mapped to -1 are skipped, so their kinds stay cleared.
        for (int nItem = 0; nItem < CFuncionShow::ITEMS; ++nItem)
            if (kKindOfItem[nItem] >= 0)
                m_bKindShown[kKindOfItem[nItem]] = dlg.m_bKind[nItem];
    }
    UpdateScrollBars();
    Invalidate();
}

void CVirtCtrl::OnShowAll()
{
    m_bUnfiltered = 1;
    m_nDisplayMode = MODE_ALL;
    // Returns to the top with every row shown and the count taken from the context.
    m_nFirstRow = 0;
    SetRowCount(m_pContext != nullptr ? m_pContext->nStitchCount : m_nRows);
    UpdateScrollBars();
    Invalidate();
}

void CVirtCtrl::OnMoveStitch()
{
    RequestMove();
    Invalidate();
}

void CVirtCtrl::OnBackgroundColor()
{
    CColorDialog dlg(0, CC_FULLOPEN, nullptr);
    // The grid repaints even when the colour dialog is cancelled.
    if (dlg.DoModal() == IDOK)
        m_crBackground = dlg.GetColor();
    Invalidate();
}

void CVirtCtrl::OnTextColor(UINT nID)
{
    // Only the multicolour command turns colour on; every other command in the range selects plain
    // text.
    m_bMultiColor = nID == ID_GRID_MULTICOLOR_TEXT ? 1 : 0;
    Invalidate();
}

void CVirtCtrl::OnGridLines()
{
    // Each line kind is toggled on its own, so if the two differ they keep differing.
    m_bVertLines = !m_bVertLines;
    m_bHorzLines = !m_bHorzLines;
    Invalidate();
}
