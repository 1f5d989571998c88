#pragma once
// One page of a property sheet, a dialog whose window the sheet creates when the page is first shown.
#include "CDialog.h"
#include <prsht.h>

class CLASSLIB_API CPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CPropertyPage)
public:
    // dwSize is kept for source compatibility: the page structure always has this platform's size.
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0, DWORD dwSize = sizeof(PROPSHEETPAGE));
    explicit CPropertyPage(LPCTSTR lpszTemplateName, UINT nIDCaption = 0, DWORD dwSize = sizeof(PROPSHEETPAGE));
    virtual ~CPropertyPage();

    // Filled by the constructor; PSP_USETITLE with pszTitle may be set before the sheet runs.
    PROPSHEETPAGE m_psp;

    // Becoming the current page: exchanges the members into the controls, except on the first
    // activation (OnInitDialog already did). FALSE refuses the page.
    virtual BOOL OnSetActive();
    // Leaving the page (another tab, OK): exchanges the controls into the members; FALSE keeps the page.
    virtual BOOL OnKillActive();
    // OK or Apply on the sheet: calls OnOK; FALSE keeps the sheet open.
    virtual BOOL OnApply();
    // Cancel on the sheet: calls OnCancel.
    virtual void OnReset();
    // Harmless when the page's window is gone.
    virtual void OnOK();
    virtual void OnCancel();
    // Cancel pressed: FALSE keeps the sheet open.
    virtual BOOL OnQueryCancel();

    void SetModified(BOOL bChanged = TRUE);
    void CancelToClose();

protected:
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void Construct(LPCTSTR lpszTemplateName, UINT nIDCaption);
    // Binds this object to the page window Windows is about to create.
    static UINT CALLBACK PageCallback(HWND hWnd, UINT message, LPPROPSHEETPAGE ppsp);

    CString m_strCaption;
    BOOL m_bFirstSetActive;
};
