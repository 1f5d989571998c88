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

    int m_nRule = 0;
    int m_bSecondLayer = 0;
    CFieldTable<STITCH_GRID> m_fields;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void UpdateControls();
    afx_msg void OnFree();
    afx_msg void OnCrossings();
    afx_msg void OnBetween();
    afx_msg void OnSecondLayer();
    DECLARE_MESSAGE_MAP()

private:
    void SetRule(int nRule);
};
