// Saving: the save-behaviour table with the engine's modified flag and the file system read back, and
// saves that fail without touching the previous file.
#include "DocFixture.h"

#include "DocumentIds.h"
#include "Figora.h"
#include "Libora.h"
#include "Localisation.h"

#include <shlobj.h>

#include <vector>

namespace
{
// Fixture helpers that drive saving through the document's own command handlers, as the menu
// would, and read the engine's modified flag back.
class SaveTest : public DocFixture
{
protected:
    // A change of the design through the engine, which sets its modified flag.
    static void Edit(CTessaloomDoc& doc)
    {
        DrawTwoObjects(doc);
        // The tests below rely on an edit leaving the design modified, so that a save can be seen
        // to clear the flag.
        ASSERT_TRUE(GetObjModifiedFlag(&doc.m_DrawContext));
    }
    static bool Modified(CTessaloomDoc& doc) { return GetObjModifiedFlag(&doc.m_DrawContext); }
    static void Save(CTessaloomDoc& doc) { doc.OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr); }
    static void SaveAs(CTessaloomDoc& doc, const std::wstring& strPath)
    {
        // The name the next save dialog will answer with. SaveAs(doc, L"") is used where only the
        // dialog's starting folder matters.
        Dialogs().m_strNextFile = strPath;
        doc.OnCmdMsg(ID_FILE_SAVE_AS, CN_COMMAND, nullptr, nullptr);
    }
    std::wstring KeptMessage(const std::wstring& strPath)
    {
        CString strText = LoadLanguageStringCopy(IDS_SAVE_KEPT_PREVIOUS);
        strText.Replace(L"%1", strPath.c_str());
        return static_cast<LPCWSTR>(strText);
    }
    CTessaloomDoc* OpenNative(const std::wstring& strPath)
    {
        // A blank document saved to the path gives a native file to open. nullptr means that first
        // save failed.
        CTessaloomDoc seed;
        if (!seed.OnSaveDocument(strPath.c_str()))
            return nullptr;
        return OpenDocument(strPath);
    }
};

// A file that takes n bytes and then reports a full disk.
class CFullDiskFile : public CFile
{
public:
    explicit CFullDiskFile(UINT nRoom) : m_nRoom(nRoom) {}
    void Write(const void* lpBuf, UINT nCount) override
    {
        // A write that fits is let through and shrinks the room. For example, with room 100 a
        // 60-byte write leaves 40, and a following 60-byte write throws. A write of exactly the
        // room left still passes.
        if (nCount > m_nRoom)
            CFileException::ThrowOsError(ERROR_DISK_FULL, GetFilePath());
        m_nRoom -= nCount;
        CFile::Write(lpBuf, nCount);
    }

private:
    UINT m_nRoom;
};

class CFullDiskDoc : public CTessaloomDoc
{
public:
    UINT m_nRoom = 0;

protected:
    // The save file this document writes into is a CFullDiskFile limited to m_nRoom bytes.
    CFile* CreateSaveFile() override { return new CFullDiskFile(m_nRoom); }
};
}  // namespace

// Save As never starts in the program's folder: a new design starts in the user's documents, or where a file was
// last opened or saved; a design with a file starts in its folder.
TEST_F(SaveTest, SaveAsStartsInTheDesignsFolderTheLastOneUsedOrTheDocuments)
{
    wchar_t szDocuments[MAX_PATH] = L"";
    ASSERT_EQ(S_OK, ::SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, szDocuments));
    OPTIONTSF_DATA options;
    // Writing default options clears the remembered last path, so the first dialog has no earlier
    // folder to start in.
    ASSERT_EQ(0, WriteOptionTsfData_Export(options));  // nothing opened or saved yet
    CTessaloomDoc* pNew = NewDocument();
    ASSERT_NE(nullptr, pNew);
    SaveAs(*pNew, L"");
    EXPECT_EQ(std::wstring(szDocuments), Dialogs().m_strFolder);

    const std::wstring strSaved = WorkPath(L"first.tsf");
    Edit(*pNew);
    SaveAs(*pNew, strSaved);
    ASSERT_TRUE(Exists(strSaved));
    // The folder part keeps its trailing backslash, e.g. C:\w\first.tsf gives C:\w\.
    const std::wstring strWork = strSaved.substr(0, strSaved.rfind(L'\\') + 1);
    CTessaloomDoc* pSecond = NewDocument();
    SaveAs(*pSecond, L"");
    EXPECT_EQ(strWork, Dialogs().m_strFolder) << "a new design starts where the last one was saved";
    ASSERT_EQ(0, ReadOptionTsfData_Export(options));
    // The saved path is also stored in the options, which are read back here.
    EXPECT_EQ(CString(strSaved.c_str()), options.strLastPath) << "and so does the next start of the program";

    // An opened design starts in its own folder, wherever the last one went.
    const std::wstring strOther = ProgramFolder() + L"\\Other";
    ::CreateDirectoryW(strOther.c_str(), nullptr);
    CTessaloomDoc seed;
    // A design saved outside the work folder, so its own folder differs from where the last save
    // went.
    ASSERT_TRUE(seed.OnSaveDocument((strOther + L"\\there.tsf").c_str()));
    CTessaloomDoc* pThere = OpenDocument(strOther + L"\\there.tsf");
    ASSERT_NE(nullptr, pThere);
    SaveAs(*pThere, L"");
    EXPECT_EQ(strOther + L"\\", Dialogs().m_strFolder);
}

TEST_F(SaveTest, SaveBehaviourTable)
{
    const std::wstring strA = WorkPath(L"a.tsf");
    const std::wstring strB = WorkPath(L"b.tsf");
    const std::wstring strC = WorkPath(L"c.dst");
    CTessaloomDoc* pDoc = OpenNative(strA);
    ASSERT_NE(nullptr, pDoc);
    const std::string bytesA = ReadBytes(strA);

    // open a.tsf, edit, Save As b.tsf
    Edit(*pDoc);
    // Save As to a native file moves the document to it: its path, its title, the top of the
    // recent-file list and a cleared modified flag all change.
    SaveAs(*pDoc, strB);
    EXPECT_TRUE(Exists(strB));
    EXPECT_EQ(0, pDoc->GetPathName().CompareNoCase(strB.c_str()));
    EXPECT_EQ(CString(L"b.tsf"), pDoc->GetTitle());
    CRecentFileList* pRecent = CDocManager::GetCurrent()->GetRecentFileList();
    ASSERT_NE(nullptr, pRecent);
    EXPECT_EQ(0, (*pRecent)[0].CompareNoCase(strB.c_str()));
    EXPECT_FALSE(Modified(*pDoc));

    // edit, Save: b.tsf rewritten, a.tsf unchanged
    const std::string bytesB = ReadBytes(strB);
    Edit(*pDoc);
    Save(*pDoc);
    EXPECT_NE(bytesB, ReadBytes(strB));
    EXPECT_EQ(bytesA, ReadBytes(strA));
    EXPECT_FALSE(Modified(*pDoc));

    // edit, Save As c.dst: an export
    Edit(*pDoc);
    SaveAs(*pDoc, strC);
    // The export must be more than 512 bytes, the size below which a tape file is refused when
    // opened, as OpenByLowerCasedExtension shows.
    EXPECT_GT(ReadBytes(strC).size(), 512u);
    // An export changes neither the document's file nor its title, and it leaves the document
    // modified.
    EXPECT_EQ(0, pDoc->GetPathName().CompareNoCase(strB.c_str()));
    EXPECT_EQ(CString(L"b.tsf"), pDoc->GetTitle());
    EXPECT_TRUE(Modified(*pDoc));
    // The queued IDCANCEL answers the close question, so SaveModified refuses to close and exactly
    // one message is shown.
    TestApp().m_answers.push_back(IDCANCEL);
    EXPECT_FALSE(pDoc->SaveModified());
    EXPECT_EQ(1u, TestApp().m_messages.size());

    // new design, Save: the dialog proposes the whole title
    CTessaloomDoc* pNew = NewDocument();
    ASSERT_NE(nullptr, pNew);
    Dialogs().m_strNextFile.clear();
    Save(*pNew);
    // The count is cumulative: the Save As to b.tsf, the Save As to c.dst and this Save each
    // opened one dialog.
    EXPECT_EQ(3, Dialogs().m_nFileDialogs);
    EXPECT_EQ(std::wstring(pNew->GetTitle()), Dialogs().m_strProposed);
}

TEST_F(SaveTest, DesignFromConverterFileAsksForANameAndWritesNothingWhenCancelled)
{
    const std::wstring strEdd = WorkPath(L"x.edd");
    WriteBytes(strEdd, "EDD 1\n");
    CTessaloomDoc* pDoc = NewDocument();
    // FALSE keeps the file off the recent-file list. The document now names a converter file that
    // it was not opened from.
    pDoc->SetPathName(strEdd.c_str(), FALSE);
    Edit(*pDoc);
    Dialogs().m_strNextFile.clear();
    Save(*pDoc);
    // The converter file is not saved over. Save asks for a name, and with none given it writes
    // nothing and the design stays modified.
    EXPECT_EQ(1, Dialogs().m_nFileDialogs);
    EXPECT_EQ("EDD 1\n", ReadBytes(strEdd));
    EXPECT_TRUE(Modified(*pDoc));
    TestApp().m_answers.push_back(IDCANCEL);
    EXPECT_FALSE(pDoc->SaveModified());
    ASSERT_EQ(1u, TestApp().m_messages.size());
    EXPECT_EQ(L"是否将改动保存到 " + std::wstring(pDoc->GetTitle()), TestApp().m_messages[0]);
}

// The close question puts one blank between its words and the design's name, from the string table or a language
// file, whose value may end in blanks when it is quoted.
TEST_F(SaveTest, CloseQuestionPutsOneBlankBeforeTheName)
{
    CScratchFolder language;
    const struct
    {
        // Null means no language file is written, so the words come from the string table.
        const wchar_t* pszLine;  // of the language file; null: none
        const wchar_t* pszWords;
    } cases[] = {
        {nullptr, L"是否将改动保存到"},
        {L"6633=Save changes to", L"Save changes to"},
        {L"6633=\"Save changes to  \"", L"Save changes to"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszWords);
        const std::wstring strPath = language.PathOf(L"save.lng").GetString();
        if (c.pszLine != nullptr)
        {
            EXPECT_TRUE(WriteUnicodeFile(strPath, L"[String]\r\n" + std::wstring(c.pszLine) + L"\r\n"));
            ::WritePrivateProfileStringW(nullptr, nullptr, nullptr, strPath.c_str());
            wcscpy(g_szLanguageFile, strPath.c_str());
        }
        CTessaloomDoc* pDoc = NewDocument();
        Edit(*pDoc);
        TestApp().m_messages.clear();
        TestApp().m_answers.push_back(IDCANCEL);
        EXPECT_FALSE(pDoc->SaveModified());
        // Cleared as soon as the question has been asked, so later cases and tests start from the
        // string table again.
        g_szLanguageFile[0] = L'\0';
        // The quoted value loses its trailing blanks, and exactly one blank is put before the
        // title, e.g. "Save changes to" + " " + title.
        EXPECT_EQ(TestApp().m_messages,
                  std::vector<std::wstring>{c.pszWords + std::wstring(L" ") + pDoc->GetTitle().GetString()});
        SetObjModifiedFlag(&pDoc->m_DrawContext, 0);
        pDoc->OnCloseDocument();
    }
}

TEST_F(SaveTest, CloseQuestionYesNoCancel)
{
    const struct
    {
        int nAnswer;
        BOOL bCloses;
        bool bWritten;
    } cases[] = {{IDYES, TRUE, true}, {IDNO, TRUE, false}, {IDCANCEL, FALSE, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nAnswer);
        const std::wstring strPath = WorkPath(L"close.tsf");
        CTessaloomDoc* pDoc = OpenNative(strPath);
        ASSERT_NE(nullptr, pDoc);
        const std::string bytes = ReadBytes(strPath);
        Edit(*pDoc);
        TestApp().m_messages.clear();
        TestApp().m_answers.push_back(c.nAnswer);
        EXPECT_EQ(c.bCloses, pDoc->SaveModified());
        EXPECT_EQ(1u, TestApp().m_messages.size());
        // A write is detected as a change in the file's bytes from before the edit.
        EXPECT_EQ(c.bWritten, bytes != ReadBytes(strPath));
        EXPECT_EQ(!c.bWritten, Modified(*pDoc));
        SetObjModifiedFlag(&pDoc->m_DrawContext, 0);
        pDoc->OnCloseDocument();
    }
    // Unmodified: no question.
    CTessaloomDoc* pDoc = NewDocument();
    TestApp().m_messages.clear();
    EXPECT_TRUE(pDoc->SaveModified());
    EXPECT_TRUE(TestApp().m_messages.empty());
}

TEST_F(SaveTest, OpenByLowerCasedExtension)
{
    // The name is upper-case, yet the tape format is still recognised, because the extension is
    // compared lower-cased.
    const std::wstring strDst = WorkPath(L"A.DST");
    CTessaloomDoc* pSource = NewDocument();
    Edit(*pSource);
    SaveAs(*pSource, strDst);
    ASSERT_TRUE(Exists(strDst));
    CTessaloomDoc* pTape = OpenDocument(strDst);
    ASSERT_NE(nullptr, pTape);
    // A tape file read and written again keeps its stitches.
    const std::wstring strAgain = WorkPath(L"again.dst");
    SaveAs(*pTape, strAgain);
    CTessaloomDoc* pAgain = OpenDocument(strAgain);
    ASSERT_NE(nullptr, pAgain);
    // More than 300 stitches shows a real design was read. The same count after a second write and
    // read shows nothing was lost.
    EXPECT_GT(pTape->m_DrawContext.nStitchCount, 300);
    EXPECT_EQ(pTape->m_DrawContext.nStitchCount, pAgain->m_DrawContext.nStitchCount);

    const std::wstring strOther = WorkPath(L"a.dst2");
    WriteBytes(strOther, ReadBytes(strDst));
    const int nBefore = OpenDocumentCount();
    TestApp().m_messages.clear();
    // An extension that is no known format opens nothing, adds no document and shows one message.
    EXPECT_EQ(nullptr, OpenDocument(strOther));
    EXPECT_EQ(nBefore, OpenDocumentCount());
    EXPECT_EQ(1u, TestApp().m_messages.size());

    const std::wstring strBad = WorkPath(L"bad.dst");
    WriteBytes(strBad, "not a tape file");
    TestApp().m_messages.clear();
    EXPECT_EQ(nullptr, OpenDocument(strBad));
    ASSERT_EQ(1u, TestApp().m_messages.size());
    // The 15 bytes of "not a tape file" are under 512, so the message names the file and gives
    // that reason.
    EXPECT_EQ(L"文件 " + strBad + L" 已损坏或格式不正确：文件不足 512 字节。", TestApp().m_messages[0]);
}

TEST_F(SaveTest, ReadOnlyTargetKeepsThePreviousFile)
{
    const std::wstring strPath = WorkPath(L"readonly.tsf");
    CTessaloomDoc* pDoc = OpenNative(strPath);
    ASSERT_NE(nullptr, pDoc);
    const std::string bytes = ReadBytes(strPath);
    ::SetFileAttributesW(strPath.c_str(), FILE_ATTRIBUTE_READONLY);
    Edit(*pDoc);
    TestApp().m_messages.clear();
    Save(*pDoc);
    ::SetFileAttributesW(strPath.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(bytes, ReadBytes(strPath));
    ASSERT_EQ(1u, TestApp().m_messages.size());
    EXPECT_EQ(KeptMessage(static_cast<LPCWSTR>(pDoc->GetPathName())), TestApp().m_messages[0]);
    EXPECT_TRUE(Modified(*pDoc));
    EXPECT_EQ(0, CountEntries(ProgramFolder() + L"\\Work", L"~save"));
}

TEST_F(SaveTest, WriteThatFailsPartWayKeepsThePreviousFile)
{
    const std::wstring strPath = WorkPath(L"diskfull.tsf");
    CTessaloomDoc seed;
    DrawTwoObjects(seed);
    ASSERT_TRUE(seed.OnSaveDocument(strPath.c_str()));
    const std::string bytes = ReadBytes(strPath);
    // Room 0 fails on the first non-empty write, while 100 and 4000 fail after part of the file is
    // written. All three are expected to fail, so the file takes more than 4000 bytes.
    for (const UINT nRoom : {0u, 100u, 4000u})
    {
        SCOPED_TRACE(nRoom);
        CFullDiskDoc doc;
        doc.m_nRoom = nRoom;
        doc.SetPathName(strPath.c_str(), FALSE);
        DrawTwoObjects(doc);
        TestApp().m_messages.clear();
        EXPECT_FALSE(doc.OnSaveDocument(strPath.c_str()));
        EXPECT_EQ(bytes, ReadBytes(strPath));
        ASSERT_EQ(1u, TestApp().m_messages.size());
        EXPECT_EQ(KeptMessage(strPath), TestApp().m_messages[0]);
        EXPECT_TRUE(GetObjModifiedFlag(&doc.m_DrawContext));
        EXPECT_EQ(0, CountEntries(ProgramFolder() + L"\\Work", L"~save"));
    }
}

TEST_F(SaveTest, BitmapExportLeavesTheDesignsFile)
{
    const std::wstring strNative = WorkPath(L"picture.tsf");
    const std::wstring strBitmap = WorkPath(L"picture.bmp");
    CTessaloomDoc* pDoc = OpenNative(strNative);
    Edit(*pDoc);
    SaveAs(*pDoc, strBitmap);
    const std::string bytes = ReadBytes(strBitmap);
    // 54 bytes is the 14-byte file header plus the 40-byte info header, and a bitmap file starts
    // with "BM".
    ASSERT_GT(bytes.size(), 54u);
    EXPECT_EQ("BM", bytes.substr(0, 2));
    // A bitmap export, like the tape export, keeps the native file as the document's file and
    // leaves the document modified.
    EXPECT_EQ(0, pDoc->GetPathName().CompareNoCase(strNative.c_str()));
    EXPECT_TRUE(Modified(*pDoc));
}
