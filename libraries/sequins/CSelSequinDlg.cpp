/*
 * Picks a sequin scheme: the base picker's combo gets one entry per scheme of the sequin
 * catalogue.
 */
#include "CSelSequinDlg.h"

#include "DeviceLetters.h"
#include "SequinsIds.h"

CSelSequinDlg::CSelSequinDlg(CWnd* pParent) : CSchemePickerDlg(IDD_SEL_SEQUIN, IDC_SEL_SEQUIN_SCHEMES, pParent)
{
}

void CSelSequinDlg::AddEntries(const MYCDC& context, CComboBox& combo)
{
    AddDeviceLetters(combo, context.pSequinSchemes, MYCDC::SEQUIN_DEVICES);
}
