/*
 * Builds faulty format strings from the program's built-in ones and writes them out as a language
 * file. OtherKind swaps the kinds of conversion, FaultyFormat applies the change for the chosen
 * fault, and WriteFaultyLanguageFile loads each id's text, applies the fault and writes the
 * [String] section.
 */
#include "FaultyFormats.h"

#include "ClassLib.h"
#include "TempFiles.h"

#include <cwchar>

namespace
{
bool IsConversion(wchar_t ch)
{
    return ch != L'\0' && std::wcschr(L"diouxXcsSfFeEgGaApn", ch) != nullptr;
}

// Every conversion as %s, a %s as %d; "%%" stays.
std::wstring OtherKind(const std::wstring& strText)
{
    std::wstring strResult;
    for (size_t i = 0; i < strText.size(); ++i)
    {
        if (strText[i] != L'%')
        {
            strResult += strText[i];
            continue;
        }
        if (i + 1 < strText.size() && strText[i + 1] == L'%')
        {
            strResult += L"%%";
            ++i;
            continue;
        }
        // Flags, width, precision and size letters are skipped up to the conversion letter: "%5.2f
        // of %s" becomes "%s of %d", and a lone '%' at the end becomes "%s".
        size_t nEnd = i + 1;
        while (nEnd < strText.size() && !IsConversion(strText[nEnd]))
            ++nEnd;
        strResult += nEnd < strText.size() && strText[nEnd] == L's' ? L"%d" : L"%s";
        i = nEnd;
    }
    return strResult;
}
}  // namespace

const char* FaultName(FormatFault fault)
{
    switch (fault)
    {
    case FormatFault::OTHER_KIND:
        return "a conversion of another kind";
    case FormatFault::WRITES_COUNT:
        return "a %n";
    default:
        return "one conversion too many";
    }
}

std::wstring FaultyFormat(const std::wstring& strBuiltIn, FormatFault fault)
{
    switch (fault)
    {
    case FormatFault::OTHER_KIND:
        return OtherKind(strBuiltIn);
    case FormatFault::WRITES_COUNT:
        return strBuiltIn + L"%n";
    default:
        return strBuiltIn + L" %s";
    }
}

bool WriteFaultyLanguageFile(const std::wstring& strPath, const std::vector<UINT>& ids, FormatFault fault)
{
    std::wstring strText = L"[String]\r\n";
    for (UINT nID : ids)
    {
        CString strBuiltIn;
        // An id without a built-in string ends the whole write, with nothing written.
        if (!strBuiltIn.LoadString(nID))
            return false;
        std::wstring strLine = FaultyFormat(strBuiltIn.GetString(), fault);
        // A line break is written as the file writes it, backslash and "n".
        for (size_t n = strLine.find(L'\n'); n != std::wstring::npos; n = strLine.find(L'\n', n + 2))
            strLine.replace(n, 1, L"\\n");
        strText += std::to_wstring(nID) + L"=" + strLine + L"\r\n";
    }
    const bool bWritten = WriteUnicodeFile(strPath, strText);
    ::WritePrivateProfileStringW(NULL, NULL, NULL, strPath.c_str());
    return bWritten;
}
