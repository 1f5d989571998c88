#include "LiboraTest.h"

#include "CAtomicFile.h"
#include "CStorePaths.h"

static_assert(LIBORA_TEST_STOPPED_EXIT_CODE == CAtomicFile::STOPPED_EXIT_CODE, "one exit code for a stopped write");
static_assert(int(LIBORA_TEST_STOP_BEFORE_RENAME) == int(CAtomicFile::FAULT_STOP_BEFORE_RENAME) &&
                  int(LIBORA_TEST_FAIL_WRITE) == int(CAtomicFile::FAULT_FAIL_WRITE),
              "the test faults are the writer's");

void LiboraTest_SetProgramFolder(LPCWSTR pszFolder)
{
    CStorePaths::SetProgramFolder(pszFolder);
}

void LiboraTest_InjectFault(int nFault)
{
    CAtomicFile::InjectFault(nFault);
}
