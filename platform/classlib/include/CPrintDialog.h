#pragma once
// The print and print-setup dialogs. The caller owns what the dialog returns in m_pd: the printer DC
// and the hDevMode and hDevNames blocks.
#include "CCommonDialog.h"
#include <commdlg.h>

class CLASSLIB_API CPrintDialog : public CCommonDialog
{
    DECLARE_DYNAMIC(CPrintDialog)
public:
    // bPrintSetupOnly: the setup dialog; otherwise the print dialog, which returns a printer DC.
    explicit CPrintDialog(BOOL bPrintSetupOnly,
                          DWORD dwFlags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                          PD_NOSELECTION,
                          CWnd* pParentWnd = NULL);

    PRINTDLG m_pd;

    // The default printer's settings (and DC, for the print dialog) without showing anything; FALSE
    // when there is no default printer. m_pd.hDevMode and m_pd.hDevNames must be NULL before.
    BOOL GetDefaults();
    // The DC the dialog returned, or NULL.
    HDC GetPrinterDC() const;
    // A new DC for the printer in m_pd.hDevNames and m_pd.hDevMode, also stored in m_pd.hDC; NULL when
    // they name none.
    HDC CreatePrinterDC();

protected:
    virtual BOOL RunDialog();
};
