/*
 * Keeps one effect's on/off flag in the page's field table under its check-box id. It lets the
 * sheet clear that flag, and tells the parent window, with the effect's number, when the page has
 * turned it on.
 */
#include "CExclusiveEffectPage.h"

#include "AppMessages.h"
#include "CFieldControls.h"

IMPLEMENT_DYNAMIC(CExclusiveEffectPage, CBasePage)

CExclusiveEffectPage::CExclusiveEffectPage(UINT nIDTemplate, UINT nEffect, UINT nIDCheck, CFieldControls& fields)
    : CBasePage(nIDTemplate, &fields), m_nEffect(nEffect), m_nIDCheck(nIDCheck)
{
}

CExclusiveEffectPage::~CExclusiveEffectPage() = default;

bool CExclusiveEffectPage::IsOn() const
{
    return Fields()->State(m_nIDCheck) != 0;
}

void CExclusiveEffectPage::SwitchOff()
{
    Fields()->State(m_nIDCheck) = 0;
    // Before the page's window exists, the table alone holds the flag; the check box is set from
    // it later.
    if (m_hWnd != NULL)
        CheckDlgButton(static_cast<int>(m_nIDCheck), BST_UNCHECKED);
}

void CExclusiveEffectPage::AnnounceSwitchedOn()
{
    // The effect's number travels in wParam.
    if (IsOn() && m_hWnd != NULL)
        GetParent()->SendMessage(WM_EFFECT_EXCLUSIVE, m_nEffect, 0);
}
