#pragma once
// The page "客户信息" of the design-information sheet: the customer texts, the logo picture and the material
// thickness that the work sheet prints.
#include "CBasePage.h"
#include "CFieldTable.h"
#include "OPTIONPRINT_DATA.h"

class CDesignerDlg : public CBasePage
{
    DECLARE_DYNAMIC(CDesignerDlg)
public:
    CDesignerDlg();
    ~CDesignerDlg() override;

    // After OK: the eight texts and the thickness into the record. A thickness left as shown keeps the record's
    // exact value.
    void StoreInto(OPTIONPRINT_DATA& record) const;

    // In the edits' order.
    CString m_strDesigner;
    CString m_strDepartment;
    CString m_strMachine;
    CString m_strCompany;
    CString m_strAddress;
    CString m_strTel;
    CString m_strWeb;
    CString m_strLogo;
    double m_dThickness = 0.0;  // millimetres
    // The caller's record, read when the page opens; the page never writes it.
    OPTIONPRINT_DATA* m_pPrintData = nullptr;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // A thickness no backing has is refused.
    bool ConfirmAllowed() override;
    afx_msg void OnPaint();
    afx_msg void OnBrowse();
    DECLARE_MESSAGE_MAP()

private:
    static std::vector<CFieldTable<CDesignerDlg>::Row> Rows();
    // The picture at the logo path, stretched into the logo frame; nothing for a path that gives no bitmap.
    void LoadLogo();
    void DrawLogo(CDC& dc);

    HBITMAP m_hLogo = NULL;
    CFieldTable<CDesignerDlg> m_fields;
};
