#pragma once
// The towel page "毛巾绣" of the stitch-type host: rows at a spacing with loops of a stitch length, one every
// towel run length.
#include "CBasePage.h"
#include "CFieldTable.h"
#include "STITCH_FILL.h"

class CStitchTowelDlg : public CBasePage
{
    DECLARE_DYNAMIC(CStitchTowelDlg)
public:
    CStitchTowelDlg();
    ~CStitchTowelDlg() override;

    void SetPara(const STITCH_TOWEL& para);
    void GetPara(STITCH_TOWEL& para) const;

    int m_nCarried = 0;
    CFieldTable<STITCH_TOWEL> m_fields;

protected:
    DECLARE_MESSAGE_MAP()
};
