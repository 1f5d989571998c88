#pragma once
// Entry points of LiboraTest.dll, the test build of Libora.dll: the same store with these added. Test programs
// get it in place of Libora.dll; the shipped Libora.dll has none of them.
#include "Libora.h"

// Faults of LiboraTest_InjectFault, for the next write only.
enum LiboraTestFault
{
    LIBORA_TEST_NO_FAULT = 0,
    LIBORA_TEST_STOP_BEFORE_RENAME = 1,  // the process ends with LIBORA_TEST_STOPPED_EXIT_CODE
    LIBORA_TEST_FAIL_WRITE = 2           // the write breaks off half-way and the call fails
};
const UINT LIBORA_TEST_STOPPED_EXIT_CODE = 75;

// Points the store at another program folder, as at a fresh start. Without one (null) the store keeps to the test
// program's own folder under the temporary folder, "<test program> program folder", never to the DLL's.
LIBORA_API void LiboraTest_SetProgramFolder(LPCWSTR pszFolder);
LIBORA_API void LiboraTest_InjectFault(int nFault);
