#pragma once
// "网格设置": the horizontal and vertical spacing of the design grid, held in millimetres and shown in the display
// unit (whole millimetres, or centimetres and inches with two decimals), at least 1 mm.
#include "CBaseDlg.h"
#include "CFieldTable.h"
#include "OPTIONSYS_DATA.h"

class CGridSettingDlg : public CBaseDlg
{
public:
    // The display unit at construction sets the fields' step and decimals.
    explicit CGridSettingDlg(CWnd* pParent = nullptr);
    ~CGridSettingDlg() override;

    void SetGridSpacing(const OPTIONSYS_DATA& options);
    void GetGridSpacing(OPTIONSYS_DATA& options) const;

    CFieldTable<OPTIONSYS_DATA> m_fields;
};
