#pragma once
// The toolbar dialog: one check box per toolbar-visibility flag of the program (fifteen bars, the status
// bar among them). OK stores the ticks in the flags; Cancel leaves the flags as they were.
#include "ClassLib.h"
#include "GLOBE_PARA.h"

class CToolDlg : public CDialog
{
public:
    explicit CToolDlg(CWnd* pParent = NULL);

    // Copies the flags of g_GlobePara into the check states, and back.
    void LoadFlags();
    void StoreFlags() const;

    // In the order of the flags in g_GlobePara.
    BOOL m_bShow[GLOBE_PARA::TOOLBARS];

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
};
