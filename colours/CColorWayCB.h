#pragma once
// The colourway combo box of the thread-management window: the names of the thread library's colourways, in
// the library's order, and the library calls that need the library's path, which it takes from the thread
// folder of the bound settings. Without settings every call gives its neutral answer and touches nothing.
#include "ClassLib.h"
#include "GLOBE_PARA.h"
#include "THREAD_PARA.h"

class CColorWayCB : public CComboBox
{
    DECLARE_DYNCREATE(CColorWayCB)
public:
    CColorWayCB();
    virtual ~CColorWayCB();

    void SetThreadLibrary(GLOBE_PARA* pGlobePara) { m_pGlobePara = pGlobePara; }
    // The names of the colourways in use; false without settings or when the library cannot be read.
    bool LoadColorwayNames();
    // The names read into the list and the combo box, which start empty.
    void FillList();
    // The entry holding exactly this name, or -1.
    int FindName(const CString& strName) const;

    // The thread count of the colourway the record names; afterwards the record addresses that colourway.
    // 0 for a colourway the library does not know, -1 without settings.
    long GetThreadCount(THREAD_PARA* pThread);
    // The highest thread number of the addressed colourway; 0 for none.
    long GetThreadMaxCount(THREAD_PARA* pThread);
    // Thread nNumber of the addressed colourway into the record; false when it does not exist.
    bool GetThreadItem(THREAD_PARA* pThread, long& nNumber);
    // A new, empty colourway at the end of the list; false when the library refused it.
    bool AddColorway(const CString& strName);
    // The colourway of that name, out of the library first and then out of the list and the box; false (nothing
    // changed) when the library refused. A name not in the list changes nothing.
    bool DeleteColorway(const CString& strName);
    bool DeleteThread(THREAD_PARA* pThread, long& nNumber);
    // The colourway holding a thread of that code (number from 1), the record then holding the thread and its
    // colourway; 0 when no colourway has it.
    int FindThread(THREAD_PARA* pThread, long& nCode);

    CStringList m_NameList;
    GLOBE_PARA* m_pGlobePara;

private:
    void SetLibraryPath(THREAD_PARA* pThread) const;
};
