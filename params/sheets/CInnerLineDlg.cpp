/*
 * Builds the shared link-line page from the inside template, first id and bounds.
 */
#include "CInnerLineDlg.h"

#include "SheetsIds.h"

IMPLEMENT_DYNAMIC(CInnerLineDlg, CLinkLinePage)

CInnerLineDlg::CInnerLineDlg() : CLinkLinePage(IDD_INNER_LINE, IDC_INNER_RUN_LENGTH, RecordBounds::LINK_INSIDE)
{
}

CInnerLineDlg::~CInnerLineDlg() = default;
