#pragma once
// "亮片方案": the engine's catalogue of sequin schemes, one row per device mask with its wrap-line and shape
// pictures. A field left or a box changed writes into the catalogue at once, so Cancel keeps what was written.
#include "CBaseDlg.h"
#include "CFieldTable.h"
#include "CTessaloomListCtrl.h"
#include "MYCDC.h"

class CSequinSchemeDlg : public CBaseDlg
{
public:
    CSequinSchemeDlg();

    void SetDrawContext(MYCDC* pContext) { m_pContext = pContext; }
    // Loads the scheme at catalogue position nRow into the fields; nothing without one.
    void LoadScheme(int nRow);
    static void FormatDeviceLetters(const int* pMask, CString* pText);

    int m_nDevices = 1;
    int m_nWrapDir = 0;
    int m_nWrapRepeat = 0;
    double m_dWrapExtend = 0.2;  // millimetres
    double m_dSpacing = 1.5;     // display unit
    CString m_strLetters = L"A";
    CString m_strSpacing = L"↖(^ω^)↗";
    double m_dOutAngle = 270.0;
    double m_dFlyAngle = 90.0;
    int m_nCurRow = 0;
    CTessaloomListCtrl m_listScheme;
    CComboBox m_comboWrapDir;
    CComboBox m_comboWrapRepeat;
    CComboBox m_comboWrapLine;
    CStringList m_lstWrapNames;
    CString m_strWrapName = L"╮(╯▽╰)╭";
    // The wrap direction and repeat lists, the wrap extension and the two angles over their members.
    CFieldTable<CSequinSchemeDlg> m_fields;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnNMClickSchemeList(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelChangeWrapDir();
    afx_msg void OnSelChangeWrapRepeat();
    afx_msg void OnKillFocusWrapExtend();
    afx_msg void OnKillFocusSpacing();
    afx_msg void OnKillFocusOutAngle();
    afx_msg void OnKillFocusFlyAngle();
    afx_msg void OnSelChangeWrapLine();
    afx_msg void OnChooseWrapLine();
    DECLARE_MESSAGE_MAP()

private:
    void FillWrapLineBox();
    void InitColumns();
    void BuildRows();
    // Calls write with every catalogue scheme of the current row's mask, once the fields were taken in.
    template <class Write>
    void WriteCurrent(Write write);

    MYCDC* m_pContext = nullptr;
};
