#pragma once
// A fresh folder "<prefix><process>_<n>", under the temporary folder or the parent given, removed with everything
// in it at the end.
#include "ClassLib.h"

#include <vector>

class CScratchFolder
{
public:
    explicit CScratchFolder(LPCTSTR pszPrefix = _T("sorvane-scratch"), LPCTSTR pszParent = nullptr);
    ~CScratchFolder();
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    const CString& Path() const { return m_strPath; }
    CString PathOf(LPCTSTR pszName) const;
    // Writes (or overwrites) a file of these bytes and returns its path.
    CString Write(LPCTSTR pszName, const std::vector<BYTE>& bytes);
    CString AddFolder(LPCTSTR pszName);

private:
    CString m_strPath;
};
