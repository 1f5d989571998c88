/*
 * Builds the MDI harness the document tests share and gives them file and drawing helpers.
 * SetUpTestSuite runs once: it empties and recreates the program folder, points the global folders
 * at it, installs g_dialogs as the modal hook and registers the design template. Each test's SetUp
 * clears the app's recorded messages and queued answers, resets the hook state and shows a fresh
 * main frame. TearDown unmarks every open document, closes them all and destroys the frame. Click
 * and Key feed the engine's input handlers directly.
 */
#include "DocFixture.h"

#include "AppIds.h"
#include "CTessaloomView.h"
#include "DocumentIds.h"
#include "Figora.h"
#include "GLOBE_PARA.h"
#include "InputTool.h"
#include "LiboraTest.h"

#include <fstream>
#include <iterator>

namespace
{
// The single hook registered with AfxSetModalHook; SetUp resets it by assignment, so the
// registered pointer stays valid across tests.
CDocDialogs g_dialogs;

const int KEY_ENTER = 13;
const int KEY_END_TOOL = 15;

// Sets the context's cursor, then sends one left-button press through the engine's own drawing
// handler.
void Click(MYCDC& dc, double x, double y)
{
    dc.ptCursor.x = x;
    dc.ptCursor.y = y;
    OnLButtonDown_Draw(&dc);
}

void Key(MYCDC& dc, int nKey)
{
    dc.nKey = nKey;
    OnKeyDown_Draw(&dc);
}

}  // namespace

CMultiDocTemplate* DocFixture::s_pTemplate = nullptr;

void CDocDialogs::OnModalIdle(const AFX_MODAL_INFO&)
{
}

BOOL CDocDialogs::AnswerModal(const AFX_MODAL_INFO& info, INT_PTR& nResult)
{
    // Only common file dialogs are answered; returning FALSE declines every other modal kind.
    CFileDialog* pFile = info.nKind == afxModalCommonDialog ? dynamic_cast<CFileDialog*>(info.pObject) : nullptr;
    if (pFile == nullptr)
        return FALSE;
    ++m_nFileDialogs;
    // The proposed name and starting folder are recorded before the buffer is overwritten with the
    // answer.
    m_strProposed = pFile->m_ofn.lpstrFile;
    m_strFolder = pFile->m_ofn.lpstrInitialDir != nullptr ? pFile->m_ofn.lpstrInitialDir : L"";
    // lstrcpynW truncates the answer to nMaxFile characters, terminator included.
    lstrcpynW(pFile->m_ofn.lpstrFile, m_strNextFile.c_str(), static_cast<int>(pFile->m_ofn.nMaxFile));
    // An empty answer cancels, so a freshly reset hook cancels every Save As.
    nResult = m_strNextFile.empty() ? IDCANCEL : IDOK;
    return TRUE;
}

void CDocDialogs::OnModalTimeout(const AFX_MODAL_INFO&)
{
    // Fails the running test instead of letting a modal window block it.
    ADD_FAILURE() << "a modal window stayed open";
}

CDocDialogs& DocFixture::Dialogs()
{
    return g_dialogs;
}

std::wstring DocFixture::ProgramFolder()
{
    return TempPath(L"sorvane-doc-tests");
}

std::wstring DocFixture::WorkPath(const std::wstring& strName)
{
    const std::wstring strFolder = ProgramFolder() + L"\\Work";
    ::CreateDirectoryW(strFolder.c_str(), nullptr);
    const std::wstring strPath = strFolder + L"\\" + strName;
    ::SetFileAttributesW(strPath.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::DeleteFileW(strPath.c_str());
    return strPath;
}

std::string DocFixture::ReadBytes(const std::wstring& strPath)
{
    std::ifstream in(strPath.c_str(), std::ios::binary);
    // A missing file gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void DocFixture::WriteBytes(const std::wstring& strPath, const std::string& bytes)
{
    std::ofstream out(strPath.c_str(), std::ios::binary);
    out << bytes;
}

bool DocFixture::Exists(const std::wstring& strPath)
{
    return ::GetFileAttributesW(strPath.c_str()) != INVALID_FILE_ATTRIBUTES;
}

int DocFixture::CountEntries(const std::wstring& strFolder, const std::wstring& strPattern)
{
    int nCount = 0;
    WIN32_FIND_DATAW found = {};
    // The appended "*" makes the pattern a prefix; folders that match are counted too.
    HANDLE hFind = ::FindFirstFileW((strFolder + L"\\" + strPattern + L"*").c_str(), &found);
    if (hFind == INVALID_HANDLE_VALUE)
        return 0;
    do
        ++nCount;
    while (::FindNextFileW(hFind, &found));
    ::FindClose(hFind);
    return nCount;
}

void DocFixture::SetUpTestSuite()
{
    // The template stays registered with the app, so later suites reuse it rather than registering
    // a second one.
    if (s_pTemplate != nullptr)
        return;
    RemoveTree(ProgramFolder());
    ::CreateDirectoryW(ProgramFolder().c_str(), nullptr);
    ::CreateDirectoryW((ProgramFolder() + L"\\Temporary").c_str(), nullptr);
    ::CreateDirectoryW((ProgramFolder() + L"\\Thread").c_str(), nullptr);
    g_GlobePara.strProgramFolder = ProgramFolder().c_str();
    // Unlike ProgramFolder, the thread folder keeps a trailing separator.
    g_GlobePara.strThreadFolder = (ProgramFolder() + L"\\Thread\\").c_str();
    LiboraTest_SetProgramFolder(ProgramFolder().c_str());
    AfxSetModalHook(&g_dialogs);
    TestApp().SetRegistryKey(L"Sorvane Document Tests");
    // A null entry removes the whole section, so the recent-file list loaded next starts empty.
    TestApp().WriteProfileString(L"Recent File List", nullptr, nullptr);
    TestApp().LoadStdProfileSettings(4);
    s_pTemplate = new CMultiDocTemplate(IDR_DESIGNTYPE, RUNTIME_CLASS(CTessaloomDoc), RUNTIME_CLASS(CMDIChildWnd),
                                        RUNTIME_CLASS(CTessaloomView));
    TestApp().AddDocTemplate(s_pTemplate);
}

void DocFixture::SetUp()
{
    TestApp().m_messages.clear();
    TestApp().m_answers.clear();
    g_dialogs = CDocDialogs();
    m_pFrame = new CMDIFrameWnd;
    // On failure ASSERT_TRUE returns from SetUp, leaving no main window.
    ASSERT_TRUE(m_pFrame->LoadFrame(IDR_MAINFRAME));
    TestApp().m_pMainWnd = m_pFrame;
    m_pFrame->ShowWindow(SW_SHOW);
    Pump();
}

void DocFixture::TearDown()
{
    // Both the engine context's flag and the document's own flag are cleared before the template
    // closes the documents.
    for (POSITION pos = s_pTemplate->GetFirstDocPosition(); pos != nullptr;)
    {
        CTessaloomDoc* pDoc = static_cast<CTessaloomDoc*>(s_pTemplate->GetNextDoc(pos));
        SetObjModifiedFlag(&pDoc->m_DrawContext, 0);
        pDoc->SetModifiedFlag(FALSE);
    }
    TestApp().CloseAllDocuments(FALSE);
    if (m_pFrame != nullptr && ::IsWindow(m_pFrame->GetSafeHwnd()))
        m_pFrame->DestroyWindow();
    TestApp().m_pMainWnd = nullptr;
    Pump();
}

CTessaloomDoc* DocFixture::NewDocument()
{
    // A null path makes the template create an untitled document.
    return static_cast<CTessaloomDoc*>(s_pTemplate->OpenDocumentFile(nullptr));
}

CTessaloomDoc* DocFixture::OpenDocument(const std::wstring& strPath)
{
    return static_cast<CTessaloomDoc*>(s_pTemplate->OpenDocumentFile(strPath.c_str()));
}

int DocFixture::OpenDocumentCount() const
{
    int nCount = 0;
    for (POSITION pos = s_pTemplate->GetFirstDocPosition(); pos != nullptr; s_pTemplate->GetNextDoc(pos))
        ++nCount;
    return nCount;
}

void DocFixture::DrawTwoObjects(CTessaloomDoc& doc)
{
    MYCDC& dc = doc.m_DrawContext;
    // Three clicks and Enter make the run line; four corners and Enter make the fill, whose corner
    // 10600 is the second object's.
    dc.nInsertType = InputTool::INSERT_RUN_LINE;
    Click(dc, 10000, 10000);
    Click(dc, 10300, 10000);
    Click(dc, 10300, 10200);
    Key(dc, KEY_ENTER);
    dc.nInsertType = InputTool::INSERT_FILL;
    Click(dc, 10400, 10400);
    Click(dc, 10600, 10400);
    Click(dc, 10600, 10600);
    Click(dc, 10400, 10600);
    Key(dc, KEY_ENTER);
    Key(dc, KEY_END_TOOL);
}
