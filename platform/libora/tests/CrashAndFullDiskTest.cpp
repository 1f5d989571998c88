// A process stopped between writing and renaming, or a write that breaks off, loses nothing stored before.
#include "StoreFolderTest.h"

namespace
{
typedef StoreFolderTest CrashAndFullDiskTest;

// Runs LiboraCrashChild.exe from this test's own folder on the store folder and a stage, waits for
// it, and returns its exit code, or DWORD(-1) when it cannot start.
DWORD RunChild(const CString& strFolder, int nStage)
{
    wchar_t szModule[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, szModule, MAX_PATH);
    CString strExe = szModule;
    strExe = strExe.Left(strExe.ReverseFind(L'\\')) + L"\\LiboraCrashChild.exe";
    CString strCommand;
    strCommand.Format(L"\"%s\" \"%s\" %d", strExe.GetString(), strFolder.GetString(), nStage);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    // GetBuffer hands CreateProcessW the writable command line it may change.
    if (!CreateProcessW(strExe, strCommand.GetBuffer(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return DWORD(-1);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD nExit = 0;
    GetExitCodeProcess(process.hProcess, &nExit);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return nExit;
}

std::vector<std::wstring> Leftovers(const std::vector<std::wstring>& files)
{
    std::vector<std::wstring> leftovers;
    for (const std::wstring& file : files)
        if (file.find(L".libora-tmp") != std::wstring::npos)
            leftovers.push_back(file);
    return leftovers;
}
}  // namespace

TEST_F(CrashAndFullDiskTest, AStopBeforeTheRenameKeepsEarlierDataAndLeavesNoTrace)
{
    ASSERT_EQ(LIBORA_TEST_STOPPED_EXIT_CODE, RunChild(m_strFolder, 1));
    // Stage 1's second options write stopped before its rename, leaving only its temporary file.
    EXPECT_EQ(std::vector<std::wstring>{L"Store\\System.opt.libora-tmp"}, Leftovers(Files()));
    ASSERT_EQ(LIBORA_TEST_STOPPED_EXIT_CODE, RunChild(m_strFolder, 2));
    EXPECT_EQ(std::vector<std::wstring>{L"Store\\Vector.lib.libora-tmp"}, Leftovers(Files()))
        << "the second start removed the first leftover";

    LiboraTest_SetProgramFolder(m_strFolder);  // a fresh start
    OPTIONSYS_DATA options;
    ASSERT_EQ(0, ReadOptionSystemData_Export(options));
    // 1.5 is the last value renamed into place; the stopped 99.0 never reached System.opt.
    EXPECT_EQ(1.5, options.dGridX);
    CStringList names;
    ASSERT_EQ(0, GetVMotifEnum_Export(L"Vector", names));
    // m1 from stage 1 and m2 from stage 2 survive, while m3 was only in the removed temporary
    // file.
    EXPECT_EQ((std::vector<std::wstring>{L"m1", L"m2"}), Names(names));
    // The fresh start removed the second leftover too.
    EXPECT_TRUE(Leftovers(Files()).empty());

    options.dGridX = 3.0;
    EXPECT_EQ(0, WriteOptionSystemData_Export(options));
    BYTE byte = 1;
    EXPECT_EQ(0, AddVMotifToLib_Export(L"Vector", L"m3", 1, &byte));
    // Later writes work and leave just the two store files.
    EXPECT_EQ((std::vector<std::wstring>{L"Store\\System.opt", L"Store\\Vector.lib"}), Files());
}

TEST_F(CrashAndFullDiskTest, AWriteThatBreaksOffFailsAndLeavesThePreviousFile)
{
    OPTIONSYS_DATA options;
    options.dGridY = 4.0;
    ASSERT_EQ(0, WriteOptionSystemData_Export(options));
    BYTE bytes[] = {9, 8, 7};
    ASSERT_EQ(0, AddVMotifToLib_Export(L"Vector", L"kept", 3, bytes));
    const Bytes optionFile = ReadFileBytes(StorePath(L"System.opt"));
    const Bytes motifFile = ReadFileBytes(StorePath(L"Vector.lib"));

    // Each injected fault breaks only the next write, so it is injected again before the second
    // call.
    LiboraTest_InjectFault(LIBORA_TEST_FAIL_WRITE);
    options.dGridY = 8.0;
    EXPECT_EQ(-1, WriteOptionSystemData_Export(options));
    LiboraTest_InjectFault(LIBORA_TEST_FAIL_WRITE);
    EXPECT_EQ(-1, AddVMotifToLib_Export(L"Vector", L"lost", 3, bytes));

    // Both failed writes left the earlier files byte for byte, with no temporary file beside them.
    EXPECT_EQ(optionFile, ReadFileBytes(StorePath(L"System.opt")));
    EXPECT_EQ(motifFile, ReadFileBytes(StorePath(L"Vector.lib")));
    EXPECT_EQ((std::vector<std::wstring>{L"Store\\System.opt", L"Store\\Vector.lib"}), Files());
    EXPECT_EQ(0, AddVMotifToLib_Export(L"Vector", L"next", 3, bytes)) << "the fault was for one write";
}
