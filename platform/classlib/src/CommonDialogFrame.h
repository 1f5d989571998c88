#pragma once
// The top-level window Windows makes for a common dialog, taken over from its creation while the dialog runs: it
// opens centred over its owner, as the layer's own popups do, and a confirmation (IDOK: the button, Enter, a double
// click in a file list) that the dialog object refuses never reaches Windows' own handling.
#include "ClassLibGdi.h"

class CCommonDialogFrame
{
public:
    // Armed for the first top-level dialog window this thread creates during the object's lifetime.
    explicit CCommonDialogFrame(CCommonDialog& dialog);
    ~CCommonDialogFrame();
    CCommonDialogFrame(const CCommonDialogFrame&) = delete;
    CCommonDialogFrame& operator=(const CCommonDialogFrame&) = delete;

private:
    static LRESULT CALLBACK CbtProc(int nCode, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK FrameProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR nID,
                                      DWORD_PTR dwFrame);
    static LRESULT InitCentred(HWND hWnd, WPARAM wParam, LPARAM lParam);
    void Take(HWND hWnd);
    void Unhook();
    void Release();

    CCommonDialog& m_dialog;
    HHOOK m_hHook;
    HWND m_hWnd;
    CCommonDialogFrame* m_pOuter;
};
