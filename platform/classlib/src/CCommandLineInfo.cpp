/*
 * Turns a command-line string into a shell command, a file name, print-target strings and
 * embedding or automation flags. ParseArguments puts a dummy program token in front of the text
 * and passes it to ParseCommandLine. ParseCommandLine splits it with CommandLineToArgvW and gives
 * each token after the first to ParseParam. A token that starts with '-' or '/' and has more
 * characters is a flag, and ParseParamFlag reads it without its prefix. Other tokens fill the file
 * name and then, under FilePrintTo, the printer, driver and port. After the last token, a FileNew
 * command that has a file name becomes FileOpen.
 */
#include "ClassLibFrame.h"
#include <shellapi.h>

CCommandLineInfo::CCommandLineInfo()
    : m_nShellCommand(FileNew), m_bShowSplash(TRUE), m_bRunEmbedded(FALSE), m_bRunAutomated(FALSE)
{
}

CCommandLineInfo::~CCommandLineInfo()
{
}

void CCommandLineInfo::ParseArguments(LPCTSTR lpszArguments)
{
    // CommandLineToArgvW reads its first token as a program name, by other quoting rules.
    CString strLine = L"program ";
    strLine += lpszArguments != NULL ? lpszArguments : L"";
    ParseCommandLine(strLine);
}

void CCommandLineInfo::ParseCommandLine(LPCTSTR lpszCommandLine)
{
    int nArgs = 0;
    // The array comes back as one block that LocalFree releases below; on failure it is NULL and
    // no member changes.
    LPWSTR* pArgs = ::CommandLineToArgvW(lpszCommandLine, &nArgs);
    if (pArgs == NULL)
        return;
    // Index 0 is the program token, so it is skipped.
    for (int i = 1; i < nArgs; i++)
    {
        LPCWSTR pszParam = pArgs[i];
        // A lone "-" or "/" has nothing after it, so it counts as a plain token and can become the
        // file name.
        BOOL bFlag = (pszParam[0] == L'-' || pszParam[0] == L'/') && pszParam[1] != 0;
        ParseParam(bFlag ? pszParam + 1 : pszParam, bFlag, i == nArgs - 1);
    }
    ::LocalFree(pArgs);
}

void CCommandLineInfo::ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL bLast)
{
    if (bFlag)
        ParseParamFlag(pszParam);
    else
        ParseParamNotFlag(pszParam);
    // Runs after every token, but ParseLast only acts when bLast is set.
    ParseLast(bLast);
}

void CCommandLineInfo::ParseParamFlag(const TCHAR* pszParam)
{
    // Matches are whole-word and case-insensitive: "-PT" selects FilePrintTo, while "-ptx" matches
    // nothing and is ignored.
    if (_wcsicmp(pszParam, L"pt") == 0)
        m_nShellCommand = FilePrintTo;
    else if (_wcsicmp(pszParam, L"p") == 0)
        m_nShellCommand = FilePrint;
    else if (_wcsicmp(pszParam, L"dde") == 0)
        m_nShellCommand = FileDDE;
    else if (_wcsicmp(pszParam, L"register") == 0 || _wcsicmp(pszParam, L"regserver") == 0)
        m_nShellCommand = AppRegister;
    else if (_wcsicmp(pszParam, L"unregister") == 0 || _wcsicmp(pszParam, L"unregserver") == 0)
        m_nShellCommand = AppUnregister;
    else if (_wcsicmp(pszParam, L"embedding") == 0)
    {
        m_bRunEmbedded = TRUE;
        m_bShowSplash = FALSE;
    }
    else if (_wcsicmp(pszParam, L"automation") == 0)
    {
        m_bRunAutomated = TRUE;
        m_bShowSplash = FALSE;
    }
}

void CCommandLineInfo::ParseParamNotFlag(const TCHAR* pszParam)
{
    // Example: "/pt a.txt P D X" fills file, printer, driver and port in that order, and a fifth
    // plain token is dropped; without FilePrintTo only the first plain token is kept.
    if (m_strFileName.IsEmpty())
        m_strFileName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty())
        m_strPrinterName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty())
        m_strDriverName = pszParam;
    else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty())
        m_strPortName = pszParam;
}

void CCommandLineInfo::ParseLast(BOOL bLast)
{
    // Example: "a.txt" alone gives FileOpen, while "/p a.txt" stays FilePrint because the command
    // is no longer FileNew.
    if (bLast && m_nShellCommand == FileNew && !m_strFileName.IsEmpty())
        m_nShellCommand = FileOpen;
}
