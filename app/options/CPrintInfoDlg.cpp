/*
 * Shows a design's statistics on a page: SetPrintPara copies a Print_Para into the page's fields,
 * and OnInitDialog writes the twelve values as text into consecutive controls starting at
 * IDC_PRINTINFO_FIRST. Lengths are converted from millimetres to the display unit and kept to two
 * decimals. SetPrintPara has to run before the page's window is created, because only OnInitDialog
 * puts the fields on screen.
 */
#include "CPrintInfoDlg.h"

#include "Basora.h"
#include "OptionsIds.h"
#include "UnitScale.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPrintInfoDlg, CBasePage)

namespace
{
// Converts millimetres to the display unit and rounds to two decimals, so 40 mm shown in
// centimetres is 4.
double Shown(double dMillimetres)
{
    return ReserveDecimal(ToUserUnit(dMillimetres), 2);
}

CString Text(double dValue)
{
    CString strText;
    // %.15g drops trailing zeros, so 4.00 reads "4" and 12.5 reads "12.5".
    strText.Format(L"%.15g", dValue);
    return strText;
}

CString Text(long nValue)
{
    CString strText;
    strText.Format(L"%ld", nValue);
    return strText;
}
}  // namespace

CPrintInfoDlg::CPrintInfoDlg() : CBasePage(IDD_PRINT_INFO)
{
    SetPageTitle(IDS_PRINT_INFO_TITLE);
}

CPrintInfoDlg::~CPrintInfoDlg() = default;

void CPrintInfoDlg::SetPrintPara(const Print_Para& para)
{
    m_nStitches = para.m_nStitches;
    m_dWidth = Shown(para.m_dWidth);
    m_dHeight = Shown(para.m_dHeight);
    m_nColors = para.m_nColorBlocks;
    // An empty design has no block, and no change either.
    m_nColorChanges = std::max(para.m_nColorBlocks - 1, 0);
    m_nStops = para.m_nStops;
    m_dOrgX = Shown(para.m_dOrgX);
    m_dOrgY = Shown(para.m_dOrgY);
    m_dEndX = Shown(para.m_dEndX);
    m_dEndY = Shown(para.m_dEndY);
    m_dUpThread = Shown(para.m_dUpThread);
    m_dDownThread = Shown(para.m_dDownThread);
}

BOOL CPrintInfoDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    // The order follows the controls' numbering: stitches first, width at +1, colours at +3 and
    // colour changes at +5.
    const CString texts[] = {Text(m_nStitches),  Text(m_dWidth),        Text(m_dHeight),
                             Text(long(m_nColors)), Text(long(m_nStops)), Text(long(m_nColorChanges)),
                             Text(m_dOrgX),      Text(m_dOrgY),         Text(m_dEndX),
                             Text(m_dEndY),      Text(m_dUpThread),     Text(m_dDownThread)};
    for (int i = 0; i <= IDC_PRINTINFO_LAST - IDC_PRINTINFO_FIRST; ++i)
        SetDlgItemText(IDC_PRINTINFO_FIRST + i, texts[i]);
    return TRUE;
}
