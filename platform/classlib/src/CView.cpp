/*
 * Base view window that joins a document during creation, paints and prints through one OnDraw,
 * and routes commands first to itself and then to its document. Creation takes the document from
 * the CCreateContext in the create parameters, destruction tells the parent frame and the
 * document, and PostNcDestroy deletes the object. Printing runs OnFilePrint, then
 * OnPreparePrinting for a printer DC and an output target, then OnBeginPrinting, PrintPages and
 * OnEndPrinting, with OnPrepareDC, PreparePage and OnPrint called for each page.
 */
#include "AfxStringSource.h"
#include "ClassLibFrame.h"
#include "ClassLibFrameRes.h"
#include "WndThreadState.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_INITIALUPDATE, &CView::OnInitialUpdateMsg)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint)
END_MESSAGE_MAP()

CView::CView() : m_pDocument(NULL)
{
}

CView::~CView()
{
    if (m_pDocument != NULL)
        m_pDocument->RemoveView(this);
}

CDocument* CView::GetDocument() const
{
    return m_pDocument;
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    // Only a missing or default class is replaced, so a class chosen by a derived view stands.
    if (cs.lpszClass == NULL || lstrcmpW(cs.lpszClass, AfxGetDefaultWndClass()) == 0)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(NULL, IDC_ARROW),
                                           (HBRUSH)(COLOR_WINDOW + 1));
    // A sunken edge instead of the flat border inside a frame.
    if ((cs.style & WS_BORDER) != 0 && (cs.style & WS_CHILD) != 0)
    {
        cs.dwExStyle |= WS_EX_CLIENTEDGE;
        cs.style &= ~WS_BORDER;
    }
    return TRUE;
}

int CView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    CCreateContext* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    // Only a context that names a current document adds the view to it; a view created without one
    // is not added to any document here.
    if (pContext != NULL && pContext->m_pCurrentDoc != NULL)
        pContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->OnViewGone(this);
    CWnd::OnDestroy();
}

void CView::PostNcDestroy()
{
    // The object frees itself once its window is gone, so a view must be allocated with new and
    // not touched after its window is destroyed.
    delete this;
}

LRESULT CView::OnInitialUpdateMsg(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

void CView::OnInitialUpdate()
{
    OnUpdate(NULL, 0, NULL);
}

void CView::OnUpdate(CView* pSender, LPARAM, CObject*)
{
    // The view that caused a change is not repainted; a NULL sender, as OnInitialUpdate passes,
    // always repaints.
    if (pSender != this)
        Invalidate(TRUE);
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*)
{
    if (bActivate && pActivateView == this && ::GetFocus() != m_hWnd && ::IsWindowVisible(m_hWnd))
        SetFocus();
}

void CView::OnActivateFrame(UINT, CFrameWnd*)
{
}

// Example: with a max page of 0xFFFF, page 1 sets m_bContinuePrinting and page 2 clears it, ending
// the loop in PrintPages; with any other max page every page continues.
void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    // Without a known page count a job has one page.
    if (pInfo != NULL)
        pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != 0xFFFF || pInfo->m_nCurPage == 1;
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    int nResult = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    if (nResult == MA_NOACTIVATE || nResult == MA_NOACTIVATEANDEAT)
        return nResult;
    CFrameWnd* pFrame = GetParentFrame();
    // A click that activates also makes this the frame's active view, unless the base answer
    // refuses activation.
    if (pFrame != NULL && pFrame->GetActiveView() != this)
        pFrame->SetActiveView(this);
    return nResult;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // The document sees a command only when the view's own map did not handle it.
    return m_pDocument != NULL && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// --- printing -----------------------------------------------------------------------------------

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    PRINTDLG& pd = pInfo->m_pPD->m_pd;
    CPrinterSettings& settings = CPrinterSettings::Get();
    // Direct printing skips the dialog and uses the stored printer, failing with a message if none
    // can be found.
    if (pInfo->m_bDirect)
    {
        if (!settings.EnsurePrinter())
        {
            AfxMessageBox(IDS_CLF_NO_PRINTER);
            return FALSE;
        }
        settings.FillDialog(pd);
        pd.hDC = settings.CreatePrinterDC();
    }
    else
    {
        settings.FillDialog(pd);
        pd.Flags |= PD_RETURNDC;
        // A known page count lets the dialog offer a page range by clearing PD_NOPAGENUMS.
        if (pd.nMaxPage != 0xFFFF)
            pd.Flags &= ~PD_NOPAGENUMS;
        if (pInfo->m_pPD->DoModal() != IDOK)
        {
            // A plain cancel leaves no extended error, so only a missing printer gets a message;
            // either way printing stops.
            DWORD dwError = ::CommDlgExtendedError();
            if (dwError == PDERR_NODEFAULTPRN || dwError == PDERR_NODEVICES)
                AfxMessageBox(IDS_CLF_NO_PRINTER);
            return FALSE;
        }
        settings.TakeFromDialog(pd);
    }
    if (pd.hDC == NULL)
    {
        AfxMessageBox(IDS_CLF_PRINT_FAILED);
        return FALSE;
    }
    return ChoosePrintOutput(*pInfo);
}

// A port that is a path (a print-to output) takes the job as it stands; 打印到文件 or a printer on FILE: asks
// for the file, as the spooler would otherwise write one named after the port into the current folder.
BOOL CView::ChoosePrintOutput(CPrintInfo& info)
{
    const PRINTDLG& pd = info.m_pPD->m_pd;
    CString strPort;
    if (pd.hDevNames != NULL)
    {
        const DEVNAMES* pNames = static_cast<DEVNAMES*>(::GlobalLock(pd.hDevNames));
        // wOutputOffset counts wide characters from the start of the DEVNAMES block, so the
        // pointer is cast before the offset is added.
        strPort = reinterpret_cast<LPCWSTR>(pNames) + pNames->wOutputOffset;
        ::GlobalUnlock(pd.hDevNames);
    }
    if (strPort.Find(L'\\') >= 0)
    {
        info.m_strOutput = strPort;
        return TRUE;
    }
    // Example: port LPT1: without print-to-file returns TRUE with m_strOutput empty, so the job
    // goes to the port itself.
    if ((pd.Flags & PD_PRINTTOFILE) == 0 && strPort.CompareNoCase(L"FILE:") != 0)
        return TRUE;
    CString strFilter, strTitle;
    AfxLoadString(IDS_CLF_PRINT_FILE_FILTER, strFilter);
    AfxLoadString(IDS_CLF_PRINT_TO_FILE, strTitle);
    CFileDialog dialog(FALSE, L"prn", NULL, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST, strFilter,
                       this);
    dialog.m_ofn.lpstrTitle = strTitle;
    // Cancelling the file dialog makes DoPreparePrinting fail, so OnFilePrint prints nothing.
    if (dialog.DoModal() != IDOK)
        return FALSE;
    info.m_strOutput = dialog.GetPathName();
    return !info.m_strOutput.IsEmpty();
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*)
{
}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*)
{
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    const MSG& cur = CWndThreadState::Get().msgCur;
    // Only ID_FILE_PRINT_DIRECT, read from the message being dispatched, skips the print dialog;
    // any other command routed here shows it.
    if (cur.message == WM_COMMAND && LOWORD(cur.wParam) == ID_FILE_PRINT_DIRECT)
        info.m_bDirect = TRUE;
    if (!OnPreparePrinting(&info))
        return;
    CDC dcPrint;
    dcPrint.Attach(info.m_pPD->m_pd.hDC);
    info.m_pPD->m_pd.hDC = NULL;  // the CDC deletes it
    dcPrint.m_bPrinting = TRUE;
    OnBeginPrinting(&dcPrint, &info);
    PrintPages(dcPrint, info);
    OnEndPrinting(&dcPrint, &info);
    ::DeleteDC(dcPrint.Detach());
}

BOOL CView::StartPrintDoc(CDC& dcPrint, const CPrintInfo& info)
{
    CString strTitle;
    if (m_pDocument != NULL)
        strTitle = m_pDocument->GetTitle();
    DOCINFOW di{};
    di.cbSize = sizeof(di);
    // Both strings point into CStrings that live until StartDoc returns; an empty output leaves
    // lpszOutput NULL so the port's default applies.
    di.lpszDocName = strTitle;
    if (!info.m_strOutput.IsEmpty())
        di.lpszOutput = info.m_strOutput;
    return dcPrint.StartDoc(&di) > 0;
}

void CView::PreparePage(CDC& dcPrint, CPrintInfo& info)
{
    info.m_rectDraw.SetRect(0, 0, dcPrint.GetDeviceCaps(HORZRES), dcPrint.GetDeviceCaps(VERTRES));
    // Converts the page's pixel size to logical units, so it relies on OnPrepareDC having set the
    // mapping mode first, as PrintPages does.
    dcPrint.DPtoLP(&info.m_rectDraw);
}

void CView::PrintPages(CDC& dcPrint, CPrintInfo& info)
{
    CWnd* pOwner = GetParentFrame();
    CPrintStatusDlg status(pOwner != NULL ? pOwner : this);
    status.Open(m_pDocument != NULL ? m_pDocument->GetTitle() : CString());
    status.HookAbortProc(dcPrint.m_hDC);
    if (!StartPrintDoc(dcPrint, info))
    {
        AfxMessageBox(IDS_CLF_PRINT_FAILED);
        return;
    }
    UINT nEndPage = info.GetToPage();
    BOOL bError = FALSE;
    // Pages run from GetFromPage to GetToPage; OnPrepareDC can end early through
    // m_bContinuePrinting, and a failed page or a cancel in the status dialog stops the loop.
    for (info.m_nCurPage = info.GetFromPage(); info.m_nCurPage <= nEndPage && !bError; info.m_nCurPage++)
    {
        OnPrepareDC(&dcPrint, &info);
        if (!info.m_bContinuePrinting)
            break;
        status.SetPage(info.m_nCurPage);
        PreparePage(dcPrint, info);
        if (dcPrint.StartPage() <= 0)
        {
            bError = TRUE;
            break;
        }
        OnPrint(&dcPrint, &info);
        if (dcPrint.EndPage() <= 0 || status.IsCancelled())
            bError = TRUE;
    }
    // Any error or cancel aborts the spooled document; otherwise it is ended normally.
    if (bError)
        dcPrint.AbortDoc();
    else
        dcPrint.EndDoc();
}
