#include "CBaseDlg.h"

CBaseDlg::CBaseDlg() = default;

CBaseDlg::CBaseDlg(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent)
{
}

CBaseDlg::~CBaseDlg() = default;
