#pragma once
// "镶钻方案": the spacings of the engine's rhinestone schemes, one row per device with the picture of its stone.
// A spacing left is written into the catalogue at once, so Cancel keeps it.
#include "CBaseDlg.h"
#include "CTessaloomListCtrl.h"
#include "MYCDC.h"

class CRhinestoneSchemeDlg : public CBaseDlg
{
public:
    CRhinestoneSchemeDlg();

    void SetDrawContext(MYCDC* pContext) { m_pContext = pContext; }
    // Loads the scheme at catalogue position nRow; nothing without one.
    void LoadScheme(int nRow);

    int m_nDevices = 1;
    double m_dSpacing = 1.5;  // display unit
    int m_nCurRow = 0;
    CString m_strLetters = L"A";
    CString m_strSpacing;
    CTessaloomListCtrl m_listScheme;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnNMClickSchemeList(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnKillFocusSpacing();
    DECLARE_MESSAGE_MAP()

private:
    void InitColumns();
    // Always the two devices A and B, whatever the catalogue holds.
    void BuildRows();

    MYCDC* m_pContext = nullptr;
};
