/*
 * Colour picker over ChooseColorW. All instances share one process-wide set of 16 custom colours
 * that starts white, so colours the user adds carry over to later dialogs.
 */
#include "CColorDialog.h"

IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)

namespace {
COLORREF* CustomColors()
{
    // Set up once, on first use, and C++ makes that initialisation thread-safe.
    static COLORREF* colors = [] {
        static COLORREF white[16];
        for (COLORREF& colour : white)
            colour = RGB(255, 255, 255);
        return white;
    }();
    return colors;
}
}

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd), m_cc()
{
    m_cc.lStructSize = sizeof(m_cc);
    m_cc.rgbResult = clrInit;
    // Black (0) can't be preselected, because a zero colour means no initial colour.
    m_cc.Flags = dwFlags | (clrInit != 0 ? CC_RGBINIT : 0);
    m_cc.lpCustColors = CustomColors();
}

BOOL CColorDialog::RunDialog()
{
    // The owner is looked up when the dialog is shown, not when it is constructed.
    m_cc.hwndOwner = GetOwnerHwnd();
    // Nonzero only when the user confirmed a colour, which m_cc.rgbResult then holds.
    return ::ChooseColorW(&m_cc);
}
