#pragma once
// A property sheet (Windows' own, subclassed, so its message map sees the sheet's commands) run by
// the layer's modal loop.
#include "CPropertyPage.h"

class CLASSLIB_API CPropertySheet : public CWnd
{
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = NULL, UINT iSelectPage = 0);
    virtual ~CPropertySheet();

    // The header DoModal builds the sheet from; dwFlags (PSH_NOAPPLYNOW, ...) may be changed before.
    PROPSHEETHEADER m_psh;

    // The pages stay owned by the caller. Both work before and during DoModal.
    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);

    int GetPageCount() const;
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage) const;  // -1 when not in the sheet
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    // nStyle PSH_PROPTITLE gives "Properties for <text>".
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);

    // IDOK when the sheet closed through OK (every created page applied), IDCANCEL otherwise, -1
    // when the sheet cannot be created.
    virtual INT_PTR DoModal();
    virtual BOOL OnInitDialog();
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // TRUE when the command is OK or Cancel given by Enter or Esc while the keyboard focus is in a text
    // field of the sheet (an edit the user can type in, a combo box's among them): a click on the button
    // takes the focus first. Sheets whose fields keep those keys swallow such a command; Enter and Esc
    // on a check box, a list, a button or the tabs confirm and cancel as in any sheet.
    BOOL IsKeyInTextField(WPARAM wParam) const;

protected:
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL ContinueModal();
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void CommonConstruct(CWnd* pParentWnd, UINT iSelectPage);
    static HPROPSHEETPAGE CreatePageHandle(CPropertyPage* pPage);
    LRESULT InitSheet(WPARAM wParam, LPARAM lParam);

    CPtrArray m_pages;
    CString m_strCaption;
    CWnd* m_pParentWnd;
    int m_nLastButton;  // IDOK or IDCANCEL: the last way of closing the user chose
};
