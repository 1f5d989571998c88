// The test entry points live only in the test build: the shipped Libora.dll, which the program loads, has none.
#include "LiboraTest.h"

#include <gtest/gtest.h>

namespace
{
// The export names exactly as GetProcAddress must be given them. Each must resolve in the test
// build and fail in the shipped library.
const char* const TEST_ENTRY_POINTS[] = {"_Z27LiboraTest_SetProgramFolderPKw", "_Z22LiboraTest_InjectFaulti"};

TEST(LiboraTestBuild, OnlyTheTestBuildExportsTheTestEntryPoints)
{
    HMODULE hTestBuild = GetModuleHandleW(L"LiboraTest.dll");
    ASSERT_NE(nullptr, hTestBuild) << "test programs run on the test build";
    EXPECT_EQ(nullptr, GetModuleHandleW(L"Libora.dll")) << "never both in one process";
    // DONT_RESOLVE_DLL_REFERENCES maps the shipped library without running its DllMain or loading
    // its imports, so it can sit beside the test build only to have its export table read.
    HMODULE hShipped = LoadLibraryExW(L"Libora.dll", nullptr, DONT_RESOLVE_DLL_REFERENCES);
    ASSERT_NE(nullptr, hShipped);
    for (const char* pszName : TEST_ENTRY_POINTS)
    {
        SCOPED_TRACE(pszName);
        EXPECT_NE(nullptr, reinterpret_cast<void*>(GetProcAddress(hTestBuild, pszName)));
        EXPECT_EQ(nullptr, reinterpret_cast<void*>(GetProcAddress(hShipped, pszName)));
    }
    // A control: an ordinary store export must still resolve in the shipped library, so the failed
    // lookups above do not come from a bad handle.
    EXPECT_NE(nullptr, reinterpret_cast<void*>(
                           GetProcAddress(hShipped, "_Z28WriteOptionSystemData_ExportR14OPTIONSYS_DATA")))
        << "the same store otherwise";
    FreeLibrary(hShipped);
}
}  // namespace
