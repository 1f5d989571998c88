#pragma once
// The rhinestone page "镶钻" of the stitch-effect sheet: the effect switch, the fill mode and the object's
// repeat list of stone schemes, built from copies of the design's catalogue, whose spacings the rhinestone
// scheme editor changes. Switching it on switches flexible split and sequins off.
#include "CFieldTable.h"
#include "CRepeatListPage.h"
#include "FILL_PARA_RHINESTONE.h"
#include "MYCDC.h"

class CEffectRhinestone : public CRepeatListPage<RHINESTONE_SCHEME>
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
    double m_dSpacing = 3.0;  // display unit
    CString m_strLetters = L"A";
    FILL_PARA_RHINESTONE m_para;  // the working copy, repeat list included

protected:
    CList<RHINESTONE_SCHEME*>& Schemes() override { return m_para.lstScheme; }
    const CList<RHINESTONE_SCHEME*>* Catalogue() const override;
    bool EditCatalogue() override;
    // A row reading exactly "A" or "B" follows catalogue scheme 1 or 2; other rows stay.
    int CataloguePositionOf(const CString& strRow) const override;
    void ShowEntry(const RHINESTONE_SCHEME& scheme) override;
    void ExchangeEntry(CDataExchange* pDX) override;

    afx_msg void OnFillMode(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    MYCDC* m_pContext = nullptr;
};
