/*
 * Configures the link-line page with its own dialog, run-length field and the after-object record
 * bounds.
 */
#include "COuterLineDlg.h"

#include "SheetsIds.h"

IMPLEMENT_DYNAMIC(COuterLineDlg, CLinkLinePage)

COuterLineDlg::COuterLineDlg() : CLinkLinePage(IDD_OUTER_LINE, IDC_OUTER_RUN_LENGTH, RecordBounds::LINK_AFTER)
{
}

COuterLineDlg::~COuterLineDlg() = default;
