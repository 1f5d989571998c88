#pragma once
// A fresh program folder per test, pointed at by the store and removed afterwards, and helpers that look at
// the files the store leaves there.
#include "ArchiveBytes.h"
#include "LiboraTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class StoreFolderTest : public ::testing::Test
{
public:
    static Bytes SomeBytes(size_t nCount, BYTE bySeed);
    static std::vector<std::wstring> Names(const CStringList& names);
    static void RemoveTree(const CString& strFolder);

protected:
    void SetUp() override;
    void TearDown() override;

    CString Path(LPCWSTR pszRelative) const { return m_strFolder + L"\\" + pszRelative; }
    CString StorePath(LPCWSTR pszFile) const { return m_strFolder + L"\\Store\\" + pszFile; }
    // Every file under the folder, relative, sorted.
    std::vector<std::wstring> Files(LPCWSTR pszRelative = L"") const;
    // A record addressing the thread library of a folder of the program ("Palette" or "Thread").
    THREAD_PARA ThreadRecord(LPCWSTR pszFolder, LPCWSTR pszColorway = L"") const;

    CString m_strFolder;
};
