#pragma once
// 选择镶钻: the rhinestone scheme for a rhinestone function code, by the letters of its devices A-B (a scheme
// of both reads AB).
#include "CSchemePickerDlg.h"

class CSelRhinestoneDlg : public CSchemePickerDlg
{
public:
    explicit CSelRhinestoneDlg(CWnd* pParent = NULL);

protected:
    void AddEntries(const MYCDC& context, CComboBox& combo) override;
};
