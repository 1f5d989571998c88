/*
 * Picks a rhinestone scheme: the base picker's combo gets one entry per scheme of the rhinestone
 * catalogue.
 */
#include "CSelRhinestoneDlg.h"

#include "DeviceLetters.h"
#include "SequinsIds.h"

CSelRhinestoneDlg::CSelRhinestoneDlg(CWnd* pParent)
    : CSchemePickerDlg(IDD_SEL_RHINESTONE, IDC_SEL_RHINESTONE_SCHEMES, pParent)
{
}

void CSelRhinestoneDlg::AddEntries(const MYCDC& context, CComboBox& combo)
{
    AddDeviceLetters(combo, context.pRhinestoneSchemes, MYCDC::RHINESTONE_DEVICES);
}
