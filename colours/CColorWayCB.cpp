/*
 * Wraps the thread library's export calls. Each call first copies the settings' thread folder into
 * the record's path, and the library then works on that record. m_NameList mirrors the combo
 * entries index for index, so an index from FindName also addresses the box.
 */
#include "CColorWayCB.h"

#include "Basora.h"
#include "Libora.h"

IMPLEMENT_DYNCREATE(CColorWayCB, CComboBox)

CColorWayCB::CColorWayCB() : m_NameList(10), m_pGlobePara(NULL)
{
}

CColorWayCB::~CColorWayCB() = default;

void CColorWayCB::SetLibraryPath(THREAD_PARA* pThread) const
{
    StringToChar(m_pGlobePara->strThreadFolder, THREAD_PARA::PATH_LENGTH, pThread->szPath);
}

bool CColorWayCB::LoadColorwayNames()
{
    if (m_pGlobePara == NULL)
        return false;
    m_NameList.RemoveAll();
    THREAD_PARA record;
    InitThreadPara(&record);
    SetLibraryPath(&record);
    const int nSlots = GetThreadGroupCount_Export(&record);
    if (nSlots <= 0)
        return false;
    // Group numbers run from 1 and slots out of use are skipped; with slot 2 unused, the names of
    // groups 1 and 3 sit at indexes 0 and 1. A failed read returns with the list partly filled,
    // and FillList then empties it.
    for (int nGroup = 1; nGroup <= nSlots; ++nGroup)
    {
        record.nGroup = nGroup;
        if (GetThreadGroup_Export(&record) == 0)
            return false;
        if (record.nInUse != 0)
            m_NameList.AddTail(CString(record.szColorway));
    }
    return true;
}

void CColorWayCB::FillList()
{
    ResetContent();
    if (!LoadColorwayNames())
        m_NameList.RemoveAll();  // the list and the box always hold the same names
    for (POSITION pos = m_NameList.GetHeadPosition(); pos != NULL;)
        AddString(m_NameList.GetNext(pos));
}

int CColorWayCB::FindName(const CString& strName) const
{
    int nIndex = 0;
    for (POSITION pos = m_NameList.GetHeadPosition(); pos != NULL; ++nIndex)
        if (m_NameList.GetNext(pos) == strName)
            return nIndex;
    return -1;
}

long CColorWayCB::GetThreadCount(THREAD_PARA* pThread)
{
    if (m_pGlobePara == NULL)
        return -1;
    SetLibraryPath(pThread);
    // The library looks the colourway up by the name in the record; its group number is stored and
    // the group read before the item count is asked for.
    const int nGroup = FindThreadGroupbyName_Export(pThread);
    if (nGroup <= 0)
        return 0;
    pThread->nGroup = nGroup;
    GetThreadGroup_Export(pThread);
    return GetThreadItemCount_Export(pThread);
}

long CColorWayCB::GetThreadMaxCount(THREAD_PARA* pThread)
{
    const long nMax = GetThreadItemMaxCount_Export(pThread);
    // A negative answer from the library is reported as 0, so a loop up to it runs no times.
    return nMax > 0 ? nMax : 0;
}

bool CColorWayCB::GetThreadItem(THREAD_PARA* pThread, long& nNumber)
{
    return GetThreadItemData_Export(pThread, nNumber) >= 0;
}

bool CColorWayCB::AddColorway(const CString& strName)
{
    if (m_pGlobePara == NULL || strName.IsEmpty())
        return false;
    THREAD_PARA record;
    InitThreadPara(&record);
    SetLibraryPath(&record);
    StringToChar(strName, THREAD_PARA::COLORWAY_LENGTH, record.szColorway);
    if (AddThreadGroup_Export(CString(record.szPath), CString(record.szColorway)) <= 0)
        return false;
    // The box and the list receive the name as stored in the record's fixed field, which keeps the
    // three in step.
    AddString(record.szColorway);
    m_NameList.AddTail(CString(record.szColorway));
    return true;
}

bool CColorWayCB::DeleteColorway(const CString& strName)
{
    if (m_pGlobePara == NULL)
        return false;
    const int nIndex = FindName(strName);
    if (nIndex < 0)
        return true;
    // The library goes first, so a refusal leaves the list and the box untouched.
    if (DelThreadGroupFromIndexFile_Export(strName) == 0)
        return false;
    m_NameList.RemoveAt(m_NameList.FindIndex(nIndex));
    DeleteString(nIndex);
    return true;
}

bool CColorWayCB::DeleteThread(THREAD_PARA* pThread, long& nNumber)
{
    return DelThreadData_Export(pThread, nNumber) != 0;
}

int CColorWayCB::FindThread(THREAD_PARA* pThread, long& nCode)
{
    if (m_pGlobePara == NULL)
        return 0;
    SetLibraryPath(pThread);
    const int nGroup = FindThreadFileByPath_Export(pThread, nCode);
    // A negative answer becomes 0, the same as a miss.
    return nGroup > 0 ? nGroup : 0;
}
