// The open-options dialog keeps the choice shown however it closes; the folder prompt takes its folder
// only from the shell's folder browser.
#include "CChangeEddDlg.h"
#include "CFileOptionDlg.h"
#include "TestSupport.h"
#include "resource.h"
#include "FileDialogIds.h"

#include <gtest/gtest.h>

// Texts in failure messages, in the system code page.
void PrintTo(const CString& strText, std::ostream* pStream)
{
    *pStream << '"' << CStringA(strText).GetString() << '"';
}

namespace
{
CString ItemText(CWnd& dialog, int nID)
{
    CString strText;
    dialog.GetDlgItemText(nID, strText);
    return strText;
}

class ModalDialogs : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::CoInitialize(nullptr);
        AfxSetModalHook(&m_hook);
    }
    void TearDown() override
    {
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a dialog was left open";
        ::CoUninitialize();
    }
    CScriptHook m_hook;
};
} // namespace

TEST_F(ModalDialogs, FileOptionsOpenOnSegmentsAndKeepTheChoiceShownHoweverClosed)
{
    enum Close { BY_OK, BY_CANCEL, BY_CLOSE_BOX };
    struct Case
    {
        std::vector<int> clicks;
        Close close;
        INT_PTR nResult;
        BYTE bConvert;
    } cases[] = {
        {{}, BY_CANCEL, IDCANCEL, FALSE},
        {{}, BY_OK, IDOK, FALSE},
        {{IDC_OPTION_OUTLINES}, BY_CANCEL, IDCANCEL, TRUE},
        {{IDC_OPTION_OUTLINES}, BY_CLOSE_BOX, IDCANCEL, TRUE},
        {{IDC_OPTION_OUTLINES}, BY_OK, IDOK, TRUE},
        {{IDC_OPTION_OUTLINES, IDC_OPTION_SEGMENTS}, BY_OK, IDOK, FALSE},
    };
    for (const Case& test : cases)
    {
        CFileOptionDlg dlg(nullptr);
        EXPECT_FALSE(dlg.IsConvertToOutlines());
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            EXPECT_EQ(afxModalDialog, info.nKind);
            CString strCaption;
            dlg.GetWindowText(strCaption);
            EXPECT_EQ(CString(_T("打开文件选项")), strCaption);
            EXPECT_EQ(static_cast<UINT>(BST_CHECKED), dlg.IsDlgButtonChecked(IDC_OPTION_SEGMENTS));
            EXPECT_EQ(static_cast<UINT>(BST_UNCHECKED), dlg.IsDlgButtonChecked(IDC_OPTION_OUTLINES));
            EXPECT_EQ(CString(_T("针迹转换为外围线")), ItemText(dlg, IDC_OPTION_OUTLINES));
            for (int nID : test.clicks)
                dlg.GetDlgItem(nID)->SendMessage(BM_CLICK, 0, 0);
            if (test.close == BY_OK)
                dlg.PostMessage(WM_COMMAND, IDOK, 0);
            else if (test.close == BY_CANCEL)
                dlg.PostMessage(WM_COMMAND, IDCANCEL, 0);
            else
                dlg.PostMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        };
        EXPECT_EQ(test.nResult, dlg.DoModal());
        EXPECT_EQ(test.bConvert, dlg.IsConvertToOutlines()) << test.clicks.size() << " " << test.close;
        EXPECT_EQ(test.bConvert ? 1 : 0, dlg.m_fields.State(IDC_OPTION_SEGMENTS));
    }
}

TEST_F(ModalDialogs, FolderPromptOpensEmptyAndCannotBeTypedInto)
{
    CChangeEddDlg dlg(nullptr);
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO&) {
        CString strCaption;
        dlg.GetWindowText(strCaption);
        EXPECT_EQ(CString(_T("转换批量edd文件")), strCaption);
        CWnd* pEdit = dlg.GetDlgItem(IDC_CHANGE_EDD_FOLDER);
        EXPECT_TRUE(pEdit->GetStyle() & ES_READONLY);
        pEdit->SendMessage(WM_CHAR, L'x', 0);
        EXPECT_EQ(CString(), ItemText(dlg, IDC_CHANGE_EDD_FOLDER));
        dlg.PostMessage(WM_COMMAND, IDOK, 0);
    };
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_TRUE(dlg.m_strFolder.IsEmpty());
}

// The browser is driven as a person would: a folder selected in its tree, then OK or Cancel. The folders lie on
// C:\ itself, not in the temporary folder, where other test programs make and remove folders all the while: Wine's
// browser stops filling a branch of its tree at an entry that vanishes while it reads them, and never fills it
// again, so a folder after that entry could not be reached.
TEST_F(ModalDialogs, BrowsingKeepsTheLastChosenFolderAndCancelKeepsThePrevious)
{
    CScratchFolder folder(_T("花样预览"), _T("C:"));
    const CString strFirst = folder.AddFolder(_T("first"));
    const CString strSecond = folder.AddFolder(_T("second"));
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, _T("STATIC"), _T(""), WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    CChangeEddDlg dlg(&host);
    ASSERT_TRUE(dlg.Create(IDD_CHANGE_EDD, &host));
    const auto browse = [&](const CString& strFolder, bool bConfirm) {
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            EXPECT_EQ(afxModalCommonDialog, info.nKind);
            ASSERT_NE(nullptr, info.hWnd);
            EXPECT_TRUE(SelectBrowserFolder(info.hWnd, strFolder));
            ::PostMessageW(info.hWnd, WM_COMMAND, bConfirm ? IDOK : IDCANCEL, 0);
        };
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CHANGE_EDD_BROWSE, BN_CLICKED),
                        reinterpret_cast<LPARAM>(dlg.GetDlgItem(IDC_CHANGE_EDD_BROWSE)->GetSafeHwnd()));
    };
    browse(strFirst, true);
    EXPECT_EQ(strFirst, dlg.m_strFolder);
    browse(strSecond, true);
    EXPECT_EQ(strSecond, dlg.m_strFolder);
    EXPECT_EQ(strSecond, ItemText(dlg, IDC_CHANGE_EDD_FOLDER));
    browse(strFirst, false);
    EXPECT_EQ(strSecond, dlg.m_strFolder) << "a cancelled browser changes nothing";
    EXPECT_EQ(3, m_hook.m_nIdleCalls);
    dlg.DestroyWindow();
    host.DestroyWindow();
}
