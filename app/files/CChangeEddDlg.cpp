/*
 * A dialog that edits one folder path: DDX moves it between the edit field and m_strFolder, and
 * the Browse button can fill both from the shell's folder browser.
 */
#include "CChangeEddDlg.h"

#include "FileDialogIds.h"
#include "Localisation.h"

#include <shlobj.h>

IMPLEMENT_DYNAMIC(CChangeEddDlg, CDialog)

BEGIN_MESSAGE_MAP(CChangeEddDlg, CBaseDlg)
ON_BN_CLICKED(IDC_CHANGE_EDD_BROWSE, &CChangeEddDlg::OnBrowse)
END_MESSAGE_MAP()

namespace
{
const int FOLDER_PATH_LENGTH = 500;
} // namespace

CChangeEddDlg::CChangeEddDlg(CWnd* pParent) : CBaseDlg(IDD_CHANGE_EDD, pParent)
{
}

CChangeEddDlg::~CChangeEddDlg() = default;

void CChangeEddDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CHANGE_EDD_FOLDER, m_strFolder);
}

// A cancelled browser, or a choice that is no file-system folder, keeps the previous folder.
void CChangeEddDlg::OnBrowse()
{
    const CString strTitle = LoadLanguageStringCopy(IDS_CHOOSE_SEARCH_FOLDER);
    wchar_t szDisplayName[MAX_PATH] = {};
    BROWSEINFOW info = {};
    info.hwndOwner = m_hWnd;
    info.pszDisplayName = szDisplayName;
    info.lpszTitle = strTitle;
    // BIF_EDITBOX also lets the user type a folder name in the browser.
    info.ulFlags = BIF_EDITBOX;
    LPITEMIDLIST pItem = nullptr;
    {
        CModalWatch watch(afxModalCommonDialog, this);
        pItem = ::SHBrowseForFolderW(&info);
    }
    if (pItem == nullptr)
        return;
    wchar_t szPath[FOLDER_PATH_LENGTH] = {};
    // The shell allocates the item list; it is freed whether or not it converts to a path.
    if (::SHGetPathFromIDListW(pItem, szPath))
    {
        m_strFolder = szPath;
        // Pushes the chosen path into the edit field, replacing what was typed there.
        UpdateData(FALSE);
    }
    ::CoTaskMemFree(pItem);
}
