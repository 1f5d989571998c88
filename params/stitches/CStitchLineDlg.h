#pragma once
// The line page "直线针" of the stitch-type host: straight stitches across the object at a spacing, joined along
// the outline by edge stitches.
#include "CBasePage.h"
#include "CFieldTable.h"
#include "STITCH_FILL.h"

class CStitchLineDlg : public CBasePage
{
    DECLARE_DYNAMIC(CStitchLineDlg)
public:
    CStitchLineDlg();
    ~CStitchLineDlg() override;

    void SetPara(const STITCH_LINE& para);
    void GetPara(STITCH_LINE& para) const;

    int m_nCarried = 0;
    CFieldTable<STITCH_LINE> m_fields;

protected:
    DECLARE_MESSAGE_MAP()
};
