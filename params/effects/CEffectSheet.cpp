#include "CEffectSheet.h"

#include "AppMessages.h"
#include "CExclusiveEffectPage.h"
#include "EffectsIds.h"
#include "Localisation.h"

IMPLEMENT_DYNAMIC(CEffectSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CEffectSheet, CPropertySheet)
    ON_MESSAGE(WM_EFFECT_EXCLUSIVE, &CEffectSheet::OnEffectExclusive)
END_MESSAGE_MAP()

namespace
{
// The section of the language file that every property sheet's own window takes its texts from.
const UINT SHEET_SECTION = 102;

struct Exclusion
{
    UINT nOn;
    UINT nOff[2];
};
const Exclusion EXCLUSIONS[] = {
    {IDD_EFFECT_TEXTURE, {IDD_EFFECT_SEQUIN, IDD_EFFECT_RHINESTONE}},
    {IDD_EFFECT_SEQUIN, {IDD_EFFECT_TEXTURE, IDD_EFFECT_RHINESTONE}},
    {IDD_EFFECT_RHINESTONE, {IDD_EFFECT_TEXTURE, IDD_EFFECT_SEQUIN}},
};
}  // namespace

CEffectSheet::CEffectSheet(LPCTSTR pszCaption, CWnd* pParent, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParent, iSelectPage)
{
    for (CPropertyPage* pPage : std::initializer_list<CPropertyPage*>{&m_pageAutoJump, &m_pageShort, &m_pageCompensate,
                                                                      &m_pageUnderlay, &m_pageAngle, &m_pageSawtooth,
                                                                      &m_pageDegrade})
        AddPage(pPage);
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
}

CEffectSheet::~CEffectSheet() = default;

BOOL CEffectSheet::OnInitDialog()
{
    const BOOL bResult = CPropertySheet::OnInitDialog();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(SHEET_SECTION));
    return bResult;
}

BOOL CEffectSheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!IsClickOnOkOrCancel(wParam, lParam))
        return TRUE;
    return CPropertySheet::OnCommand(wParam, lParam);
}

LRESULT CEffectSheet::OnEffectExclusive(WPARAM wParam, LPARAM)
{
    for (const Exclusion& exclusion : EXCLUSIONS)
    {
        if (exclusion.nOn != wParam)
            continue;
        for (int i = 0; i < GetPageCount(); ++i)
        {
            CPropertyPage* pPage = GetPage(i);
            if (!pPage->IsKindOf(RUNTIME_CLASS(CExclusiveEffectPage)))
                continue;
            CExclusiveEffectPage* pExclusive = static_cast<CExclusiveEffectPage*>(pPage);
            if (pExclusive->GetEffect() == exclusion.nOff[0] || pExclusive->GetEffect() == exclusion.nOff[1])
                pExclusive->SwitchOff();
        }
    }
    return 0;
}
