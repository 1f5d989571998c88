#pragma once
// Test seam: every modal loop (dialogs, property sheets, the default message box, common dialogs)
// reports to one process-wide hook, so tests drive modal windows without a person. The program
// itself never sets a hook; without one nothing here has any effect.
#include "ClassLibCore.h"

enum AFX_MODAL_KIND
{
    afxModalDialog,        // CDialog::DoModal
    afxModalSheet,         // CPropertySheet::DoModal
    afxModalMessageBox,    // CWinApp::DoMessageBox, CWnd::MessageBox
    afxModalCommonDialog,  // file, colour and print dialogs
};

struct AFX_MODAL_INFO
{
    AFX_MODAL_KIND nKind;
    CObject* pObject;   // the dialog, sheet or common-dialog object; NULL for a message box
    HWND hWnd;          // the modal window; NULL when the hook is asked to answer without one
    LPCTSTR lpszText;   // message box text, else NULL
    UINT nType;         // message box MB_ flags, else 0
};

class CLASSLIB_API CModalHook
{
public:
    virtual ~CModalHook();
    // The modal window is up and its loop idle: drive it (fill fields, press buttons, end it).
    // Called once per modal loop.
    virtual void OnModalIdle(const AFX_MODAL_INFO& info) = 0;
    // Before a message box or common dialog is shown: TRUE with nResult answers it without a window.
    virtual BOOL AnswerModal(const AFX_MODAL_INFO& info, INT_PTR& nResult);
    // The loop stayed open past GetTimeLimit. Afterwards the layer ends it: a loop of our own returns
    // -1, a window run by Windows gets IDCANCEL.
    virtual void OnModalTimeout(const AFX_MODAL_INFO& info) = 0;
    // Milliseconds a modal loop may stay open (default 20000).
    virtual DWORD GetTimeLimit() const;
};

// Installs the hook (NULL removes it) and returns the previous one.
CLASSLIB_API CModalHook* AFXAPI AfxSetModalHook(CModalHook* pHook);
CLASSLIB_API CModalHook* AFXAPI AfxGetModalHook();
// The hook's answer for a modal window about to be shown; FALSE (show it) without a hook.
CLASSLIB_API BOOL AFXAPI AfxAnswerModal(const AFX_MODAL_INFO& info, INT_PTR& nResult);

// Watches a modal loop that Windows runs (MessageBoxW, GetOpenFileName, ...) while the object
// lives: the first dialog-class top-level window this thread creates is reported to the hook once it is visible
// and the queue idle, and gets IDCANCEL when the time limit passes. Nothing without a hook.
class CLASSLIB_API CModalWatch
{
public:
    CModalWatch(AFX_MODAL_KIND nKind, CObject* pObject, LPCTSTR lpszText = NULL, UINT nType = 0);
    ~CModalWatch();
    CModalWatch(const CModalWatch&) = delete;
    CModalWatch& operator=(const CModalWatch&) = delete;

private:
    static LRESULT CALLBACK CbtProc(int nCode, WPARAM wParam, LPARAM lParam);
    static void CALLBACK TimerProc(HWND, UINT, UINT_PTR, DWORD);
    void Tick();

    AFX_MODAL_INFO m_info;  // hWnd: the first dialog-class top-level window created meanwhile
    HHOOK m_hHook;
    UINT_PTR m_nTimer;
    DWORD m_dwStart;
    BOOL m_bReported;
    BOOL m_bTimedOut;
    CModalWatch* m_pOuter;
};
