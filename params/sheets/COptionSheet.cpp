/*
 * Adds the system and keyboard-shortcut pages, owned as members, in that tab order.
 */
#include "COptionSheet.h"

IMPLEMENT_DYNAMIC(COptionSheet, CBaseSheet)

BEGIN_MESSAGE_MAP(COptionSheet, CBaseSheet)
END_MESSAGE_MAP()

COptionSheet::COptionSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CBaseSheet(pszCaption, pParentWnd, iSelectPage)
{
    AddPage(&m_pageSystem);
    AddPage(&m_pageAccelerator);
}

COptionSheet::~COptionSheet() = default;
