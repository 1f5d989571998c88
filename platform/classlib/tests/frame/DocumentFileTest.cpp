// Documents on disk: save and reopen through the recent-file list, safe saving, damaged files and
// the save prompt.
#include "SampleFixture.h"
#include "AfxStringSource.h"
#include "ClassLibFrameRes.h"
#include "FrameTestsRes.h"

namespace
{
using DocumentFileTest = SampleFixture;

// Walks to the first view's parent frame; a document with no views gives NULL instead of touching
// a view.
CFrameWnd* FrameOf(CDocument* pDoc)
{
    POSITION pos = pDoc->GetFirstViewPosition();
    return pos != NULL ? pDoc->GetNextView(pos)->GetParentFrame() : NULL;
}

// Gives all three serialized fields non-default values, with non-ASCII text so a round trip covers
// wide strings, and marks the document modified so a successful save has a flag to clear.
CSampleDoc* FilledDocument(CSampleDoc* pDoc)
{
    pDoc->m_nValue = 42;
    pDoc->m_dValue = 3.25;
    pDoc->m_strText = L"绣花 Design 花样";
    pDoc->SetModifiedFlag();
    return pDoc;
}

// The saved path must survive the document closing, show up numbered in the File popup, and load
// back through that menu entry with equal fields and no modified flag.
TEST_F(DocumentFileTest, SavedDocumentReopensFromTheRecentFileListWithEqualContents)
{
    std::wstring strPath = TempPath(L"花样 一.tsf");
    CSampleDoc* pDoc = FilledDocument(NewDocument());
    ASSERT_TRUE(pDoc->DoSave(strPath.c_str()));
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_STREQ(L"花样 一.tsf", pDoc->GetTitle());
    // Closing and pumping first leaves no open document, so the menu command below must load the
    // file from disk; with the document still open, opening the same path would only activate it.
    pDoc->OnCloseDocument();
    PumpSample();
    ASSERT_EQ(0, OpenDocumentCount());

    // The File popup shows the entry in place of the placeholder.
    HMENU hFile = ::GetSubMenu(::GetMenu(m_pFrame->m_hWnd), 0);
    // The popup's recent-file items are only filled in while it is being initialised, so the menu
    // is read after sending WM_INITMENUPOPUP.
    m_pFrame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hFile), 0);
    wchar_t szItem[MAX_PATH] = {};
    ::GetMenuStringW(hFile, ID_FILE_MRU_FIRST, szItem, MAX_PATH, MF_BYCOMMAND);
    // Entries carry a mnemonic number, the newest being "&1 ", followed by the name.
    EXPECT_EQ(0, wcsncmp(szItem, L"&1 ", 3)) << szItem;
    EXPECT_NE(nullptr, wcsstr(szItem, L"花样 一.tsf")) << szItem;

    // The command ID of the first entry opens the file the same way clicking it would.
    m_pFrame->SendMessage(WM_COMMAND, ID_FILE_MRU_FIRST);
    PumpSample();
    ASSERT_EQ(1, OpenDocumentCount());
    POSITION pos = Template()->GetFirstDocPosition();
    CSampleDoc* pReopened = static_cast<CSampleDoc*>(Template()->GetNextDoc(pos));
    EXPECT_EQ(42, pReopened->m_nValue);
    EXPECT_EQ(3.25, pReopened->m_dValue);
    EXPECT_STREQ(L"绣花 Design 花样", pReopened->m_strText);
    EXPECT_FALSE(pReopened->IsModified());
}

// Each of the two failures must leave the previous file byte for byte, keep the document modified
// and report exactly one message naming the file.
TEST_F(DocumentFileTest, FailedSaveLeavesTheOldFileAndTheModifiedFlag)
{
    std::wstring strPath = TempPath(L"safe.tsf");
    CSampleDoc* pDoc = FilledDocument(NewDocument());
    ASSERT_TRUE(pDoc->DoSave(strPath.c_str()));
    // These bytes are from the one good save and are the reference for every failing case.
    std::string before = ReadBytes(strPath);
    ASSERT_FALSE(before.empty());

    const struct
    {
        const char* pszCase;
        bool bThrow;
        bool bReadOnly;
    } cases[] = {{"serialize throws midway", true, false}, {"read-only target", false, true}};
    for (const auto& c : cases)
    {
        // Cleared per case so the message count below is this case's alone.
        SampleApp().m_messages.clear();
        // The contents are changed so that any save that did reach the target would change its
        // bytes.
        pDoc->m_nValue = 7;
        pDoc->m_strText = L"改动";
        pDoc->SetModifiedFlag();
        // With the flag set, Serialize throws after m_nValue has already been written, so a save
        // that wrote into the target directly would leave it partly overwritten.
        CSampleDoc::s_bThrowWhileStoring = c.bThrow;
        if (c.bReadOnly)
            ::SetFileAttributesW(strPath.c_str(), FILE_ATTRIBUTE_READONLY);
        EXPECT_FALSE(pDoc->OnSaveDocument(strPath.c_str())) << c.pszCase;
        // Both the flag and the read-only attribute are cleared before any assertion, so a failed
        // expectation cannot leave a throwing Serialize or a locked file for the next case or for
        // TempPath.
        CSampleDoc::s_bThrowWhileStoring = false;
        ::SetFileAttributesW(strPath.c_str(), FILE_ATTRIBUTE_NORMAL);
        EXPECT_EQ(before, ReadBytes(strPath)) << c.pszCase;
        EXPECT_TRUE(pDoc->IsModified()) << c.pszCase;
        ASSERT_EQ(1u, SampleApp().m_messages.size()) << c.pszCase;
        EXPECT_NE(std::wstring::npos, SampleApp().m_messages[0].find(L"safe.tsf")) << c.pszCase;
    }
    // No temporary file is left beside the target.
    WIN32_FIND_DATAW find;
    // Looks for files matching svn*.tmp in the target's folder, the name of any temporary file
    // left beside it.
    std::wstring strPattern = strPath.substr(0, strPath.rfind(L'\\')) + L"\\svn*.tmp";
    HANDLE hFind = ::FindFirstFileW(strPattern.c_str(), &find);
    EXPECT_EQ(INVALID_HANDLE_VALUE, hFind);
    if (hFind != INVALID_HANDLE_VALUE)
        ::FindClose(hFind);
}

TEST_F(DocumentFileTest, DamagedFileFailsWithTheLayersMessageAndLeavesNoWindow)
{
    std::wstring strPath = TempPath(L"damaged.tsf");
    // Two bytes cannot hold even the int that Serialize reads first, so loading fails.
    WriteBytes(strPath, "\x01\x02");
    // A failed load returns NULL and must also close the child frame made for it.
    EXPECT_EQ(nullptr, SampleApp().OpenDocumentFile(strPath.c_str()));
    PumpSample();
    EXPECT_EQ(0, OpenDocumentCount());
    EXPECT_EQ(nullptr, m_pFrame->MDIGetActive());
    // No MDI child window of any kind is left under the client area, not merely no active one.
    EXPECT_EQ(nullptr, ::GetWindow(m_pFrame->m_hWndMDIClient, GW_CHILD));
    ASSERT_EQ(1u, SampleApp().m_messages.size());
    EXPECT_NE(std::wstring::npos, SampleApp().m_messages[0].find(L"damaged.tsf"));
    EXPECT_NE(std::wstring::npos, SampleApp().m_messages[0].find(L"损坏"));
    // The menu bar is the frame's again.
    EXPECT_EQ(m_pFrame->m_hMenuDefault, ::GetMenu(m_pFrame->m_hWnd));
}

namespace
{
// The damaged-file message as a language file gives it.
const wchar_t* g_pszDamagedText = L"";

// String source installed for the next test: it answers only IDS_CLF_BAD_FORMAT, with the current
// case's text, and reports FALSE for every other ID.
BOOL AFXAPI DamagedText(UINT nID, CString& rString)
{
    if (nID != IDS_CLF_BAD_FORMAT)
        return FALSE;
    rString = g_pszDamagedText;
    return TRUE;
}
}  // namespace

// Only the first case uses the file name as its one %s; every other source takes a different
// argument list, or has %n or no %s, and the built-in text starting "文件 " is shown instead. The
// file name appears either way.
TEST_F(DocumentFileTest, TheDamagedFileMessageIsTheInstalledSourcesWhenItFormatsTheSameArguments)
{
    const struct
    {
        const wchar_t* pszSource;
        const wchar_t* pszStart;  // of the message shown
    } cases[] = {
        {L"The file %s is damaged.", L"The file "},
        {L"The file %s is damaged (%d).", L"文件 "},  // would read an argument never passed: the table's text
        {L"%s: %s", L"文件 "},
        {L"The file %d is damaged.", L"文件 "},
        {L"The file %s is damaged.%n", L"文件 "},
        {L"Damaged.", L"文件 "},
    };
    const std::wstring strPath = TempPath(L"damaged-source.tsf");
    WriteBytes(strPath, "\x01\x02");
    // AfxSetStringSource returns the source it replaces; that source is put back after the loop.
    const AFX_STRING_SOURCE pfnPrevious = AfxSetStringSource(&DamagedText);
    for (const auto& c : cases)
    {
        g_pszDamagedText = c.pszSource;
        SampleApp().m_messages.clear();
        EXPECT_EQ(nullptr, SampleApp().OpenDocumentFile(strPath.c_str()));
        PumpSample();
        ASSERT_EQ(1u, SampleApp().m_messages.size()) << c.pszSource;
        const std::wstring& strShown = SampleApp().m_messages[0];
        // A position of 0 means the shown message begins with the expected start.
        EXPECT_EQ(0u, strShown.find(c.pszStart)) << strShown;
        EXPECT_NE(std::wstring::npos, strShown.find(L"damaged-source.tsf")) << strShown;
    }
    // Restoring the previous source returns the one that was active, showing DamagedText stayed
    // installed through every case.
    EXPECT_EQ(&DamagedText, AfxSetStringSource(pfnPrevious));
}

// Opening a path that is already open gives back the same document; the second, untitled document
// is made active first so that switching back can be seen.
TEST_F(DocumentFileTest, OpeningAnOpenFileActivatesItsWindow)
{
    std::wstring strPath = TempPath(L"twice.tsf");
    CSampleDoc* pDoc = FilledDocument(NewDocument());
    ASSERT_TRUE(pDoc->DoSave(strPath.c_str()));
    // The second new document takes the active child, and the count of 2 shows the reopen added
    // nothing.
    NewDocument();
    EXPECT_EQ(pDoc, SampleApp().OpenDocumentFile(strPath.c_str()));
    EXPECT_EQ(2, OpenDocumentCount());
    EXPECT_EQ(FrameOf(pDoc), m_pFrame->MDIGetActive());
}

// An untitled modified document asks once on close: Yes saves it under the name the file dialog
// answers and closes, No closes without writing, Cancel keeps both the window and the document.
TEST_F(DocumentFileTest, SavePromptYesSavesNoDiscardsCancelKeeps)
{
    const struct
    {
        int nAnswer;
        bool bClosed;
        bool bWritten;
    } cases[] = {{IDYES, true, true}, {IDNO, true, false}, {IDCANCEL, false, false}};
    for (const auto& c : cases)
    {
        // TempPath deletes any earlier file, so the existence check below only reflects this case.
        std::wstring strPath = TempPath(L"prompt.tsf");
        CSampleDoc* pDoc = NewDocument();
        Dialogs().m_strNextFile = strPath;
        pDoc->SetModifiedFlag();
        SampleApp().m_messages.clear();
        // The queue holds one answer, for the save prompt.
        SampleApp().m_answers = {c.nAnswer};
        HWND hChild = FrameOf(pDoc)->m_hWnd;
        ::SendMessageW(hChild, WM_CLOSE, 0, 0);
        PumpSample();
        EXPECT_EQ(1u, SampleApp().m_messages.size()) << c.nAnswer;
        EXPECT_EQ(c.bClosed, !::IsWindow(hChild)) << c.nAnswer;
        EXPECT_EQ(c.bClosed ? 0 : 1, OpenDocumentCount()) << c.nAnswer;
        // The file exists only if the Yes case wrote it.
        EXPECT_EQ(c.bWritten, ::GetFileAttributesW(strPath.c_str()) != INVALID_FILE_ATTRIBUTES) << c.nAnswer;
        // Under Cancel the document is still open; its flag is cleared and it is closed so the
        // next case starts from zero documents.
        if (!c.bClosed)
        {
            pDoc->SetModifiedFlag(FALSE);
            pDoc->OnCloseDocument();
        }
    }
}
}  // namespace
