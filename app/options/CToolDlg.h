#pragma once
// The toolbar dialog: one check box per toolbar-visibility flag of the program (fifteen bars, the status
// bar among them). OK stores the ticks in the flags; Cancel leaves the flags as they were.
#include "CBaseDlg.h"
#include "CFieldTable.h"
#include "GLOBE_PARA.h"

class CToolDlg : public CBaseDlg
{
public:
    explicit CToolDlg(CWnd* pParent = NULL);

    // Copies the flags of g_GlobePara into the check states, and back.
    void LoadFlags();
    void StoreFlags() const;

    // The tick of flag nFlag, in the order of the flags in g_GlobePara, as the check box's row holds it.
    int& Shown(int nFlag);

protected:
    void OnOK() override;

private:
    // One check box per flag.
    CFieldTable<GLOBE_PARA> m_fields;
};
