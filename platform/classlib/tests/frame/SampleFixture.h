#pragma once
// A fresh main frame of the sample program for each test, the sample's template registered once,
// and a modal hook that answers file and print dialogs.
#include "FrameSample.h"
#include <gtest/gtest.h>
#include <string>

class CSampleDialogs : public CModalHook
{
public:
    void OnModalIdle(const AFX_MODAL_INFO& info) override;
    BOOL AnswerModal(const AFX_MODAL_INFO& info, INT_PTR& nResult) override;
    void OnModalTimeout(const AFX_MODAL_INFO& info) override;

    std::wstring m_strNextFile;    // the file dialogs' answer; empty: cancelled
    std::wstring m_strFileTitle;   // the last file dialog's caption
    // The print dialog's answer: the test printer on this port, with 打印到文件 ticked or not.
    std::wstring m_strPrintPort = L"FILE:";
    bool m_bPrintToFile = true;
    int m_nFileDialogs = 0;
    int m_nPrintDialogs = 0;
};

class SampleFixture : public ::testing::Test
{
public:
    // A path in the tests' own temporary folder (created on demand), the file removed.
    static std::wstring TempPath(const wchar_t* pszName);

protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    static CMultiDocTemplate* Template();
    static CSampleDialogs& Dialogs();
    static std::string ReadBytes(const std::wstring& strPath);
    static void WriteBytes(const std::wstring& strPath, const std::string& bytes);
    int OpenDocumentCount() const;
    CSampleDoc* NewDocument();

    CSampleMainFrame* m_pFrame = nullptr;
};

// The test printer registered in the prefix by the build's set-up.
