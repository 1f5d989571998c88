/*
 * Edits the stitch list's length filter: two check boxes and two axial or radial radio pairs go
 * through the field table, while the four limits live in plain edits paired with up-down controls
 * that count tenths of a millimetre. A caller seeds the dialog with SetLimits before DoModal, and
 * OnInitDialog puts each limit into its up-down control and its edit. A click re-reads the choices
 * and re-enables the fields. An arrow press first resets its up-down from the typed text, and the
 * scroll that follows writes the new value back. OnOK reads the limits from the edits' text, not
 * from the up-down positions.
 */
#include "CStitchShow.h"

#include "Basora.h"
#include "StitchEditIds.h"

#include <commctrl.h>

BEGIN_MESSAGE_MAP(CStitchShow, CBaseDlg)
    ON_COMMAND_RANGE(IDC_STITCHSHOW_LONGER, IDC_STITCHSHOW_SHORTER_RADIAL, &CStitchShow::OnCheck)
    ON_WM_VSCROLL()
    ON_NOTIFY_RANGE(UDN_DELTAPOS, IDC_STITCHSHOW_LONGER_AXIAL_SPIN, IDC_STITCHSHOW_SHORTER_RADIAL_SPIN,
                    &CStitchShow::OnDeltaPos)
END_MESSAGE_MAP()

namespace
{
// Both tables are indexed by the limit enumeration, so kEdits[i] and kSpins[i] always belong to
// m_dLimit[i].
const UINT kEdits[CStitchShow::LIMITS] = {IDC_STITCHSHOW_LONGER_AXIAL_EDIT, IDC_STITCHSHOW_LONGER_RADIAL_EDIT,
                                          IDC_STITCHSHOW_SHORTER_AXIAL_EDIT, IDC_STITCHSHOW_SHORTER_RADIAL_EDIT};
const UINT kSpins[CStitchShow::LIMITS] = {IDC_STITCHSHOW_LONGER_AXIAL_SPIN, IDC_STITCHSHOW_LONGER_RADIAL_SPIN,
                                          IDC_STITCHSHOW_SHORTER_AXIAL_SPIN, IDC_STITCHSHOW_SHORTER_RADIAL_SPIN};
const int TENTHS = 10;  // one up-down step is 0.1 mm
const int SPIN_MAX = 32767;

using Fields = CFieldTable<CStitchShow>;

// A radio pair of axial (the first) and radial over its axial flag.
Fields::Row AxialPair(UINT nAxialRadio, BYTE CStitchShow::*pAxial)
{
    // Choice 0 is the first (axial) radio and 1 the radial one; the member stores 1 for axial and
    // 0 for radial, so any non-zero flag reads as axial.
    return Fields::Option(
        OptionKind::Radio, nAxialRadio, [pAxial](const CStitchShow& dlg) { return dlg.*pAxial != 0 ? 0.0 : 1.0; },
        [pAxial](CStitchShow& dlg, double dChoice) { dlg.*pAxial = dChoice == 0.0 ? 1 : 0; });
}

std::vector<Fields::Row> Rows()
{
    return {Fields::Flag(IDC_STITCHSHOW_LONGER, &CStitchShow::m_bLongerOn),
            Fields::Flag(IDC_STITCHSHOW_SHORTER, &CStitchShow::m_bShorterOn),
            AxialPair(IDC_STITCHSHOW_LONGER_AXIAL, &CStitchShow::m_bLongerAxial),
            AxialPair(IDC_STITCHSHOW_SHORTER_AXIAL, &CStitchShow::m_bShorterAxial)};
}

// Maps an up-down control's ID to its limit index; any other ID gives -1, which callers use to
// ignore the message.
int LimitOfSpin(UINT nSpin)
{
    for (int i = 0; i < CStitchShow::LIMITS; ++i)
        if (kSpins[i] == nSpin)
            return i;
    return -1;
}
}  // namespace

CStitchShow::CStitchShow(CWnd* pParent) : CBaseDlg(IDD, pParent, &m_fields), m_fields(Rows(), this)
{
}

void CStitchShow::SetLimits(double dLongerAxial, double dLongerRadial, double dShorterAxial, double dShorterRadial,
                            BYTE bLongerOn, BYTE bShorterOn, BYTE bLongerAxial, BYTE bShorterAxial)
{
    m_dLimit[LONGER_AXIAL] = dLongerAxial;
    m_dLimit[LONGER_RADIAL] = dLongerRadial;
    m_dLimit[SHORTER_AXIAL] = dShorterAxial;
    m_dLimit[SHORTER_RADIAL] = dShorterRadial;
    m_bLongerOn = bLongerOn;
    m_bShorterOn = bShorterOn;
    m_bLongerAxial = bLongerAxial;
    m_bShorterAxial = bShorterAxial;
}

double CStitchShow::EditValue(UINT nEdit) const
{
    // At most 100 characters of the edit are read, and an edit that cannot be read leaves the
    // empty string.
    wchar_t szText[101] = L"";
    ::GetDlgItemTextW(m_hWnd, static_cast<int>(nEdit), szText, 101);
    return StringToDouble(CString(szText));
}

void CStitchShow::ShowValue(UINT nEdit, double dValue)
{
    CString strText;
    strText.Format(L"%.1f", dValue);
    SetDlgItemText(static_cast<int>(nEdit), strText);
}

BOOL CStitchShow::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    // The up-down range 0 to SPIN_MAX is in tenths, so the largest limit the arrows reach is
    // 3276.7; the cast drops any fraction of a step, so 1.25 mm starts at 12 steps.
    for (int i = 0; i < LIMITS; ++i)
    {
        ::SendDlgItemMessageW(m_hWnd, static_cast<int>(kSpins[i]), UDM_SETRANGE32, 0, SPIN_MAX);
        ::SendDlgItemMessageW(m_hWnd, static_cast<int>(kSpins[i]), UDM_SETPOS32, 0,
                              static_cast<LPARAM>(m_dLimit[i] * TENTHS));
        ShowValue(kEdits[i], m_dLimit[i]);
    }
    // Enables only the edits that the seeded flags select, before the dialog is first shown.
    UpdateControls();
    return TRUE;
}

void CStitchShow::EnableGroup(BOOL bOn, BOOL bAxial, UINT nAxialRadio, UINT nAxialEdit, UINT nRadialEdit)
{
    // The up-down ID is derived from the edit ID by the distance between the longer-axial edit and
    // its up-down, so every edit and up-down pair must keep the same order and spacing of IDs; the
    // radial radio is taken to be the axial radio's ID plus one.
    const UINT nAxialSpin = nAxialEdit - IDC_STITCHSHOW_LONGER_AXIAL_EDIT + IDC_STITCHSHOW_LONGER_AXIAL_SPIN;
    const UINT nRadialSpin = nRadialEdit - IDC_STITCHSHOW_LONGER_AXIAL_EDIT + IDC_STITCHSHOW_LONGER_AXIAL_SPIN;
    GetDlgItem(nAxialRadio)->EnableWindow(bOn);
    GetDlgItem(nAxialRadio + 1)->EnableWindow(bOn);
    // With the group on, exactly one of its two edits is usable: the axial edit for the axial
    // choice, otherwise the radial one.
    GetDlgItem(nAxialEdit)->EnableWindow(bOn && bAxial);
    GetDlgItem(nAxialSpin)->EnableWindow(bOn && bAxial);
    GetDlgItem(nRadialEdit)->EnableWindow(bOn && !bAxial);
    GetDlgItem(nRadialSpin)->EnableWindow(bOn && !bAxial);
}

void CStitchShow::UpdateControls()
{
    EnableGroup(m_bLongerOn, m_bLongerAxial, IDC_STITCHSHOW_LONGER_AXIAL, IDC_STITCHSHOW_LONGER_AXIAL_EDIT,
                IDC_STITCHSHOW_LONGER_RADIAL_EDIT);
    EnableGroup(m_bShorterOn, m_bShorterAxial, IDC_STITCHSHOW_SHORTER_AXIAL, IDC_STITCHSHOW_SHORTER_AXIAL_EDIT,
                IDC_STITCHSHOW_SHORTER_RADIAL_EDIT);
}

// The click has set its check box or radio: the choices are taken in and the fields follow them.
void CStitchShow::OnCheck(UINT)
{
    // UpdateData(TRUE) copies the check boxes and radios into the members first, because
    // UpdateControls reads the members rather than the controls.
    UpdateData(TRUE);
    UpdateControls();
}

void CStitchShow::OnVScroll(UINT, UINT, CScrollBar* pScrollBar)
{
    // Up-down controls report to the dialog as WM_VSCROLL; any other scroll source, or none, is
    // ignored.
    const int nLimit = pScrollBar != nullptr ? LimitOfSpin(static_cast<UINT>(pScrollBar->GetDlgCtrlID())) : -1;
    if (nLimit < 0)
        return;
    const LRESULT nPos = pScrollBar->SendMessage(UDM_GETPOS32, 0, 0);
    // The position is in tenths, so 127 is shown as 12.7.
    ShowValue(kEdits[nLimit], static_cast<double>(nPos) / TENTHS);
}

void CStitchShow::OnDeltaPos(UINT nID, NMHDR*, LRESULT* pResult)
{
    // The step starts from what is typed, not from where the arrows were left.
    const int nLimit = LimitOfSpin(nID);
    // Setting the position before the up-down applies its step makes one click move 0.1 from the
    // typed value; leaving *pResult at 0 lets the step go ahead.
    if (nLimit >= 0)
        ::SendDlgItemMessageW(m_hWnd, static_cast<int>(nID), UDM_SETPOS32, 0,
                              static_cast<LPARAM>(EditValue(kEdits[nLimit]) * TENTHS));
    *pResult = 0;
}

void CStitchShow::OnOK()
{
    // Reading the edits rather than the up-down positions keeps values typed without using the
    // arrows.
    for (int i = 0; i < LIMITS; ++i)
        m_dLimit[i] = EditValue(kEdits[i]);
    CBaseDlg::OnOK();
}
