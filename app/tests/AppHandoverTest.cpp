// Two instances under one wineserver: instance A of Sorvane.exe runs; a second instance B is started
// with or without a file, or the test posts forged atoms to A itself. Both run from a copy of the program in a
// folder of the test's own, where they keep their store, thread libraries and temporary files.
#include "AppMessages.h"
#include "CTessaloomDoc.h"
#include "MessageBoxIds.h"
#include "ShippedFiles.h"
#include "TempFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// The window class of the main frame, by which the test finds instance A.
const wchar_t MAIN_CLASS[] = L"SorvaneEmbroideryClassName";
// Up to 90 s for A's main window to become visible.
const DWORD START_TIMEOUT = 90000;
const DWORD WAIT_STEP = 100;
// A 5 ms poll while waiting for A's first window, so the frame's state is caught close to the
// moment it turns visible.
const DWORD FIRST_SIGHT_STEP = 5;

// The copy of the program the instances start from, with a trailing backslash.
std::wstring ProgramFolder()
{
    // SetUpTestSuite copies the program into this folder, and both instances start from it.
    return TempPath(L"SorvaneHandoverProgram") + L"\\";
}

bool WaitFor(const std::function<bool()>& condition, DWORD dwTimeout = 20000, DWORD dwStep = WAIT_STEP)
{
    for (DWORD dwWaited = 0; dwWaited < dwTimeout; dwWaited += dwStep)
    {
        if (condition())
            return true;
        ::Sleep(dwStep);
    }
    // One last check after the final sleep, so a condition that turns true at the timeout still
    // counts. With 20000 ms at 100 ms steps that makes 200 checks plus this one.
    return condition();
}

// A started Sorvane.exe.
struct Instance
{
    PROCESS_INFORMATION pi = {};

    bool Start(const std::wstring& strArguments, const std::wstring& strFolder)
    {
        // Quoted so that a folder name with spaces still reads as one program path.
        std::wstring strCommand = L"\"" + ProgramFolder() + L"Sorvane.exe\"";
        if (!strArguments.empty())
            strCommand += L" " + strArguments;
        STARTUPINFOW si = {};
        si.cb = sizeof(si);
        // The command line is passed as a writable buffer, as CreateProcessW requires. strFolder
        // becomes the working folder, against which relative arguments resolve.
        return ::CreateProcessW(nullptr, &strCommand[0], nullptr, nullptr, FALSE, 0, nullptr, strFolder.c_str(), &si,
                                &pi) != FALSE;
    }
    bool WaitEnd(DWORD dwTimeout = 60000) { return ::WaitForSingleObject(pi.hProcess, dwTimeout) == WAIT_OBJECT_0; }
    void Close()
    {
        if (pi.hProcess != nullptr)
        {
            // A process still running is terminated. pi is then reset, so a second Close does
            // nothing.
            if (!WaitEnd(0))
                ::TerminateProcess(pi.hProcess, 1);
            ::CloseHandle(pi.hProcess);
            ::CloseHandle(pi.hThread);
        }
        pi = {};
    }
};

// The visible top-level dialogs of a process.
std::vector<HWND> DialogsOf(DWORD dwProcess)
{
    struct Search
    {
        DWORD dwProcess;
        std::vector<HWND> found;
    } search = {dwProcess, {}};
    ::EnumWindows(
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            Search* pSearch = reinterpret_cast<Search*>(lParam);
            DWORD dwOwner = 0;
            ::GetWindowThreadProcessId(hWnd, &dwOwner);
            wchar_t szClass[32] = {};
            ::GetClassNameW(hWnd, szClass, 32);
            // "#32770" is the system dialog class, used by message boxes and dialog-based windows
            // such as the About box.
            if (dwOwner == pSearch->dwProcess && ::IsWindowVisible(hWnd) && std::wstring(szClass) == L"#32770")
                pSearch->found.push_back(hWnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring WindowText(HWND hWnd)
{
    wchar_t szText[512] = {};
    ::GetWindowTextW(hWnd, szText, 512);
    // Titles longer than 511 characters are cut.
    return szText;
}

void WriteDesignFile(const std::wstring& strPath)
{
    // A failing ASSERT_* ends only this function; the calling test carries on with the path.
    CTessaloomDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    ASSERT_TRUE(doc.OnSaveDocument(strPath.c_str()));
}

class HandoverTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_strFolder = TempFolder(L"SorvaneHandover") + L"\\";
        ::CreateDirectoryW((s_strFolder + L"folder.tsf").c_str(), nullptr);
        // Clears a copy left from an earlier run before copying again.
        RemoveTree(TempPath(L"SorvaneHandoverProgram"));
        // Without the copy A is never started. s_hA then stays null, and SetUp fails every test
        // with its message.
        if (!CopyProgram(TempFolder(L"SorvaneHandoverProgram")))
            return;
        s_a.Start(L"", ProgramFolder());
        // Watched closely: what the frame holds the moment it shows.
        WaitFor(
            [] {
                // s_hA is assigned inside the condition as soon as a window of the class exists,
                // but the state is recorded only once that window is visible.
                if ((s_hA = ::FindWindowW(MAIN_CLASS, nullptr)) == nullptr || !::IsWindowVisible(s_hA))
                    return false;
                s_nChildrenWhenShown = ChildCount();
                s_bZoomedWhenShown = ::IsZoomed(s_hA) != FALSE;
                return true;
            },
            START_TIMEOUT, FIRST_SIGHT_STEP);
        ::WaitForInputIdle(s_a.pi.hProcess, 10000);
    }
    static void TearDownTestSuite()
    {
        if (s_hA != nullptr)
            ::PostMessageW(s_hA, WM_CLOSE, 0, 0);
        // A has 30 s to close after WM_CLOSE; otherwise Close terminates it. Both folders are
        // removed afterwards.
        s_a.WaitEnd(30000);
        s_a.Close();
        RemoveTree(TempPath(L"SorvaneHandover"));
        RemoveTree(TempPath(L"SorvaneHandoverProgram"));
    }

    void SetUp() override { ASSERT_NE(s_hA, nullptr) << "Sorvane.exe did not come up"; }

    static HWND MdiClient() { return ::FindWindowExW(s_hA, nullptr, L"MDICLIENT", nullptr); }

    static HWND ChildTitled(const std::wstring& strTitle)
    {
        // A substring match, so "relative" finds a child whose title contains "relative.TSF".
        for (HWND hChild = ::GetWindow(MdiClient(), GW_CHILD); hChild != nullptr; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
            if (WindowText(hChild).find(strTitle) != std::wstring::npos)
                return hChild;
        return nullptr;
    }

    static int ChildCount()
    {
        int nCount = 0;
        for (HWND hChild = ::GetWindow(MdiClient(), GW_CHILD); hChild != nullptr; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
            ++nCount;
        return nCount;
    }

    // Runs B to its end; a message box it shows is read and closed with its first button.
    static std::wstring RunSecond(const std::wstring& strArguments, const std::wstring& strFolder)
    {
        Instance b;
        EXPECT_TRUE(b.Start(strArguments, strFolder));
        std::wstring strMessage;
        const bool bEnded = WaitFor(
            [&] {
                if (b.WaitEnd(0))
                    return true;
                // The text of every visible dialog of B is kept and the box is clicked shut. The
                // last text read is returned, which is empty when B showed no box.
                for (HWND hBox : DialogsOf(b.pi.dwProcessId))
                {
                    wchar_t szText[512] = {};
                    ::GetDlgItemTextW(hBox, IDC_MESSAGEBOX_TEXT, szText, 512);
                    strMessage = szText;
                    ::PostMessageW(hBox, WM_COMMAND, MAKEWPARAM(6, BN_CLICKED), 0);
                }
                return false;
            },
            60000);
        EXPECT_TRUE(bEnded);
        b.Close();
        return strMessage;
    }

    static std::wstring NewDesign(const std::wstring& strName)
    {
        const std::wstring strPath = s_strFolder + strName;
        WriteDesignFile(strPath);
        return strPath;
    }

    static LRESULT Post(ATOM atom)
    {
        DWORD_PTR nResult = 0xDEAD;
        ::SendMessageTimeoutW(s_hA, WM_HANDOVER_FILE, atom, 0, SMTO_NORMAL, 30000, &nResult);
        return static_cast<LRESULT>(nResult);
    }

    static Instance s_a;
    static HWND s_hA;
    static std::wstring s_strFolder;
    static int s_nChildrenWhenShown;
    static bool s_bZoomedWhenShown;
};
Instance HandoverTest::s_a;
HWND HandoverTest::s_hA = nullptr;
std::wstring HandoverTest::s_strFolder;
// Stays -1 until the first-sight condition has run, so a frame that was never seen fails the first
// test's check.
int HandoverTest::s_nChildrenWhenShown = -1;
bool HandoverTest::s_bZoomedWhenShown = false;
}  // namespace

TEST_F(HandoverTest, FirstStartComesUpMaximisedWithADesignAndItsFileType)
{
    EXPECT_TRUE(::IsZoomed(s_hA));
    // Not shown before it is laid out with its design window.
    EXPECT_EQ(s_nChildrenWhenShown, 1);
    EXPECT_TRUE(s_bZoomedWhenShown);
    EXPECT_EQ(WindowText(s_hA).find(L"Sorvane"), 0u);
    EXPECT_EQ(ChildCount(), 1) << "a new empty design";
    // Wine keeps menus in their process, so only their presence shows from here.
    EXPECT_NE(::GetMenu(s_hA), nullptr);
    wchar_t szType[64] = {};
    LONG nSize = sizeof(szType);
    // RegQueryValueW takes the size in bytes. The default value of .tsf must equal the sixth field
    // of the IDR_DESIGNTYPE string.
    EXPECT_EQ(::RegQueryValueW(HKEY_CURRENT_USER, L"Software\\Classes\\.tsf", szType, &nSize), ERROR_SUCCESS);
    EXPECT_EQ(std::wstring(szType), L"Sorvane.Embroidery");
}

TEST_F(HandoverTest, WithoutFileOnlyBringsTheRunningWindowForward)
{
    // A file the engine keeps for pictures: the second instance clears them on its way out.
    const std::wstring strImageFolder = ProgramFolder() + L"Temporary\\";
    ::CreateDirectoryW(strImageFolder.c_str(), nullptr);
    const std::wstring strImage = strImageFolder + L"FigoraImageHandover.tmp";
    ::CloseHandle(::CreateFileW(strImage.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    ASSERT_NE(::GetFileAttributesW(strImage.c_str()), INVALID_FILE_ATTRIBUTES);

    const int nChildren = ChildCount();
    ::ShowWindow(s_hA, SW_MINIMIZE);
    ASSERT_TRUE(WaitFor([] { return ::IsIconic(s_hA) != FALSE; }));
    // No message box is expected: a start without a file is not an error.
    EXPECT_EQ(RunSecond(L"", s_strFolder), L"");
    EXPECT_TRUE(WaitFor([] { return !::IsIconic(s_hA); }));
    EXPECT_TRUE(WaitFor([] { return ::GetForegroundWindow() == s_hA; }));
    EXPECT_EQ(ChildCount(), nChildren);
    EXPECT_EQ(::GetFileAttributesW(strImage.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(HandoverTest, OpenAboutBoxComesForwardFirst)
{
    ::PostMessageW(s_hA, WM_COMMAND, MAKEWPARAM(ID_APP_ABOUT, 0), 0);
    HWND hAbout = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        for (HWND hBox : DialogsOf(s_a.pi.dwProcessId))
            hAbout = hBox;
        return hAbout != nullptr;
    }));
    const HWND hOther = ::CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                                          nullptr, nullptr, nullptr, nullptr);
    ::SetForegroundWindow(hOther);
    RunSecond(L"", s_strFolder);
    // While the About box is open, the About box, not the frame, must become the foreground
    // window.
    EXPECT_TRUE(WaitFor([&] { return ::GetForegroundWindow() == hAbout; }));
    ::DestroyWindow(hOther);
    ::PostMessageW(hAbout, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    EXPECT_TRUE(WaitFor([&] { return !::IsWindow(hAbout); }));
}

TEST_F(HandoverTest, RelativeNameFromAnotherFolderOpensOnce)
{
    const std::wstring strPath = NewDesign(L"relative.TSF");
    const int nChildren = ChildCount();
    // B runs in s_strFolder, so the relative name resolves to the file NewDesign wrote there.
    EXPECT_EQ(RunSecond(L"relative.TSF", s_strFolder), L"");
    EXPECT_TRUE(WaitFor([] { return ChildTitled(L"relative") != nullptr; }));
    // GlobalFindAtomW returning 0 means A deleted the atom that carried the path.
    EXPECT_TRUE(WaitFor([&] { return ::GlobalFindAtomW(strPath.c_str()) == 0; })) << "the atom stays";
    EXPECT_EQ(ChildCount(), nChildren + 1);
}

TEST_F(HandoverTest, MinimisedFrameIsRestoredMaximisedStaysMaximised)
{
    const std::wstring strFirst = NewDesign(L"restored.tsf");
    ::ShowWindow(s_hA, SW_RESTORE);
    ::ShowWindow(s_hA, SW_MINIMIZE);
    ASSERT_TRUE(WaitFor([] { return ::IsIconic(s_hA) != FALSE; }));
    RunSecond(L"\"" + strFirst + L"\"", s_strFolder);
    EXPECT_TRUE(WaitFor([] { return ChildTitled(L"restored") != nullptr; }));
    EXPECT_FALSE(::IsIconic(s_hA));

    const std::wstring strSecond = NewDesign(L"maximised.tsf");
    ::ShowWindow(s_hA, SW_MAXIMIZE);
    ASSERT_TRUE(WaitFor([] { return ::IsZoomed(s_hA) != FALSE; }));
    RunSecond(L"\"" + strSecond + L"\"", s_strFolder);
    EXPECT_TRUE(WaitFor([] { return ChildTitled(L"maximised") != nullptr; }));
    EXPECT_TRUE(::IsZoomed(s_hA));
}

TEST_F(HandoverTest, UnusableFilesAreNotPostedAndSaySo)
{
    const std::wstring strExe = ProgramFolder() + L"Sorvane.exe";
    const struct
    {
        std::wstring strArgument;
        const wchar_t* pszReason;
    } cases[] = {
        {L"missing.tsf", L"文件不存在"},
        {L"missing.dst", L"文件不存在"},
        {L"\"" + strExe + L"\"", L"不是本程序能打开的文件类型"},
        {std::wstring(300, L'x') + L".tsf", L"超过 255 个字符"},
    };
    const int nChildren = ChildCount();
    for (const auto& c : cases)
    {
        const std::wstring strMessage = RunSecond(c.strArgument, s_strFolder);
        EXPECT_NE(strMessage.find(c.pszReason), std::wstring::npos) << std::string(c.pszReason, c.pszReason + 4);
    }
    EXPECT_EQ(ChildCount(), nChildren);
    // No atom remains for the rejected paths, since B must not hand them to A.
    EXPECT_EQ(::GlobalFindAtomW((s_strFolder + L"missing.tsf").c_str()), 0);
    EXPECT_EQ(::GlobalFindAtomW(strExe.c_str()), 0);
}

TEST_F(HandoverTest, ForgedAtomsAreLeftAloneOnlyADesignOpens)
{
    const std::wstring strDesign = NewDesign(L"forged.tsf");
    const int nChildren = ChildCount();
    // Atoms 0 and 5 are not string atoms, and A must reply 0 to them.
    EXPECT_EQ(Post(0), 0);
    EXPECT_EQ(Post(5), 0);
    // A share path, the program itself and a folder named like a design must each be refused.
    for (const std::wstring& strName : {std::wstring(L"\\\\srv\\s\\x.tsf"), ProgramFolder() + L"Sorvane.exe",
                                        s_strFolder + L"folder.tsf"})
    {
        const ATOM atom = ::GlobalAddAtomW(strName.c_str());
        ASSERT_NE(atom, 0);
        EXPECT_EQ(Post(atom), 0);
        wchar_t szName[MAX_PATH] = {};
        // A leaves refused atoms in place, so the test deletes each one itself.
        EXPECT_GT(::GlobalGetAtomNameW(atom, szName, MAX_PATH), 0u) << "atom deleted";
        ::GlobalDeleteAtom(atom);
    }
    EXPECT_EQ(ChildCount(), nChildren);

    const ATOM atom = ::GlobalAddAtomW(strDesign.c_str());
    // Only the local design is accepted: the reply is 1, A removes the atom, and one more child
    // window appears.
    EXPECT_EQ(Post(atom), 1);
    EXPECT_EQ(::GlobalFindAtomW(strDesign.c_str()), 0);
    EXPECT_NE(ChildTitled(L"forged"), nullptr);
    EXPECT_EQ(ChildCount(), nChildren + 1);
}
