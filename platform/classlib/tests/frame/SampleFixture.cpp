/*
 * Shared set-up of the frame tests. The first suite's set-up installs the modal hook, sets the
 * registry key, clears and loads the recent-file list and registers the one document template; the
 * g_pTemplate guard stops later calls from doing it again. Each test gets a cleared log, an empty
 * message and answer queue, fresh dialog answers and a new main frame. TearDown clears every
 * modified flag before closing all documents, so no save prompt can appear, and then destroys the
 * frame. The hook answers common file and print dialogs from CSampleDialogs rather than showing
 * them.
 */
#include "SampleFixture.h"
#include "FrameTestsRes.h"
#include "TempFiles.h"
#include "TestPrinter.h"
#include <fstream>
#include <iterator>

namespace
{
// AfxSetModalHook is given this object's address once, so SetUp resets it by assignment rather
// than replacing it.
CSampleDialogs g_dialogs;
CMultiDocTemplate* g_pTemplate = nullptr;

}  // namespace

void CSampleDialogs::OnModalIdle(const AFX_MODAL_INFO&)
{
}

// Only common dialogs are answered; anything else gets FALSE. A file dialog is counted, its
// caption kept and the next file copied into its buffer; an empty name means IDCANCEL.
BOOL CSampleDialogs::AnswerModal(const AFX_MODAL_INFO& info, INT_PTR& nResult)
{
    if (info.nKind != afxModalCommonDialog)
        return FALSE;
    if (CFileDialog* pFile = dynamic_cast<CFileDialog*>(info.pObject))
    {
        m_nFileDialogs++;
        m_strFileTitle = pFile->m_ofn.lpstrTitle != NULL ? pFile->m_ofn.lpstrTitle : L"";
        // lstrcpynW stops at nMaxFile characters, terminator included, so a longer path is cut
        // short instead of overrunning the buffer.
        lstrcpynW(pFile->m_ofn.lpstrFile, m_strNextFile.c_str(), (int)pFile->m_ofn.nMaxFile);
        nResult = m_strNextFile.empty() ? IDCANCEL : IDOK;
        return TRUE;
    }
    if (CPrintDialog* pPrint = dynamic_cast<CPrintDialog*>(info.pObject))
    {
        m_nPrintDialogs++;
        PRINTDLG& pd = pPrint->m_pd;
        // The dialog's previous device-names block is freed before the test printer's replaces it.
        if (pd.hDevNames != NULL)
            ::GlobalFree(pd.hDevNames);
        pd.hDevNames = TestPrinterDevNames(m_strPrintPort);
        pd.hDC = ::CreateDCW(L"WINSPOOL", TEST_PRINTER, NULL, NULL);
        if (m_bPrintToFile)
            pd.Flags |= PD_PRINTTOFILE;
        // The answer is IDOK only when a DC for the test printer could be created.
        nResult = pd.hDC != NULL ? IDOK : IDCANCEL;
        return TRUE;
    }
    return FALSE;
}

void CSampleDialogs::OnModalTimeout(const AFX_MODAL_INFO&)
{
    ADD_FAILURE() << "a modal window stayed open";
}

void SampleFixture::SetUpTestSuite()
{
    // Called for each suite using this fixture; once the template exists, later calls return at
    // once.
    if (g_pTemplate != nullptr)
        return;
    AfxSetModalHook(&g_dialogs);
    CSampleApp& app = SampleApp();
    app.SetRegistryKey(L"Sorvane Tests");
    // Deleting the recent-file section before loading the list of four keeps earlier runs' entries
    // out of the menu.
    app.WriteProfileString(L"Recent File List", NULL, NULL);
    app.LoadStdProfileSettings(4);
    g_pTemplate = new CMultiDocTemplate(IDR_DESIGNTYPE, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(CSampleChild),
                                        RUNTIME_CLASS(CSampleView));
    app.AddDocTemplate(g_pTemplate);
}

void SampleFixture::SetUp()
{
    SampleLog().clear();
    CSampleApp& app = SampleApp();
    app.m_messages.clear();
    app.m_answers.clear();
    g_dialogs = CSampleDialogs();
    m_pFrame = new CSampleMainFrame;
    ASSERT_TRUE(m_pFrame->LoadFrame(IDR_MAINFRAME));
    app.m_pMainWnd = m_pFrame;
    m_pFrame->ShowWindow(SW_SHOW);
    PumpSample();
}

void SampleFixture::TearDown()
{
    // With every flag cleared, CloseAllDocuments has nothing to ask about, so it cannot raise a
    // prompt that the empty answer queue would have to answer.
    for (POSITION pos = g_pTemplate->GetFirstDocPosition(); pos != NULL;)
        g_pTemplate->GetNextDoc(pos)->SetModifiedFlag(FALSE);
    SampleApp().CloseAllDocuments(FALSE);
    // The frame may already be destroyed by the test, so the window is checked first.
    if (m_pFrame != nullptr && ::IsWindow(m_pFrame->GetSafeHwnd()))
        m_pFrame->DestroyWindow();
    SampleApp().m_pMainWnd = NULL;
    PumpSample();
}

CMultiDocTemplate* SampleFixture::Template()
{
    return g_pTemplate;
}

CSampleDialogs& SampleFixture::Dialogs()
{
    return g_dialogs;
}

std::wstring SampleFixture::TempPath(const wchar_t* pszName)
{
    // The read-only attribute is cleared first because DeleteFileW fails on a read-only file, so
    // the path never keeps an earlier test's file.
    const std::wstring strPath = TempFolder(L"sorvane-frame-tests") + L"\\" + pszName;
    ::SetFileAttributesW(strPath.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileW(strPath.c_str());
    return strPath;
}

std::string SampleFixture::ReadBytes(const std::wstring& strPath)
{
    // A missing or unreadable file reads as an empty string.
    std::ifstream in(strPath.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SampleFixture::WriteBytes(const std::wstring& strPath, const std::string& bytes)
{
    // Opening the stream truncates any existing file, so only the given bytes remain.
    std::ofstream out(strPath.c_str(), std::ios::binary);
    out << bytes;
}

int SampleFixture::OpenDocumentCount() const
{
    int nCount = 0;
    // Counts by walking the template's document positions to the end.
    for (POSITION pos = g_pTemplate->GetFirstDocPosition(); pos != NULL; g_pTemplate->GetNextDoc(pos))
        nCount++;
    return nCount;
}

CSampleDoc* SampleFixture::NewDocument()
{
    // A NULL path makes the template create a new untitled document with its frame and view.
    return static_cast<CSampleDoc*>(g_pTemplate->OpenDocumentFile(NULL));
}
