#pragma once
// The Explorer-style open and save dialogs.
//
// Unless bVistaStyle is set, the object becomes the dialog's child window: the child template named in
// m_ofn (OFN_ENABLETEMPLATE), or an empty child without one. Its OnInitDialog, message map and
// DoDataExchange work as in any dialog, OnFileNameChange follows the selection, and GetParent() is the
// Explorer dialog; whatever OnInitDialog returns, the dialog opens with the caret in its name box. With bVistaStyle
// the same Explorer dialog shows without template or hook.
// In either style a name whose full path would be longer than PATH_LIMIT is refused in the dialog with a message.
#include "CCommonDialog.h"
#include <commdlg.h>

class CLASSLIB_API CFileDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CFileDialog)
public:
    // The longest full path the dialogs accept (the program's limit, within Windows' MAX_PATH).
    enum
    {
        PATH_LIMIT = 255
    };

    // lpszFilter: pairs of description and pattern separated by '|', ending in "||".
    // dwSize: the size of OPENFILENAME to use; 0 for the current one.
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = NULL, LPCTSTR lpszFileName = NULL,
                         DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = NULL,
                         CWnd* pParentWnd = NULL, DWORD dwSize = 0, BOOL bVistaStyle = TRUE);

    OPENFILENAME m_ofn;

    // While the dialog is open: the current selection; afterwards: the file chosen.
    CString GetPathName() const;
    CString GetFileName() const;
    // Without the dot; empty when the name has none.
    CString GetFileExt() const;
    // The file name without its extension.
    CString GetFileTitle() const;

protected:
    // The selection changed. The dialog sends one change as it opens, before the user picks anything.
    virtual void OnFileNameChange();
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL RunDialog();
    virtual BOOL CanConfirm(HWND hWndDialog);

private:
    static UINT_PTR CALLBACK HookProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    // The length of the path the Explorer dialog makes of its name box when confirmed.
    int ConfirmedPathLength(HWND hExplorer) const;
    // The extension the Explorer dialog appends to a name without one: the chosen type's, else the default one.
    CString AppendedExtension(HWND hExplorer) const;

    BOOL m_bOpenFileDialog;
    BOOL m_bVistaStyle;
    CString m_strDefExt;
    CString m_strFilter;
    TCHAR m_szFileName[1024];
};
