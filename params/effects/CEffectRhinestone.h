#pragma once
// The rhinestone page "镶钻" of the stitch-effect sheet: the effect switch, the fill mode and the object's
// repeat list of stone schemes, built from copies of the design's catalogue, whose spacings the rhinestone
// scheme editor changes. Switching it on switches flexible split and sequins off.
#include "CExclusiveEffectPage.h"
#include "CFieldTable.h"
#include "FILL_PARA_RHINESTONE.h"
#include "MYCDC.h"

class CEffectRhinestone : public CExclusiveEffectPage
{
    DECLARE_DYNAMIC(CEffectRhinestone)
public:
    CEffectRhinestone();
    ~CEffectRhinestone() override;

    void SetDrawContext(MYCDC* pContext) { m_pContext = pContext; }
    void SetPara(const FILL_PARA_RHINESTONE& para);
    void GetPara(FILL_PARA_RHINESTONE& para);
    static CString MaskToLetters(int nMask);

    CFieldTable<FILL_PARA_RHINESTONE> m_fields;
    // The shown repeat entry.
    int m_nNumber = 1;
    int m_nCount = 0;  // repeat entries
    int m_nSelRow = 0;
    double m_dSpacing = 3.0;  // display unit
    CString m_strLetters = L"A";
    CListBox m_listRepeat;
    CComboBox m_listSchemes;
    FILL_PARA_RHINESTONE m_para;  // the working copy, repeat list included

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSwitch();
    afx_msg void OnFillMode(UINT nID);
    afx_msg void OnSelChangeRepeat();
    afx_msg void OnAddScheme();
    afx_msg void OnDeleteScheme();
    afx_msg void OnModifySchemes();
    DECLARE_MESSAGE_MAP()

private:
    void FillRepeatList();
    void FillSchemeList();
    void ShowRepeatEntry(int nRow);
    void ExchangeEntry(CDataExchange* pDX);
    // A row reading exactly "A" or "B" takes catalogue scheme 1 or 2 where the two differ; other rows stay.
    void SyncRepeatList();
    // Switched on, an empty repeat list takes the scheme it is sewn with; true when it did.
    bool ListSchemeSewn();

    MYCDC* m_pContext = nullptr;
};
