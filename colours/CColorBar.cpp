/*
 * A toolbar whose colour buttons show the threads of a colourway. LoadColorway fills m_ThreadList
 * with the threads of the palette folder and colourway named in the settings. After each image
 * rebuild, PaintThreadCells draws up to COLOR_BUTTONS threads, from m_nFirstIndex on, into the
 * normal and hot image lists. Each cell shows the thread colour and its 1-based number in a
 * contrasting label colour. The bar paints its own non-client area and invalidates what lies
 * behind it when it moves or resizes.
 */
#include "CColorBar.h"

#include "Basora.h"
#include "Libora.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CColorBar, CBaseBar)

BEGIN_MESSAGE_MAP(CColorBar, CBaseBar)
    ON_WM_NCPAINT()
    ON_WM_WINDOWPOSCHANGING()
END_MESSAGE_MAP()

namespace
{
// Half the channel range: the label is lighter on dark threads and darker on light ones.
const int kLabelShift = 127;

// The mean of the three channels picks the direction of the shift: (10, 100, 190) has mean 100, so
// each channel gains 127, giving (137, 227, 255) after clamping; a mean above 127 shifts every
// channel down instead.
COLORREF LabelColor(const THREAD_PARA& thread)
{
    auto shift = [&](int nChannel) {
        int nShifted = (thread.nRed + thread.nGreen + thread.nBlue) / 3 <= kLabelShift ? nChannel + kLabelShift
                                                                                      : nChannel - kLabelShift;
        return BYTE(std::clamp(nShifted, 0, 255));
    };
    return RGB(shift(thread.nRed), shift(thread.nGreen), shift(thread.nBlue));
}
}  // namespace

// m_nFirstIndex of -1 means no list is loaded, so PaintThreadCells does nothing until LoadColorway
// or SetFirstIndex sets it.
CColorBar::CColorBar() : m_pView(NULL), m_nFirstIndex(-1), m_nEndIndex(0)
{
}

CColorBar::~CColorBar() = default;

void CColorBar::SetFirstIndex(int nIndex)
{
    m_nFirstIndex = nIndex;
}

// Forgets the view only when it is the one held, so releasing another view changes nothing.
void CColorBar::ReleaseView(const CTessaloomView* pView)
{
    if (m_pView == pView)
        m_pView = NULL;
}

// The base rebuild replaces the images, so the thread cells are painted into them again
// afterwards.
BOOL CColorBar::RebuildImages()
{
    CBaseBar::RebuildImages();
    PaintThreadCells();
    return TRUE;
}

void CColorBar::PaintThreadCells()
{
    IMAGEINFO info;
    // Needs a loaded list, a window and a normal image list; the size of image 0 sets the cell
    // size.
    if (m_nFirstIndex < 0 || m_hWnd == NULL || GetNormalImages().GetSafeHandle() == NULL ||
        !GetNormalImages().GetImageInfo(0, &info))
        return;
    CSize size(info.rcImage.right - info.rcImage.left, info.rcImage.bottom - info.rcImage.top);
    CClientDC dcWindow(this);
    CDC dcCell;
    CBitmap cell;
    if (!dcCell.CreateCompatibleDC(&dcWindow) || !cell.CreateSection32(size.cx, size.cy))
        return;
    int nIndex = m_nFirstIndex;
    POSITION pos = m_ThreadList.FindIndex(nIndex);
    // Button k shows thread nIndex, labelled nIndex + 1; for example, first index 8 labels the
    // buttons 9, 10 and so on.
    for (int k = 0; k < COLOR_BUTTONS && pos != NULL; ++k, ++nIndex)
    {
        const THREAD_PARA& thread = m_ThreadList.GetNext(pos);
        // Normal: the colour inside a black frame; hot: the colour to the edge.
        CBitmap* pOld = dcCell.SelectObject(&cell);
        PaintCell(dcCell, size, thread, nIndex + 1, TRUE);
        // The cell is deselected before each Replace, because an image list must not copy from a
        // bitmap selected into a DC; the same bitmap serves both lists.
        dcCell.SelectObject(pOld);
        GetNormalImages().Replace(FIRST_COLOR_IMAGE + k, &cell, NULL);
        pOld = dcCell.SelectObject(&cell);
        PaintCell(dcCell, size, thread, nIndex + 1, FALSE);
        dcCell.SelectObject(pOld);
        GetHotImages().Replace(FIRST_COLOR_IMAGE + k, &cell, NULL);
    }
    // One past the last thread shown.
    m_nEndIndex = nIndex;
    Invalidate(TRUE);
}

// Fills black first, so a framed cell keeps a one-pixel black border. The number is drawn centred
// at the top on a transparent background, and the DC's text colour and mode are restored
// afterwards.
void CColorBar::PaintCell(CDC& dc, CSize size, const THREAD_PARA& thread, int nNumber, BOOL bFramed)
{
    CRect rect(0, 0, size.cx, size.cy);
    dc.FillSolidRect(&rect, RGB(0, 0, 0));
    CRect rectColor = rect;
    if (bFramed)
        rectColor.DeflateRect(1, 1);
    dc.FillSolidRect(&rectColor, RGB(BYTE(thread.nRed), BYTE(thread.nGreen), BYTE(thread.nBlue)));
    CString strNumber;
    strNumber.Format(L"%d", nNumber);
    COLORREF crOldText = dc.SetTextColor(LabelColor(thread));
    int nOldMode = dc.SetBkMode(TRANSPARENT);
    dc.DrawText(strNumber, &rect, DT_CENTER | DT_TOP | DT_SINGLELINE);
    dc.SetBkMode(nOldMode);
    dc.SetTextColor(crOldText);
}

// Paints only the frame area: the client rectangle, turned into window coordinates, is clipped
// out, the rest is filled with the button-face colour, and the borders are drawn over it.
// WM_ERASEBKGND is then sent with the window DC, so the erase handler paints through it as well.
void CColorBar::OnNcPaint()
{
    CWindowDC dc(this);
    CRect rectWindow, rectClient;
    GetWindowRect(&rectWindow);
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
    dc.ExcludeClipRect(&rectClient);
    dc.FillRect(&rectWindow, CBrush::FromHandle(::GetSysColorBrush(COLOR_BTNFACE)));
    CRect rectInside = rectWindow;
    DrawBorders(&dc, rectInside);
    dc.IntersectClipRect(&rectWindow);
    SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
}

void CColorBar::OnWindowPosChanging(WINDOWPOS* pPos)
{
    CBaseBar::OnWindowPosChanging(pPos);
    // Only a real move or resize leaves the old place to be painted again.
    if ((pPos->flags & SWP_NOMOVE) == 0 || (pPos->flags & SWP_NOSIZE) == 0)
        InvalidateBehind();
}

// Invalidates the bar's screen rectangle in the parent and in every sibling, each converted to
// that window's client coordinates, so whatever lies beneath repaints the area the bar leaves.
void CColorBar::InvalidateBehind()
{
    CWnd* pParent = GetParent();
    if (pParent == NULL || pParent->GetSafeHwnd() == NULL)
        return;
    CRect rectBar;
    GetWindowRect(&rectBar);
    CRect rect = rectBar;
    pParent->ScreenToClient(&rect);
    pParent->InvalidateRect(&rect, TRUE);
    for (HWND hChild = ::GetWindow(pParent->m_hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
    {
        if (hChild == m_hWnd)
            continue;
        rect = rectBar;
        ::ScreenToClient(hChild, reinterpret_cast<POINT*>(&rect.left));
        ::ScreenToClient(hChild, reinterpret_cast<POINT*>(&rect.right));
        ::InvalidateRect(hChild, &rect, TRUE);
    }
}

void CColorBar::LoadColorway(GLOBE_PARA& settings)
{
    THREAD_PARA record;
    InitThreadPara(&record);
    StringToChar(settings.strPaletteFolder, THREAD_PARA::PATH_LENGTH, record.szPath);
    StringToChar(settings.strColorway, THREAD_PARA::COLORWAY_LENGTH, record.szColorway);
    // The list is emptied before the lookup, so an unknown colourway (group 0 or less) leaves no
    // threads while m_nFirstIndex keeps its old value.
    m_ThreadList.RemoveAll();
    int nGroup = FindThreadGroupbyName_Export(&record);
    if (nGroup <= 0)
        return;
    record.nGroup = nGroup;
    GetThreadGroup_Export(&record);
    const long nHighest = GetThreadItemMaxCount_Export(&record);
    // Numbers with no thread behind them leave no gap in the list.
    for (long nNumber = 1; nNumber <= nHighest; ++nNumber)
    {
        long nRead = nNumber;
        if (GetThreadItemData_Export(&record, nRead) >= 0)
            m_ThreadList.AddTail(record);
    }
    // Display restarts at the first thread; the cells are drawn on the next PaintThreadCells.
    m_nFirstIndex = 0;
}
