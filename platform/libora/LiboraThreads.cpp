// The thread library calls. Each opens the library of the record's folder afresh, so a change made by the
// thread window is seen by the colour bar at once.
#include "CStorePaths.h"
#include "CThreadLibrary.h"
#include "Libora.h"
#include "StoreCall.h"

#include <cwchar>

namespace
{
// A record's text field, which may lack its terminator.
CString FieldText(const wchar_t* pszField, size_t nLength)
{
    // wcsnlen stops at nLength, so a field with no terminator gives at most nLength characters; a
    // 4-character field holding "ABCD" gives "ABCD".
    return CString(pszField, int(wcsnlen(pszField, nLength)));
}

void SetFieldText(wchar_t* pszField, size_t nLength, const CString& strText)
{
    // At most nLength − 1 characters are copied and the rest is zero-filled, so the field always
    // ends in a terminator. For nLength 8 and "Polyester40" (11 characters), "Polyest" is copied,
    // then one zero.
    const size_t nCopy = std::min(size_t(strText.GetLength()), nLength - 1);
    wmemcpy(pszField, strText.GetString(), nCopy);
    wmemset(pszField + nCopy, 0, nLength - nCopy);
}

bool OpenFor(const THREAD_PARA* pThread, CThreadLibrary& library)
{
    // The path is passed to Open only if it has a terminator within PATH_LENGTH; a null record
    // fails here.
    return pThread != nullptr && wmemchr(pThread->szPath, 0, THREAD_PARA::PATH_LENGTH) != nullptr &&
           library.Open(pThread->szPath);
}

CString ColorwayName(const THREAD_PARA* pThread)
{
    return FieldText(pThread->szColorway, THREAD_PARA::COLORWAY_LENGTH);
}

// Writes the code, name, type, thickness and colour; the record's group, colourway and number are
// left as they are.
void PutThread(const CThreadLibrary::Thread& thread, THREAD_PARA* pThread)
{
    pThread->nCode = thread.nCode;
    SetFieldText(pThread->szName, THREAD_PARA::NAME_LENGTH, thread.strName);
    SetFieldText(pThread->szType, THREAD_PARA::TYPE_LENGTH, thread.strType);
    pThread->dThickness = thread.dThickness;
    pThread->nRed = thread.nRed;
    pThread->nGreen = thread.nGreen;
    pThread->nBlue = thread.nBlue;
}

// The record's number is not taken; AddThread returns the number the thread gets.
CThreadLibrary::Thread TakeThread(const THREAD_PARA* pThread)
{
    CThreadLibrary::Thread thread;
    thread.nCode = pThread->nCode;
    thread.strName = FieldText(pThread->szName, THREAD_PARA::NAME_LENGTH);
    thread.strType = FieldText(pThread->szType, THREAD_PARA::TYPE_LENGTH);
    thread.dThickness = pThread->dThickness;
    thread.nRed = pThread->nRed;
    thread.nGreen = pThread->nGreen;
    thread.nBlue = pThread->nBlue;
    return thread;
}

// A colourway name a record can carry whole.
bool IsColorwayName(const CString& strName)
{
    // Shorter than COLORWAY_LENGTH, so SetFieldText keeps the whole name and still has room for
    // its terminator.
    return !strName.IsEmpty() && strName.GetLength() < THREAD_PARA::COLORWAY_LENGTH;
}

// Runs a query on the colourway of the record's group number.
template <class Result, class Query>
Result WithColorway(THREAD_PARA* pThread, Result failure, const Query& query)
{
    return StoreCall(failure, [&] {
        CThreadLibrary library;
        const CThreadLibrary::Colorway* pColorway = nullptr;
        // Fails when the library will not open or the record's group is not a colourway in use.
        if (!OpenFor(pThread, library) || (pColorway = library.InUse(pThread->nGroup)) == nullptr)
            return failure;
        return query(*pColorway);
    });
}
}  // namespace

int GetThreadGroupCount_Export(THREAD_PARA* pThread)
{
    // 0 both on failure and for a library with no slots.
    return StoreCall(0, [&] {
        CThreadLibrary library;
        return OpenFor(pThread, library) ? library.SlotCount() : 0;
    });
}

int GetThreadGroup_Export(THREAD_PARA* pThread)
{
    return StoreCall(0, [&] {
        CThreadLibrary library;
        const CThreadLibrary::Colorway* pSlot = nullptr;
        // Slot also returns colourways not in use; nInUse reports which. Returns 1 when a slot is
        // found, 0 otherwise.
        if (!OpenFor(pThread, library) || (pSlot = library.Slot(pThread->nGroup)) == nullptr)
            return 0;
        SetFieldText(pThread->szColorway, THREAD_PARA::COLORWAY_LENGTH, pSlot->strName);
        pThread->nInUse = pSlot->bInUse ? 1 : 0;
        return 1;
    });
}

int FindThreadGroupbyName_Export(THREAD_PARA* pThread)
{
    return StoreCall(0, [&] {
        CThreadLibrary library;
        // Looks the group up by the record's colourway name; 0 when the library will not open.
        return OpenFor(pThread, library) ? library.FindByName(ColorwayName(pThread)) : 0;
    });
}

long GetThreadItemCount_Export(THREAD_PARA* pThread)
{
    // 0 both on failure and for an empty colourway.
    return WithColorway(pThread, 0L,
                        [](const CThreadLibrary::Colorway& colorway) { return long(colorway.threads.size()); });
}

long GetThreadItemMaxCount_Export(THREAD_PARA* pThread)
{
    return WithColorway(pThread, 0L, [](const CThreadLibrary::Colorway& colorway) { return colorway.MaxNumber(); });
}

int GetThreadItemData_Export(THREAD_PARA* pThread, long& nNumber)
{
    // nNumber is only read; on success the thread's fields go into the record and 0 is returned.
    return WithColorway(pThread, -1, [&](const CThreadLibrary::Colorway& colorway) {
        const CThreadLibrary::Thread* pFound = colorway.Find(nNumber);
        if (pFound == nullptr)
            return -1;
        PutThread(*pFound, pThread);
        return 0;
    });
}

long FindColorNumByPara_Export(THREAD_PARA* pThread)
{
    return WithColorway(pThread, -1L, [&](const CThreadLibrary::Colorway& colorway) {
        const CThreadLibrary::Thread* pFound = colorway.FindCode(pThread->nCode);
        // The thread's number, or -1 when the code is not in the colourway.
        return pFound != nullptr ? pFound->nNumber : -1L;
    });
}

int FindThreadFileByPath_Export(THREAD_PARA* pThread, const long& nCode)
{
    return StoreCall(0, [&] {
        CThreadLibrary library;
        if (!OpenFor(pThread, library))
            return 0;
        // The code is searched across the whole library, and the group found must be in use.
        const int nGroup = library.FindCode(int(nCode));
        const CThreadLibrary::Colorway* pColorway = library.InUse(nGroup);
        if (pColorway == nullptr)
            return 0;
        // On success the record gets the group, colourway name, nInUse 1 and the thread's fields,
        // and the group number is returned.
        pThread->nGroup = nGroup;
        SetFieldText(pThread->szColorway, THREAD_PARA::COLORWAY_LENGTH, pColorway->strName);
        pThread->nInUse = 1;
        PutThread(*pColorway->FindCode(int(nCode)), pThread);
        return nGroup;
    });
}

int AddThreadGroup_Export(CString strPath, CString strName)
{
    return StoreCall(0, [&] {
        CThreadLibrary library;
        // The name is checked before the library is opened; this call opens the caller's path, not
        // a record's.
        if (!IsColorwayName(strName) || !library.Open(strPath))
            return 0;
        const int nGroup = library.AddColorway(strName);
        // The group number is returned only when adding gave a positive number and the save
        // succeeded; otherwise 0.
        return nGroup > 0 && library.Save() ? nGroup : 0;
    });
}

int DelThreadGroupFromIndexFile_Export(CString strName)
{
    return StoreCall(0, [&] {
        CThreadLibrary library;
        // Works on the store's own thread folder, not on a record's path; 1 only when removed and
        // saved.
        return library.Open(CStorePaths::ThreadFolder()) && library.RemoveColorway(strName) && library.Save() ? 1 : 0;
    });
}

int DelThreadData_Export(THREAD_PARA* pThread, const long& nNumber)
{
    return StoreCall(0, [&] {
        CThreadLibrary library;
        // 1 only when the thread was removed and the library saved.
        return OpenFor(pThread, library) && library.RemoveThread(pThread->nGroup, nNumber) && library.Save() ? 1 : 0;
    });
}

int AddThreadToFile_Export(THREAD_PARA* pThread)
{
    return StoreCall(0L, [&] {
        CThreadLibrary library;
        // Records with a negative code are refused.
        if (!OpenFor(pThread, library) || pThread->nCode < 0)
            return 0L;
        // The colourway is chosen by the record's colourway name, not by its nGroup.
        const long nNumber = library.AddThread(library.FindByName(ColorwayName(pThread)), TakeThread(pThread));
        // The new number is returned only after the save succeeds; 0 otherwise.
        return nNumber > 0 && library.Save() ? nNumber : 0L;
    });
}
