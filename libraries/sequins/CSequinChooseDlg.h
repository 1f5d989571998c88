#pragma once
// 选择亮片: the forms of the "SequinForm" library, for a device of the machine sheet.
#include "CFormChooser.h"

class CSequinChooseDlg : public CFormChooser
{
public:
    explicit CSequinChooseDlg(CWnd* pParent = NULL);

protected:
    DECLARE_MESSAGE_MAP()
};
