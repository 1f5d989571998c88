// The command line, shell commands, DDE, dropped files and shell registration.
#include "SampleFixture.h"
#include "FrameTestsRes.h"
#include "TestPrinter.h"
#include <shlobj.h>

namespace
{
using ShellTest = SampleFixture;

// Each string is parsed by a fresh CCommandLineInfo: an empty line means FileNew, quotes are
// removed while inner spaces stay, /p and -P both mean FilePrint, /pt takes the next three
// arguments as printer, driver and port, and an unknown switch is skipped so the name after it
// still opens.
TEST(CommandLineTest, ArgumentsGiveTheShellCommand)
{
    const struct
    {
        const wchar_t* pszArgs;
        int nCommand;
        const wchar_t* pszFile;
        const wchar_t* pszPrinter;
        const wchar_t* pszDriver;
        const wchar_t* pszPort;
    } cases[] = {
        {L"", CCommandLineInfo::FileNew, L"", L"", L"", L""},
        {L"a.tsf", CCommandLineInfo::FileOpen, L"a.tsf", L"", L"", L""},
        {L"\"C:\\花样 文件\\设计 1.tsf\"", CCommandLineInfo::FileOpen, L"C:\\花样 文件\\设计 1.tsf", L"", L"", L""},
        {L"/p \"C:\\a b.tsf\"", CCommandLineInfo::FilePrint, L"C:\\a b.tsf", L"", L"", L""},
        {L"-P x.tsf", CCommandLineInfo::FilePrint, L"x.tsf", L"", L"", L""},
        {L"/pt x.tsf \"My Printer\" winspool LPT1:", CCommandLineInfo::FilePrintTo, L"x.tsf", L"My Printer",
         L"winspool", L"LPT1:"},
        {L"/dde", CCommandLineInfo::FileDDE, L"", L"", L"", L""},
        {L"/unknown b.tsf", CCommandLineInfo::FileOpen, L"b.tsf", L"", L"", L""},
    };
    for (const auto& c : cases)
    {
        CCommandLineInfo info;
        info.ParseArguments(c.pszArgs);
        EXPECT_EQ(c.nCommand, (int)info.m_nShellCommand) << c.pszArgs;
        EXPECT_STREQ(c.pszFile, info.m_strFileName);
        EXPECT_STREQ(c.pszPrinter, info.m_strPrinterName);
        EXPECT_STREQ(c.pszDriver, info.m_strDriverName);
        EXPECT_STREQ(c.pszPort, info.m_strPortName);
    }
}

// A command must sit in square brackets, spaces around the brackets and inside the parentheses are
// allowed, and commas separate the quoted arguments, so printto yields four; a quote left open or
// a missing bracket makes ParseCommand return FALSE.
TEST(DdeCommandTest, CommandsParseIntoVerbAndArguments)
{
    const struct
    {
        const wchar_t* pszCommand;
        BOOL bOk;
        const wchar_t* pszVerb;
        int nArgs;
        const wchar_t* pszFirst;
    } cases[] = {
        {L"[open(\"C:\\花样\\a b.tsf\")]", TRUE, L"open", 1, L"C:\\花样\\a b.tsf"},
        {L" [print( \"x.tsf\" )] ", TRUE, L"print", 1, L"x.tsf"},
        {L"[printto(\"x.tsf\",\"P\",\"D\",\"LPT1:\")]", TRUE, L"printto", 4, L"x.tsf"},
        {L"[open(\"unterminated)]", FALSE, L"open", 0, L""},
        {L"open(\"x\")", FALSE, L"", 0, L""},
        {L"[open(\"x\")", FALSE, L"open", 1, L"x"},
    };
    for (const auto& c : cases)
    {
        CString strVerb;
        CStringArray args;
        EXPECT_EQ(c.bOk, CShellDdeServer::ParseCommand(c.pszCommand, strVerb, args)) << c.pszCommand;
        // For a failing parse, the verb and arguments are not checked.
        if (!c.bOk)
            continue;
        EXPECT_STREQ(c.pszVerb, strVerb);
        ASSERT_EQ(c.nArgs, (int)args.GetSize());
        // args[0] is read only for the cases that succeed, and each of them has at least one
        // argument.
        EXPECT_STREQ(c.pszFirst, args[0]);
    }
}

// The design's own name is stored as its text, so a later test can recognise the reopened document
// by m_strText; the document is closed so that only the file remains.
std::wstring SavedDesign(const wchar_t* pszName, CSampleDoc* pDoc)
{
    std::wstring strPath = SampleFixture::TempPath(pszName);
    pDoc->m_strText = pszName;
    EXPECT_TRUE(pDoc->DoSave(strPath.c_str()));
    pDoc->OnCloseDocument();
    return strPath;
}

// Returns NULL when the template has no document open; the callers first assert that exactly one
// is open.
CSampleDoc* OnlyDocument(CMultiDocTemplate* pTemplate)
{
    POSITION pos = pTemplate->GetFirstDocPosition();
    return pos != NULL ? static_cast<CSampleDoc*>(pTemplate->GetNextDoc(pos)) : NULL;
}

TEST_F(ShellTest, CommandLineFileOpensAndPrintPrintsAndCloses)
{
    std::wstring strPath = SavedDesign(L"命令行.tsf", NewDocument());
    CCommandLineInfo open;
    // The path is quoted so that any spaces in the temporary folder stay part of one argument.
    open.ParseArguments((L"\"" + strPath + L"\"").c_str());
    EXPECT_TRUE(SampleApp().ProcessShellCommand(open));
    ASSERT_EQ(1, OpenDocumentCount());
    EXPECT_STREQ(L"命令行.tsf", OnlyDocument(Template())->m_strText);
    OnlyDocument(Template())->OnCloseDocument();

    std::wstring strOut = TempPath(L"命令行.ps");
    CCommandLineInfo print;
    // The output file is given as the port, so the print lands in strOut and can be checked for a
    // PostScript header.
    print.ParseArguments((L"/pt \"" + strPath + L"\" \"" + TEST_PRINTER + L"\" WINSPOOL \"" + strOut + L"\"").c_str());
    SampleLog().clear();
    EXPECT_FALSE(SampleApp().ProcessShellCommand(print));  // printing from the shell ends the program
    CPrinterSettings::Get().Reset();
    EXPECT_EQ(0, OpenDocumentCount());
    // Printing from the command line shows no print dialog and closes the document it opened.
    EXPECT_EQ(0, Dialogs().m_nPrintDialogs);
    EXPECT_NE(std::find(SampleLog().begin(), SampleLog().end(), L"print page 1"), SampleLog().end());
    EXPECT_EQ("%!PS", ReadBytes(strOut).substr(0, 4));

    CCommandLineInfo missing;
    missing.ParseArguments(L"\"C:\\no such folder\\none.tsf\"");
    // A file that does not exist makes ProcessShellCommand return FALSE.
    EXPECT_FALSE(SampleApp().ProcessShellCommand(missing));
}

// A Unicode DDE client on its own thread, as the shell is.
struct DdeRequest
{
    // The thread reads the service and command and writes bOk, and the test reads bOk only after
    // the thread has ended.
    std::wstring strService;
    std::wstring strCommand;
    bool bOk = false;
};

// Opens a client-only DDEML instance, connects to the service on the "system" topic and sends the
// command as a Unicode execute with a 10-second timeout. bOk is set only when a transaction
// returns a data handle, so a failed connect or initialisation leaves it false, and the thread
// returns 0 either way.
DWORD WINAPI SendDdeExecute(LPVOID pParam)
{
    DdeRequest* pRequest = static_cast<DdeRequest*>(pParam);
    const std::wstring& strService = pRequest->strService;
    const std::wstring& strCommand = pRequest->strCommand;
    bool* pbOk = &pRequest->bOk;
    DWORD dwInstance = 0;
    if (::DdeInitializeW(&dwInstance, [](UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) -> HDDEDATA {
            return NULL;
        }, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR)
        return 0;
    HSZ hszService = ::DdeCreateStringHandleW(dwInstance, strService.c_str(), CP_WINUNICODE);
    HSZ hszTopic = ::DdeCreateStringHandleW(dwInstance, L"system", CP_WINUNICODE);
    if (HCONV hConv = ::DdeConnect(dwInstance, hszService, hszTopic, NULL))
    {
        DWORD dwResult = 0;
        // The length counts the terminating null, which is (size + 1) wide characters.
        HDDEDATA hData = ::DdeClientTransaction(
            reinterpret_cast<BYTE*>(const_cast<wchar_t*>(strCommand.c_str())),
            (DWORD)((strCommand.size() + 1) * sizeof(wchar_t)), hConv, NULL, CF_UNICODETEXT, XTYP_EXECUTE, 10000,
            &dwResult);
        *pbOk = hData != NULL;
        ::DdeDisconnect(hConv);
    }
    ::DdeFreeStringHandle(dwInstance, hszService);
    ::DdeFreeStringHandle(dwInstance, hszTopic);
    ::DdeUninitialize(dwInstance);
    return 0;
}

TEST_F(ShellTest, DdeOpenFromTheShellReachesOnDDECommandAndOpensTheFile)
{
    std::wstring strPath = SavedDesign(L"dde 打开.tsf", NewDocument());
    // Shell open is enabled before the thread starts, because the client connects to the service
    // named by m_pszExeName.
    SampleApp().EnableShellOpen();
    std::wstring strCommand = L"[open(\"" + strPath + L"\")]";
    DdeRequest request{SampleApp().m_pszExeName, strCommand};
    HANDLE hThread = ::CreateThread(NULL, 0, SendDdeExecute, &request, 0, NULL);
    ASSERT_NE(nullptr, hThread);
    // The server answers through this thread's messages, so the test pumps them while it waits;
    // WAIT_OBJECT_0 + 1 means input arrived, and the loop ends once the thread finishes or 30
    // seconds pass without input.
    while (::MsgWaitForMultipleObjects(1, &hThread, FALSE, 30000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1)
        PumpSample();
    ::CloseHandle(hThread);
    EXPECT_TRUE(request.bOk);
    // The application records each command it receives, so exactly one must arrive, and it must
    // match the text that was sent.
    ASSERT_EQ(1u, SampleApp().m_ddeCommands.size());
    EXPECT_EQ(strCommand, SampleApp().m_ddeCommands[0]);
    ASSERT_EQ(1, OpenDocumentCount());
    EXPECT_STREQ(L"dde 打开.tsf", OnlyDocument(Template())->m_strText);
}

TEST_F(ShellTest, DroppedFileOpens)
{
    std::wstring strPath = SavedDesign(L"拖放.tsf", NewDocument());
    // The file list needs two nulls after the name, one to end the name and one to end the list;
    // GMEM_ZEROINIT supplies them because memcpy copies only the characters.
    size_t cbFiles = (strPath.size() + 2) * sizeof(wchar_t);
    HGLOBAL hDrop = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + cbFiles);
    DROPFILES* pDrop = static_cast<DROPFILES*>(::GlobalLock(hDrop));
    // pFiles gives the offset of the list, which starts right after the header, and fWide marks
    // its characters as wide.
    pDrop->pFiles = sizeof(DROPFILES);
    pDrop->fWide = TRUE;
    memcpy(reinterpret_cast<BYTE*>(pDrop) + sizeof(DROPFILES), strPath.c_str(), strPath.size() * sizeof(wchar_t));
    ::GlobalUnlock(hDrop);
    m_pFrame->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(hDrop));
    // Pumping lets the frame finish opening the dropped file before the check.
    PumpSample();
    ASSERT_EQ(1, OpenDocumentCount());
    EXPECT_STREQ(L"拖放.tsf", OnlyDocument(Template())->m_strText);
}

// Reads the default value of a key under the current user's classes; a failed read leaves the
// buffer zeroed, so the result is then empty.
std::wstring ClassValue(const std::wstring& strKey)
{
    wchar_t szValue[1024] = {};
    // The size is in bytes, and one character is held back so that the buffer always ends in a
    // null.
    DWORD cbValue = sizeof(szValue) - sizeof(wchar_t);
    ::RegGetValueW(HKEY_CURRENT_USER, (L"Software\\Classes\\" + strKey).c_str(), NULL, RRF_RT_REG_SZ, NULL,
                   szValue, &cbValue);
    return szValue;
}

TEST_F(ShellTest, FileTypesAreRegisteredPerUserAndRepaired)
{
    // Registration is checked key by key: the extension's class, its description, the open command
    // with the module path and "%1" both quoted, the DDE open command, the print command with /p,
    // printto with /pt, and an icon taken from the module.
    SampleApp().RegisterShellFileTypes(TRUE);
    wchar_t szModule[MAX_PATH];
    ::GetModuleFileNameW(NULL, szModule, MAX_PATH);
    std::wstring strModule = szModule;
    EXPECT_EQ(L"Sorvane.Embroidery", ClassValue(L".tsf"));
    EXPECT_EQ(L"Sorvane Embroidery CAD", ClassValue(L"Sorvane.Embroidery"));
    EXPECT_EQ(L"\"" + strModule + L"\" \"%1\"", ClassValue(L"Sorvane.Embroidery\\shell\\open\\command"));
    EXPECT_EQ(L"[open(\"%1\")]", ClassValue(L"Sorvane.Embroidery\\shell\\open\\ddeexec"));
    EXPECT_EQ(L"\"" + strModule + L"\" /p \"%1\"", ClassValue(L"Sorvane.Embroidery\\shell\\print\\command"));
    EXPECT_NE(std::wstring::npos, ClassValue(L"Sorvane.Embroidery\\shell\\printto\\command").find(L"/pt"));
    EXPECT_NE(std::wstring::npos, ClassValue(L"Sorvane.Embroidery\\DefaultIcon").find(strModule));

    ::RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Classes\\.tsf", NULL, REG_SZ, L"Other", 12);
    SampleApp().RegisterShellFileTypes(TRUE);
    EXPECT_EQ(L"Sorvane.Embroidery", ClassValue(L".tsf"));
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Classes\\.tsf");
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Classes\\Sorvane.Embroidery");
}
}  // namespace
