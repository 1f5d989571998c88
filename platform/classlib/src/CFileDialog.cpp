#include "CFileDialog.h"
#include "ClassLibFrameRes.h"

#include <commctrl.h>
#include <dlgs.h>

IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

namespace {
int FileNameStart(const CString& path)
{
    int slash = path.ReverseFind(_T('\\'));
    int forward = path.ReverseFind(_T('/'));
    return (slash > forward ? slash : forward) + 1;
}

CString FileNameOf(const CString& path)
{
    return path.Mid(FileNameStart(path));
}

int ExtensionDot(const CString& name)
{
    return name.ReverseFind(_T('.'));
}

// As the Explorer dialog sees it: a dot in the last part of the name, with no blank after it.
bool HasExtension(const CString& name)
{
    bool bDot = false;
    for (int i = 0; i < name.GetLength(); ++i)
        if (name[i] == _T('\\') || name[i] == _T(' '))
            bDot = false;
        else if (name[i] == _T('.'))
            bDot = true;
    return bDot;
}

CString DialogText(HWND hExplorer, UINT message)
{
    CString text;
    const int size = static_cast<int>(::SendMessageW(hExplorer, message, 0, 0));
    if (size <= 1)
        return text;
    const int length =
        static_cast<int>(::SendMessageW(hExplorer, message, size, reinterpret_cast<LPARAM>(text.GetBuffer(size))));
    text.ReleaseBuffer(length > 0 ? length - 1 : 0);
    return text;
}

// Where a relative name lands: the folder shown (the current directory for a folder without a path), with the
// backslash the dialog adds.
int FolderLength(HWND hExplorer)
{
    CString folder = DialogText(hExplorer, CDM_GETFOLDERPATH);
    if (folder.IsEmpty())
    {
        WCHAR current[MAX_PATH] = L"";
        if (::GetCurrentDirectoryW(MAX_PATH, current) < MAX_PATH)
            folder = current;
    }
    return folder.GetLength() + (folder.Right(1) == _T("\\") ? 0 : 1);
}

// The extension of a filter pattern ("*.tsf;*.dst" gives "tsf"); empty for one with wildcards ("*.*").
CString PatternExtension(const CString& pattern)
{
    const int end = pattern.Find(_T(';'));
    const CString first = end < 0 ? pattern : pattern.Left(end);
    const int dot = first.Find(_T('.'));
    const CString extension = dot < 0 ? CString() : first.Mid(dot + 1);
    return extension.Find(_T('*')) < 0 && extension.Find(_T('?')) < 0 ? extension : CString();
}

// The pattern of filter entry nIndex (0-based) in a list of NUL-ended descriptions and patterns.
CString FilterPattern(LPCTSTR filter, int nIndex)
{
    if (filter == nullptr || nIndex < 0)
        return CString();
    for (int field = 0; *filter != _T('\0'); ++field, filter += lstrlenW(filter) + 1)
        if (field == 2 * nIndex + 1)
            return filter;
    return CString();
}

HWND NameField(HWND hExplorer)
{
    if (HWND hCombo = ::GetDlgItem(hExplorer, cmb13))
        if (HWND hEdit = reinterpret_cast<HWND>(::SendMessageW(hCombo, CBEM_GETEDITCONTROL, 0, 0)))
            return hEdit;
    return ::GetDlgItem(hExplorer, edt1);
}
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd, DWORD dwSize, BOOL bVistaStyle)
    : CCommonDialog(pParentWnd), m_ofn(), m_bOpenFileDialog(bOpenFileDialog), m_bVistaStyle(bVistaStyle),
      m_strDefExt(lpszDefExt), m_strFilter(lpszFilter), m_szFileName()
{
    m_ofn.lStructSize = (dwSize == 0 || dwSize > sizeof(m_ofn)) ? sizeof(m_ofn) : dwSize;
    m_ofn.hInstance = AfxGetResourceHandle();
    m_ofn.Flags = dwFlags | OFN_EXPLORER | OFN_ENABLESIZING;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = _countof(m_szFileName);
    if (lpszFileName != nullptr)
        lstrcpynW(m_szFileName, lpszFileName, _countof(m_szFileName));
    if (lpszDefExt != nullptr)
        m_ofn.lpstrDefExt = m_strDefExt;
    if (lpszFilter != nullptr) {
        // The dialog wants each field ended by a NUL and the list by two.
        int length = m_strFilter.GetLength();
        LPTSTR buffer = m_strFilter.GetBuffer(length + 1);
        for (int i = 0; i < length; ++i)
            if (buffer[i] == _T('|'))
                buffer[i] = _T('\0');
        buffer[length] = _T('\0');
        m_strFilter.ReleaseBuffer(length);
        m_ofn.lpstrFilter = m_strFilter;
    }
}

BOOL CFileDialog::RunDialog()
{
    m_ofn.hwndOwner = GetOwnerHwnd();
    if (m_bVistaStyle) {
        m_ofn.Flags &= ~(OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_ENABLETEMPLATEHANDLE);
    } else {
        m_ofn.Flags |= OFN_ENABLEHOOK;
        m_ofn.lpfnHook = HookProc;
        m_ofn.lCustData = reinterpret_cast<LPARAM>(this);
    }
    // The child window unbinds itself when it is destroyed.
    return m_bOpenFileDialog ? ::GetOpenFileNameW(&m_ofn) : ::GetSaveFileNameW(&m_ofn);
}

// The child's dialog procedure. Everything but WM_INITDIALOG reaches the object through its window
// procedure, so the hook has nothing else to do. Its answer is FALSE whatever OnInitDialog returns: TRUE lets the
// dialog manager give the focus to the child's first tab stop (a preview's read-only path field), where the caret
// belongs in the Explorer dialog's name box, as in every open and save dialog.
UINT_PTR CALLBACK CFileDialog::HookProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return 0;
    CFileDialog* pDialog = reinterpret_cast<CFileDialog*>(reinterpret_cast<OPENFILENAME*>(lParam)->lCustData);
    if (pDialog->SubclassWindow(hWnd))
        pDialog->HandleInitDialog();
    return 0;
}

// Wine's dialog builds the confirmed path in a buffer of MAX_PATH characters without checking its length, and a
// longer one overruns it and crashes the program: the name is checked here, before Windows sees the confirmation.
BOOL CFileDialog::CanConfirm(HWND hWndDialog)
{
    const int nLength = ConfirmedPathLength(hWndDialog);
    if (nLength <= PATH_LIMIT)
        return TRUE;
    CString message;
    message.Format(IDS_CLF_PATH_TOO_LONG, nLength, static_cast<int>(PATH_LIMIT));
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    // Back in the name box with the name selected, ready to be shortened.
    if (HWND hName = NameField(hWndDialog))
        ::SendMessageW(hWndDialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hName), TRUE);
    return FALSE;
}

// As the dialog makes it: a relative name on the folder shown, a name from the root ("\\x") on its drive, a full
// path as it is; with the extension appended to a name without one.
int CFileDialog::ConfirmedPathLength(HWND hExplorer) const
{
    const CString name = DialogText(hExplorer, CDM_GETSPEC);
    if (name.IsEmpty())
        return 0;
    int length = name.GetLength();
    if (name[0] == _T('\\'))
        length += 2;
    else if (name.GetLength() < 2 || name[1] != _T(':'))
        length += FolderLength(hExplorer);
    if (!HasExtension(name) && m_ofn.lpstrDefExt != nullptr)
    {
        const CString extension = AppendedExtension(hExplorer);
        length += extension.IsEmpty() ? 0 : extension.GetLength() + 1;
    }
    return length;
}

CString CFileDialog::AppendedExtension(HWND hExplorer) const
{
    const int nType = static_cast<int>(::SendDlgItemMessageW(hExplorer, cmb1, CB_GETCURSEL, 0, 0));
    const CString extension = PatternExtension(FilterPattern(m_ofn.lpstrFilter, nType));
    return extension.IsEmpty() && m_ofn.lpstrDefExt != nullptr ? CString(m_ofn.lpstrDefExt) : extension;
}

BOOL CFileDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (CCommonDialog::OnNotify(wParam, lParam, pResult))
        return TRUE;
    if (reinterpret_cast<NMHDR*>(lParam)->code != CDN_SELCHANGE)
        return FALSE;
    OnFileNameChange();
    *pResult = 0;
    return TRUE;
}

void CFileDialog::OnFileNameChange() {}

CString CFileDialog::GetPathName() const
{
    if (m_hWnd == nullptr)
        return m_ofn.lpstrFile;
    return DialogText(::GetParent(m_hWnd), CDM_GETFILEPATH);
}

CString CFileDialog::GetFileName() const
{
    return FileNameOf(GetPathName());
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    int dot = ExtensionDot(name);
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const
{
    CString name = GetFileName();
    int dot = ExtensionDot(name);
    return dot < 0 ? name : name.Left(dot);
}
