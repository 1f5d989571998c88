/*
 * Copies CString text into fixed wide or 8-bit buffers and back, compares and searches ordinally,
 * and splits paths. The 8-bit copy converts to the system code page first, then lets
 * WholeCharacterBytes decide how many bytes fit without cutting a double-byte character. SplitPath
 * finds the last separator of either kind after any drive and takes the extension from the file
 * part only.
 */
#include "Basora.h"

#include <cstring>

namespace
{
bool IsSeparator(wchar_t ch)
{
    return ch == L'\\' || ch == L'/';
}

// The number of leading bytes of psz that hold whole characters and fit into nLimit bytes.
int WholeCharacterBytes(const char* psz, int nLength, int nLimit)
{
    int n = 0;
    while (n < nLength)
    {
        // A lead byte in the last position has no partner, so it counts as a single byte.
        const int nChar = (IsDBCSLeadByte(static_cast<BYTE>(psz[n])) && n + 1 < nLength) ? 2 : 1;
        // With a limit of 3 and two double-byte characters, the first takes bytes 0-1 and the
        // second would need 4, so the copy stops at 2.
        if (n + nChar > nLimit)
            break;
        n += nChar;
    }
    return n;
}
}  // namespace

void StringToChar(const CString& strText, const int& nMax, wchar_t* pBuffer)
{
    if (nMax <= 0 || pBuffer == nullptr)
        return;
    // One slot is kept for the terminator, so nMax 1 writes only the terminator.
    const int nCopy = strText.GetLength() < nMax - 1 ? strText.GetLength() : nMax - 1;
    std::memcpy(pBuffer, strText.GetString(), nCopy * sizeof(wchar_t));
    pBuffer[nCopy] = L'\0';
}

void StringToChar(const CString& strText, const int& nMax, char* pBuffer)
{
    if (nMax <= 0 || pBuffer == nullptr)
        return;
    const CStringA strBytes(strText);  // the system code page
    const int nCopy = WholeCharacterBytes(strBytes.GetString(), strBytes.GetLength(), nMax - 1);
    std::memcpy(pBuffer, strBytes.GetString(), nCopy);
    pBuffer[nCopy] = '\0';
}

void CharToString(const char* pszText, CString& strOut)
{
    strOut = pszText != nullptr ? CString(pszText) : CString();
}

void CharToString(const wchar_t* pszText, CString& strOut)
{
    strOut = pszText != nullptr ? CString(pszText) : CString();
}

int StringCompare(const CString& strA, const CString& strB)
{
    const int nResult = strA.Compare(strB);
    // Normalizes the sign of Compare's result. The comparison is case sensitive, so "a" against
    // "A" gives 1.
    return nResult < 0 ? -1 : (nResult > 0 ? 1 : 0);
}

int StringFind(const CString& strText, const CString& strFind, int nStart)
{
    // A start outside [0, length] gives -1 rather than reaching Find. A start equal to the length
    // is passed on.
    if (nStart < 0 || nStart > strText.GetLength())
        return -1;
    return strText.Find(strFind.GetString(), nStart);
}

void SplitPath(const CString& strPath, CString& strDrive, CString& strFolder, CString& strName, CString& strExt)
{
    // A drive is taken only when the second character is a colon, so a UNC path keeps its leading
    // backslashes in the folder.
    const int nDrive = (strPath.GetLength() >= 2 && strPath[1] == L':') ? 2 : 0;
    int nFileStart = nDrive;
    for (int i = nDrive; i < strPath.GetLength(); ++i)
    {
        if (IsSeparator(strPath[i]))
            nFileStart = i + 1;
    }
    const CString strFile = strPath.Mid(nFileStart);
    // Searching only the file part means a dot in a folder, as in "C:\a.b\c", gives no extension.
    // A name such as ".x" yields an empty name and the extension ".x".
    const int nDot = strFile.ReverseFind(L'.');
    strDrive = strPath.Left(nDrive);
    strFolder = strPath.Mid(nDrive, nFileStart - nDrive);
    strName = nDot < 0 ? strFile : strFile.Left(nDot);
    strExt = nDot < 0 ? CString() : strFile.Mid(nDot);
}
