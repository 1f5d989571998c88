/*
 * Adds the cut, sequin and rhinestone pages, which the sheet owns as members, in that tab order.
 */
#include "CMachineSheet.h"

IMPLEMENT_DYNAMIC(CMachineSheet, CBaseSheet)

BEGIN_MESSAGE_MAP(CMachineSheet, CBaseSheet)
END_MESSAGE_MAP()

CMachineSheet::CMachineSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CBaseSheet(pszCaption, pParentWnd, iSelectPage)
{
    AddPage(&m_pageCut);
    AddPage(&m_pageSequins);
    AddPage(&m_pageRhinestones);
}

CMachineSheet::~CMachineSheet() = default;
