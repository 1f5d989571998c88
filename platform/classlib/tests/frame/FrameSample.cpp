/*
 * The sample MDI program the frame tests drive: a document with three serialized fields, a view, a
 * child frame, a main frame and one global application object. Most overrides append a short entry
 * to the shared log and then call the base class, so tests can compare the order of framework
 * callbacks. Two static flags change behaviour for single tests, one making Serialize throw
 * partway through storing and one making OnPreparePrinting refuse. PumpSample handles the queued
 * messages and then runs one idle pass of the global application.
 */
#include "FrameSample.h"
#include "FrameTestsRes.h"
#include "MessagePump.h"

// A function-local static, so the log exists on first use and lives for every test; the fixture
// clears it in SetUp.
std::vector<std::wstring>& SampleLog()
{
    static std::vector<std::wstring> s_log;
    return s_log;
}

namespace
{
void Log(const std::wstring& strEvent)
{
    SampleLog().push_back(strEvent);
}
}  // namespace

// --- document -----------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CSampleDoc, CDocument)

bool CSampleDoc::s_bThrowWhileStoring = false;

// Logged at construction, so tests can see the document being created before its frame and view.
CSampleDoc::CSampleDoc()
{
    Log(L"document");
}

BOOL CSampleDoc::OnNewDocument()
{
    Log(L"new");
    return CDocument::OnNewDocument();
}

BOOL CSampleDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    Log(L"open");
    return CDocument::OnOpenDocument(lpszPathName);
}

// Storing and loading use the same order, int, double and then string, which is what makes a saved
// file load back into equal fields.
void CSampleDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nValue;
        // The throw comes after m_nValue has been written, so the archive has already received
        // data when it fails.
        if (s_bThrowWhileStoring)
            AfxThrowArchiveException(CArchiveException::genericException);
        ar << m_dValue << m_strText;
    }
    else
        ar >> m_nValue >> m_dValue >> m_strText;
}

// --- view ---------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CSampleView, CView)

bool CSampleView::s_bPreparePrinting = true;

// ID_FILE_PRINT goes to the base OnFilePrint, which starts the print loop and calls the printing
// overrides below.
BEGIN_MESSAGE_MAP(CSampleView, CView)
    ON_COMMAND(ID_SAMPLE_COMMAND, &CSampleView::OnSampleCommand)
    ON_UPDATE_COMMAND_UI(ID_SAMPLE_COMMAND, &CSampleView::OnUpdateSampleCommand)
    ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
END_MESSAGE_MAP()

void CSampleView::OnDraw(CDC* pDC)
{
    pDC->Rectangle(100, 100, 600, 400);
    pDC->TextOut(120, 120, L"花样设计", 4);
}

void CSampleView::OnInitialUpdate()
{
    Log(L"initial update");
    CView::OnInitialUpdate();
}

void CSampleView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    // Logs "activate " or "deactivate " with the document's title, or "?" when the view has no
    // document.
    Log(std::wstring(bActivate ? L"activate " : L"deactivate ") +
        (GetDocument() != NULL ? (LPCTSTR)GetDocument()->GetTitle() : L"?"));
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CSampleView::OnSampleCommand()
{
    Log(L"view command");
}

void CSampleView::OnUpdateSampleCommand(CCmdUI* pCmdUI)
{
    // Always checked, which lets a test see that this update handler was the one reached.
    pCmdUI->SetCheck(1);
}

// The log entry is written before the flag is checked, so even a refused print leaves "prepare
// printing"; one as the maximum page number gives a single printed page.
BOOL CSampleView::OnPreparePrinting(CPrintInfo* pInfo)
{
    Log(L"prepare printing");
    if (!s_bPreparePrinting)
        return FALSE;
    pInfo->SetMaxPage(1);
    return DoPreparePrinting(pInfo);
}

void CSampleView::OnBeginPrinting(CDC* pDC, CPrintInfo*)
{
    // Logs whether the DC passed in reports itself as printing.
    Log(pDC->IsPrinting() ? L"begin printing" : L"begin printing without printer DC");
}

void CSampleView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    // pInfo is NULL outside printing, so ordinary screen painting adds nothing to the log.
    if (pInfo != NULL)
        Log(L"prepare DC page " + std::to_wstring(pInfo->m_nCurPage));
    CView::OnPrepareDC(pDC, pInfo);
}

void CSampleView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    Log(L"print page " + std::to_wstring(pInfo->m_nCurPage));
    CView::OnPrint(pDC, pInfo);
}

void CSampleView::OnEndPrinting(CDC*, CPrintInfo*)
{
    Log(L"end printing");
}

// --- frames -------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CSampleChild, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CSampleChild, CMDIChildWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

int CSampleChild::OnCreate(LPCREATESTRUCT lpcs)
{
    Log(L"frame");
    return CMDIChildWnd::OnCreate(lpcs);
}

IMPLEMENT_DYNCREATE(CSampleMainFrame, CMDIFrameWnd)

// --- application --------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CSampleApp, CRecordingApp)
    ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

namespace
{
// The single application object, constructed at static initialisation; SampleApp and PumpSample
// both use it.
CSampleApp g_app;
}

// The name passed here is the profile name, which ProfileTest checks as m_pszProfileName.
CSampleApp::CSampleApp() : CRecordingApp(L"框架测试")
{
}

BOOL CSampleApp::OnDDECommand(LPTSTR lpszCommand)
{
    // Every DDE command string is kept, in arrival order, before the base class handles it.
    m_ddeCommands.push_back(lpszCommand);
    return CWinApp::OnDDECommand(lpszCommand);
}

CSampleApp& SampleApp()
{
    return g_app;
}

void PumpSample()
{
    Pump();
    // The idle pass runs after the queue has been handled, so anything the framework leaves for
    // idle time has happened before a test checks.
    g_app.OnIdle(0);
}
