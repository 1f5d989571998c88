/*
 * Lets an installed callback supply strings ahead of the module's resources. AfxLoadString takes
 * the callback's string when it gives one, and otherwise the resource. AfxLoadFormatString keeps a
 * callback's format string only when its printf conversions match the built-in string's one for
 * one and in order, so a replacement can't change what a later format call reads from its
 * arguments.
 */
#include "AfxStringSource.h"

#include "ClassLibCore.h"

#include <cwchar>

namespace
{
AFX_STRING_SOURCE g_pfnStringSource = NULL;

// Empties rString first, so a missing or refusing source leaves it empty.
BOOL FromSource(UINT nID, CString& rString)
{
    rString.Empty();
    return g_pfnStringSource != NULL && g_pfnStringSource(nID, rString);
}

bool IsConversion(wchar_t ch)
{
    // wcschr would find the terminator for L'\0', so it is excluded explicitly; an embedded NUL
    // then never counts as a conversion.
    return ch != L'\0' && wcschr(L"diouxXcsSfFeEgGaApn", ch) != NULL;
}

// The text's printf conversions, each with its flags, width, precision and size, one after another.
CString Conversions(const CString& strText)
{
    CString strConversions;
    for (int i = 0; i < strText.GetLength(); ++i)
    {
        if (strText[i] != L'%')
            continue;
        // %% is a literal percent sign, not a conversion.
        if (i + 1 < strText.GetLength() && strText[i + 1] == L'%')
        {
            ++i;
            continue;
        }
        int nEnd = i + 1;
        while (nEnd < strText.GetLength() && !IsConversion(strText[nEnd]))
            ++nEnd;
        // Example: "%-5.2f left" adds "%-5.2f"; with no conversion letter, the rest of the text is
        // taken.
        strConversions += strText.Mid(i, nEnd - i + 1);
        strConversions += L"\n";
        i = nEnd;
    }
    return strConversions;
}
}  // namespace

AFX_STRING_SOURCE AFXAPI AfxSetStringSource(AFX_STRING_SOURCE pfnSource)
{
    AFX_STRING_SOURCE pfnPrevious = g_pfnStringSource;
    g_pfnStringSource = pfnSource;
    return pfnPrevious;
}

BOOL AFXAPI AfxLoadString(UINT nID, CString& rString)
{
    return FromSource(nID, rString) || rString.LoadString(nID);
}

BOOL AFXAPI AfxLoadFormatString(UINT nID, CString& rString)
{
    CString strBuiltIn;
    const BOOL bBuiltIn = strBuiltIn.LoadString(nID);
    if (!FromSource(nID, rString))
    {
        rString = strBuiltIn;
        return bBuiltIn;
    }
    // Example: built-in "%d items" and offered "%d files" both give "%d\n", so the offer is kept;
    // an offered "%s files" falls back to the built-in.
    rString = AfxCheckedFormat(rString, strBuiltIn);
    return bBuiltIn || !rString.IsEmpty();
}

CString AFXAPI AfxCheckedFormat(const CString& strOffered, const CString& strBuiltIn)
{
    return Conversions(strOffered) == Conversions(strBuiltIn) ? strOffered : strBuiltIn;
}
