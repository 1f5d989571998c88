#include "CInnerLineDlg.h"

#include "SheetsIds.h"

IMPLEMENT_DYNAMIC(CInnerLineDlg, CLinkLinePage)

namespace
{
const CLinkLinePage::Bounds BOUNDS = {{0.1, 12.1}, {0.1, 12.1}, {0.1, 12.1}, {0.1, 12.1}, {0.1, 12.1}};
}

CInnerLineDlg::CInnerLineDlg() : CLinkLinePage(IDD_INNER_LINE, IDC_INNER_RUN_LENGTH, BOUNDS)
{
}

CInnerLineDlg::~CInnerLineDlg() = default;
