#pragma once
// Base of the dialogs Windows runs itself (file, colour, print). DoModal passes through the modal test
// seam: a hook may answer without a window, and a window that is shown is watched like any modal loop.
// The dialog window opens centred over its owner, and its confirmations pass CanConfirm first.
#include "CDialog.h"

class CLASSLIB_API CCommonDialog : public CDialog
{
    DECLARE_DYNAMIC(CCommonDialog)
public:
    explicit CCommonDialog(CWnd* pParentWnd);

    // IDOK or IDCANCEL (or the seam's answer).
    virtual INT_PTR DoModal();
    // A child template of a common dialog does not end the dialog itself.
    virtual void OnOK();
    virtual void OnCancel();

protected:
    // Shows the dialog; TRUE when the user confirmed it.
    virtual BOOL RunDialog() = 0;
    // The top-level window of the parent, else the active window.
    HWND GetOwnerHwnd() const;
    // The user confirmed the dialog window hWndDialog (its OK button, Enter, a double click on a file): FALSE
    // refuses it, after telling the user why, and the dialog stays open as it is. TRUE by default.
    virtual BOOL CanConfirm(HWND hWndDialog);

private:
    friend class CCommonDialogFrame;
};
