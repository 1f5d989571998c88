#include "COuterLineDlg.h"

#include "SheetsIds.h"

IMPLEMENT_DYNAMIC(COuterLineDlg, CLinkLinePage)

namespace
{
const CLinkLinePage::Bounds BOUNDS = {{0.3, 12.1}, {0.3, 7.0}, {0.1, 150.0}, {0.1, 9.9}, {0.1, 9.9}};
}

COuterLineDlg::COuterLineDlg() : CLinkLinePage(IDD_OUTER_LINE, IDC_OUTER_RUN_LENGTH, BOUNDS)
{
}

COuterLineDlg::~COuterLineDlg() = default;
