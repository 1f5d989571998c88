#pragma once
// The compound-fill page "复合填针" inside the special page: the direction of the fill's rows, straight, curved or
// as a water wave. The object sheet switches the choice off while the chosen stitch type is neither tatami nor
// motif; switched off, a curve or wave falls back to straight.
#include "CBasePage.h"

class CSunkenDlg : public CBasePage
{
    DECLARE_DYNAMIC(CSunkenDlg)
public:
    explicit CSunkenDlg(CWnd* pParent = nullptr);
    ~CSunkenDlg() override;

    void SetPara(const BYTE& byDirection);
    void GetPara(BYTE& byDirection) const;
    void SetDirectionEnabled(const BYTE& bEnable);
    void ApplyDirectionEnabled();

    int m_nDirection = 0;
    BYTE m_bDirectionEnabled = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnStraight();
    afx_msg void OnCurve();
    afx_msg void OnWave();
    DECLARE_MESSAGE_MAP()

private:
    void SetDirection(int nDirection);
};
