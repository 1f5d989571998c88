// Stores data, then is stopped by the fault hook between a written temporary file and its rename.
// Arguments: the program folder and the stage (1: system options, 2: a motif).
#include "LiboraTest.h"

#include <cstdlib>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3)
        return 2;
    LiboraTest_SetProgramFolder(argv[1]);
    BYTE bytes[] = {1, 2, 3, 4};
    OPTIONSYS_DATA options;
    if (_wtoi(argv[2]) == 1)
    {
        options.dGridX = 1.5;
        if (WriteOptionSystemData_Export(options) != 0 || AddVMotifToLib_Export(L"Vector", L"m1", 4, bytes) != 0)
            return 3;
        LiboraTest_InjectFault(LIBORA_TEST_STOP_BEFORE_RENAME);
        options.dGridX = 99.0;
        WriteOptionSystemData_Export(options);
    }
    else
    {
        if (AddVMotifToLib_Export(L"Vector", L"m2", 4, bytes) != 0)
            return 3;
        LiboraTest_InjectFault(LIBORA_TEST_STOP_BEFORE_RENAME);
        AddVMotifToLib_Export(L"Vector", L"m3", 4, bytes);
    }
    return 4;  // the hook should have stopped the process
}
