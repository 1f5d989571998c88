#pragma once
// The length filter of the stitch list: stitches longer and shorter than limits, by their x and y offsets
// (axial) or their length (radial), in millimetres.
#include "CBaseDlg.h"
#include "CFieldTable.h"

class CStitchShow : public CBaseDlg
{
public:
    enum { IDD = 385, LIMITS = 4 };
    // The limits in the order of their edits: longer axial, longer radial, shorter axial, shorter radial.
    enum { LONGER_AXIAL, LONGER_RADIAL, SHORTER_AXIAL, SHORTER_RADIAL };

    explicit CStitchShow(CWnd* pParent);

    void SetLimits(double dLongerAxial, double dLongerRadial, double dShorterAxial, double dShorterRadial,
                   BYTE bLongerOn, BYTE bShorterOn, BYTE bLongerAxial, BYTE bShorterAxial);

    BYTE m_bLongerOn = 1;
    BYTE m_bShorterOn = 1;
    BYTE m_bLongerAxial = 1;
    BYTE m_bShorterAxial = 1;
    double m_dLimit[LIMITS] = {0.3, 0.3, 12.7, 12.7};

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnCheck(UINT nID);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnDeltaPos(UINT nID, NMHDR* pNotify, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    void UpdateControls();
    void EnableGroup(BOOL bOn, BOOL bAxial, UINT nAxialRadio, UINT nAxialEdit, UINT nRadialEdit);
    double EditValue(UINT nEdit) const;
    void ShowValue(UINT nEdit, double dValue);

    // The two check boxes and the two radio pairs over their members.
    CFieldTable<CStitchShow> m_fields;
};
