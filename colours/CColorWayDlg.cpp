/*
 * Shows the thread library's colourways one at a time. Choosing a combo entry sets m_nChosen;
 * AddressChosen then builds a record naming that colourway, ReadChosenColorway collects its
 * threads into m_threads, and ShowPage hands one 42-thread slice to the grid. Grid clicks arrive
 * as WM_COLORCELL_CLICKED and fill the detail texts, and the add-thread dialog is answered through
 * WM_COLORWAY_CHECKCODE and WM_COLORWAY_ADDTHREAD. The two swatch controls are coloured in
 * OnCtlColor from brushes made on demand and dropped whenever the colour changes.
 */
#include "CColorWayDlg.h"

#include "AppMessages.h"
#include "Basora.h"
#include "Libora.h"
#include "Localisation.h"

#include <algorithm>
#include <cwchar>

IMPLEMENT_DYNAMIC(CColorWayDlg, CDialog)

BEGIN_MESSAGE_MAP(CColorWayDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_COLORWAY_COMBO, &CColorWayDlg::OnSelchangeColorway)
    ON_BN_CLICKED(IDC_COLORWAY_NEXT, &CColorWayDlg::OnNextPage)
    ON_BN_CLICKED(IDC_COLORWAY_PREV, &CColorWayDlg::OnPrevPage)
    ON_BN_CLICKED(IDC_COLORWAY_ADD, &CColorWayDlg::OnAddColorway)
    ON_BN_CLICKED(IDC_COLORWAY_DELETE, &CColorWayDlg::OnDeleteColorway)
    ON_BN_CLICKED(IDC_COLORWAY_DELETE_THREAD, &CColorWayDlg::OnDeleteThread)
    ON_BN_CLICKED(IDC_COLORWAY_FIND, &CColorWayDlg::OnFindThread)
    ON_MESSAGE(WM_COLORCELL_CLICKED, &CColorWayDlg::OnColorCellClicked)
    ON_MESSAGE(WM_COLORWAY_CHECKCODE, &CColorWayDlg::OnCheckCode)
    ON_MESSAGE(WM_COLORWAY_ADDTHREAD, &CColorWayDlg::OnAddThreadToFile)
    ON_BN_CLICKED(IDC_COLORWAY_ADD_THREAD, &CColorWayDlg::OnAddThread)
    ON_BN_CLICKED(IDC_COLORWAY_TO_PALETTE, &CColorWayDlg::OnAddToPalette)
    ON_WM_CLOSE()
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
// The grey shown in both swatches while no thread is shown.
const COLORREF NO_THREAD_COLOR = RGB(192, 192, 192);
// The indexes here match those of m_crSwatch and m_brushSwatch.
const UINT SWATCH_IDS[] = {IDC_COLORWAY_CARD, IDC_COLORWAY_DESIGN};
// ClearThreadInfo clears all of these together; ShowThreadInfo writes only the code, type,
// thickness and red, green and blue texts.
const UINT DETAIL_TEXTS[] = {IDC_COLORWAY_CURCODE, IDC_COLORWAY_CURTYPE, IDC_COLORWAY_THICKNESS, IDC_COLORWAY_HUE,
                             IDC_COLORWAY_RED,     IDC_COLORWAY_GREEN,   IDC_COLORWAY_BLUE,      IDC_COLORWAY_LIGHTNESS,
                             IDC_COLORWAY_SATURATION};

COLORREF ColorOf(const THREAD_PARA& thread)
{
    // Each channel keeps only its low eight bits.
    return RGB(BYTE(thread.nRed), BYTE(thread.nGreen), BYTE(thread.nBlue));
}

CString ColorwayOf(const THREAD_PARA& thread)
{
    // The read is bounded by the field, so it stops at COLORWAY_LENGTH characters even without a
    // terminator.
    return CString(thread.szColorway, static_cast<int>(wcsnlen(thread.szColorway, THREAD_PARA::COLORWAY_LENGTH)));
}
}  // namespace

CColorWayDlg::CColorWayDlg()
    : CDialog(IDD), m_pView(NULL), m_pGlobePara(NULL), m_nChosen(-1), m_nPageCount(0), m_nCurPage(0),
      m_crSwatch{NO_THREAD_COLOR, NO_THREAD_COLOR}
{
    m_AddParaDlg.m_pParentWnd = this;  // its questions reach this window whatever window is active
}

CColorWayDlg::~CColorWayDlg() = default;

void CColorWayDlg::ReleaseView(const CWnd* pView)
{
    if (m_pView == pView)
        m_pView = NULL;
}

void CColorWayDlg::SetThreadLibrary(GLOBE_PARA* pGlobePara)
{
    m_pGlobePara = pGlobePara;
    m_ColorwayCombo.SetThreadLibrary(pGlobePara);
}

void CColorWayDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COLORWAY_COMBO, m_ColorwayCombo);
}

BOOL CColorWayDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The names must be in the box before a colourway can be chosen below.
    m_ColorwayCombo.FillList();
    CRect rectGrid;
    // The grid takes the place of the IDC_COLORWAY_GRID_AREA control, whose screen rectangle is
    // turned into this window's client coordinates.
    if (CWnd* pPlace = GetDlgItem(IDC_COLORWAY_GRID_AREA))
    {
        pPlace->GetWindowRect(&rectGrid);
        ScreenToClient(&rectGrid);
    }
    m_ColorGrid.CreateGrid(this, rectGrid, IDC_COLORWAY_GRID);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD));
    // Chooses the first colourway, or none when the library has none.
    ChooseColorway(m_ColorwayCombo.GetCount() > 0 ? 0 : -1);
    return TRUE;
}

void CColorWayDlg::OnOK()
{
}

// Esc takes the same path as the close box.
void CColorWayDlg::OnCancel()
{
    OnClose();
}

CString CColorWayDlg::ComboText() const
{
    CString strText;
    m_ColorwayCombo.GetWindowText(strText);
    return strText;
}

bool CColorWayDlg::AddressChosen(THREAD_PARA& record)
{
    // The record is reset first, so it is fresh even when false is returned for an index off the
    // list.
    InitThreadPara(&record);
    if (m_nChosen < 0 || m_nChosen >= m_ColorwayCombo.GetCount())
        return false;
    CString strName;
    m_ColorwayCombo.GetLBText(m_nChosen, strName);
    StringToChar(strName, THREAD_PARA::COLORWAY_LENGTH, record.szColorway);
    m_ColorwayCombo.GetThreadCount(&record);
    // Success is read from the group number that the combo's lookup stores into the record.
    return record.nGroup > 0;
}

void CColorWayDlg::ChooseColorway(int nIndex)
{
    m_nChosen = nIndex;
    m_ColorwayCombo.SetCurSel(nIndex);
    // Page 1 is asked for before the read, and the read then keeps it within the page count.
    m_nCurPage = 1;
    ClearSelectionAndDetails();
    ReadChosenColorway();
    ShowPage();
}

void CColorWayDlg::OnSelchangeColorway()
{
    ChooseColorway(m_ColorwayCombo.GetCurSel());
}

void CColorWayDlg::ReadChosenColorway()
{
    m_threads.clear();
    THREAD_PARA record;
    if (AddressChosen(record))
    {
        const long nHighest = m_ColorwayCombo.GetThreadMaxCount(&record);
        // Numbers from 1 to the highest are probed one by one and missing ones are skipped, so
        // m_threads has no gaps: with thread 3 deleted from threads 1 to 5, ordinal 2 holds thread
        // 4.
        for (long nNumber = 1; nNumber <= nHighest; ++nNumber)
        {
            long nRead = nNumber;
            if (m_ColorwayCombo.GetThreadItem(&record, nRead))
                m_threads.push_back(Thread{nNumber, ColorOf(record)});
        }
    }
    // The count is rounded up: 43 threads give (43 + 41) / 42 = 2 pages, no threads give 0 pages,
    // and the current page is still kept at 1 or more.
    m_nPageCount = static_cast<int>((m_threads.size() + PAGE_CELLS - 1) / PAGE_CELLS);
    m_nCurPage = std::max(1, std::min(m_nCurPage, m_nPageCount));
}

void CColorWayDlg::ShowPage()
{
    m_ColorGrid.ResetCells(PAGE_CELLS);
    // Page 2 starts at ordinal 42, so ordinal 45 goes to cell 3, the fourth row of the first
    // column.
    const size_t nFirst = static_cast<size_t>(m_nCurPage - 1) * PAGE_CELLS;
    for (size_t i = nFirst; i < m_threads.size() && i < nFirst + PAGE_CELLS; ++i)
        m_ColorGrid.SetCell(static_cast<int>(i - nFirst), m_threads[i].nNumber, m_threads[i].crColor);
    GetDlgItem(IDC_COLORWAY_PREV)->EnableWindow(m_nCurPage > 1);
    // With no pages Next stays disabled, since page 1 is not below 0.
    GetDlgItem(IDC_COLORWAY_NEXT)->EnableWindow(m_nCurPage < m_nPageCount);
}

bool CColorWayDlg::ShowThread(long nNumber)
{
    for (size_t i = 0; i < m_threads.size(); ++i)
    {
        if (m_threads[i].nNumber == nNumber)
        {
            // The page comes from the ordinal: ordinal 50 lies on page 2.
            m_nCurPage = static_cast<int>(i / PAGE_CELLS) + 1;
            ShowPage();
            return m_ColorGrid.SelectThread(static_cast<int>(nNumber));
        }
    }
    return false;
}

void CColorWayDlg::OnNextPage()
{
    if (m_nCurPage >= m_nPageCount)
        return;
    ++m_nCurPage;
    // The frame and details belonged to a cell of the page left behind.
    ClearSelectionAndDetails();
    ShowPage();
}

void CColorWayDlg::OnPrevPage()
{
    if (m_nCurPage <= 1)
        return;
    --m_nCurPage;
    ClearSelectionAndDetails();
    ShowPage();
}

void CColorWayDlg::OnAddColorway()
{
    const CString strName = ComboText();
    // Duplicate, empty and over-long names are each refused with their own message; a name must be
    // shorter than COLORWAY_LENGTH characters. A new colourway is appended, so it is chosen at the
    // last index.
    if (m_ColorwayCombo.FindName(strName) >= 0)
        AfxMessageBox(LoadLanguageStringCopy(IDS_COLORWAY_NAME_EXISTS), MB_OK | MB_ICONEXCLAMATION);
    else if (strName.IsEmpty())
        AfxMessageBox(LoadLanguageStringCopy(IDS_COLORWAY_NAME_EMPTY), MB_OK | MB_ICONEXCLAMATION);
    else if (strName.GetLength() >= THREAD_PARA::COLORWAY_LENGTH)
        AfxMessageBox(LoadLanguageStringCopy(IDS_COLORWAY_NAME_TOO_LONG), MB_OK | MB_ICONEXCLAMATION);
    else if (!m_ColorwayCombo.AddColorway(strName))
        AfxMessageBox(LoadLanguageStringCopy(IDS_COLORWAY_NOT_ADDED), MB_OK | MB_ICONEXCLAMATION);
    else
        ChooseColorway(m_ColorwayCombo.GetCount() - 1);
}

void CColorWayDlg::OnDeleteColorway()
{
    // The name comes from the box's edit text, so the colourway deleted need not be the one whose
    // threads are shown.
    const CString strName = ComboText();
    const int nIndex = m_ColorwayCombo.FindName(strName);
    if (nIndex < 0 ||
        AfxMessageBox(LoadLanguageStringCopy(IDS_COLORWAY_DELETE_CONFIRM), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    if (!m_ColorwayCombo.DeleteColorway(strName))
    {
        AfxMessageBox(LoadLanguageStringCopy(IDS_COLORWAY_NOT_DELETED), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // When the shown colourway is deleted, the first remaining one is chosen; otherwise only the
    // chosen index moves, so chosen entry 3 becomes 2 after entry 1 is deleted.
    if (nIndex == m_nChosen)
    {
        ChooseColorway(m_ColorwayCombo.GetCount() > 0 ? 0 : -1);
        return;
    }
    m_nChosen -= m_nChosen > nIndex ? 1 : 0;  // the entries after the deleted one moved up
    m_ColorwayCombo.SetCurSel(m_nChosen);
}

void CColorWayDlg::OnDeleteThread()
{
    THREAD_PARA record;
    if (m_nChosen < 0)
        return;
    COLOR_CELL cell;
    if (!m_ColorGrid.GetCurCellData(&cell))
    {
        AfxMessageBox(LoadLanguageStringCopy(IDS_THREAD_SELECT_TO_DELETE), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (AfxMessageBox(LoadLanguageStringCopy(IDS_THREAD_DELETE_CONFIRM), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;
    // The thread is named by its number in the colourway, taken from the selected cell.
    long nNumber = cell.nColorNum;
    if (!AddressChosen(record) || !m_ColorwayCombo.DeleteThread(&record, nNumber))
    {
        AfxMessageBox(LoadLanguageStringCopy(IDS_THREAD_DELETE_FAILED), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    ClearSelectionAndDetails();
    // The whole colourway is read again, since every thread after the deleted one moves up one
    // ordinal and may change page.
    ReadChosenColorway();
    ShowPage();
}

void CColorWayDlg::OnFindThread()
{
    CString strCode;
    GetDlgItemText(IDC_COLORWAY_FIND_CODE, strCode);
    if (strCode.IsEmpty())
        return;
    long nCode = StringToLong(strCode);
    THREAD_PARA found;
    InitThreadPara(&found);
    // The library finds the colourway that holds the code, and its name then maps it to a combo
    // index; a colourway missing from the list counts as not found.
    const int nIndex = m_ColorwayCombo.FindThread(&found, nCode) > 0 ? m_ColorwayCombo.FindName(ColorwayOf(found)) : -1;
    if (nIndex < 0)
    {
        AfxMessageBox(LoadLanguageStringCopy(IDS_THREAD_NOT_FOUND), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Choosing reads the colourway first, so ShowFound can find the thread among m_threads.
    ChooseColorway(nIndex);
    ShowFound(found);
}

void CColorWayDlg::ShowFound(const THREAD_PARA& found)
{
    THREAD_PARA record = found;
    // The library gives the thread's number within its colourway. If the chosen colourway's
    // threads do not hold it, the current page is still redrawn, and the details are shown either
    // way.
    if (!ShowThread(FindColorNumByPara_Export(&record)))
        ShowPage();
    ShowThreadInfo(found);
}

void CColorWayDlg::OnAddThread()
{
    // After the dialog returns, the chosen colourway is read again. The thread is shown only when
    // the colourway holding its code is the chosen one; otherwise the current page is redrawn.
    if (m_AddParaDlg.DoModal() != IDOK)
        return;
    THREAD_PARA found;
    InitThreadPara(&found);
    m_AddParaDlg.GetThreadPara(&found);
    long nCode = found.nCode;
    ClearSelectionAndDetails();
    ReadChosenColorway();
    if (m_ColorwayCombo.FindThread(&found, nCode) > 0 && m_ColorwayCombo.FindName(ColorwayOf(found)) == m_nChosen)
        ShowFound(found);
    else
        ShowPage();
}

LRESULT CColorWayDlg::OnCheckCode(WPARAM wParam, LPARAM)
{
    THREAD_PARA record;
    InitThreadPara(&record);
    // wParam carries the code; the answer is 1 when no colourway holds it yet and 0 when it is
    // taken.
    long nCode = static_cast<long>(wParam);
    return m_ColorwayCombo.FindThread(&record, nCode) <= 0 ? 1 : 0;
}

LRESULT CColorWayDlg::OnAddThreadToFile(WPARAM, LPARAM)
{
    THREAD_PARA record;
    // The record first addresses the chosen colourway, and then the add dialog's thread fields are
    // copied in. The answer is 1 when the library stored the thread and 0 otherwise.
    if (!AddressChosen(record))
        return 0;
    m_AddParaDlg.GetThreadPara(&record);
    record.nFlag = 1;
    return AddThreadToFile_Export(&record) > 0 ? 1 : 0;
}

LRESULT CColorWayDlg::OnColorCellClicked(WPARAM, LPARAM)
{
    COLOR_CELL cell;
    THREAD_PARA record;
    // The grid posts this after every plain left click, and the selected thread is read afresh
    // from the library. With no selection or no chosen colourway, nothing is shown.
    if (!m_ColorGrid.GetCurCellData(&cell) || !AddressChosen(record))
        return 0;
    long nNumber = cell.nColorNum;
    if (m_ColorwayCombo.GetThreadItem(&record, nNumber))
        ShowThreadInfo(record);
    return 0;
}

void CColorWayDlg::OnAddToPalette()
{
    COLOR_CELL cell;
    // The message is sent, so the view acts before this returns; wParam is the chosen combo index
    // and lParam the thread number.
    if (m_ColorGrid.GetCurCellData(&cell) && m_nChosen >= 0 && m_pView != NULL && m_pView->GetSafeHwnd() != NULL)
        m_pView->SendMessage(WM_COLORWAY_APPLY, static_cast<WPARAM>(m_nChosen), cell.nColorNum);
}

void CColorWayDlg::ClearSelectionAndDetails()
{
    m_ColorGrid.ClearSelection();
    ClearThreadInfo();
}

void CColorWayDlg::SetSwatches(COLORREF crColor)
{
    for (int i = 0; i < SWATCHES; ++i)
    {
        // The brush is deleted so that OnCtlColor makes a new one in the new colour at the repaint
        // the invalidation asks for.
        m_crSwatch[i] = crColor;
        m_brushSwatch[i].DeleteObject();
        if (CWnd* pSwatch = GetDlgItem(SWATCH_IDS[i]))
            pSwatch->Invalidate(TRUE);
    }
}

HBRUSH CColorWayDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hBrush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    // Only the two swatch controls are coloured; every other control gets the default brush.
    for (int i = 0; i < SWATCHES; ++i)
    {
        if (pWnd == NULL || pWnd->GetDlgCtrlID() != static_cast<int>(SWATCH_IDS[i]))
            continue;
        // The member keeps the returned brush alive until the colour changes or the window is
        // destroyed.
        if (m_brushSwatch[i].GetSafeHandle() == NULL)
            m_brushSwatch[i].CreateSolidBrush(m_crSwatch[i]);
        pDC->SetBkColor(m_crSwatch[i]);
        return static_cast<HBRUSH>(m_brushSwatch[i].GetSafeHandle());
    }
    return hBrush;
}

void CColorWayDlg::OnDestroy()
{
    for (CBrush& brush : m_brushSwatch)
        brush.DeleteObject();
    CDialog::OnDestroy();
}

void CColorWayDlg::ShowThreadInfo(const THREAD_PARA& thread)
{
    SetSwatches(ColorOf(thread));
    CString strText;
    strText.Format(L"%d", thread.nCode);
    SetDlgItemText(IDC_COLORWAY_CURCODE, strText);
    SetDlgItemText(IDC_COLORWAY_CURTYPE, CString(thread.szType, static_cast<int>(wcsnlen(thread.szType, THREAD_PARA::TYPE_LENGTH))));
    strText.Format(L"%.2f", thread.dThickness);
    SetDlgItemText(IDC_COLORWAY_THICKNESS, strText);
    const int channels[3] = {thread.nRed, thread.nGreen, thread.nBlue};
    for (int i = 0; i < 3; ++i)
    {
        strText.Format(L"%d", channels[i]);
        // The red, green and blue texts are addressed as consecutive ids starting from
        // IDC_COLORWAY_RED.
        SetDlgItemText(IDC_COLORWAY_RED + i, strText);
    }
}

void CColorWayDlg::ClearThreadInfo()
{
    for (UINT nID : DETAIL_TEXTS)
        SetDlgItemText(nID, L"");
    SetSwatches(NO_THREAD_COLOR);
}

// Also reached from Esc through OnCancel.
void CColorWayDlg::OnClose()
{
    // The view records the window as hidden and hides it; the window itself stays.
    if (m_pView != NULL && m_pView->GetSafeHwnd() != NULL)
        m_pView->SendMessage(WM_COLORWAY_CLOSED, reinterpret_cast<WPARAM>(m_pView), 0);
    else
        ShowWindow(SW_HIDE);
}
