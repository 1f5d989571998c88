#pragma once
// 选择镶钻: the forms of the "Rhinestone" library, for a device of the machine sheet.
#include "CFormChooser.h"

class CRhinestoneChooseDlg : public CFormChooser
{
public:
    explicit CRhinestoneChooseDlg(CWnd* pParent = NULL);

protected:
    DECLARE_MESSAGE_MAP()
};
