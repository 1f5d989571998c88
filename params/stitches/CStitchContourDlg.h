#pragma once
// The contour page "周线针" of the stitch-type host: rings of running stitches along the outline and its insets,
// their spacing, stitch length, offset and randomness, the tip shape, and stitches shortened on curves to a chord
// height.
#include "CBasePage.h"
#include "CFieldTable.h"
#include "STITCH_FILL.h"

class CStitchContourDlg : public CBasePage
{
    DECLARE_DYNAMIC(CStitchContourDlg)
public:
    CStitchContourDlg();
    ~CStitchContourDlg() override;

    void SetPara(const STITCH_CONTOUR& para);
    void GetPara(STITCH_CONTOUR& para) const;

    int m_nCarried = 0;
    CFieldTable<STITCH_CONTOUR> m_fields;

protected:
    BOOL OnInitDialog() override;

    void UpdateControls();
    afx_msg void OnSaveControls();
    DECLARE_MESSAGE_MAP()
};
