// The file, colour and print dialogs, driven through the modal test seam.
#include "CScratchFolder.h"
#include "CScriptHook.h"
#include "ClassLib.h"
#include "ExplorerDialogs.h"
#include "GdiTestsRes.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {
// The hook routes every DoModal to the test's m_onIdle or m_answer callbacks; TearDown removes it
// and fails the test if a dialog had to be closed at the time limit.
class CommonDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override { AfxSetModalHook(&m_hook); }
    void TearDown() override
    {
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a dialog was left open";
    }
    CScriptHook m_hook;
};

// An open dialog extended by the child template, as the program's preview dialog is.
class CPreviewFileDlg : public CFileDialog
{
public:
    // The child template comes from this module and sizing is turned off; filter index 2 selects
    // the second filter, all files, so a.txt can be preselected.
    CPreviewFileDlg(LPCTSTR lpszFileName, LPCTSTR lpszFolder)
        : CFileDialog(TRUE, _T("tsf"), lpszFileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                      _T("花样 (*.tsf)|*.tsf|所有文件 (*.*)|*.*||"), nullptr, 0, FALSE)
    {
        m_ofn.Flags |= OFN_ENABLETEMPLATE;
        m_ofn.Flags &= ~OFN_ENABLESIZING;
        m_ofn.hInstance = ::GetModuleHandleW(nullptr);
        m_ofn.lpTemplateName = MAKEINTRESOURCE(IDD_FILE_CHILD);
        m_ofn.lpstrInitialDir = lpszFolder;
        m_ofn.nFilterIndex = 2;
    }

    // Exchanged with the preview check box, so starting at TRUE loads the box checked.
    int m_bPreview = TRUE;
    std::vector<CString> m_events; // "init", "change:<path>", "clicked"
    CString m_strLastExt;
    // Recorded in OnInitDialog so the test can compare it with the Explorer dialog that owns the
    // child.
    HWND m_hParentAtInit = nullptr;
    int m_nPaints = 0;

protected:
    BOOL OnInitDialog() override
    {
        m_events.push_back(_T("init"));
        m_hParentAtInit = GetParent()->GetSafeHwnd();
        return CFileDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        CFileDialog::DoDataExchange(pDX);
        DDX_Check(pDX, IDC_CHILD_PREVIEW, m_bPreview);
    }
    // Each selection change is logged with its full path, and the last extension is kept.
    void OnFileNameChange() override
    {
        m_events.push_back(_T("change:") + GetPathName());
        m_strLastExt = GetFileExt();
    }
    afx_msg void OnPreviewClicked()
    {
        m_bPreview = !m_bPreview;
        m_events.push_back(_T("clicked"));
    }
    afx_msg void OnPaint()
    {
        CPaintDC dc(this);
        ++m_nPaints;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPreviewFileDlg, CFileDialog)
ON_WM_PAINT()
ON_BN_CLICKED(IDC_CHILD_PREVIEW, &CPreviewFileDlg::OnPreviewClicked)
END_MESSAGE_MAP()

// Counts what a dialog without hook must never see.
class CPlainFileDlg : public CFileDialog
{
public:
    // The final TRUE selects the dialog style whose test shows that the template and hook flags
    // are cleared and OnInitDialog never runs; m_nInits would reveal any such call.
    CPlainFileDlg() : CFileDialog(FALSE, nullptr, nullptr, OFN_HIDEREADONLY, _T("全部|*.*||"), nullptr, 0, TRUE)
    {
        m_ofn.Flags |= OFN_ENABLETEMPLATE; // ignored in this style
        m_ofn.hInstance = ::GetModuleHandleW(nullptr);
        m_ofn.lpTemplateName = MAKEINTRESOURCE(IDD_FILE_CHILD);
    }
    int m_nInits = 0;

protected:
    BOOL OnInitDialog() override
    {
        ++m_nInits;
        return CFileDialog::OnInitDialog();
    }
};

// Class names longer than 63 characters are cut off, which is enough for "#32770".
CString WindowClass(HWND hWnd)
{
    TCHAR name[64] = {};
    ::GetClassNameW(hWnd, name, 64);
    return name;
}
} // namespace

// The dialog opens on a.txt; during the single idle call the script checks the window layout,
// selects b.tsf, clicks the preview box and posts IDOK. The event log must then start with init
// and the opening change and end with the change to b.tsf and the click.
TEST_F(CommonDialogsTest, FileDialogWithChildTemplateFollowsTheSelection)
{
    CScratchFolder folder(_T("花样"));
    folder.Write(_T("a.txt"), {});
    const CString chosen = folder.Write(_T("b.tsf"), {});
    CPreviewFileDlg dlg(_T("a.txt"), folder.Path());
    HWND hExplorer = nullptr;
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        hExplorer = info.hWnd;
        EXPECT_EQ(afxModalCommonDialog, info.nKind);
        EXPECT_EQ(&dlg, info.pObject);
        ASSERT_NE(nullptr, dlg.m_hWnd) << "the child template is the object's window";
        EXPECT_EQ(info.hWnd, dlg.GetParent()->GetSafeHwnd());
        EXPECT_EQ(CString(_T("#32770")), WindowClass(info.hWnd));
        EXPECT_EQ(static_cast<UINT>(BST_CHECKED), dlg.IsDlgButtonChecked(IDC_CHILD_PREVIEW))
            << "loaded by the exchange";
        // Active again, when another program took the foreground, the dialog gives the focus back where it was.
        ::SetActiveWindow(info.hWnd);
        EXPECT_EQ(ExplorerNameField(info.hWnd), ::GetFocus())
            << "the caret in the name box, though OnInitDialog returned TRUE and the child has tab stops";
        dlg.UpdateWindow();

        // The path must update while the dialog is still open, not only after OK.
        EXPECT_TRUE(SelectExplorerFile(info.hWnd, L"b"));
        EXPECT_EQ(chosen, dlg.GetPathName()) << "during the dialog";
        // BN_CLICKED with the button's handle goes through the message map to OnPreviewClicked,
        // which turns m_bPreview from TRUE to FALSE.
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CHILD_PREVIEW, BN_CLICKED),
                        reinterpret_cast<LPARAM>(::GetDlgItem(dlg.m_hWnd, IDC_CHILD_PREVIEW)));
        ::PostMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
    };

    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(1, m_hook.m_nIdleCalls);
    EXPECT_EQ(nullptr, dlg.m_hWnd);
    EXPECT_EQ(hExplorer, dlg.m_hParentAtInit) << "GetParent() in OnInitDialog is the Explorer dialog";
    ASSERT_GE(dlg.m_events.size(), 4u);
    EXPECT_EQ(CString(_T("init")), dlg.m_events[0]);
    EXPECT_EQ(_T("change:") + folder.PathOf(_T("a.txt")), dlg.m_events[1])
        << "the change sent at opening comes first";
    // The change to b.tsf comes just before the click, which is the last event.
    EXPECT_EQ(_T("change:") + chosen, dlg.m_events[dlg.m_events.size() - 2]);
    EXPECT_EQ(CString(_T("clicked")), dlg.m_events.back());
    EXPECT_EQ(CString(_T("tsf")), dlg.m_strLastExt);
    EXPECT_FALSE(dlg.m_bPreview);
    EXPECT_GE(dlg.m_nPaints, 1);

    EXPECT_EQ(chosen, dlg.GetPathName()) << "after the dialog";
    EXPECT_EQ(CString(_T("b.tsf")), dlg.GetFileName());
    EXPECT_EQ(CString(_T("tsf")), dlg.GetFileExt());
    EXPECT_EQ(CString(_T("b")), dlg.GetFileTitle());
}

// Wine's dialog builds the confirmed path in a buffer of MAX_PATH characters and overran it with a longer name,
// crashing the program, in either style. Each name is typed into the name box and confirmed with Enter: a path
// within the limit comes back, a longer one gets a message naming the limit and the dialog stays open with the name,
// the extension the dialog appends counted.
TEST_F(CommonDialogsTest, ANameTooLongToWriteIsRefusedInTheDialog)
{
    // All limits below are worked out from 255 characters.
    ASSERT_EQ(255, CFileDialog::PATH_LIMIT);
    CScratchFolder folder(_T("长名"));
    // With the backslash and ".tsf": the longest name accepted, and one letter more.
    const int nLongest = CFileDialog::PATH_LIMIT - folder.Path().GetLength() - 5;
    for (bool bTemplate : {false, true})
    {
        // The fixed lengths may land on either side of the limit depending on the folder, while
        // nLongest and nLongest + 1 lie exactly on both sides of it.
        for (int nLetters : {150, 245, 300, 1000, nLongest, nLongest + 1})
        {
            SCOPED_TRACE(::testing::Message() << (bTemplate ? "open with child template, " : "save, ") << nLetters);
            const CString strName(L'n', nLetters);
            // The dialog appends the default extension; the open dialog only to a file that exists.
            const CString strPath = folder.PathOf(strName + _T(".tsf"));
            std::unique_ptr<CFileDialog> pDialog;
            if (bTemplate)
            {
                // Only a name within the limit can be created, and the open dialog appends the
                // extension only to a file that exists.
                if (strPath.GetLength() <= CFileDialog::PATH_LIMIT)
                    folder.Write(strName + _T(".tsf"), {});
                pDialog = std::make_unique<CPreviewFileDlg>(nullptr, folder.Path());
            }
            else
            {
                pDialog =
                    std::make_unique<CFileDialog>(FALSE, _T("tsf"), nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                                  _T("花样|*.tsf||"), nullptr, 0, TRUE);
                pDialog->m_ofn.lpstrInitialDir = folder.Path();
            }
            std::vector<std::wstring> messages;
            bool bOpenAfterwards = false;
            CString strKept;
            // Only message boxes are answered here, and they are recorded and confirmed with OK;
            // returning FALSE for the file dialog lets it open so m_onIdle can run.
            m_hook.m_answer = [&](const AFX_MODAL_INFO& info, INT_PTR& nResult) {
                if (info.nKind != afxModalMessageBox)
                    return FALSE;
                messages.push_back(info.lpszText);
                nResult = IDOK;
                return TRUE;
            };
            // After Enter, a dialog that is still visible has refused the name, so the name it
            // kept is recorded and the dialog is cancelled; an accepted name closes the dialog by
            // itself.
            m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
                ConfirmExplorerName(info.hWnd, strName);
                bOpenAfterwards = ::IsWindowVisible(info.hWnd) != FALSE;
                strKept = ExplorerName(info.hWnd);
                if (bOpenAfterwards)
                    ::PostMessageW(info.hWnd, WM_COMMAND, IDCANCEL, 0);
            };
            const INT_PTR nResult = pDialog->DoModal();
            // Within the limit, the full path with the appended extension comes back, and no
            // message is shown.
            if (strPath.GetLength() <= CFileDialog::PATH_LIMIT)
            {
                EXPECT_EQ(IDOK, nResult);
                EXPECT_EQ(strPath, pDialog->GetPathName());
                EXPECT_TRUE(messages.empty());
                continue;
            }
            // Over the limit, the script's cancel closes the dialog, the name stays typed in it,
            // and exactly one message gives the full length including ".tsf".
            EXPECT_EQ(IDCANCEL, nResult);
            EXPECT_TRUE(bOpenAfterwards);
            EXPECT_EQ(std::wstring(strName), std::wstring(strKept));
            ASSERT_EQ(1u, messages.size());
            CString strExpected;
            strExpected.Format(
                _T("文件名太长：完整路径有 %d 个字符，最多只能有 255 个字符。\n请换一个较短的文件名或文件夹。"),
                strPath.GetLength());
            EXPECT_EQ(std::wstring(strExpected), messages[0]);
        }
    }
}

// Windows' dialogs under Wine opened at the owner's top-left corner: each opens centred over its owner.
TEST_F(CommonDialogsTest, EveryCommonDialogOpensCentredOverItsOwner)
{
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, _T("STATIC"), _T("owner"), WS_POPUP | WS_CAPTION | WS_VISIBLE, 60, 40, 1000, 800,
                               nullptr, nullptr));
    CRect rcOwner;
    owner.GetWindowRect(&rcOwner);
    CFileDialog save(FALSE, _T("tsf"), nullptr, OFN_HIDEREADONLY, _T("花样|*.tsf||"), &owner, 0, TRUE);
    CPreviewFileDlg open(nullptr, nullptr);
    // The constructor takes no parent, so the owner is set through m_pParentWnd.
    open.m_pParentWnd = &owner;
    CColorDialog colour(RGB(1, 2, 3), 0, &owner);
    CPrintDialog setup(TRUE, PD_ALLPAGES, &owner);
    // Save, open with template, colour and print setup are each opened once; the idle callback
    // records where the dialog appeared and checks its owner before cancelling.
    CCommonDialog* dialogs[] = {&save, &open, &colour, &setup};
    for (CCommonDialog* pDialog : dialogs)
    {
        SCOPED_TRACE(pDialog->GetRuntimeClass()->m_lpszClassName);
        CRect rcShown;
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            ::GetWindowRect(info.hWnd, &rcShown);
            EXPECT_EQ(owner.m_hWnd, ::GetWindow(info.hWnd, GW_OWNER));
            ::PostMessageW(info.hWnd, WM_COMMAND, IDCANCEL, 0);
        };
        EXPECT_EQ(IDCANCEL, pDialog->DoModal());
        // A tolerance of one pixel allows for halving odd sizes.
        EXPECT_NEAR(rcOwner.CenterPoint().x, rcShown.CenterPoint().x, 1);
        EXPECT_NEAR(rcOwner.CenterPoint().y, rcShown.CenterPoint().y, 1);
    }
    // Print setup can leave device-mode and device-name blocks allocated, and they are freed here.
    if (setup.m_pd.hDevMode != nullptr)
        ::GlobalFree(setup.m_pd.hDevMode);
    if (setup.m_pd.hDevNames != nullptr)
        ::GlobalFree(setup.m_pd.hDevNames);
    owner.DestroyWindow();
}

// In this style no hook is attached, so no C++ window, OnInitDialog call or child control appears,
// and the template and hook flags end up cleared without a dialog error.
TEST_F(CommonDialogsTest, VistaStyleShowsTheExplorerDialogWithoutTemplateOrHook)
{
    CPlainFileDlg dlg;
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        EXPECT_EQ(CString(_T("#32770")), WindowClass(info.hWnd));
        EXPECT_EQ(nullptr, dlg.m_hWnd);
        EXPECT_EQ(nullptr, ::GetDlgItem(info.hWnd, IDC_CHILD_PREVIEW));
        ::PostMessageW(info.hWnd, WM_COMMAND, IDCANCEL, 0);
    };
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ(0u, ::CommDlgExtendedError());
    EXPECT_EQ(1, m_hook.m_nIdleCalls);
    EXPECT_EQ(0, dlg.m_nInits);
    EXPECT_EQ(0u, dlg.m_ofn.Flags & (OFN_ENABLEHOOK | OFN_ENABLETEMPLATE));
}

// No callback closes the dialog, so the hook cancels it once the 300 limit passes.
TEST_F(CommonDialogsTest, DialogLeftOpenIsCancelledAtTheTimeLimit)
{
    CColorDialog dlg(RGB(1, 2, 3));
    m_hook.m_dwTimeLimit = 300;
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_TRUE(m_hook.m_bTimedOut);
    // The timeout is the expected outcome here, and clearing the flag keeps TearDown from failing
    // the test.
    m_hook.m_bTimedOut = false; // expected here
}

// The answer fills lpstrFile without any window. The parts are taken from the last path segment,
// whether it follows a backslash or a slash, so the dot in "a.b" gives "readme" no extension, and
// only the last dot counts, so "y.tar.gz" has the title "y.tar".
TEST_F(CommonDialogsTest, ScriptedPathGivesItsParts)
{
    struct Case
    {
        LPCTSTR path, name, ext, title;
    } cases[] = {
        {_T("C:\\设计\\花样.tsf"), _T("花样.tsf"), _T("tsf"), _T("花样")},
        {_T("C:\\a.b\\readme"), _T("readme"), _T(""), _T("readme")},
        {_T("D:/x/y.tar.gz"), _T("y.tar.gz"), _T("gz"), _T("y.tar")},
        {_T("name.dst"), _T("name.dst"), _T("dst"), _T("name")},
    };
    for (const Case& c : cases) {
        CFileDialog dlg(TRUE);
        m_hook.m_answer = [&](const AFX_MODAL_INFO& info, INT_PTR& nResult) {
            EXPECT_EQ(&dlg, info.pObject);
            EXPECT_EQ(nullptr, info.hWnd);
            // The copy is cut to nMaxFile characters, so it cannot run past the dialog's file
            // buffer.
            lstrcpynW(dlg.m_ofn.lpstrFile, c.path, dlg.m_ofn.nMaxFile);
            nResult = IDOK;
            return TRUE;
        };
        EXPECT_EQ(IDOK, dlg.DoModal());
        EXPECT_EQ(CString(c.path), dlg.GetPathName());
        EXPECT_EQ(CString(c.name), dlg.GetFileName()) << c.path;
        EXPECT_EQ(CString(c.ext), dlg.GetFileExt()) << c.path;
        EXPECT_EQ(CString(c.title), dlg.GetFileTitle()) << c.path;
    }
    EXPECT_EQ(0, m_hook.m_nIdleCalls) << "answered without a window";
}

TEST_F(CommonDialogsTest, FileDialogPreparesItsStructure)
{
    // The constructor turns each '|' in the filter into a null; the memcmp covers
    // sizeof(expected), so it checks the double null that ends the list as well.
    CFileDialog dlg(TRUE, _T("tsf"), _T("旧.tsf"), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    _T("花样|*.tsf|全部|*.*||"));
    EXPECT_EQ(sizeof(OPENFILENAME), dlg.m_ofn.lStructSize) << "size 0 means the current structure";
    EXPECT_EQ(static_cast<DWORD>(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_EXPLORER | OFN_ENABLESIZING),
              dlg.m_ofn.Flags);
    EXPECT_STREQ(_T("tsf"), dlg.m_ofn.lpstrDefExt);
    EXPECT_STREQ(_T("旧.tsf"), dlg.m_ofn.lpstrFile);
    const TCHAR expected[] = _T("花样\0*.tsf\0全部\0*.*\0\0");
    EXPECT_EQ(0, memcmp(expected, dlg.m_ofn.lpstrFilter, sizeof(expected)));

    // A structure size of 100000 is refused in favour of sizeof(OPENFILENAME); with no filter or
    // default extension those pointers stay null, and the file buffer starts empty.
    CFileDialog plain(FALSE, nullptr, nullptr, 0, nullptr, nullptr, 100000);
    EXPECT_EQ(sizeof(OPENFILENAME), plain.m_ofn.lStructSize) << "an oversized structure is refused";
    EXPECT_EQ(nullptr, plain.m_ofn.lpstrFilter);
    EXPECT_EQ(nullptr, plain.m_ofn.lpstrDefExt);
    EXPECT_STREQ(_T(""), plain.m_ofn.lpstrFile);
}

TEST_F(CommonDialogsTest, ColourDialogReturnsTheColourConfirmed)
{
    CColorDialog dlg(RGB(10, 20, 30));
    // Passing a colour sets CC_RGBINIT, so confirming without a change returns that colour.
    EXPECT_NE(0u, dlg.m_cc.Flags & CC_RGBINIT);
    m_hook.m_onIdle = [](const AFX_MODAL_INFO& info) {
        ::PostMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
    };
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(RGB(10, 20, 30), dlg.GetColor());

    CColorDialog plain;
    EXPECT_EQ(0u, plain.m_cc.Flags & CC_RGBINIT) << "no initial colour, no flags";
    // Both dialogs point at the same custom-colour array.
    EXPECT_EQ(dlg.m_cc.lpCustColors, plain.m_cc.lpCustColors) << "custom colours are shared";
    m_hook.m_onIdle = nullptr;
    // Answered without a window, the colour written into rgbResult becomes GetColor's result.
    m_hook.m_answer = [&](const AFX_MODAL_INFO&, INT_PTR& nResult) {
        plain.m_cc.rgbResult = RGB(200, 100, 0);
        nResult = IDOK;
        return TRUE;
    };
    ASSERT_EQ(IDOK, plain.DoModal());
    EXPECT_EQ(RGB(200, 100, 0), plain.GetColor());
}

TEST_F(CommonDialogsTest, PrintDialogFlagsDefaultsAndScriptedAnswer)
{
    CPrintDialog setup(TRUE, PD_ALLPAGES | PD_RETURNIC);
    // A setup dialog drops PD_RETURNIC and adds PD_PRINTSETUP to the flags it is given.
    EXPECT_EQ(static_cast<DWORD>(PD_ALLPAGES | PD_PRINTSETUP), setup.m_pd.Flags);
    CPrintDialog print(FALSE);
    EXPECT_NE(0u, print.m_pd.Flags & PD_RETURNDC);
    EXPECT_EQ(nullptr, print.GetPrinterDC());
    // Without device names there is no printer to open, so both calls return null.
    EXPECT_EQ(nullptr, print.CreatePrinterDC()) << "no printer named yet";

    const DWORD flags = print.m_pd.Flags;
    // Whether a default printer exists depends on the machine: on success the DC and both blocks
    // are freed, and otherwise the error must be PDERR_NODEFAULTPRN.
    if (print.GetDefaults()) {
        EXPECT_NE(nullptr, print.m_pd.hDevNames);
        if (print.m_pd.hDC != nullptr)
            ::DeleteDC(print.m_pd.hDC);
        HDC hDC = print.CreatePrinterDC();
        EXPECT_NE(nullptr, hDC);
        ::DeleteDC(hDC);
        ::GlobalFree(print.m_pd.hDevMode);
        ::GlobalFree(print.m_pd.hDevNames);
    } else {
        EXPECT_EQ(static_cast<DWORD>(PDERR_NODEFAULTPRN), ::CommDlgExtendedError());
    }
    EXPECT_EQ(flags, print.m_pd.Flags) << "GetDefaults leaves the flags as they were";

    // Cancelled by the answer without any window, so no idle call happens.
    m_hook.m_answer = [&](const AFX_MODAL_INFO& info, INT_PTR& nResult) {
        EXPECT_EQ(&setup, info.pObject);
        nResult = IDCANCEL;
        return TRUE;
    };
    EXPECT_EQ(IDCANCEL, setup.DoModal());
    EXPECT_EQ(0, m_hook.m_nIdleCalls);
}
