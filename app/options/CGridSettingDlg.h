#pragma once
// "网格设置": the horizontal and vertical spacing of the design grid, held in millimetres and shown in the display
// unit (whole millimetres, or centimetres and inches with two decimals), at least 1 mm.
#include "CBaseDlg.h"
#include "CGeneralEdit.h"
#include "CShownValue.h"
#include "OPTIONSYS_DATA.h"

class CGridSettingDlg : public CBaseDlg
{
public:
    explicit CGridSettingDlg(CWnd* pParent = nullptr);
    ~CGridSettingDlg() override;

    void SetGridSpacing(const OPTIONSYS_DATA& options);
    void GetGridSpacing(OPTIONSYS_DATA& options) const;

    CGeneralEdit m_editX;
    CGeneralEdit m_editY;
    CShownValue m_x;
    CShownValue m_y;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void SetUpField(UINT nID, CGeneralEdit& field, CShownValue& value);
};
