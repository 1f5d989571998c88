#pragma once
// The special page "特殊" of the object property sheet: the parameters of the special input types, each on an
// embedded page: centre input, compound fill, applique and star. An object of one of these types gets its own
// page alone; any other type, and the defaults without such a tool, all of them, chosen in a list. OK on a selected
// text object whose text holds no character is refused with a message: an object without letters has no outline
// to select it by.
#include "CBasePage.h"
#include "CCenterPage.h"
#include "CEnchaseDlg.h"
#include "CFieldControls.h"
#include "CFontDlg.h"
#include "CStarDlg.h"
#include "CSunkenDlg.h"
#include "DRAW_STATE.h"
#include "ObjectKind.h"

class CObjectSpecialPage : public CBasePage
{
    DECLARE_DYNAMIC(CObjectSpecialPage)
public:
    // The input types in list order.
    enum { INPUT_CENTER, INPUT_SUNKEN, INPUT_ENCHASE, INPUT_STAR, INPUT_TEXT, INPUT_TYPES };

    CObjectSpecialPage();
    ~CObjectSpecialPage() override;

    void SetObjType(int nObjType);
    // The sheet edits a selected object rather than the defaults for new ones.
    void SetEditsObject(bool bEditsObject) { m_bEditsObject = bEditsObject; }
    void SetPara(const DRAW_STATE& state);
    void GetPara(DRAW_STATE& state) const;

    CCenterPage m_pageCenter;
    CSunkenDlg m_pageSunken;
    CEnchaseDlg m_pageEnchase;
    CStarDlg m_pageStar;
    CFontDlg m_pageFont;
    CComboBox m_listKind;
    int m_nObjType = ObjectKind::TYPE_NONE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnApply() override;

    void CreateChildPage(UINT nIDTemplate);
    afx_msg void OnSelchangeInputType();
    DECLARE_MESSAGE_MAP()

private:
    // The input type an object type offers alone; -1 when it offers all.
    static int FixedInputType(int nObjType);
    CBasePage& PageOf(int nInputType);
    // The chosen input type's entry of the list.
    int& Selected();

    bool m_bEditsObject = false;
    CFieldControls m_fields;
};
