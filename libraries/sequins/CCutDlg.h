#pragma once
// 剪线: how many zero-length jumps a trim becomes in machine files (the context's nStopRun).
#include "CBasePage.h"

class CCutDlg : public CBasePage
{
public:
    CCutDlg();

    void SetTrimJumps(int nValue) { m_nTrimJumps = nValue; }
    // The page's count into *pnValue; HasChanged tells whether it differed.
    void GetTrimJumps(int* pnValue);
    bool HasChanged() const { return m_bChanged != 0; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    BYTE m_bChanged = 0;
    int m_nTrimJumps = 0;
};
