/*
 * Builds a two-tab property sheet on CBaseSheet, with the designer page added before the info
 * page, which fixes their tab order.
 */
#include "CPrintSheet.h"

IMPLEMENT_DYNAMIC(CPrintSheet, CBaseSheet)

BEGIN_MESSAGE_MAP(CPrintSheet, CBaseSheet)
END_MESSAGE_MAP()

CPrintSheet::CPrintSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CBaseSheet(pszCaption, pParentWnd, iSelectPage)
{
    AddPage(&m_pageDesigner);
    AddPage(&m_pageInfo);
}

CPrintSheet::~CPrintSheet() = default;
