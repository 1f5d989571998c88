#pragma once
// The recent-file list: paths kept in the profile (section, entries "File1"...), shown as numbered
// items in place of the File menu's first recent-file command.
#include "ClassLibCore.h"

class CCmdUI;
class CProfileStore;

class CLASSLIB_API CRecentFileList
{
public:
    // nSize entries (1..16); the first menu item id is nStart; items show at most nMaxDispLen
    // characters of a path.
    CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize, int nMaxDispLen = 40);
    virtual ~CRecentFileList();
    CRecentFileList(const CRecentFileList&) = delete;
    CRecentFileList& operator=(const CRecentFileList&) = delete;

    int GetSize() const;
    CString operator[](int nIndex) const;
    // Puts the path first; an existing entry moves up.
    virtual void Add(LPCTSTR lpszPathName);
    virtual void Remove(int nIndex);
    // Entries that are not usable paths (empty, too long, with control characters) are skipped.
    virtual void ReadList(const CProfileStore& profile);
    virtual void WriteList(CProfileStore& profile) const;
    // The menu text of an entry: "&1 " and the path, shortened to the display length.
    BOOL GetDisplayName(CString& strName, int nIndex, BOOL bAtLeastName = TRUE) const;
    // Replaces the placeholder item (pCmdUI) and the items that follow it with the entries.
    virtual void UpdateMenu(CCmdUI* pCmdUI);

    static BOOL PASCAL IsUsablePath(LPCTSTR lpszPathName);

protected:
    CStringArray m_arrNames;
    CString m_strSectionName;
    CString m_strEntryFormat;
    UINT m_nStart;
    int m_nSize;
    int m_nMaxDisplayLength;
    CString m_strOriginal;  // the placeholder's text, shown when the list is empty
};
