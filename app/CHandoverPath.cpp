/*
 * Checks a path handed over by another instance for its length, form, type and existence, and
 * translates the string atoms and verdicts that the hand-over uses. Check runs the textual tests
 * before its one file-system query, and MessageId maps each refusal to its message.
 */
#include "CHandoverPath.h"

#include "AppIds.h"

namespace
{
const ATOM FIRST_STRING_ATOM = 0xC000;
const wchar_t* const OPENABLE_EXTENSIONS[] = {L".tsf", L".dst", L".dsb", L".dsz", L".edd", L".tst"};
}  // namespace

CHandoverPath::Verdict CHandoverPath::Check(const CString& strPath)
{
    // A path of 255 characters passes. One of 256 is TooLong before any other test runs.
    if (strPath.GetLength() > MAX_ATOM_PATH)
        return TooLong;
    if (!IsLocalAbsolute(strPath))
        return NotLocal;
    if (!HasOpenableExtension(strPath))
        return WrongType;
    if (!IsRegularFile(strPath))
        return Missing;
    return Accepted;
}

CString CHandoverPath::FullPath(const CString& strName)
{
    // The first call asks for the size including the terminator. On success the second call writes
    // one character fewer, so nWritten < nNeeded keeps the result. Any other outcome empties the
    // result, and strName is returned unchanged.
    const DWORD nNeeded = ::GetFullPathNameW(strName, 0, NULL, NULL);
    if (nNeeded == 0)
        return strName;
    CString strFull;
    const DWORD nWritten = ::GetFullPathNameW(strName, nNeeded, strFull.GetBuffer(static_cast<int>(nNeeded)), NULL);
    strFull.ReleaseBuffer(nWritten < nNeeded ? static_cast<int>(nWritten) : 0);
    return strFull.IsEmpty() ? strName : strFull;
}

BOOL CHandoverPath::ReadAtom(ATOM atom, CString& strPath)
{
    if (atom < FIRST_STRING_ATOM)
        return FALSE;
    // One character more than an atom holds, so that an over-long name could never pass as a cut one.
    wchar_t szName[MAX_ATOM_PATH + 2] = {};
    const UINT nLength = ::GlobalGetAtomNameW(atom, szName, MAX_ATOM_PATH + 2);
    if (nLength < 1 || nLength > static_cast<UINT>(MAX_ATOM_PATH))
        return FALSE;
    strPath = szName;
    return TRUE;
}

UINT CHandoverPath::MessageId(Verdict verdict)
{
    switch (verdict)
    {
    case Missing:
        return IDS_HANDOVER_MISSING;
    case WrongType:
        return IDS_HANDOVER_TYPE;
    case TooLong:
        return IDS_HANDOVER_TOO_LONG;
    case NotLocal:
        return IDS_HANDOVER_NOT_LOCAL;
    default:
        return 0;
    }
}

BOOL CHandoverPath::IsLocalAbsolute(const CString& strPath)
{
    // Only the "X:\" form passes, so "\\server\share\a.dst" and "a.dst" are both refused.
    if (strPath.GetLength() < 3)
        return FALSE;
    const wchar_t chDrive = strPath[0];
    const BOOL bLetter = (chDrive >= L'A' && chDrive <= L'Z') || (chDrive >= L'a' && chDrive <= L'z');
    return bLetter && strPath[1] == L':' && strPath[2] == L'\\';
}

BOOL CHandoverPath::HasOpenableExtension(const CString& strPath)
{
    const int nDot = strPath.ReverseFind(L'.');
    // A dot before the last backslash belongs to a folder name, so "C:\a.dst\b" is refused.
    if (nDot < 0 || strPath.Find(L'\\', nDot) >= 0)
        return FALSE;
    const CString strExt = strPath.Mid(nDot);
    for (const wchar_t* pszExt : OPENABLE_EXTENSIONS)
    {
        if (strExt.CompareNoCase(pszExt) == 0)
            return TRUE;
    }
    return FALSE;
}

BOOL CHandoverPath::IsRegularFile(const CString& strPath)
{
    const DWORD dwAttributes = ::GetFileAttributesW(strPath);
    // A missing path gives INVALID_FILE_ATTRIBUTES. Directories and devices are refused too.
    return dwAttributes != INVALID_FILE_ATTRIBUTES &&
           (dwAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}
