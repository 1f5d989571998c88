#pragma once
// The modeless thread-management window of the main frame: colourways of the thread library. It is
// shown and hidden by the design view it reports to; closing it asks that view to hide it.
#include "ClassLib.h"
#include "ColoursIds.h"
#include "GLOBE_PARA.h"

class CColorWayDlg : public CDialog
{
    DECLARE_DYNAMIC(CColorWayDlg)
public:
    enum { IDD = IDD_COLORWAY };

    CColorWayDlg();
    virtual ~CColorWayDlg();

    // The settings whose thread folder names the library; bound before the window is created.
    void SetThreadLibrary(GLOBE_PARA* pGlobePara);
    GLOBE_PARA* GetThreadLibrary() const { return m_pGlobePara; }

    CComboBox m_ColorwayCombo;
    CWnd* m_pView;  // the design view it reports to, written by the view

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    GLOBE_PARA* m_pGlobePara;
};
