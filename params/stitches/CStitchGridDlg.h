#pragma once
// The grid page "格子针" of the stitch-type host: where the needle points fall, the spacing and stitch length,
// and a second layer at an angle to the first.
#include "CBasePage.h"
#include "CFieldTable.h"
#include "STITCH_FILL.h"

class CStitchGridDlg : public CBasePage
{
    DECLARE_DYNAMIC(CStitchGridDlg)
public:
    CStitchGridDlg();
    ~CStitchGridDlg() override;

    void SetPara(const STITCH_GRID& para);
    void GetPara(STITCH_GRID& para) const;

    CFieldTable<STITCH_GRID> m_fields;

protected:
    BOOL OnInitDialog() override;

    void UpdateControls();
    afx_msg void OnSecondLayer();
    DECLARE_MESSAGE_MAP()
};
