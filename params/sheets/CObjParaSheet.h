#pragma once
// The object property sheet "对象属性": the general, link-line, stitch-type and special pages of the selected
// object, or of the defaults for new objects. While the object is a compound fill, the fill's direction can be
// chosen only with tatami or motif chosen as its stitch type.
#include "CBaseSheet.h"
#include "CFillStitch.h"
#include "CGeneralDlg.h"
#include "CLinkLineDlg.h"
#include "CObjectSpecialPage.h"

class CObjParaSheet : public CBaseSheet
{
    DECLARE_DYNAMIC(CObjParaSheet)
public:
    CObjParaSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage);
    ~CObjParaSheet() override;

    BOOL OnInitDialog() override;
    // The compound-fill direction rule, then the base routing.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // The pages in tab order.
    CGeneralDlg m_pageGeneral;
    CLinkLineDlg m_pageLinkLine;
    CFillStitch m_pageFillStitch;
    CObjectSpecialPage m_pageSpecial;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // While the object is a compound fill, its direction can be chosen only with tatami or motif.
    void ApplyCompoundFillRule();
};
