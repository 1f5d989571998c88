/*
 * Implements the numeric edit field. Bounds given through SetMin and SetMax are rounded inwards to
 * the decimals by LowBound and HighBound, and GetMin and GetMax widen them by BOUND_MARGIN; the
 * typing filters, SetValue, GetValue and Confirm all compare against those widened bounds. Show
 * records the text the field wrote together with the exact value it stands for, and TextValue
 * gives that value back while the text is untouched, so a rounded or clamped figure is never
 * parsed again. OnCreate builds the buddy spin button, and because bounds, step and decimals do
 * not reformat the text, they are set before SetValue.
 */
#include "CGeneralEdit.h"

#include "Basora.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// Runtime class information lets CollectField and the spin button's handler recognise a window as
// this class through IsKindOf.
IMPLEMENT_DYNCREATE(CGeneralEdit, CEdit)

BEGIN_MESSAGE_MAP(CGeneralEdit, CEdit)
    ON_WM_CREATE()
    ON_WM_CHAR()
    ON_WM_ENABLE()
END_MESSAGE_MAP()

namespace
{
const double ROUNDING_SLACK = 0.000001;  // of the last decimal: 0.01 * 100 is a hair above 1

// "-0.00" and the like lose their sign: a minimum of 0 is stored 0.000001 below zero.
void DropNegativeZero(CString& strText)
{
    // Only a leading minus followed by nothing but zeros and points is removed; "-0.5" keeps its
    // sign at its first non-zero digit.
    if (strText.GetLength() < 2 || strText[0] != L'-')
        return;
    for (int i = 1; i < strText.GetLength(); ++i)
        if (strText[i] != L'0' && strText[i] != L'.')
            return;
    strText = strText.Mid(1);
}

// printf rounds to exactly nDecimals digits, so 1.26 with one decimal gives "1.3". A stored
// minimum just below zero gives "-0.0", and DropNegativeZero then removes the minus.
CString FixedText(double dValue, int nDecimals)
{
    CString strText;
    strText.Format(L"%.*f", nDecimals, dValue);
    DropNegativeZero(strText);
    return strText;
}

// "", "-", "." and "-." are on their way to a number, not one.
bool HoldsNumber(const CString& strText)
{
    // One digit anywhere is enough; the text is not validated further here, and parsing is left to
    // StringToDouble.
    for (int i = 0; i < strText.GetLength(); ++i)
        if (strText[i] >= L'0' && strText[i] <= L'9')
            return true;
    return false;
}

// Callback for EnumChildWindows, which visits every descendant of the owner. lParam is the address
// of the caller's vector. Only windows with a permanent MFC object of this class are added, and
// returning TRUE keeps the enumeration going.
BOOL CALLBACK CollectField(HWND hWnd, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CGeneralEdit)))
        reinterpret_cast<std::vector<CGeneralEdit*>*>(lParam)->push_back(static_cast<CGeneralEdit*>(pWnd));
    return TRUE;
}

}  // namespace

// Spin acceleration: each click moves 1 position at first, 10 after one second held, 50 after two
// and 100 after three. The spin handler multiplies that delta by the field's step.
CGeneralEdit::CGeneralEdit() : m_Accel{{0, 1}, {1, 10}, {2, 50}, {3, 100}}
{
}

CGeneralEdit::~CGeneralEdit() = default;

// Only stores the bound; a text shown before this call is not checked again and may now lie
// outside it.
void CGeneralEdit::SetMax(double dMax)
{
    m_dGivenMax = dMax;
    m_bHasMax = 1;
}

// A minimum of 0.000001 or above makes OnChar use the digits-only filter.
void CGeneralEdit::SetMin(double dMin)
{
    m_dGivenMin = dMin;
    m_bHasMin = 1;
}

// Works in steps of the last decimal. A minimum of 1.234 with 2 decimals is 123.4 steps, ceiled to
// 124, giving 1.24; a maximum of 1.239 floors to 1.23. The slack keeps a bound that already lies
// on a step from moving a whole step because of binary error.
double CGeneralEdit::RoundedInwards(double dBound, int nDecimals, bool bUp)
{
    // Decimals outside 0-2 leave the bound as given; FormatValue shows nothing for them either.
    if (nDecimals < 0 || nDecimals > 2)
        return dBound;
    const double dScale = std::pow(10.0, nDecimals);
    const double dSteps = dBound * dScale;
    return (bUp ? std::ceil(dSteps - ROUNDING_SLACK) : std::floor(dSteps + ROUNDING_SLACK)) / dScale;
}

double CGeneralEdit::LowBound() const
{
    // When rounding up would pass the maximum, the unrounded minimum is kept so the range cannot
    // become empty. For example, min 1.231 and max 1.235 with 2 decimals round to 1.24, which is
    // above 1.235, so 1.231 stays.
    const double dLow = RoundedInwards(m_dGivenMin, m_nDecimals, true);
    return m_bHasMax && dLow > m_dGivenMax ? m_dGivenMin : dLow;
}

double CGeneralEdit::HighBound() const
{
    // The mirror case: max 1.235 floors to 1.23, which is below min 1.231, so the given maximum
    // stays.
    const double dHigh = RoundedInwards(m_dGivenMax, m_nDecimals, false);
    return m_bHasMin && dHigh < m_dGivenMin ? m_dGivenMax : dHigh;
}

void CGeneralEdit::SetValue(const double& dValue)
{
    // The text shows the value clamped to the stored bounds, but the remembered value is clamped
    // to the shown bounds. With min 0 and 2 decimals, SetValue(-5) clamps to -0.000001, formats
    // "-0.00", shows "0.00", and remembers exactly 0.
    double dShown = dValue;
    if (m_bHasMin && GetMin() > dShown)
        dShown = GetMin();
    else if (m_bHasMax && dShown > GetMax())
        dShown = GetMax();
    Show(FormatValue(dShown), WithinBounds(dValue));
}

void CGeneralEdit::SetValue(const int& nValue)
{
    SetValue(static_cast<double>(nValue));
}

double CGeneralEdit::GetValue()
{
    // Reads through TextValue, so an untouched text yields the remembered exact value. A parsed
    // text past a bound is replaced by the stored bound, and SetValue rewrites the text.
    double dValue = TextValue();
    if (m_bHasMax && dValue > GetMax())
    {
        dValue = GetMax();
        SetValue(dValue);
    }
    if (m_bHasMin && dValue < GetMin())
    {
        dValue = GetMin();
        SetValue(dValue);
    }
    return dValue;
}

CString CGeneralEdit::FormatValue(double dValue) const
{
    // Decimals outside 0-2 give an empty text rather than some other format.
    return m_nDecimals >= 0 && m_nDecimals <= 2 ? FixedText(dValue, m_nDecimals) : CString();
}

CString CGeneralEdit::SpinText(double dValue, int nDecimals)
{
    // Ten significant digits, rounded at the tenth, and the decimal exponent.
    char szDigits[32];
    // %.9e prints one digit before the point and nine after, which makes ten digits. The sign is
    // dropped here and added back at the end, so the digit walk sees none.
    std::snprintf(szDigits, sizeof(szDigits), "%.9e", dValue < 0 ? -dValue : dValue);
    CString strDigits;
    // Collects the mantissa digits and skips its point: 1234.5 prints as 1.234500000e+03 and gives
    // "1234500000".
    for (const char* p = szDigits; *p != '\0' && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            strDigits += static_cast<wchar_t>(*p);
    const char* pExponent = std::strchr(szDigits, 'e');
    // nPoint counts the digits before the decimal point: exponent 3 gives 4.
    const int nPoint = (pExponent != NULL ? std::atoi(pExponent + 1) : 0) + 1;
    CString strText;
    if (nPoint > 0)
    {
        // Pads with zeros when there are more than ten integer digits; 1e12 needs 13.
        while (strDigits.GetLength() < nPoint)
            strDigits += L'0';
        strText = strDigits.Left(nPoint) + L"." + strDigits.Mid(nPoint);
    }
    else
    {
        // For values below 1, one zero follows the point for each missing place. 0.0123 has
        // exponent -2, so nPoint is -1, and the text becomes "0.0" followed by "1230000000".
        strText = L"0.";
        for (int i = nPoint; i < 0; ++i)
            strText += L'0';
        strText += strDigits;
    }
    const int nDot = strText.Find(L'.');
    // Cuts rather than rounds: 1.239 with 2 decimals becomes "1.23". With 0 decimals the point
    // goes as well.
    strText = strText.Left(nDecimals > 0 ? nDot + 1 + nDecimals : nDot);
    // The minus is restored only now; a cut such as -0.004 to "-0.00" loses it again in
    // DropNegativeZero.
    if (dValue < 0)
        strText = L"-" + strText;
    DropNegativeZero(strText);
    return strText;
}

BOOL CGeneralEdit::CreateInPlaceOf(CWnd* pOwner, UINT nID)
{
    // Returns FALSE without creating anything when the owner has no child with nID.
    CWnd* pPlaceholder = pOwner->GetDlgItem(static_cast<int>(nID));
    if (pPlaceholder == NULL)
        return FALSE;
    CRect rect;
    pPlaceholder->GetWindowRect(&rect);
    // The window before the placeholder in the z order, which is the dialog's tab order. It is
    // read before the placeholder is destroyed, since it cannot be read afterwards. With none, the
    // field goes to the top.
    const HWND hBefore = ::GetWindow(pPlaceholder->m_hWnd, GW_HWNDPREV);
    pPlaceholder->DestroyWindow();
    pOwner->ScreenToClient(&rect);
    // Creating the window runs OnCreate, which adds the spin button at the right end of this
    // rectangle.
    if (!CreateEx(WS_EX_CLIENTEDGE, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, rect, pOwner,
                  nID))
        return FALSE;
    // Created last, the field would come last in the tab order.
    ::SetWindowPos(m_hWnd, hBefore != NULL ? hBefore : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

void CGeneralEdit::Exchange(CDataExchange* pDX, double& dValue, Beyond beyond)
{
    // Loading keeps the text of a held field, or of a field whose typed text is beyond the bounds
    // and already stands for dValue, so that Confirm can refuse the user's own figure. Storing
    // writes dValue only for a text with a digit, or 0 for an allowed empty text; anything else
    // leaves dValue untouched.
    if (!pDX->m_bSaveAndValidate)
    {
        if (m_bHeld || IsTypedBeyondBounds(dValue))
            return;
        // With AS_IS, a value whose formatted text is still out of range is shown unclamped and
        // remembered exactly: max 100 and value 120 shows "120". Otherwise SetValue clamps it.
        const CString strText = FormatValue(dValue);
        // A figure that shows within the bounds stands for the value there, as SetValue has it.
        if (beyond == Beyond::AS_IS && IsOutOfRange(StringToDouble(strText)))
            Show(strText, dValue);
        else
            SetValue(dValue);
    }
    else if (HoldsNumber(CurrentText()))
        dValue = TextValue();
    else if (IsEmptyZero())
        dValue = 0.0;
}

// A page that reads and rewrites its fields (a click on a check box) would otherwise show the bound in place of
// what the user typed, and the dialog's confirmation would take the bound without a word.
bool CGeneralEdit::IsTypedBeyondBounds(double dValue) const
{
    // All four tests must hold. The text differs from what the field wrote, holds a digit, and
    // parses to exactly the out-of-range dValue. A loaded value that merely differs from the text
    // is shown normally.
    const CString strText = CurrentText();
    return IsTyped() && HoldsNumber(strText) && IsOutOfRange(dValue) && StringToDouble(strText) == dValue;
}

bool CGeneralEdit::IsTyped() const
{
    // Compares text, not value: "1.0" typed over a shown "1" counts as typed.
    return CurrentText() != m_strShown;
}

bool CGeneralEdit::IsEmptyZero() const
{
    // Counts only when SetEmptyIsZero was enabled; "-" or "." still fail Confirm.
    return m_bEmptyIsZero && CurrentText().IsEmpty();
}

CString CGeneralEdit::GetLabel() const
{
    return m_strLabel.IsEmpty() ? AfxFieldLabel(m_hWnd) : m_strLabel;
}

bool CGeneralEdit::Holds(double& dValue) const
{
    // The same tests as Confirm, minus the empty-is-zero case and the message; an empty text is
    // never held.
    if (!HoldsNumber(CurrentText()) || IsOutOfRange(TextValue()))
        return false;
    dValue = TextValue();
    return true;
}

bool CGeneralEdit::Confirm()
{
    CString strRefusal;
    // Checked first, so that an allowed empty text is not refused as no number.
    if (IsEmptyZero())
        return true;
    if (!HoldsNumber(CurrentText()))
        strRefusal = AfxNumberPrompt(GetLabel());
    else if (IsOutOfRange(TextValue()))
        strRefusal = AfxRangePrompt(GetLabel(), m_bHasMin ? FixedText(LowBound(), m_nDecimals) : CString(),
                                    m_bHasMax ? FixedText(HighBound(), m_nDecimals) : CString());
    else
        return true;
    return Refuse(strRefusal);
}

bool CGeneralEdit::ConfirmWithin(double dMin, double dMax, const CString& strReason)
{
    // Uses the same inward rounding and margin as the field's own bounds, but applied to dMin and
    // dMax. A dMax of 12.345 with 1 decimal accepts up to 12.300001 and is named as 12.3.
    const double dLow = RoundedInwards(dMin, m_nDecimals, true);
    const double dHigh = RoundedInwards(dMax, m_nDecimals, false);
    // An untouched text compares its exact remembered value, not a re-parsed figure.
    const double dValue = TextValue();
    if (dValue >= dLow - BOUND_MARGIN && dValue <= dHigh + BOUND_MARGIN)
        return true;
    const CString strRange = AfxRangePrompt(CString(), FixedText(dLow, m_nDecimals), FixedText(dHigh, m_nDecimals));
    // The range prompt gets no label and follows the reason on a new line; the whole is then
    // wrapped with the field's label.
    return Refuse(AfxFieldPrompt(GetLabel(), strReason + L"\n" + strRange));
}

bool CGeneralEdit::Refuse(const CString& strRefusal)
{
    // The message box is modal, so focus and selection are set only after the user closes it.
    // Selecting all lets the next keystroke replace the refused text.
    AfxMessageBox(strRefusal, MB_OK | MB_ICONEXCLAMATION);
    SetFocus();
    SetSel(0, -1);
    return false;
}

bool CGeneralEdit::ConfirmAllIn(CWnd& owner)
{
    // Collects every descendant field of owner in enumeration order.
    std::vector<CGeneralEdit*> fields;
    ::EnumChildWindows(owner.m_hWnd, CollectField, reinterpret_cast<LPARAM>(&fields));
    // stable_partition moves the typed fields first while keeping the relative order within each
    // group.
    std::stable_partition(fields.begin(), fields.end(), [](const CGeneralEdit* pField) { return pField->IsTyped(); });
    // Stops at the first refusal, so at most one message box appears. Hidden, disabled and
    // read-only fields are skipped.
    for (CGeneralEdit* pField : fields)
        if (pField->IsOpenWithin(owner) && !pField->Confirm())
            return false;
    return true;
}

bool CGeneralEdit::IsOpenWithin(const CWnd& owner) const
{
    // Reads the style bits directly: visibility is checked only up to owner, so a field counts as
    // open even while owner itself is hidden.
    const LONG_PTR nStyle = ::GetWindowLongPtrW(m_hWnd, GWL_STYLE);
    if ((nStyle & WS_DISABLED) != 0 || (nStyle & ES_READONLY) != 0)
        return false;
    // A hidden window between the field and owner, such as an inactive page, makes the field
    // unreachable.
    for (HWND hWnd = m_hWnd; hWnd != NULL && hWnd != owner.m_hWnd; hWnd = ::GetParent(hWnd))
        if ((::GetWindowLongPtrW(hWnd, GWL_STYLE) & WS_VISIBLE) == 0)
            return false;
    return true;
}

void CGeneralEdit::Beep()
{
    ::MessageBeep(MB_ICONINFORMATION);
}

int CGeneralEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Uses the parent's font, so a field created at run time matches the dialog.
    if (CEdit::OnCreate(lpCreateStruct) == -1)
        return -1;
    CWnd* pParent = GetParent();
    SetFont(pParent->GetFont(), TRUE);
    // A spin left over from an earlier window of this object is destroyed before a new one is
    // made.
    if (m_Spin.m_hWnd != NULL)
        m_Spin.DestroyWindow();
    // The small rectangle is only a start: with UDS_ALIGNRIGHT, SetBuddy places the control at the
    // edit's right edge and narrows the edit by its width.
    m_Spin.Create(WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS, CRect(0, 0, 3, 6), pParent, SPIN_ID);
    m_Spin.SetBuddy(this);
    // 4 is the number of entries in m_Accel; the table is sent to the control, so it must already
    // exist.
    m_Spin.SetAccel(4, m_Accel);
    // Starts in the field's enabled state; OnEnable keeps the two in step afterwards.
    m_Spin.EnableWindow(IsWindowEnabled());
    return 0;
}

// The spin button is a window of its own: a greyed field would otherwise still step by its arrows.
void CGeneralEdit::OnEnable(BOOL bEnable)
{
    CEdit::OnEnable(bEnable);
    if (m_Spin.m_hWnd != NULL)
        m_Spin.EnableWindow(bEnable);
}

void CGeneralEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The minimum used here is the stored one: a minimum of exactly 0 is stored as -0.000001, so
    // it goes to FilterSigned.
    const bool bPositive = m_bHasMin && GetMin() >= 0.0;
    switch (bPositive ? FilterPositive(nChar) : FilterSigned(nChar))
    {
    // Only PASS reaches the edit control. REFUSE beeps, while DROP discards a character that is
    // valid but would leave the range, without a sound.
    case PASS:
        CEdit::OnChar(nChar, nRepCnt, nFlags);
        break;
    case REFUSE:
        Beep();
        break;
    case DROP:
        break;
    }
}

// A minimum from 0.000001 up: digits and one decimal point, no range check while typing.
CGeneralEdit::Typed CGeneralEdit::FilterPositive(UINT nChar) const
{
    // A second point, or any point when there are 0 decimals, is refused; the count of digits
    // after the point is not limited.
    if (nChar == L'.')
        return CurrentText().Find(L'.') >= 0 || m_nDecimals == 0 ? REFUSE : PASS;
    // Control characters below space pass, so backspace and Ctrl shortcuts keep working.
    return (nChar >= L'0' && nChar <= L'9') || nChar < 0x20 ? PASS : REFUSE;
}

// No minimum or one of 0 or below: the text the character would make must be a number inside the bounds, and a
// minus sign needs a negative minimum (alone it would pass for zero).
CGeneralEdit::Typed CGeneralEdit::FilterSigned(UINT nChar)
{
    // The selection is read first because the candidate text replaces it with the character.
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    if (nChar < 0x20)
        return PASS;
    const bool bDigit = nChar >= L'0' && nChar <= L'9';
    if (!bDigit && nChar != L'-' && nChar != L'.')
        return REFUSE;
    const CString strText = CurrentText();
    // A minus right after the caret or selection would end up after the new character, so nothing
    // may be typed in front of it.
    const bool bMinusNext = nEnd < strText.GetLength() && strText[nEnd] == L'-';
    // A minus is allowed only at the start, only once, and only when the shown minimum is below 0;
    // a minimum of 0 refuses it.
    if (nChar == L'-' && (nStart != 0 || bMinusNext || (m_bHasMin && LowBound() >= 0.0)))
        return REFUSE;
    if (nChar == L'.' && (strText.Find(L'.') >= 0 || m_nDecimals == 0 || bMinusNext))
        return REFUSE;
    if (bDigit && bMinusNext)
        return REFUSE;
    // For max 10 and the text "5" with the caret at the end, typing "0" makes "50", which is
    // dropped without a beep.
    const CString strCandidate = strText.Left(nStart) + static_cast<wchar_t>(nChar) + strText.Mid(nEnd);
    return IsOutOfRange(StringToDouble(strCandidate)) ? DROP : PASS;
}

CString CGeneralEdit::CurrentText() const
{
    CString strText;
    // Without a window the text is empty, so checks made before creation see no number.
    if (m_hWnd != NULL)
        GetWindowText(strText);
    return strText;
}

double CGeneralEdit::TextValue() const
{
    const CString strText = CurrentText();
    // An exact string match returns m_dShown: after SetValue(-5) with min 0, the text "0.00" gives
    // 0 without parsing.
    return strText == m_strShown ? m_dShown : StringToDouble(strText);
}

double CGeneralEdit::WithinBounds(double dValue) const
{
    // Compares with the shown bounds, not the stored ones, so a value within BOUND_MARGIN of a
    // bound becomes that bound: 100.0000005 with max 100 returns 100.
    if (m_bHasMin && dValue < LowBound())
        return LowBound();
    if (m_bHasMax && dValue > HighBound())
        return HighBound();
    return dValue;
}

void CGeneralEdit::Show(const CString& strText, double dValue)
{
    // Remembered even without a window; once the window exists, TextValue compares the text
    // against it.
    m_strShown = strText;
    m_dShown = dValue;
    if (m_hWnd != NULL)
        SetWindowText(strText);
}

bool CGeneralEdit::IsOutOfRange(double dValue) const
{
    // Uses the stored bounds, so values up to 0.000001 past a shown bound count as in range, and a
    // parsed "100" whose binary value lies a hair above 100 is never refused.
    return (m_bHasMin && dValue < GetMin()) || (m_bHasMax && dValue > GetMax());
}
