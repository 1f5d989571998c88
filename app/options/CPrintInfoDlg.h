#pragma once
// The page "打印信息" of the design-information sheet: the design's statistics as the work sheet counts them.
#include "CBasePage.h"
#include "Print_Para.h"

class CPrintInfoDlg : public CBasePage
{
    DECLARE_DYNAMIC(CPrintInfoDlg)
public:
    CPrintInfoDlg();
    ~CPrintInfoDlg() override;

    // Before the sheet runs, from the work sheet's figures: lengths in the display unit with two decimals.
    void SetPrintPara(const Print_Para& para);

    long m_nStitches = 0;
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
    int m_nColorChanges = 0;
    int m_nStops = 0;
    int m_nColors = 0;
    double m_dOrgX = 0.0;
    double m_dOrgY = 0.0;
    double m_dEndX = 0.0;
    double m_dEndY = 0.0;
    double m_dUpThread = 0.0;
    double m_dDownThread = 0.0;

protected:
    BOOL OnInitDialog() override;
};
