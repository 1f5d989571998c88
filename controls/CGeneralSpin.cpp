#include "CGeneralSpin.h"

#include "CGeneralEdit.h"

BEGIN_MESSAGE_MAP(CGeneralSpin, CSpinButtonCtrl)
    ON_NOTIFY_REFLECT(UDN_DELTAPOS, &CGeneralSpin::OnDeltapos)
END_MESSAGE_MAP()

CGeneralSpin::CGeneralSpin() = default;

CGeneralSpin::~CGeneralSpin() = default;

// The control keeps its default range, in which the upper arrow delivers a negative delta. A step that would
// pass a bound is refused whole.
void CGeneralSpin::OnDeltapos(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 1;
    CWnd* pBuddy = CWnd::FromHandlePermanent(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY)));
    if (pBuddy == NULL || !pBuddy->IsKindOf(RUNTIME_CLASS(CGeneralEdit)))
        return;
    CGeneralEdit& field = *static_cast<CGeneralEdit*>(pBuddy);
    const NMUPDOWN* pUpDown = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    const double dNew = field.GetValue() + field.GetStep() * -pUpDown->iDelta;
    if ((field.HasMax() && dNew > field.GetMax()) || (field.HasMin() && dNew < field.GetMin()))
        return;
    field.SetWindowText(CGeneralEdit::SpinText(dNew, field.GetDecimals()));
    *pResult = 0;
}
