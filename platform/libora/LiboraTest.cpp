// The test build's seams: another program folder, and a fault armed for the next write.
#include "LiboraTest.h"

#include "CStorePaths.h"
#include "StoreSeams.h"

namespace
{
CString g_strProgramFolder;  // empty: the folder of this DLL
bool g_bFresh = false;
int g_nArmedFault = LIBORA_TEST_NO_FAULT;
int g_nWriteFault = LIBORA_TEST_NO_FAULT;  // of the write under way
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
    return g_strProgramFolder;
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
