#pragma once
// The link-line page "连接线" of the object property sheet: how the object links to what follows it and how its
// separate parts link to each other, each on an embedded page of its own, chosen in a list. Both are always
// stored.
#include "CBasePage.h"
#include "CFieldControls.h"
#include "CInnerLineDlg.h"
#include "COuterLineDlg.h"
#include "STITCH_FILL.h"

class CLinkLineDlg : public CBasePage
{
    DECLARE_DYNAMIC(CLinkLineDlg)
public:
    enum { KIND_AFTER = 0, KIND_INSIDE = 1 };

    CLinkLineDlg();
    ~CLinkLineDlg() override;

    void SetPara(const STITCH_FILL& fill);
    void GetPara(STITCH_FILL& fill) const;

    CComboBox m_listKind;
    CInnerLineDlg m_pageInner;
    COuterLineDlg m_pageOuter;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSelchangeLinkKind();
    DECLARE_MESSAGE_MAP()

private:
    void ShowKind();

    CFieldControls m_fields;  // the kind shown
};
