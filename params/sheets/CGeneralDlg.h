#pragma once
// The general page "通用" of the object property sheet: size, position and one transform (rotation, mirror or
// skew) of the selection. Width and height show in the display unit and as percentages of the size the page was
// opened with, optionally kept in proportion; the position's Y grows upwards, as on the rulers.
#include "CBasePage.h"
#include "CFieldTable.h"
#include "OBJ_COMMON.h"

class CGeneralDlg : public CBasePage
{
    DECLARE_DYNAMIC(CGeneralDlg)
public:
    CGeneralDlg();
    ~CGeneralDlg() override;

    void SetPara(const OBJ_COMMON& common);
    void GetPara(OBJ_COMMON& common) const;

    CFieldTable<OBJ_COMMON> m_fields;
    su_dRECT m_rcBound = {};
    BYTE m_byFlag = 0;
    double m_dRatio = 2.0;             // width ÷ height, as loaded and taken again when keep-ratio is clicked
    double m_dReferenceWidth = 0.01;   // the size the page was loaded with, display unit
    double m_dReferenceHeight = 0.01;

protected:
    BOOL OnInitDialog() override;

    afx_msg void OnChangeWidth();
    afx_msg void OnChangeWidthPercent();
    afx_msg void OnChangeHeight();
    afx_msg void OnChangeHeightPercent();
    afx_msg void OnSelchangeTransformType();
    afx_msg void OnSelchangeSkewType();
    afx_msg void OnKeepRatio();
    DECLARE_MESSAGE_MAP()

private:
    enum Edited { WIDTH, WIDTH_PERCENT, HEIGHT, HEIGHT_PERCENT };
    // The size and percentage sync after an edit of one of the four fields.
    void Sync(Edited edited, UINT nField);
    void ApplyTransformType();
    // A percentage of the reference size; 100 while the reference is 0 (a straight line).
    static double Percent(double dValue, double dReference);
    bool HasArea() const;
};
