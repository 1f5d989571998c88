#include "CObjParaSheet.h"

#include "ObjectKind.h"

IMPLEMENT_DYNAMIC(CObjParaSheet, CBaseSheet)

BEGIN_MESSAGE_MAP(CObjParaSheet, CBaseSheet)
END_MESSAGE_MAP()

namespace
{
// For the compound fills (and fills with an inner outline) list entries 1 and 3 are tatami and motif.
const int ENTRY_TATAMI = 1;
const int ENTRY_MOTIF = 3;
}  // namespace

CObjParaSheet::CObjParaSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CBaseSheet(pszCaption, pParentWnd, iSelectPage)
{
    AddPage(&m_pageGeneral);
    AddPage(&m_pageLinkLine);
    AddPage(&m_pageFillStitch);
    AddPage(&m_pageSpecial);
}

CObjParaSheet::~CObjParaSheet() = default;

// Also once the first page is up: a sheet opened on the special page shows the rule at once.
BOOL CObjParaSheet::OnInitDialog()
{
    const BOOL bResult = CBaseSheet::OnInitDialog();
    ApplyCompoundFillRule();
    return bResult;
}

BOOL CObjParaSheet::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    ApplyCompoundFillRule();
    return CBaseSheet::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CObjParaSheet::ApplyCompoundFillRule()
{
    const int nObjType = m_pageFillStitch.GetObjType();
    if (nObjType != ObjectKind::TYPE_FILL && nObjType != ObjectKind::TYPE_FILL_INNER)
        return;
    const int nEntry = m_pageFillStitch.GetSelectedEntry();
    m_pageSpecial.m_pageSunken.SetDirectionEnabled(nEntry == ENTRY_TATAMI || nEntry == ENTRY_MOTIF ? 1 : 0);
}
