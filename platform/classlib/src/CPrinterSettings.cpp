/*
 * Keeps the application's chosen printer as private copies of the DEVMODE and DEVNAMES global
 * blocks, with one shared instance per process. Dialogs receive fresh copies through FillDialog
 * and hand back their choice through TakeFromDialog, so the dialog's blocks and these blocks are
 * owned separately. EnsurePrinter falls back to the system default printer, SetPrinter builds the
 * names block from strings, and CreatePrinterDC makes a DC from whatever is stored.
 */
#include "ClassLibFrame.h"

CPrinterSettings& PASCAL CPrinterSettings::Get()
{
    static CPrinterSettings s_settings;
    return s_settings;
}

CPrinterSettings::CPrinterSettings() : m_hDevMode(NULL), m_hDevNames(NULL)
{
}

CPrinterSettings::~CPrinterSettings()
{
    Reset();
}

void CPrinterSettings::Reset()
{
    if (m_hDevMode != NULL)
        ::GlobalFree(m_hDevMode);
    if (m_hDevNames != NULL)
        ::GlobalFree(m_hDevNames);
    // Both handles are nulled after freeing, so a second Reset or the destructor frees nothing
    // twice.
    m_hDevMode = m_hDevNames = NULL;
}

HGLOBAL CPrinterSettings::CopyBlock(HGLOBAL hBlock)
{
    if (hBlock == NULL)
        return NULL;
    // The copy takes the block's full reported size, which can be larger than the size first
    // requested.
    SIZE_T nSize = ::GlobalSize(hBlock);
    HGLOBAL hCopy = ::GlobalAlloc(GMEM_MOVEABLE, nSize);
    if (hCopy == NULL)
        return NULL;
    void* pFrom = ::GlobalLock(hBlock);
    void* pTo = ::GlobalLock(hCopy);
    if (pFrom != NULL && pTo != NULL)
        memcpy(pTo, pFrom, nSize);
    ::GlobalUnlock(hCopy);
    ::GlobalUnlock(hBlock);
    return hCopy;
}

void CPrinterSettings::FillDialog(PRINTDLG& pd) const
{
    // The dialog receives its own copies, which the caller then owns; a NULL block stays NULL.
    pd.hDevMode = CopyBlock(m_hDevMode);
    pd.hDevNames = CopyBlock(m_hDevNames);
}

void CPrinterSettings::TakeFromDialog(const PRINTDLG& pd)
{
    // A PRINTDLG that names no device leaves the stored printer unchanged.
    if (pd.hDevNames == NULL)
        return;
    Reset();
    m_hDevMode = CopyBlock(pd.hDevMode);
    m_hDevNames = CopyBlock(pd.hDevNames);
}

BOOL CPrinterSettings::EnsurePrinter()
{
    if (m_hDevNames != NULL)
        return TRUE;
    PRINTDLGW pd{};
    pd.lStructSize = sizeof(pd);
    // Fetches the default printer's blocks without showing a dialog; these blocks are taken over
    // as they are, not copied.
    pd.Flags = PD_RETURNDEFAULT;
    if (!::PrintDlgW(&pd))
        return FALSE;
    m_hDevMode = pd.hDevMode;
    m_hDevNames = pd.hDevNames;
    return m_hDevNames != NULL;
}

HDC CPrinterSettings::CreatePrinterDC() const
{
    const DEVNAMES* pNames = m_hDevNames != NULL ? static_cast<DEVNAMES*>(::GlobalLock(m_hDevNames)) : NULL;
    if (pNames == NULL)
        return NULL;
    const DEVMODEW* pMode = m_hDevMode != NULL ? static_cast<DEVMODEW*>(::GlobalLock(m_hDevMode)) : NULL;
    LPCWSTR pBase = reinterpret_cast<LPCWSTR>(pNames);
    // The output port is passed as NULL here.
    HDC hDC = ::CreateDCW(pBase + pNames->wDriverOffset, pBase + pNames->wDeviceOffset, NULL, pMode);
    if (pMode != NULL)
        ::GlobalUnlock(m_hDevMode);
    ::GlobalUnlock(m_hDevNames);
    return hDC;
}

BOOL CPrinterSettings::SetPrinter(LPCTSTR lpszPrinter, LPCTSTR lpszDriver, LPCTSTR lpszPort)
{
    if (lpszPrinter == NULL || *lpszPrinter == 0)
        return FALSE;
    LPCTSTR pszParts[3] = {lpszDriver != NULL ? lpszDriver : L"", lpszPrinter, lpszPort != NULL ? lpszPort : L""};
    // Lengths are counted in wide characters after the 8-byte, 4-character DEVNAMES header. With
    // driver "A", printer "PR" and an empty port, the offsets are 4, 6 and 9, and the total is 10.
    size_t nChars = sizeof(DEVNAMES) / sizeof(wchar_t);
    WORD nOffsets[3];
    for (int i = 0; i < 3; i++)
    {
        nOffsets[i] = (WORD)nChars;
        nChars += wcslen(pszParts[i]) + 1;
    }
    // Every offset must fit in a WORD, so overly long names fail.
    if (nChars > 0xFFFF)
        return FALSE;
    // GMEM_ZEROINIT leaves wDefault at zero.
    HGLOBAL hNames = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nChars * sizeof(wchar_t));
    if (hNames == NULL)
        return FALSE;
    DEVNAMES* pNames = static_cast<DEVNAMES*>(::GlobalLock(hNames));
    pNames->wDriverOffset = nOffsets[0];
    pNames->wDeviceOffset = nOffsets[1];
    pNames->wOutputOffset = nOffsets[2];
    for (int i = 0; i < 3; i++)
        wcscpy(reinterpret_cast<LPWSTR>(pNames) + nOffsets[i], pszParts[i]);
    ::GlobalUnlock(hNames);
    // The old blocks are freed only after the new one is built, so a failure keeps the previous
    // printer. m_hDevMode stays NULL afterwards, so the driver's default mode applies.
    Reset();
    m_hDevNames = hNames;
    return TRUE;
}
