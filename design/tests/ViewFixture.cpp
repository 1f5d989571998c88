#include "ViewFixture.h"

#include "AppIds.h"
#include "CChildFrame.h"
#include "DocumentIds.h"
#include "Figora.h"
#include "GLOBE_PARA.h"
#include "LiboraTest.h"

#include <fstream>

namespace
{
class CViewTestApp : public CWinApp
{
public:
    CViewTestApp() : CWinApp(L"Sorvane view tests") {}
    int DoMessageBox(LPCTSTR, UINT, UINT) override { return IDOK; }
};
CViewTestApp g_app;

const int INSERT_RUN_LINE = 8;
}  // namespace

CSentRecorder* CSentRecorder::s_pActive = nullptr;
int CMenuDismisser::s_nSeen = 0;
std::vector<std::wstring> CMenuDismisser::s_items;
CMultiDocTemplate* ViewFixture::s_pTemplate = nullptr;

CSentRecorder::CSentRecorder(HWND hWnd) : m_hWnd(hWnd)
{
    s_pActive = this;
    m_hHook = ::SetWindowsHookExW(WH_CALLWNDPROC, &CSentRecorder::Hook, nullptr, ::GetCurrentThreadId());
}

CSentRecorder::~CSentRecorder()
{
    ::UnhookWindowsHookEx(m_hHook);
    s_pActive = nullptr;
}

LRESULT CALLBACK CSentRecorder::Hook(int nCode, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* pMsg = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (nCode == HC_ACTION && s_pActive != nullptr && pMsg->hwnd == s_pActive->m_hWnd)
        s_pActive->m_sent.push_back({pMsg->message, pMsg->wParam});
    return ::CallNextHookEx(nullptr, nCode, wParam, lParam);
}

std::vector<UINT> CSentRecorder::Commands() const
{
    std::vector<UINT> ids;
    for (const Sent& sent : m_sent)
        if (sent.nMessage == WM_COMMAND)
            ids.push_back(LOWORD(sent.wParam));
    return ids;
}

std::vector<std::pair<UINT, UINT>> CSentRecorder::Scrolls() const
{
    std::vector<std::pair<UINT, UINT>> scrolls;
    for (const Sent& sent : m_sent)
        if (sent.nMessage == WM_HSCROLL || sent.nMessage == WM_VSCROLL)
            scrolls.emplace_back(sent.nMessage, LOWORD(sent.wParam));
    return scrolls;
}

int CSentRecorder::Count(UINT nMessage) const
{
    int nCount = 0;
    for (const Sent& sent : m_sent)
        nCount += sent.nMessage == nMessage ? 1 : 0;
    return nCount;
}

CMenuDismisser::CMenuDismisser()
{
    s_nSeen = 0;
    s_items.clear();
    m_nTimer = ::SetTimer(nullptr, 0, 150, &CMenuDismisser::OnTimer);
}

CMenuDismisser::~CMenuDismisser()
{
    ::KillTimer(nullptr, m_nTimer);
}

void CALLBACK CMenuDismisser::OnTimer(HWND, UINT, UINT_PTR, DWORD)
{
    HWND hMenuWnd = ::FindWindowW(L"#32768", nullptr);
    if (hMenuWnd == nullptr || !::IsWindowVisible(hMenuWnd))
        return;
    HMENU hMenu = reinterpret_cast<HMENU>(::SendMessageW(hMenuWnd, MN_GETHMENU, 0, 0));
    s_items.clear();
    for (int i = 0; hMenu != nullptr && i < ::GetMenuItemCount(hMenu); ++i)
    {
        wchar_t szText[128] = {};
        ::GetMenuStringW(hMenu, static_cast<UINT>(i), szText, 128, MF_BYPOSITION);
        s_items.push_back(szText);
    }
    ++s_nSeen;
    ::PostMessageW(hMenuWnd, WM_KEYDOWN, VK_ESCAPE, 0);
    ::PostMessageW(hMenuWnd, WM_KEYUP, VK_ESCAPE, 0);
}

std::wstring ViewFixture::ProgramFolder()
{
    wchar_t szTemp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, szTemp);
    return std::wstring(szTemp) + L"sorvane-view-tests";
}

void ViewFixture::Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        if (!AfxPreTranslateMessage(&msg))
        {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

void ViewFixture::SetUpTestSuite()
{
    if (s_pTemplate != nullptr)
        return;
    ::CreateDirectoryW(ProgramFolder().c_str(), nullptr);
    ::CreateDirectoryW((ProgramFolder() + L"\\Temporary").c_str(), nullptr);
    ::CreateDirectoryW((ProgramFolder() + L"\\Thread").c_str(), nullptr);
    g_GlobePara.strProgramFolder = ProgramFolder().c_str();
    g_GlobePara.strThreadFolder = (ProgramFolder() + L"\\Thread\\").c_str();
    for (int& nShown : g_GlobePara.nToolbar)
        nShown = 1;
    LiboraTest_SetProgramFolder(ProgramFolder().c_str());
    // The main frame is made with the class the application registers at start-up.
    WNDCLASSW wc = {};
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = MAIN_WINDOW_CLASS;
    ::RegisterClassW(&wc);
    g_app.SetRegistryKey(L"Sorvane View Tests");
    s_pTemplate = new CMultiDocTemplate(IDR_DESIGNTYPE, RUNTIME_CLASS(CTessaloomDoc), RUNTIME_CLASS(CChildFrame),
                                        RUNTIME_CLASS(CTessaloomView));
    g_app.AddDocTemplate(s_pTemplate);
}

void ViewFixture::SetUp()
{
    m_pFrame = new CMainFrame;
    ASSERT_TRUE(m_pFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    g_app.m_pMainWnd = m_pFrame;
    m_pFrame->ShowWindow(SW_SHOW);
    m_pFrame->UpdateWindow();
    ::SetForegroundWindow(m_pFrame->m_hWnd);
    ::SetActiveWindow(m_pFrame->m_hWnd);
    Pump();
}

void ViewFixture::TearDown()
{
    for (POSITION pos = s_pTemplate->GetFirstDocPosition(); pos != nullptr;)
    {
        CTessaloomDoc* pDoc = static_cast<CTessaloomDoc*>(s_pTemplate->GetNextDoc(pos));
        SetObjModifiedFlag(&pDoc->m_DrawContext, 0);
        pDoc->SetModifiedFlag(FALSE);
    }
    g_app.CloseAllDocuments(FALSE);
    if (m_pFrame != nullptr && ::IsWindow(m_pFrame->GetSafeHwnd()))
        m_pFrame->DestroyWindow();
    g_app.m_pMainWnd = nullptr;
    Pump();
}

namespace
{
CTessaloomView* FirstView(CDocument* pDoc)
{
    if (pDoc == nullptr)
        return nullptr;
    POSITION pos = pDoc->GetFirstViewPosition();
    return static_cast<CTessaloomView*>(pDoc->GetNextView(pos));
}
}  // namespace

CTessaloomView* ViewFixture::NewView()
{
    CTessaloomView* pView = FirstView(s_pTemplate->OpenDocumentFile(nullptr));
    Pump();
    if (pView != nullptr)
        Activate(pView);
    return pView;
}

CTessaloomView* ViewFixture::OpenView(const std::wstring& strPath)
{
    CTessaloomView* pView = FirstView(s_pTemplate->OpenDocumentFile(strPath.c_str()));
    Pump();
    if (pView != nullptr)
        Activate(pView);
    return pView;
}

CTessaloomView* ViewFixture::SecondView(CTessaloomView* pView)
{
    CDocument* pDoc = pView->GetDocument();
    CFrameWnd* pNewFrame = s_pTemplate->CreateNewFrame(pDoc, pView->GetParentFrame());
    if (pNewFrame == nullptr)
        return nullptr;
    s_pTemplate->InitialUpdateFrame(pNewFrame, pDoc);
    Pump();
    CTessaloomView* pSecond = static_cast<CTessaloomView*>(pNewFrame->GetActiveView());
    if (pSecond != nullptr)
        Activate(pSecond);
    return pSecond;
}

void ViewFixture::Activate(CTessaloomView* pView)
{
    CMDIChildWnd* pChild = static_cast<CMDIChildWnd*>(pView->GetParentFrame());
    pChild->MDIActivate();
    pView->SetFocus();
    Pump();
}

void ViewFixture::Press(CTessaloomView* pView, CPoint point, UINT nFlags)
{
    pView->SendMessage(WM_LBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
}

void ViewFixture::Release(CTessaloomView* pView, CPoint point)
{
    pView->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
}

void ViewFixture::Move(CTessaloomView* pView, CPoint point, UINT nFlags)
{
    pView->SendMessage(WM_MOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y));
}

void ViewFixture::Key(CTessaloomView* pView, UINT nKey)
{
    pView->SendMessage(WM_KEYDOWN, nKey, 1);
    pView->SendMessage(WM_KEYUP, nKey, 0xC0000001);
}

void ViewFixture::DrawRunLine(CTessaloomView* pView, CPoint start)
{
    Context(pView).nInsertType = INSERT_RUN_LINE;
    const CPoint points[] = {start, start + CPoint(120, 0), start + CPoint(120, 80)};
    for (const CPoint& point : points)
    {
        Move(pView, point);
        Press(pView, point);
        Release(pView, point);
        Pump();
    }
    Key(pView, VK_RETURN);
    Pump();
}

void SaveWindowPicture(HWND hWnd, LPCWSTR pszName)
{
    wchar_t szFolder[MAX_PATH] = L"";
    if (::GetEnvironmentVariableW(L"SORVANE_SCREENSHOT_DIR", szFolder, MAX_PATH) == 0)
        return;
    ::RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    rect.IntersectRect(&rect, CRect(0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)));
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof(header);
    header.biWidth = rect.Width();
    header.biHeight = rect.Height();
    header.biPlanes = 1;
    header.biBitCount = 24;
    const DWORD dwStride = (static_cast<DWORD>(rect.Width()) * 3 + 3) & ~3u;
    std::vector<BYTE> pixels(dwStride * static_cast<DWORD>(rect.Height()));
    HDC hScreen = ::GetDC(nullptr);
    HDC hMemory = ::CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, rect.Width(), rect.Height());
    HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
    ::BitBlt(hMemory, 0, 0, rect.Width(), rect.Height(), hScreen, rect.left, rect.top, SRCCOPY);
    ::SelectObject(hMemory, hOld);
    ::GetDIBits(hMemory, hBitmap, 0, static_cast<UINT>(rect.Height()), pixels.data(),
                reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hMemory);
    ::ReleaseDC(nullptr, hScreen);
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(header);
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    std::ofstream out((std::wstring(szFolder) + L"\\" + pszName + L".bmp").c_str(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof(file));
    out.write(reinterpret_cast<const char*>(&header), sizeof(header));
    out.write(reinterpret_cast<const char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
}
