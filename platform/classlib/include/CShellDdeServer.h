#pragma once
// The DDE server the shell talks to (service: the program's base name, topic "system"): its
// execute strings go to the application's OnDDECommand. RunCommand is the base handling of
// [open("%1")], [print("%1")] and [printto("%1","%2","%3","%4")].
#include "ClassLibCore.h"
#include <ddeml.h>

class CLASSLIB_API CShellDdeServer
{
public:
    typedef BOOL (*PFN_EXECUTE)(LPTSTR lpszCommand);

    // Starts serving on this thread; pfnExecute receives each execute string. FALSE when DDE is not
    // available.
    static BOOL PASCAL Start(LPCTSTR lpszService, PFN_EXECUTE pfnExecute);
    static void PASCAL Stop();
    static BOOL PASCAL IsRunning();

    // The base handling of one command string; FALSE when it is not one of the three or it failed.
    static BOOL PASCAL RunCommand(LPCTSTR lpszCommand);
    // Splits `verb("a","b")` into the verb and its arguments (quotes optional); FALSE when malformed.
    static BOOL PASCAL ParseCommand(LPCTSTR lpszCommand, CString& strVerb, CStringArray& arrArgs);

private:
    static HDDEDATA CALLBACK DdeCallback(UINT uType, UINT uFmt, HCONV hConv, HSZ hsz1, HSZ hsz2, HDDEDATA hData,
                                         ULONG_PTR dwData1, ULONG_PTR dwData2);
};
