// The thread library: a seeded first start, stable colourway and thread numbers, unique codes, and only the
// program's own library folders.
#include "StoreFolderTest.h"

namespace
{
// The same fixture under its own name, so each test here gets a fresh program folder and is
// reported as a thread library test.
typedef StoreFolderTest ThreadLibraryTest;

// Expected red, green and blue of the twenty threads in a freshly seeded Palette colourway; row n
// - 1 holds thread number n.
const int SEED_COLORS[20][3] = {
    {0, 255, 0},     {0, 0, 255},     {255, 0, 0},    {255, 255, 0},   {255, 0, 255},
    {0, 255, 255},   {51, 204, 102},  {180, 125, 51}, {0, 102, 51},    {204, 51, 102},
    {255, 153, 51},  {153, 0, 204},   {0, 51, 153},   {0, 0, 0},       {255, 255, 255},
    {255, 126, 204}, {126, 126, 255}, {0, 0, 255},    {204, 204, 51},  {204, 102, 51},
};

// Takes the record by value, so every call starts from the caller's addressing fields. Red is
// derived from the code so that records differ; for example, 700 gives 700 % 256 = 188. The result
// is whatever AddThreadToFile_Export returns, which the tests treat as the new thread number, or 0
// when the thread is refused.
long AddThread(THREAD_PARA thread, int nCode)
{
    thread.nCode = nCode;
    thread.nRed = nCode % 256;
    wcscpy(thread.szType, L"Rayon 120");
    thread.dThickness = 0.4;
    thread.nFlag = 1;
    return AddThreadToFile_Export(&thread);
}

// Probes every number from 1 up to the highest ever issued. A deleted thread makes
// GetThreadItemData_Export return a negative value, so only live numbers are kept; after deleting
// number 3 of four, the result is {1, 2, 4}.
std::vector<long> ThreadNumbers(THREAD_PARA thread)
{
    std::vector<long> numbers;
    const long nMax = GetThreadItemMaxCount_Export(&thread);
    for (long n = 1; n <= nMax; ++n)
        if (GetThreadItemData_Export(&thread, n) >= 0)
            numbers.push_back(n);
    return numbers;
}

// A record addressing the named colourway by its group number, as the thread window does.
THREAD_PARA Addressed(THREAD_PARA thread)
{
    // FindThreadGroupbyName_Export gives 0 when the name is not found, so callers assert on the
    // add beforehand or check a later result.
    thread.nGroup = FindThreadGroupbyName_Export(&thread);
    return thread;
}
}  // namespace

TEST_F(ThreadLibraryTest, AFreshPaletteFolderHoldsTheDefaultColours)
{
    // A lookup alone must seed the library: the final check finds Colorways.tdl and no other file.
    THREAD_PARA thread = ThreadRecord(L"Palette", L"Colorway1.tdb");
    thread.nGroup = FindThreadGroupbyName_Export(&thread);
    ASSERT_GE(thread.nGroup, 1);
    EXPECT_EQ(1, GetThreadGroupCount_Export(&thread));
    EXPECT_EQ(1, GetThreadGroup_Export(&thread));
    EXPECT_EQ(1, thread.nInUse);
    EXPECT_EQ(20, GetThreadItemCount_Export(&thread));
    EXPECT_EQ(20, GetThreadItemMaxCount_Export(&thread));
    for (long n = 1; n <= 20; ++n)
    {
        // A 0 return means the thread exists and its fields were written into the record.
        ASSERT_EQ(0, GetThreadItemData_Export(&thread, n));
        EXPECT_EQ(n, thread.nCode);
        EXPECT_EQ(0.5, thread.dThickness);
        EXPECT_EQ(std::wstring(L"Polyester"), thread.szType);
        EXPECT_EQ(SEED_COLORS[n - 1][0], thread.nRed) << n;
        EXPECT_EQ(SEED_COLORS[n - 1][1], thread.nGreen) << n;
        EXPECT_EQ(SEED_COLORS[n - 1][2], thread.nBlue) << n;
    }
    EXPECT_EQ(std::vector<std::wstring>{L"Palette\\Colorways.tdl"}, Files());
}

TEST_F(ThreadLibraryTest, DeletedThreadsLeaveGapsAndNewOnesTakeTheNextNumber)
{
    ASSERT_GE(AddThreadGroup_Export(Path(L"Thread"), L"四线"), 1);
    THREAD_PARA thread = Addressed(ThreadRecord(L"Thread", L"四线"));
    // Numbering starts at 1 in a new colourway, so codes 101 to 104 become thread numbers 1 to 4.
    for (int nCode : {101, 102, 103, 104})
        EXPECT_EQ(nCode - 100, AddThread(thread, nCode));
    // A second delete of the same number returns 0. The maximum stays 4 while the count drops to
    // 3, so numbers are never reused: code 105 gets number 5.
    EXPECT_EQ(1, DelThreadData_Export(&thread, 3));
    EXPECT_EQ(0, DelThreadData_Export(&thread, 3));
    EXPECT_EQ((std::vector<long>{1, 2, 4}), ThreadNumbers(thread));
    EXPECT_EQ(4, GetThreadItemMaxCount_Export(&thread));
    EXPECT_EQ(3, GetThreadItemCount_Export(&thread));
    long nMissing = 3;
    EXPECT_EQ(-1, GetThreadItemData_Export(&thread, nMissing));
    EXPECT_EQ(5, AddThread(thread, 105));

    // The lookup by code stays within the addressed colourway and gives the thread number, or -1
    // once the code has been deleted.
    thread.nCode = 104;
    EXPECT_EQ(4, FindColorNumByPara_Export(&thread));
    thread.nCode = 103;
    EXPECT_EQ(-1, FindColorNumByPara_Export(&thread));
    // With no colourway named, the search covers the whole folder by code. It returns the group
    // number and fills in the colourway name and thread fields, or returns 0 for a deleted code.
    THREAD_PARA found = ThreadRecord(L"Thread");
    EXPECT_EQ(thread.nGroup, FindThreadFileByPath_Export(&found, 105));
    EXPECT_EQ(std::wstring(L"四线"), found.szColorway);
    EXPECT_EQ(std::wstring(L"Rayon 120"), found.szType);
    EXPECT_EQ(105, found.nCode);
    EXPECT_EQ(0, FindThreadFileByPath_Export(&found, 103));
}

TEST_F(ThreadLibraryTest, ADeletedColourwayKeepsItsSlotAndTheOthersTheirNumbers)
{
    const CString strFolder = Path(L"Thread");
    // Colorway1.tdb is the seeded colourway; slots are numbered in order of creation, so B and C
    // take the next two.
    THREAD_PARA seeded = ThreadRecord(L"Thread", L"Colorway1.tdb");
    const int nFirst = FindThreadGroupbyName_Export(&seeded);
    const int nSecond = AddThreadGroup_Export(strFolder, L"B");
    const int nThird = AddThreadGroup_Export(strFolder, L"C");
    EXPECT_EQ(nFirst + 1, nSecond);
    EXPECT_EQ(nSecond + 1, nThird);
    EXPECT_EQ(0, AddThreadGroup_Export(strFolder, L"B")) << "an existing name";
    // The delete names only the colourway; it succeeds once and then returns 0.
    EXPECT_EQ(1, DelThreadGroupFromIndexFile_Export(L"B"));
    EXPECT_EQ(0, DelThreadGroupFromIndexFile_Export(L"B"));

    // The count stays 3 because the deleted slot is still counted. Its group still answers 1, but
    // with nInUse 0 and no threads, while slot 4 does not exist yet.
    THREAD_PARA thread = ThreadRecord(L"Thread");
    EXPECT_EQ(3, GetThreadGroupCount_Export(&thread));
    thread.nGroup = nSecond;
    EXPECT_EQ(1, GetThreadGroup_Export(&thread));
    EXPECT_EQ(0, thread.nInUse);
    EXPECT_EQ(0, GetThreadItemCount_Export(&thread));
    thread.nGroup = 4;
    EXPECT_EQ(0, GetThreadGroup_Export(&thread));
    wcscpy(thread.szColorway, L"C");
    EXPECT_EQ(nThird, FindThreadGroupbyName_Export(&thread));
    // The freed slot is not reused: the re-added B gets nThird + 1.
    EXPECT_EQ(nThird + 1, AddThreadGroup_Export(strFolder, L"B")) << "a new colourway takes a new slot";
}

TEST_F(ThreadLibraryTest, ACodeThatExistsAnywhereInTheLibraryIsRefused)
{
    // The return value is unchecked here; if the add failed, the expected 1 for code 700 fails
    // instead.
    AddThreadGroup_Export(Path(L"Palette"), L"Mine");
    THREAD_PARA thread = Addressed(ThreadRecord(L"Palette", L"Mine"));
    // Codes are unique across the whole folder's library, so a code already held by a seeded
    // colour is refused in any colourway. A repeated code, a negative code and an unknown
    // colourway are refused as well.
    EXPECT_EQ(0, AddThread(thread, 7)) << "code 7 is a default colour";
    EXPECT_EQ(1, AddThread(thread, 700));
    EXPECT_EQ(0, AddThread(thread, 700));
    EXPECT_EQ(0, AddThread(thread, -1));
    THREAD_PARA unknown = ThreadRecord(L"Palette", L"Nobody");
    EXPECT_EQ(0, AddThread(unknown, 900));
    EXPECT_EQ(1, GetThreadItemCount_Export(&thread));
}

TEST_F(ThreadLibraryTest, APathOutsideTheProgramLibraryFoldersFailsEveryCall)
{
    ASSERT_TRUE(CreateDirectoryW(Path(L"Other"), nullptr));
    // Folders outside the program's library folders: a sibling, one reached through "..", the
    // program folder itself, a subfolder and the store folder.
    for (LPCWSTR pszFolder : {L"Other", L"Palette\\..\\Other", L"", L"Palette\\sub", L"Store"})
    {
        SCOPED_TRACE(CStringA(pszFolder).GetString());
        THREAD_PARA thread = ThreadRecord(pszFolder, L"Colorway1.tdb");
        thread.nGroup = 1;
        thread.nCode = 1;
        long n = 1;
        EXPECT_EQ(0, GetThreadGroupCount_Export(&thread));
        EXPECT_EQ(0, GetThreadGroup_Export(&thread));
        EXPECT_EQ(0, FindThreadGroupbyName_Export(&thread));
        EXPECT_EQ(0, GetThreadItemCount_Export(&thread));
        EXPECT_EQ(0, GetThreadItemMaxCount_Export(&thread));
        EXPECT_EQ(-1, GetThreadItemData_Export(&thread, n));
        EXPECT_EQ(-1, FindColorNumByPara_Export(&thread));
        EXPECT_EQ(0, FindThreadFileByPath_Export(&thread, 1));
        EXPECT_EQ(0, AddThreadGroup_Export(Path(pszFolder), L"X"));
        EXPECT_EQ(0, DelThreadData_Export(&thread, 1));
        thread.nCode = 555;
        EXPECT_EQ(0, AddThreadToFile_Export(&thread));
    }
    // None of the calls may create a file, and a null record only yields 0.
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(0, GetThreadGroupCount_Export(nullptr));

    // A relative szPath is refused even though it leads to Palette.
    THREAD_PARA relative = ThreadRecord(L"Palette");
    wcscpy(relative.szPath, L"..\\Palette");
    EXPECT_EQ(0, GetThreadGroupCount_Export(&relative));
    THREAD_PARA upper = ThreadRecord(L"PALETTE\\");
    EXPECT_EQ(1, GetThreadGroupCount_Export(&upper)) << "case and a trailing backslash do not matter";
}

TEST_F(ThreadLibraryTest, ReadsFollowTheFileWhoeverWroteIt)
{
    // Adding A writes the library file, which is copied aside before B exists.
    ASSERT_GE(AddThreadGroup_Export(Path(L"Thread"), L"A"), 1);
    const CString strLibrary = Path(L"Thread\\Colorways.tdl");
    const CString strSaved = Path(L"saved.tdl");
    ASSERT_TRUE(CopyFileW(strLibrary, strSaved, FALSE));
    THREAD_PARA thread = ThreadRecord(L"Thread", L"B");
    EXPECT_EQ(0, FindThreadGroupbyName_Export(&thread));  // read, and kept
    ASSERT_GE(AddThreadGroup_Export(Path(L"Thread"), L"B"), 1);
    EXPECT_GE(FindThreadGroupbyName_Export(&thread), 1) << "our own write is seen";
    ASSERT_TRUE(CopyFileW(strSaved, strLibrary, FALSE));  // another program puts the old library back
    EXPECT_EQ(0, FindThreadGroupbyName_Export(&thread)) << "so is anyone's";
    // A survives the restore because the saved copy was taken after A was added.
    THREAD_PARA first = ThreadRecord(L"Thread", L"A");
    EXPECT_GE(FindThreadGroupbyName_Export(&first), 1);
}

TEST_F(ThreadLibraryTest, AReadOnlyLibraryIsNeverReplaced)
{
    ASSERT_GE(AddThreadGroup_Export(Path(L"Thread"), L"A"), 1);
    const CString strLibrary = Path(L"Thread\\Colorways.tdl");
    // With the file read-only, adding a colourway, adding a thread and deleting A each return 0,
    // while reads still find A with no threads.
    ASSERT_TRUE(SetFileAttributesW(strLibrary, FILE_ATTRIBUTE_READONLY));
    THREAD_PARA thread = Addressed(ThreadRecord(L"Thread", L"A"));
    EXPECT_EQ(0, AddThreadGroup_Export(Path(L"Thread"), L"B"));
    EXPECT_EQ(0, AddThread(thread, 3000));
    EXPECT_EQ(0, DelThreadGroupFromIndexFile_Export(L"A"));
    EXPECT_GE(FindThreadGroupbyName_Export(&thread), 1);
    EXPECT_EQ(0, GetThreadItemCount_Export(&thread));
    EXPECT_EQ(std::vector<std::wstring>{L"Thread\\Colorways.tdl"}, Files()) << "no temporary file left";
    // The attribute is cleared again before TearDown removes the folder.
    ASSERT_TRUE(SetFileAttributesW(strLibrary, FILE_ATTRIBUTE_NORMAL));
}
