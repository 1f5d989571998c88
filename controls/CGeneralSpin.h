#pragma once
// The spin button of a numeric field: each arrow step adds or subtracts the field's step, within its bounds.
#include "ClassLib.h"

class CGeneralSpin : public CSpinButtonCtrl
{
public:
    CGeneralSpin();
    ~CGeneralSpin() override;

protected:
    afx_msg void OnDeltapos(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
