// The test build's seams: a program folder of the test's own, and a fault armed for the next write.
#include "LiboraTest.h"

#include "CStorePaths.h"
#include "StoreSeams.h"

namespace
{
CString g_strProgramFolder;  // empty: the test program's own
bool g_bFresh = false;
int g_nArmedFault = LIBORA_TEST_NO_FAULT;
int g_nWriteFault = LIBORA_TEST_NO_FAULT;  // of the write under way

// "<temporary folder>\<test program> program folder", made on first use. Never this DLL's folder: that is where
// the build puts the program, which no test writes into.
const CString& OwnProgramFolder()
{
    static const CString s_strFolder = [] {
        wchar_t szTemp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, szTemp);
        wchar_t szProgram[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, szProgram, MAX_PATH);
        CString strName = szProgram;
        strName = strName.Mid(strName.ReverseFind(L'\\') + 1);
        if (strName.ReverseFind(L'.') > 0)
            strName = strName.Left(strName.ReverseFind(L'.'));
        const CString strFolder = CString(szTemp) + strName + L" program folder";
        CreateDirectoryW(strFolder, nullptr);
        return strFolder;
    }();
    return s_strFolder;
}
}  // namespace

void LiboraTest_SetProgramFolder(LPCWSTR pszFolder)
{
    g_strProgramFolder = CStorePaths::FullFolderPath(pszFolder);
    g_bFresh = true;
}

void LiboraTest_InjectFault(int nFault)
{
    g_nArmedFault = nFault;
}

CString StoreSeams::ProgramFolder(bool& bFresh)
{
    bFresh = g_bFresh;
    g_bFresh = false;
    return g_strProgramFolder.IsEmpty() ? OwnProgramFolder() : g_strProgramFolder;
}

DWORD StoreSeams::BytesToWrite(DWORD nBytes)
{
    g_nWriteFault = g_nArmedFault;
    g_nArmedFault = LIBORA_TEST_NO_FAULT;
    return g_nWriteFault == LIBORA_TEST_FAIL_WRITE ? nBytes / 2 : nBytes;
}

void StoreSeams::BeforeRename()
{
    if (g_nWriteFault == LIBORA_TEST_STOP_BEFORE_RENAME)
        TerminateProcess(GetCurrentProcess(), LIBORA_TEST_STOPPED_EXIT_CODE);
}
