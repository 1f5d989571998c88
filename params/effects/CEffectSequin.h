#pragma once
// The sequin page "亮片" of the stitch-effect sheet: the effect switch, manual fill, the fill mode, the stitch
// lengths between drops and the object's repeat list of schemes, built from copies of the design's catalogue,
// whose schemes the scheme editor changes. Switching it on switches flexible split and rhinestones off.
#include "CFieldTable.h"
#include "CRepeatListPage.h"
#include "FILL_PARA_SEQUIN.h"
#include "MYCDC.h"

class CEffectSequin : public CRepeatListPage<SEQUIN_SCHEME>
{
    DECLARE_DYNAMIC(CEffectSequin)
public:
    CEffectSequin();
    ~CEffectSequin() override;

    void SetDrawContext(MYCDC* pContext) { m_pContext = pContext; }
    void SetPara(const FILL_PARA_SEQUIN& para);
    void GetPara(FILL_PARA_SEQUIN& para);
    static CString MaskToLetters(int nMask);

    CFieldTable<FILL_PARA_SEQUIN> m_fields;
    // The shown repeat entry.
    BYTE m_byWrapDir = 1;
    BYTE m_byWrapRepeat = 0;
    double m_dWrapExtend = 0.2;  // display unit
    double m_dSpacing = 3.0;     // display unit
    double m_dOutAngle = 270.0;
    double m_dFlyAngle = 90.0;
    CString m_strLetters = L"A";
    FILL_PARA_SEQUIN m_para;  // the working copy, repeat list included

protected:
    CList<SEQUIN_SCHEME*>& Schemes() override { return m_para.lstScheme; }
    const CList<SEQUIN_SCHEME*>* Catalogue() const override;
    bool EditCatalogue() override;
    // Every repeat row follows the catalogue's scheme of the same devices.
    int CataloguePositionOf(const CString& strRow) const override;
    // The stitch fields keep what was typed into them.
    void ShowEntry(const SEQUIN_SCHEME& scheme) override;
    void ExchangeEntry(CDataExchange* pDX) override;

    afx_msg void OnSaveControls();
    afx_msg void OnFillMode(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    MYCDC* m_pContext = nullptr;
};
