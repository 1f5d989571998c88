/*
 * Wraps the common print dialog around one PRINTDLG structure. The constructor chooses setup-only
 * mode or DC-returning mode, RunDialog shows the dialog, and GetDefaults fetches the default
 * printer without showing anything. CreatePrinterDC builds a DC from the stored device names and
 * mode.
 */
#include "CPrintDialog.h"

IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_pd()
{
    m_pd.lStructSize = sizeof(m_pd);
    // Any PD_RETURNIC from the caller is removed; setup-only mode requests no DC.
    m_pd.Flags = (dwFlags & ~PD_RETURNIC) | (bPrintSetupOnly ? PD_PRINTSETUP : PD_RETURNDC);
}

BOOL CPrintDialog::RunDialog()
{
    m_pd.hwndOwner = GetOwnerHwnd();
    return ::PrintDlgW(&m_pd);
}

BOOL CPrintDialog::GetDefaults()
{
    DWORD dwFlags = m_pd.Flags;
    // The flags are restored afterwards so that a later RunDialog still shows the dialog.
    m_pd.Flags |= PD_RETURNDEFAULT;
    BOOL bResult = ::PrintDlgW(&m_pd);
    m_pd.Flags = dwFlags;
    return bResult;
}

HDC CPrintDialog::GetPrinterDC() const
{
    // hDC means something only when a DC or IC was requested; otherwise the result is null.
    return (m_pd.Flags & (PD_RETURNDC | PD_RETURNIC)) != 0 ? m_pd.hDC : nullptr;
}

HDC CPrintDialog::CreatePrinterDC()
{
    const DEVNAMES* names =
        m_pd.hDevNames == nullptr ? nullptr : static_cast<DEVNAMES*>(::GlobalLock(m_pd.hDevNames));
    // A missing or unlockable device-names block gives null; the device-mode block is optional.
    if (names == nullptr)
        return nullptr;
    const DEVMODEW* mode =
        m_pd.hDevMode == nullptr ? nullptr : static_cast<DEVMODEW*>(::GlobalLock(m_pd.hDevMode));
    // DEVNAMES offsets count wide characters from the block's start, hence the pointer arithmetic
    // on LPCWSTR.
    LPCWSTR base = reinterpret_cast<LPCWSTR>(names);
    m_pd.hDC =
        ::CreateDCW(base + names->wDriverOffset, base + names->wDeviceOffset, base + names->wOutputOffset, mode);
    if (mode != nullptr)
        ::GlobalUnlock(m_pd.hDevMode);
    ::GlobalUnlock(m_pd.hDevNames);
    return m_pd.hDC;
}
