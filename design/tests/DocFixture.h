#pragma once
// The document tests' small MDI program: a main frame, the design template with CTessaloomDoc, the tests'
// application object (it records message boxes and answers them from a queue), a hook that answers the Save As
// dialog, and a program folder of its own (option store, thread folder, temporary folder, converter).
#include "CRecordingApp.h"
#include "CTessaloomDoc.h"
#include "ClassLib.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

class CDocDialogs : public CModalHook
{
public:
    void OnModalIdle(const AFX_MODAL_INFO& info) override;
    BOOL AnswerModal(const AFX_MODAL_INFO& info, INT_PTR& nResult) override;
    void OnModalTimeout(const AFX_MODAL_INFO& info) override;

    std::wstring m_strNextFile;   // the Save As answer; empty: cancelled
    std::wstring m_strProposed;   // the name the last dialog proposed
    std::wstring m_strFolder;     // the folder it started in
    int m_nFileDialogs = 0;
};

class DocFixture : public ::testing::Test
{
public:
    static CDocDialogs& Dialogs();
    // The tests' program folder (no trailing separator) and a fresh file path in its "Work" folder.
    static std::wstring ProgramFolder();
    static std::wstring WorkPath(const std::wstring& strName);
    static std::string ReadBytes(const std::wstring& strPath);
    static void WriteBytes(const std::wstring& strPath, const std::string& bytes);
    static bool Exists(const std::wstring& strPath);
    // Files in a folder whose name starts with the pattern (leftovers of saves).
    static int CountEntries(const std::wstring& strFolder, const std::wstring& strPattern);

protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    CTessaloomDoc* NewDocument();
    CTessaloomDoc* OpenDocument(const std::wstring& strPath);
    int OpenDocumentCount() const;
    // A run line and a filled shape drawn with the engine's insert tools.
    static void DrawTwoObjects(CTessaloomDoc& doc);

    static CMultiDocTemplate* s_pTemplate;
    CMDIFrameWnd* m_pFrame = nullptr;
};
