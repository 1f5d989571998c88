#pragma once
// The base of the effect pages that exclude each other in the stitch-effect sheet (flexible split, sequins,
// rhinestones): switching one on makes the sheet switch the others off.
#include "CBasePage.h"

class CExclusiveEffectPage : public CBasePage
{
    DECLARE_DYNAMIC(CExclusiveEffectPage)
public:
    // nEffect: the number the page is known by in the sheet's exclusion (its template number); nIDCheck: its
    // on/off check box, a row of the page's field table.
    CExclusiveEffectPage(UINT nIDTemplate, UINT nEffect, UINT nIDCheck, CFieldControls& fields);
    ~CExclusiveEffectPage() override;

    UINT GetEffect() const { return m_nEffect; }
    bool IsOn() const;
    // Clears the on/off flag, and the check box when the page has been shown, so that no later save of the
    // controls switches the effect on again.
    void SwitchOff();

protected:
    // The page's handler of its check box calls this after saving its controls: when the effect is now on,
    // the sheet switches the others off.
    void AnnounceSwitchedOn();

private:
    UINT m_nEffect;
    UINT m_nIDCheck;
};
