/*
 * Keeps a list of path names, newest first and capped at a fixed size, that is loaded from and
 * saved to a profile section and shown as numbered menu items. Add moves a repeated path to the
 * front rather than storing it twice. ReadList and WriteList name each entry by formatting its
 * 1-based index into the entry format. UpdateMenu replaces the ids from the list's first id onward
 * with one item per name, or with a single greyed placeholder when the list is empty.
 */
#include "ClassLibFrame.h"

// The size is clamped to 1..16 and the display length to at least 8, so the menu ids used run from
// nStart to at most nStart + 15.
CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                                 int nMaxDispLen)
    : m_strSectionName(lpszSection), m_strEntryFormat(lpszEntryFormat), m_nStart(nStart),
      m_nSize(nSize < 1 ? 1 : (nSize > 16 ? 16 : nSize)), m_nMaxDisplayLength(nMaxDispLen < 8 ? 8 : nMaxDispLen)
{
}

CRecentFileList::~CRecentFileList()
{
}

int CRecentFileList::GetSize() const
{
    return m_nSize;
}

CString CRecentFileList::operator[](int nIndex) const
{
    return nIndex >= 0 && nIndex < m_arrNames.GetSize() ? m_arrNames.GetAt(nIndex) : CString();
}

// Rejects null, empty, 32767 characters or longer, and any character below a space; wcsnlen stops
// at 32768, so the scan is bounded even without a terminator.
BOOL PASCAL CRecentFileList::IsUsablePath(LPCTSTR lpszPathName)
{
    if (lpszPathName == NULL || *lpszPathName == 0)
        return FALSE;
    size_t nLen = wcsnlen(lpszPathName, 32768);
    if (nLen >= 32767)
        return FALSE;
    for (size_t i = 0; i < nLen; i++)
    {
        if (lpszPathName[i] < L' ')
            return FALSE;
    }
    return TRUE;
}

void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    if (!IsUsablePath(lpszPathName))
        return;
    for (int i = 0; i < (int)m_arrNames.GetSize(); i++)
    {
        // Case is ignored, so adding "c:\a.txt" while "C:\A.txt" is stored removes the old entry
        // and puts the new spelling first.
        if (m_arrNames.GetAt(i).CompareNoCase(lpszPathName) == 0)
        {
            m_arrNames.RemoveAt(i);
            break;
        }
    }
    m_arrNames.InsertAt(0, lpszPathName);
    // Trimming after the insert drops the oldest name: with size 4 and four names stored, a new
    // path pushes the fourth one out.
    if (m_arrNames.GetSize() > m_nSize)
        m_arrNames.SetSize(m_nSize);
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex >= 0 && nIndex < m_arrNames.GetSize())
        m_arrNames.RemoveAt(nIndex);
}

void CRecentFileList::ReadList(const CProfileStore& profile)
{
    m_arrNames.SetSize(0);
    for (int i = 0; i < m_nSize; i++)
    {
        CString strEntry;
        strEntry.Format(m_strEntryFormat, i + 1);
        CString strPath = profile.GetString(m_strSectionName, strEntry, L"");
        // Unusable entries are skipped, so later names move up and the list has no gaps.
        if (IsUsablePath(strPath))
            m_arrNames.Add(strPath);
    }
}

void CRecentFileList::WriteList(CProfileStore& profile) const
{
    profile.WriteString(m_strSectionName, NULL, NULL);
    for (int i = 0; i < (int)m_arrNames.GetSize(); i++)
    {
        CString strEntry;
        strEntry.Format(m_strEntryFormat, i + 1);
        profile.WriteString(m_strSectionName, strEntry, m_arrNames.GetAt(i));
    }
}

BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex, BOOL) const
{
    if (nIndex < 0 || nIndex >= m_arrNames.GetSize())
        return FALSE;
    CString strPath = m_arrNames.GetAt(nIndex);
    int nLen = strPath.GetLength();
    // Example with a limit of 20: "C:\Projects\Reports\q.txt" (25 characters) keeps 20 - 5 - 4 =
    // 11 characters, giving "C:\Projects...\q.txt". When 3 or fewer would remain, the first three
    // characters are kept and the result may exceed the limit.
    if (nLen > m_nMaxDisplayLength)
    {
        // Keep the drive or share and the file name; the middle becomes "...".
        int nNameStart = strPath.ReverseFind(L'\\') + 1;
        CString strFile = strPath.Mid(nNameStart);
        int nKeep = m_nMaxDisplayLength - strFile.GetLength() - 4;
        strPath = (nKeep > 3 ? strPath.Left(nKeep) : strPath.Left(3)) + L"...\\" + strFile;
    }
    // Doubled ampersands show literally in the menu, while the leading "&1", "&2"... makes the
    // 1-based number the item's access key.
    strPath.Replace(L"&", L"&&");
    strName.Format(L"&%d %s", nIndex + 1, (LPCTSTR)strPath);
    return TRUE;
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    CMenu* pMenu = pCmdUI->m_pMenu;
    if (pMenu == NULL)
        return;
    // The command's caption is captured on the first update and reused as the greyed placeholder
    // whenever the list is empty.
    if (m_strOriginal.IsEmpty())
        pMenu->GetMenuString(pCmdUI->m_nID, m_strOriginal, MF_BYCOMMAND);
    // Every id the list can use is removed first, so items left from a longer list do not remain.
    for (int i = 0; i < m_nSize; i++)
        pMenu->DeleteMenu(m_nStart + i, MF_BYCOMMAND);
    if (m_arrNames.GetSize() == 0)
    {
        pMenu->InsertMenu(pCmdUI->m_nIndex, MF_BYPOSITION | MF_STRING | MF_GRAYED, m_nStart, m_strOriginal);
        pCmdUI->m_nIndexMax = pMenu->GetMenuItemCount();
        pCmdUI->m_bEnableChanged = TRUE;
        return;
    }
    for (int i = 0; i < (int)m_arrNames.GetSize(); i++)
    {
        CString strName;
        GetDisplayName(strName, i);
        pMenu->InsertMenu(pCmdUI->m_nIndex + i, MF_BYPOSITION | MF_STRING, m_nStart + i, strName);
    }
    // The loop continues after the last inserted item.
    pCmdUI->m_nIndex += (UINT)m_arrNames.GetSize() - 1;
    // The item count changed, so the maximum index is refreshed for the caller's loop.
    pCmdUI->m_nIndexMax = pMenu->GetMenuItemCount();
    pCmdUI->m_bEnableChanged = TRUE;
}
