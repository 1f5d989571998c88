#pragma once
// A control bar built from a dialog template and sized by it. Its controls' notifications take the
// frame's command routing (the active view first); push buttons follow ON_UPDATE_COMMAND_UI at idle
// time, and each control's tip is the text after the line feed of its id's string.
#include "CControlBar.h"

class CLASSLIB_API CDialogBar : public CControlBar
{
    DECLARE_DYNAMIC(CDialogBar)
public:
    CDialogBar();
    virtual ~CDialogBar();

    // nStyle mixes window and bar styles (CBRS_TOP, CBRS_TOOLTIPS, CBRS_SIZE_FIXED...). The
    // template becomes a child window whatever its own style says.
    BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);
    BOOL Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID);

    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);

    CSize m_sizeDefault;  // the template's size

private:
    static INT_PTR CALLBACK DialogBarProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
};
