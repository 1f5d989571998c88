#pragma once
// The property sheet "机器属性": the machine settings, as three pages: trims as jumps, the sequin devices and the
// rhinestone devices.
#include "CBaseSheet.h"
#include "CCutDlg.h"
#include "CRhinestoneSetDlg.h"
#include "CSequinSetDlg.h"

class CMachineSheet : public CBaseSheet
{
    DECLARE_DYNAMIC(CMachineSheet)
public:
    CMachineSheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage);
    ~CMachineSheet() override;

    CCutDlg m_pageCut;
    CSequinSetDlg m_pageSequins;
    CRhinestoneSetDlg m_pageRhinestones;

protected:
    DECLARE_MESSAGE_MAP()
};
