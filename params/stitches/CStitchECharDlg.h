#pragma once
// The E-stitch page "E字针" of the stitch-type host: the spacing of the spikes and the running stitches between
// them.
#include "CBasePage.h"
#include "CFieldTable.h"
#include "STITCH_FILL.h"

class CStitchECharDlg : public CBasePage
{
    DECLARE_DYNAMIC(CStitchECharDlg)
public:
    CStitchECharDlg();
    ~CStitchECharDlg() override;

    void SetPara(const STITCH_ECHAR& para);
    void GetPara(STITCH_ECHAR& para) const;

    int m_nCarried = 0;
    int m_nCarried17 = 0;
    CFieldTable<STITCH_ECHAR> m_fields;

protected:
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()
};
