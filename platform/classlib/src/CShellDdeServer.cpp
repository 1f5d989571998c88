/*
 * A DDE server that takes shell commands on the "system" topic of one service name. Start creates
 * the instance and stores the handler in file-wide state used by every call. DdeCallback accepts
 * conversations only for that service and topic, and passes each decoded execute string to the
 * handler. ParseCommand splits strings of the form [verb(arg,...)], and RunCommand maps open,
 * print and printto to the document manager. A second Start only replaces the handler; Stop
 * releases everything and resets the state.
 */
#include "ClassLibFrame.h"

namespace
{
struct DdeState
{
    DWORD dwInstance = 0;
    HSZ hszService = NULL;
    HSZ hszTopic = NULL;
    CShellDdeServer::PFN_EXECUTE pfnExecute = NULL;
};
DdeState g_dde;

// The execute string as sent: UTF-16 (a Unicode client) or text of the ANSI code page.
CString DecodeCommand(const BYTE* pData, DWORD cbData)
{
    // A zero second byte is taken as UTF-16 text, since an ASCII first character such as '['
    // stored as UTF-16 has a zero high byte.
    if (cbData >= 2 && pData[1] == 0)
    {
        int nChars = (int)(cbData / sizeof(wchar_t));
        const wchar_t* pText = reinterpret_cast<const wchar_t*>(pData);
        // Reading stops at the first null within the data, so a trailing terminator is not kept.
        return CString(pText, (int)wcsnlen(pText, (size_t)nChars));
    }
    // strnlen is bounded by the data size, so data without a terminator is not read past its end.
    int nBytes = (int)strnlen(reinterpret_cast<const char*>(pData), cbData);
    int nChars = ::MultiByteToWideChar(CP_ACP, 0, reinterpret_cast<const char*>(pData), nBytes, NULL, 0);
    CString strCommand;
    LPWSTR pBuf = strCommand.GetBuffer(nChars + 1);
    ::MultiByteToWideChar(CP_ACP, 0, reinterpret_cast<const char*>(pData), nBytes, pBuf, nChars);
    strCommand.ReleaseBuffer(nChars);
    return strCommand;
}

void SkipSpaces(LPCTSTR& p)
{
    while (*p == L' ' || *p == L'\t')
        p++;
}

// One argument: a quoted text (no escapes, as the shell writes them) or up to ',' or ')'.
BOOL ParseArgument(LPCTSTR& p, CString& strArg)
{
    SkipSpaces(p);
    if (*p == L'"')
    {
        LPCTSTR pEnd = wcschr(p + 1, L'"');
        if (pEnd == NULL)
            return FALSE;
        strArg = CString(p + 1, (int)(pEnd - p - 1));
        p = pEnd + 1;
    }
    else
    {
        LPCTSTR pStart = p;
        while (*p != 0 && *p != L',' && *p != L')')
            p++;
        strArg = CString(pStart, (int)(p - pStart));
        strArg.TrimRight();
    }
    SkipSpaces(p);
    return TRUE;
}
}  // namespace

BOOL PASCAL CShellDdeServer::Start(LPCTSTR lpszService, PFN_EXECUTE pfnExecute)
{
    // Already running: only the handler changes.
    if (g_dde.dwInstance != 0)
    {
        g_dde.pfnExecute = pfnExecute;
        return TRUE;
    }
    // An ANSI instance: Wine hands it every client's bytes unchanged, so both kinds can be decoded
    // (a Unicode instance receives a Unicode client's string converted as if it were ANSI).
    DWORD dwInstance = 0;
    if (::DdeInitializeA(&dwInstance, DdeCallback,
                         APPCLASS_STANDARD | CBF_FAIL_ADVISES | CBF_FAIL_POKES | CBF_FAIL_REQUESTS |
                             CBF_SKIP_REGISTRATIONS | CBF_SKIP_UNREGISTRATIONS,
                         0) != DMLERR_NO_ERROR)
        return FALSE;
    g_dde.dwInstance = dwInstance;
    g_dde.pfnExecute = pfnExecute;
    // The service name is converted to ANSI for the ANSI instance's string handle.
    g_dde.hszService = ::DdeCreateStringHandleA(dwInstance, CStringA(CString(lpszService)).GetString(), CP_WINANSI);
    g_dde.hszTopic = ::DdeCreateStringHandleA(dwInstance, "system", CP_WINANSI);
    if (::DdeNameService(dwInstance, g_dde.hszService, NULL, DNS_REGISTER) == NULL)
    {
        // Stop frees the instance and both string handles, so a later Start can try again.
        Stop();
        return FALSE;
    }
    return TRUE;
}

void PASCAL CShellDdeServer::Stop()
{
    if (g_dde.dwInstance == 0)
        return;
    ::DdeNameService(g_dde.dwInstance, NULL, NULL, DNS_UNREGISTER);
    if (g_dde.hszService != NULL)
        ::DdeFreeStringHandle(g_dde.dwInstance, g_dde.hszService);
    if (g_dde.hszTopic != NULL)
        ::DdeFreeStringHandle(g_dde.dwInstance, g_dde.hszTopic);
    ::DdeUninitialize(g_dde.dwInstance);
    // Resetting the state marks the server as stopped and lets Start initialise anew.
    g_dde = DdeState();
}

BOOL PASCAL CShellDdeServer::IsRunning()
{
    return g_dde.dwInstance != 0;
}

HDDEDATA CALLBACK CShellDdeServer::DdeCallback(UINT uType, UINT, HCONV, HSZ hsz1, HSZ hsz2, HDDEDATA hData,
                                               ULONG_PTR, ULONG_PTR)
{
    switch (uType)
    {
    case XTYP_CONNECT:
        // A nonzero result accepts the conversation; any other service or topic is refused.
        return (HDDEDATA)(UINT_PTR)(::DdeCmpStringHandles(hsz1, g_dde.hszTopic) == 0 &&
                                    ::DdeCmpStringHandles(hsz2, g_dde.hszService) == 0);
    case XTYP_EXECUTE:
    {
        DWORD cbData = ::DdeGetData(hData, NULL, 0, 0);
        // Empty data, more than 0x10000 bytes, or no handler: the command is refused before any
        // data is copied.
        if (cbData == 0 || cbData > 0x10000 || g_dde.pfnExecute == NULL)
            return (HDDEDATA)DDE_FNOTPROCESSED;
        CByteArray data;
        data.SetSize(cbData);
        ::DdeGetData(hData, data.GetData(), cbData, 0);
        CString strCommand = DecodeCommand(data.GetData(), cbData);
        // The handler receives a writable pointer to the text; ReleaseBuffer then recomputes the
        // length in case the handler changed it.
        BOOL bDone = g_dde.pfnExecute(strCommand.GetBuffer(0));
        strCommand.ReleaseBuffer();
        return (HDDEDATA)(UINT_PTR)(bDone ? DDE_FACK : DDE_FNOTPROCESSED);
    }
    default:
        return NULL;
    }
}

// Example: [print( notes.txt )] gives the verb "print" and one argument "notes.txt", with the
// spaces before it skipped and those after it trimmed. Quoted arguments keep their inner spaces.
// The result is FALSE unless a ']' follows the closing ')', and any text after the ']' is ignored.
BOOL PASCAL CShellDdeServer::ParseCommand(LPCTSTR lpszCommand, CString& strVerb, CStringArray& arrArgs)
{
    arrArgs.SetSize(0);
    LPCTSTR p = lpszCommand;
    SkipSpaces(p);
    if (*p++ != L'[')
        return FALSE;
    LPCTSTR pVerb = p;
    // The verb is letters only, so "[open2(x)]" fails at the '(' check.
    while (iswalpha(*p))
        p++;
    strVerb = CString(pVerb, (int)(p - pVerb));
    SkipSpaces(p);
    if (strVerb.IsEmpty() || *p++ != L'(')
        return FALSE;
    SkipSpaces(p);
    // An empty list such as "[open()]" yields no arguments, which RunCommand rejects.
    while (*p != L')')
    {
        CString strArg;
        if (!ParseArgument(p, strArg))
            return FALSE;
        arrArgs.Add(strArg);
        // After each argument a comma continues the list and ')' ends it; any other character
        // fails the parse.
        if (*p == L',')
            p++;
        else if (*p != L')')
            return FALSE;
    }
    p++;
    SkipSpaces(p);
    return *p == L']';
}

BOOL PASCAL CShellDdeServer::RunCommand(LPCTSTR lpszCommand)
{
    CString strVerb;
    CStringArray arrArgs;
    if (!ParseCommand(lpszCommand, strVerb, arrArgs) || arrArgs.GetSize() < 1)
        return FALSE;
    CDocManager* pManager = CDocManager::GetCurrent();
    // open takes exactly one argument, the file to open.
    if (strVerb.CompareNoCase(L"open") == 0 && arrArgs.GetSize() == 1)
    {
        CWnd* pMain = AfxGetMainWnd();
        // A start by DDE left the main window hidden.
        if (pMain != NULL && !pMain->IsWindowVisible())
            pMain->ShowWindow(SW_SHOW);
        return CDocManager::AppOpenDocumentFile(arrArgs[0]) != NULL;
    }
    if (strVerb.CompareNoCase(L"print") == 0 && arrArgs.GetSize() == 1)
        return pManager->PrintDocumentFile(arrArgs[0]);
    // printto passes the file and the three arguments that follow it on in order.
    if (strVerb.CompareNoCase(L"printto") == 0 && arrArgs.GetSize() == 4)
        return pManager->PrintDocumentFile(arrArgs[0], arrArgs[1], arrArgs[2], arrArgs[3]);
    return FALSE;
}
