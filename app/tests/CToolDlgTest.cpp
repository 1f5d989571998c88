/*
 * Tests the toolbar visibility dialog against the fifteen entries of g_GlobePara.nToolbar. SetUp
 * sets the flags to a fixed pattern. RunTogglingAll installs a modal hook that, once the dialog
 * idles, records each box's tick in flag order, clicks every box and then presses OK or Cancel.
 * Comparing the recorded ticks and the flags afterwards shows both the load and, for OK only, the
 * store.
 */
#include "CToolDlg.h"
#include "MainFrameFixture.h"
#include "OptionsIds.h"

namespace
{
// Check boxes in the order of the fifteen flags: 131, 139, 144, 134, 141, 142, 136, 143, 135, 140, 132, 133,
// status bar, 138, 137.
const int kBoxes[GLOBE_PARA::TOOLBARS] = {
    IDC_TOOLBAR_STANDARD, IDC_TOOLBAR_STITCHEDIT, IDC_TOOLBAR_COLOR, IDC_TOOLBAR_ZOOM,
    IDC_TOOLBAR_INPUT, IDC_TOOLBAR_SHAPETOOLS, IDC_TOOLBAR_ALIGN, IDC_TOOLBAR_STEPPING,
    IDC_TOOLBAR_MULTICOPY, IDC_TOOLBAR_SHAPING, IDC_TOOLBAR_STITCHTYPE, IDC_TOOLBAR_EFFECT,
    IDC_TOOLBAR_STATUSBAR, IDC_TOOLBAR_SLOWSHOW, IDC_TOOLBAR_DISPLAY};

class ToolDlgTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        Start();
        for (int i = 0; i < GLOBE_PARA::TOOLBARS; ++i)
            g_GlobePara.nToolbar[i] = i % 3 == 0 ? 0 : 1;
    }

    // Runs the dialog: records its ticks, clicks every box, then presses nButton.
    INT_PTR RunTogglingAll(int nButton, std::vector<int>& shown, LPCWSTR pszScreenshot = nullptr)
    {
        CScriptHook hook;
        hook.m_onIdle = [&shown, nButton, pszScreenshot](const AFX_MODAL_INFO& info) {
            const HWND hDialog = info.hWnd;
            wchar_t szCaption[32] = L"";
            ::GetWindowTextW(hDialog, szCaption, 32);
            EXPECT_STREQ(L"工具栏", szCaption);
            if (pszScreenshot != nullptr)
                SaveScreenshot(hDialog, pszScreenshot);
            for (int nBox : kBoxes)
            {
                // The tick is read before the click, so shown holds what the dialog loaded from
                // the flags.
                shown.push_back((int)::IsDlgButtonChecked(hDialog, nBox));
                ::SendMessageW(::GetDlgItem(hDialog, nBox), BM_CLICK, 0, 0);
            }
            ::SendMessageW(::GetDlgItem(hDialog, nButton), BM_CLICK, 0, 0);
        };
        AfxSetModalHook(&hook);
        CToolDlg dlg(m_pMain);
        const INT_PTR nResult = dlg.DoModal();
        // The hook is a local, so it is cleared here before it goes out of scope.
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(hook.m_bTimedOut) << "the dialog was left open";
        return nResult;
    }

    std::vector<int> Flags() const { return std::vector<int>(g_GlobePara.nToolbar, g_GlobePara.nToolbar + GLOBE_PARA::TOOLBARS); }
};
}  // namespace

TEST_F(ToolDlgTest, BoxesShowTheFlagsAndCancelKeepsAllFifteen)
{
    const std::vector<int> before = Flags();
    std::vector<int> shown;
    EXPECT_EQ(IDCANCEL, RunTogglingAll(IDCANCEL, shown, L"toolbar-dialog"));
    EXPECT_EQ(before, shown);
    EXPECT_EQ(before, Flags());
}

TEST_F(ToolDlgTest, OkStoresEveryTick)
{
    std::vector<int> expected = Flags();
    for (int& nFlag : expected)
        nFlag = !nFlag;
    std::vector<int> shown;
    EXPECT_EQ(IDOK, RunTogglingAll(IDOK, shown));
    EXPECT_EQ(expected, Flags());
}

TEST_F(ToolDlgTest, LoadFlagsAndStoreFlagsCopyBothWays)
{
    CToolDlg dlg(m_pMain);
    for (int i = 0; i < GLOBE_PARA::TOOLBARS; ++i)
        EXPECT_EQ(g_GlobePara.nToolbar[i], dlg.Shown(i)) << i;
    dlg.Shown(12) = !dlg.Shown(12);  // the status bar
    // StoreFlags writes the dialog's copies back to g_GlobePara without the dialog ever being
    // shown.
    dlg.StoreFlags();
    EXPECT_EQ(dlg.Shown(12), g_GlobePara.nToolbar[12]);
}
