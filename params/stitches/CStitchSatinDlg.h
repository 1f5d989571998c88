#pragma once
// The satin stitch page "平包针" of the stitch-type host: spacing, overlap, interval and repeat counts, the tip
// shape, the automatic splitting of long stitches, and the auto-spacing table behind its "<" button.
#include "CAutoSpace.h"
#include "CBasePage.h"
#include "CFieldTable.h"
#include "STITCH_FILL.h"

class CStitchSatinDlg : public CBasePage
{
    DECLARE_DYNAMIC(CStitchSatinDlg)
public:
    CStitchSatinDlg();
    ~CStitchSatinDlg() override;

    void SetPara(const STITCH_SATIN& para);
    void GetPara(STITCH_SATIN& para) const;
    // On a region the fields that shape a column's passes and ends are greyed (they keep their values): a region is
    // sewn in rows by sections, with no column ends and no single path to repeat or interleave.
    void SetRegion(bool bRegion) { m_bRegion = bRegion; }

    CAutoSpace m_dlgAutoSpace;
    double m_dCarried16 = 0.0;
    // The auto-spacing switch lives in the satin record's first byte; the byte as loaded is kept while the
    // switch shows it.
    int m_nAutoSpacingByte = 1;
    CFieldTable<STITCH_SATIN> m_fields;
    bool m_bRegion = false;

protected:
    BOOL OnInitDialog() override;

    void UpdateControls();
    afx_msg void OnSwitch();
    afx_msg void OnTable();
    afx_msg void OnSelchangeRepeat();
    DECLARE_MESSAGE_MAP()

private:
    CBitmap m_bmpTip;
    CBitmap m_bmpSharp;
};
