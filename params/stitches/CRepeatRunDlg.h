#pragma once
// The run stitch page "平针" of the stitch-type host: stitch length, a variable length that follows curves, and
// how the run is repeated back and forth, on the line ("重复") or swinging to the side ("摆动").
#include "CBasePage.h"
#include "CFieldTable.h"
#include "STITCH_FILL.h"

class CRepeatRunDlg : public CBasePage
{
    DECLARE_DYNAMIC(CRepeatRunDlg)
public:
    // The interval repeat count takes at most this many digits.
    enum { INTERVAL_DIGITS = 3 };

    CRepeatRunDlg();
    ~CRepeatRunDlg() override;

    void SetPara(const STITCH_RUN& para);
    void GetPara(STITCH_RUN& para) const;

    int m_nCarried = 0;
    CFieldTable<STITCH_RUN> m_fields;

protected:
    BOOL OnInitDialog() override;

    void UpdateControls();
    afx_msg void OnVariable();
    afx_msg void OnListChosen();
    DECLARE_MESSAGE_MAP()
};
