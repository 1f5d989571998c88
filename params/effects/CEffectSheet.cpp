/*
 * Holds the effect pages as members, adds ten of them as tabs and keeps the texture, sequin and
 * rhinestone pages exclusive. WM_EFFECT_EXCLUSIVE carries the dialog ID of the effect switched on.
 * OnEffectExclusive finds that ID in EXCLUSIONS and calls SwitchOff on the pages of the other two.
 */
#include "CEffectSheet.h"

#include "AppMessages.h"
#include "CExclusiveEffectPage.h"
#include "EffectsIds.h"

IMPLEMENT_DYNAMIC(CEffectSheet, CBaseSheet)

BEGIN_MESSAGE_MAP(CEffectSheet, CBaseSheet)
    ON_MESSAGE(WM_EFFECT_EXCLUSIVE, &CEffectSheet::OnEffectExclusive)
END_MESSAGE_MAP()

namespace
{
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
    : CBaseSheet(pszCaption, pParent, iSelectPage)
{
    // m_pageSolid and m_pageTowel get no AddPage, so GetPage never returns them.
    for (CPropertyPage* pPage : std::initializer_list<CPropertyPage*>{&m_pageAutoJump, &m_pageShort, &m_pageCompensate,
                                                                      &m_pageUnderlay, &m_pageAngle, &m_pageSawtooth,
                                                                      &m_pageDegrade, &m_pageTexture, &m_pageSequin,
                                                                      &m_pageRhinestone})
        AddPage(pPage);
}

CEffectSheet::~CEffectSheet() = default;

LRESULT CEffectSheet::OnEffectExclusive(WPARAM wParam, LPARAM)
{
    for (const Exclusion& exclusion : EXCLUSIONS)
    {
        if (exclusion.nOn != wParam)
            continue;
        for (int i = 0; i < GetPageCount(); ++i)
        {
            CPropertyPage* pPage = GetPage(i);
            // Only pages whose runtime class descends from CExclusiveEffectPage are checked, and
            // an ID with no row in EXCLUSIONS leaves every page untouched. For IDD_EFFECT_SEQUIN,
            // the texture and rhinestone pages are switched off and the sequin page itself is not.
            if (!pPage->IsKindOf(RUNTIME_CLASS(CExclusiveEffectPage)))
                continue;
            CExclusiveEffectPage* pExclusive = static_cast<CExclusiveEffectPage*>(pPage);
            if (pExclusive->GetEffect() == exclusion.nOff[0] || pExclusive->GetEffect() == exclusion.nOff[1])
                pExclusive->SwitchOff();
        }
    }
    return 0;
}
