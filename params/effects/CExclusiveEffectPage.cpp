#include "CExclusiveEffectPage.h"

#include "AppMessages.h"

IMPLEMENT_DYNAMIC(CExclusiveEffectPage, CBasePage)

CExclusiveEffectPage::CExclusiveEffectPage(UINT nIDTemplate, UINT nEffect, UINT nIDCheck)
    : CBasePage(nIDTemplate), m_nEffect(nEffect), m_nIDCheck(nIDCheck)
{
}

CExclusiveEffectPage::~CExclusiveEffectPage() = default;

void CExclusiveEffectPage::SwitchOff()
{
    m_bOn = 0;
    if (m_hWnd != NULL)
        CheckDlgButton(static_cast<int>(m_nIDCheck), BST_UNCHECKED);
}

void CExclusiveEffectPage::AnnounceSwitchedOn()
{
    if (m_bOn && m_hWnd != NULL)
        GetParent()->SendMessage(WM_EFFECT_EXCLUSIVE, m_nEffect, 0);
}
