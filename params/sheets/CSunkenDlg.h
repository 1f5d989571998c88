#pragma once
// The compound-fill page "复合填针" inside the special page: the direction of the fill's rows, straight, curved or
// as a water wave. The object sheet switches the choice off while the chosen stitch type is neither tatami nor
// motif; switched off, a curve or wave falls back to straight.
#include "CBasePage.h"
#include "CFieldTable.h"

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

    BYTE m_bDirectionEnabled = 1;

    struct Direction
    {
        BYTE byDirection = 0;
    };
    CFieldTable<Direction> m_fields;

protected:
    BOOL OnInitDialog() override;
};
