#pragma once
// 剪线: how many zero-length jumps a trim becomes in machine files (the context's nStopRun): 0 for the default, at
// most what export writes. A count beyond is refused when the page is left, naming the counts that fit; the field
// keeps what was typed.
#include "CBasePage.h"
#include "CFieldTable.h"

class CCutDlg : public CBasePage
{
public:
    CCutDlg();

    void SetTrimJumps(int nValue) { m_nTrimJumps = nValue; }
    // The page's count into *pnValue; HasChanged tells whether it differed.
    void GetTrimJumps(int* pnValue);
    bool HasChanged() const { return m_bChanged != 0; }

protected:
    bool ConfirmAllowed() override;

private:
    static std::vector<CFieldTable<CCutDlg>::Row> Rows();

    BYTE m_bChanged = 0;
    int m_nTrimJumps = 0;
    CFieldTable<CCutDlg> m_fields;
};
