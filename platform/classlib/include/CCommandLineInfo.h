#pragma once
// What the program's command line asks for: a file to open, /p to print it, /pt with printer,
// driver and port, /dde to wait for the shell's DDE command.
#include "ClassLibCore.h"

class CLASSLIB_API CCommandLineInfo : public CObject
{
public:
    CCommandLineInfo();
    virtual ~CCommandLineInfo();

    enum
    {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppRegister,
        AppUnregister,
        FileNothing = -1
    } m_nShellCommand;

    BOOL m_bShowSplash;
    BOOL m_bRunEmbedded;
    BOOL m_bRunAutomated;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

    // One argument: bFlag when it started with '/' or '-' (removed), bLast for the last one.
    virtual void ParseParam(const TCHAR* pszParam, BOOL bFlag, BOOL bLast);
    // Every argument after the program's name of a whole command line, split as Windows does.
    void ParseCommandLine(LPCTSTR lpszCommandLine);
    // The same for the arguments alone.
    void ParseArguments(LPCTSTR lpszArguments);

protected:
    void ParseParamFlag(const TCHAR* pszParam);
    void ParseParamNotFlag(const TCHAR* pszParam);
    void ParseLast(BOOL bLast);
};
