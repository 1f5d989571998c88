#include "CFileDialog.h"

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
// procedure, so the hook has nothing else to do.
UINT_PTR CALLBACK CFileDialog::HookProc(HWND hWnd, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return 0;
    CFileDialog* pDialog = reinterpret_cast<CFileDialog*>(reinterpret_cast<OPENFILENAME*>(lParam)->lCustData);
    if (!pDialog->SubclassWindow(hWnd))
        return 0;
    return pDialog->HandleInitDialog();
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
    HWND hExplorer = ::GetParent(m_hWnd);
    CString path;
    int size = static_cast<int>(::SendMessageW(hExplorer, CDM_GETFILEPATH, 0, 0));
    if (size <= 0)
        return path;
    int length = static_cast<int>(
        ::SendMessageW(hExplorer, CDM_GETFILEPATH, size, reinterpret_cast<LPARAM>(path.GetBuffer(size))));
    path.ReleaseBuffer(length > 0 ? length - 1 : 0);
    return path;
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
