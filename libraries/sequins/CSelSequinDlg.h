#pragma once
// 选择亮片: the sequin scheme for a sequin function code, by the letters of its devices A-D.
#include "CSchemePickerDlg.h"

class CSelSequinDlg : public CSchemePickerDlg
{
public:
    explicit CSelSequinDlg(CWnd* pParent = NULL);

protected:
    void AddEntries(const MYCDC& context, CComboBox& combo) override;
};
