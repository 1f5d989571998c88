#pragma once
// The sequin page "亮片" of the stitch-effect sheet: the effect switch, manual fill, the fill mode, the stitch
// lengths between drops and the object's repeat list of schemes, built from copies of the design's catalogue,
// whose schemes the scheme editor changes. Switching it on switches flexible split and rhinestones off.
#include "CExclusiveEffectPage.h"
#include "CFieldTable.h"
#include "FILL_PARA_SEQUIN.h"
#include "MYCDC.h"

class CEffectSequin : public CExclusiveEffectPage
{
    DECLARE_DYNAMIC(CEffectSequin)
public:
    CEffectSequin();
    ~CEffectSequin() override;

    void SetDrawContext(MYCDC* pContext) { m_pContext = pContext; }
    void SetPara(const FILL_PARA_SEQUIN& para);
    void GetPara(FILL_PARA_SEQUIN& para);
    static CString MaskToLetters(int nMask);

    // The shown repeat entry.
    BYTE m_byWrapDir = 1;
    BYTE m_byWrapRepeat = 0;
    int m_nNumber = 1;
    int m_nCount = 0;  // repeat entries
    int m_nSelRow = 0;
    CFieldTable<FILL_PARA_SEQUIN> m_fields;
    double m_dWrapExtend = 0.2;  // display unit
    double m_dSpacing = 3.0;     // display unit
    double m_dOutAngle = 270.0;
    double m_dFlyAngle = 90.0;
    CString m_strLetters = L"A";
    CListBox m_listRepeat;
    CComboBox m_listSchemes;
    FILL_PARA_SEQUIN m_para;  // the working copy, repeat list included

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSwitch();
    afx_msg void OnSaveControls();
    afx_msg void OnFillMode(UINT nID);
    afx_msg void OnSelChangeRepeat();
    afx_msg void OnAddScheme();
    afx_msg void OnDeleteScheme();
    afx_msg void OnModifySchemes();
    DECLARE_MESSAGE_MAP()

private:
    void FillRepeatList();
    void FillSchemeList();
    // The shown-entry members from repeat entry nRow, then the entry's fields; the stitch fields keep what was
    // typed into them.
    void ShowRepeatEntry(int nRow);
    void ExchangeEntry(CDataExchange* pDX);
    // Every repeat row takes the catalogue's scheme of the same devices where the two differ.
    void SyncRepeatList();
    // Switched on, an empty repeat list takes the scheme it is sewn with; true when it did.
    bool ListSchemeSewn();

    MYCDC* m_pContext = nullptr;
};
