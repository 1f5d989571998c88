/*
 * Keeps a modeless stitch list for a view: a five-column virtual grid whose rows follow the
 * context's stitch list and which can be steered to the current stitch. CreateModeless must come
 * first, as it stores the context that OnInitDialog gives the grid. OK, Cancel and closing only
 * hide the window; the destructor destroys it. A move request sent by the grid opens CStitchMove,
 * sends changed offsets back to the grid and redraws the design.
 */
#include "CStitchListDlg.h"

#include "AppMessages.h"
#include "Basora.h"
#include "CStitchMove.h"
#include "Figora.h"
#include "Localisation.h"
#include "MYCDC.h"
#include "StitchEditIds.h"

IMPLEMENT_DYNAMIC(CStitchListDlg, CDialog)

BEGIN_MESSAGE_MAP(CStitchListDlg, CBaseDlg)
    ON_WM_CLOSE()
    ON_MESSAGE(WM_STITCH_MOVE_REQUEST, &CStitchListDlg::OnStitchMoveRequest)
    ON_MESSAGE(WM_STITCH_RCLICK, &CStitchListDlg::OnStitchRClick)
END_MESSAGE_MAP()

namespace
{
struct ColumnSpec
{
    int nWidth;
    const wchar_t* pszTitle;  // null: the function column's string
};
// The entry with a null title takes IDS_GRID_FUNCTION's text in OnInitDialog.
const ColumnSpec kColumns[CStitchListDlg::COLUMNS] = {{50, L"#"}, {40, L"x"}, {40, L"y"}, {40, L"L"}, {70, nullptr}};
}  // namespace

// No parent is given here; CreateModeless makes the view's top-level window the owner.
CStitchListDlg::CStitchListDlg(CWnd* pView) : CBaseDlg(IDD, nullptr), m_VirtCtrl(COLUMNS), m_pView(pView)
{
}

CStitchListDlg::~CStitchListDlg()
{
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CStitchListDlg::CreateModeless(MYCDC* pContext)
{
    // Create runs OnInitDialog, which hands m_pContext to the grid, so the context has to be
    // stored before it.
    m_pContext = pContext;
    CWnd* pOwner = m_pView != nullptr ? m_pView->GetTopLevelParent() : nullptr;
    if (!Create(IDD, pOwner))
        return FALSE;
    // If the grid got no window during creation the dialog is taken down again and creation
    // reported as failed.
    if (m_VirtCtrl.GetSafeHwnd() == NULL)
    {
        DestroyWindow();
        return FALSE;
    }
    return TRUE;
}

bool CStitchListDlg::UpdateRowCount()
{
    // A missing or empty stitch list leaves the grid's row count as it was and gives false.
    if (m_pContext == nullptr || m_pContext->pStitchList == nullptr || m_pContext->pStitchList->IsEmpty())
        return false;
    m_VirtCtrl.SetRowCount(static_cast<int>(m_pContext->pStitchList->GetCount()));
    m_VirtCtrl.UpdateScrollBars();
    return true;
}

void CStitchListDlg::FollowCurrentStitch()
{
    if (m_pContext == nullptr)
        return;
    // Rows are counted again only when the grid's count differs from the context's nStitchCount;
    // the grid then moves to the current stitch either way.
    if (m_VirtCtrl.GetRowCount() != m_pContext->nStitchCount)
        UpdateRowCount();
    GotoCurrentStitch();
}

void CStitchListDlg::GotoCurrentStitch()
{
    m_VirtCtrl.GotoCurrentStitch(m_pContext);
}

void CStitchListDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_VirtCtrl(pDX, IDC_STITCH_GRID, m_VirtCtrl);
    CBaseDlg::DoDataExchange(pDX);
}

BOOL CStitchListDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    m_VirtCtrl.SetDrawContext(m_pContext);
    for (int i = 0; i < COLUMNS; ++i)
        m_VirtCtrl.SetColumn(i, kColumns[i].nWidth,
                             kColumns[i].pszTitle != nullptr ? CString(kColumns[i].pszTitle)
                                                             : LoadLanguageStringCopy(IDS_GRID_FUNCTION));
    return TRUE;
}

BOOL CStitchListDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Each command goes to the grid first and is then handled by the dialog as usual, whatever the
    // grid did with it.
    if (m_VirtCtrl.GetSafeHwnd() != NULL)
        m_VirtCtrl.SendMessage(WM_COMMAND, wParam, lParam);
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CStitchListDlg::PreTranslateMessage(MSG* pMsg)
{
    // Only queued messages come through here, so a posted request ends at this point and never
    // reaches the handler.
    if (pMsg->message == WM_STITCH_MOVE_REQUEST)
        return TRUE;  // its pointer is only trusted when sent by the grid
    // An arrow reaches the grid however the focus lies; the grid with the focus gets it from the dispatch.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam >= VK_LEFT && pMsg->wParam <= VK_DOWN &&
        m_VirtCtrl.GetSafeHwnd() != NULL && pMsg->hwnd != m_VirtCtrl.GetSafeHwnd())
    {
        // VK_LEFT to VK_DOWN covers the four arrow keys; the key is handled as consumed so the
        // dialog does not move the focus with it.
        m_VirtCtrl.SendMessage(WM_KEYDOWN, pMsg->wParam, pMsg->lParam);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CStitchListDlg::OnOK()
{
    // Hiding keeps the dialog and its grid alive for the next time it is shown.
    ShowWindow(SW_HIDE);
}

void CStitchListDlg::OnCancel()
{
    ShowWindow(SW_HIDE);
}

void CStitchListDlg::OnClose()
{
    ShowWindow(SW_HIDE);
}

LRESULT CStitchListDlg::OnStitchMoveRequest(WPARAM, LPARAM lParam)
{
    // InSendMessageEx gives ISMEX_NOSEND for a message sent by this thread, so only a same-thread
    // send with a pointer gets past here.
    if (::InSendMessageEx(nullptr) != ISMEX_NOSEND || lParam == 0)
        return -1;
    // The first two stitches have nothing to be moved against.
    if (m_VirtCtrl.GetCurrentRow() <= 1)
        return -1;
    // lParam points at two strings, read as the x and y offsets shown for the current row.
    const CString* pTexts = reinterpret_cast<const CString*>(lParam);
    CStitchMove dlg(nullptr);
    dlg.m_dOffsetX = StringToDouble(pTexts[0]);
    dlg.m_dOffsetY = StringToDouble(pTexts[1]);
    const double dShownX = dlg.m_dOffsetX, dShownY = dlg.m_dOffsetY;
    // The texts are rounded: offsets confirmed as shown leave the stitch where it is.
    if (dlg.DoModal() == IDOK && (dlg.m_dOffsetX != dShownX || dlg.m_dOffsetY != dShownY))
    {
        double offsets[2] = {dlg.m_dOffsetX, dlg.m_dOffsetY};
        // offsets lives on this stack frame; SendMessage returns only after the grid has handled
        // it, so the pointer stays valid while it is read.
        m_VirtCtrl.SendMessage(WM_STITCH_MOVE, 0, reinterpret_cast<LPARAM>(offsets));
        Invalidate_Draw(m_pContext);
    }
    return 0;
}

LRESULT CStitchListDlg::OnStitchRClick(WPARAM, LPARAM)
{
    // A right click on a stitch is answered with 0 and nothing more.
    return 0;
}
