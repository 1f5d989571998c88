#include "CGeneralEdit.h"

#include "Basora.h"
#include "CBasePage.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int g_bRangeCheckActive = 0;

IMPLEMENT_DYNCREATE(CGeneralEdit, CEdit)

BEGIN_MESSAGE_MAP(CGeneralEdit, CEdit)
    ON_WM_CREATE()
    ON_WM_CHAR()
    ON_WM_KEYUP()
    ON_CONTROL_REFLECT(EN_KILLFOCUS, &CGeneralEdit::OnEnKillfocus)
END_MESSAGE_MAP()

namespace
{
const double BOUND_MARGIN = 0.000001;

// "-0.00" and the like lose their sign: a minimum of 0 is stored 0.000001 below zero.
void DropNegativeZero(CString& strText)
{
    if (strText.GetLength() < 2 || strText[0] != L'-')
        return;
    for (int i = 1; i < strText.GetLength(); ++i)
        if (strText[i] != L'0' && strText[i] != L'.')
            return;
    strText = strText.Mid(1);
}

CString FixedText(double dValue, int nDecimals)
{
    CString strText;
    strText.Format(L"%.*f", nDecimals, dValue);
    DropNegativeZero(strText);
    return strText;
}

bool IsEmptyNumber(const CString& strText)
{
    return strText.IsEmpty() || strText == L"." || strText == L"-" || strText == L"-.";
}

}  // namespace

CGeneralEdit::CGeneralEdit() : m_Accel{{0, 1}, {1, 10}, {2, 50}, {3, 100}}
{
}

CGeneralEdit::~CGeneralEdit() = default;

void CGeneralEdit::SetMax(double dMax)
{
    m_dGivenMax = dMax;
    m_dMax = dMax + BOUND_MARGIN;
    m_bHasMax = 1;
}

void CGeneralEdit::SetMin(double dMin)
{
    m_dGivenMin = dMin;
    m_dMin = dMin - BOUND_MARGIN;
    m_bHasMin = 1;
}

void CGeneralEdit::SetValue(const double& dValue)
{
    double dShown = dValue;
    if (m_bHasMin && m_dMin > dShown)
        dShown = m_dMin;
    else if (m_bHasMax && dShown > m_dMax)
        dShown = m_dMax;
    Show(FormatValue(dShown), WithinGivenBounds(dValue));
}

void CGeneralEdit::SetValue(const int& nValue)
{
    SetValue(static_cast<double>(nValue));
}

double CGeneralEdit::GetValue()
{
    double dValue = TextValue();
    if (m_bHasMax && dValue > m_dMax)
    {
        dValue = m_dMax;
        SetValue(dValue);
    }
    if (m_bHasMin && dValue < m_dMin)
    {
        dValue = m_dMin;
        SetValue(dValue);
    }
    return dValue;
}

CString CGeneralEdit::FormatValue(double dValue) const
{
    return m_nDecimals >= 0 && m_nDecimals <= 2 ? FixedText(dValue, m_nDecimals) : CString();
}

CString CGeneralEdit::SpinText(double dValue, int nDecimals)
{
    // Ten significant digits, rounded at the tenth, and the decimal exponent.
    char szDigits[32];
    std::snprintf(szDigits, sizeof(szDigits), "%.9e", dValue < 0 ? -dValue : dValue);
    CString strDigits;
    for (const char* p = szDigits; *p != '\0' && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            strDigits += static_cast<wchar_t>(*p);
    const char* pExponent = std::strchr(szDigits, 'e');
    const int nPoint = (pExponent != NULL ? std::atoi(pExponent + 1) : 0) + 1;
    CString strText;
    if (nPoint > 0)
    {
        while (strDigits.GetLength() < nPoint)
            strDigits += L'0';
        strText = strDigits.Left(nPoint) + L"." + strDigits.Mid(nPoint);
    }
    else
    {
        strText = L"0.";
        for (int i = nPoint; i < 0; ++i)
            strText += L'0';
        strText += strDigits;
    }
    const int nDot = strText.Find(L'.');
    strText = strText.Left(nDecimals > 0 ? nDot + 1 + nDecimals : nDot);
    if (dValue < 0)
        strText = L"-" + strText;
    DropNegativeZero(strText);
    return strText;
}

BOOL CGeneralEdit::CreateInPlaceOf(CWnd* pOwner, UINT nID)
{
    CWnd* pPlaceholder = pOwner->GetDlgItem(static_cast<int>(nID));
    if (pPlaceholder == NULL)
        return FALSE;
    CRect rect;
    pPlaceholder->GetWindowRect(&rect);
    const HWND hBefore = ::GetWindow(pPlaceholder->m_hWnd, GW_HWNDPREV);
    pPlaceholder->DestroyWindow();
    pOwner->ScreenToClient(&rect);
    if (!CreateEx(WS_EX_CLIENTEDGE, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, rect, pOwner,
                  nID))
        return FALSE;
    // Created last, the field would come last in the tab order.
    ::SetWindowPos(m_hWnd, hBefore != NULL ? hBefore : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

void CGeneralEdit::Exchange(CDataExchange* pDX, double& dValue)
{
    if (!pDX->m_bSaveAndValidate)
    {
        if (!m_bHeld)
            SetValue(dValue);
    }
    else if (!IsEmptyNumber(CurrentText()))
        dValue = TextValue();
}

void CGeneralEdit::Beep()
{
    ::MessageBeep(MB_ICONINFORMATION);
}

int CGeneralEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CEdit::OnCreate(lpCreateStruct) == -1)
        return -1;
    CWnd* pParent = GetParent();
    SetFont(pParent->GetFont(), TRUE);
    if (m_Spin.m_hWnd != NULL)
        m_Spin.DestroyWindow();
    m_Spin.Create(WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_ARROWKEYS, CRect(0, 0, 3, 6), pParent, SPIN_ID);
    m_Spin.SetBuddy(this);
    m_Spin.SetAccel(4, m_Accel);
    return 0;
}

void CGeneralEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const bool bPositive = m_bHasMin && m_dMin >= 0.0;
    switch (bPositive ? FilterPositive(nChar) : FilterSigned(nChar))
    {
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
    if (nChar == L'.')
        return CurrentText().Find(L'.') >= 0 || m_nDecimals == 0 ? REFUSE : PASS;
    return (nChar >= L'0' && nChar <= L'9') || nChar < 0x20 ? PASS : REFUSE;
}

// No minimum or a negative one: the text the character would make must be a number inside the bounds.
CGeneralEdit::Typed CGeneralEdit::FilterSigned(UINT nChar)
{
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    if (nChar < 0x20)
        return PASS;
    const bool bDigit = nChar >= L'0' && nChar <= L'9';
    if (!bDigit && nChar != L'-' && nChar != L'.')
        return REFUSE;
    const CString strText = CurrentText();
    const bool bMinusNext = nEnd < strText.GetLength() && strText[nEnd] == L'-';
    if (nChar == L'-' && (nStart != 0 || bMinusNext))
        return REFUSE;
    if (nChar == L'.' && (strText.Find(L'.') >= 0 || m_nDecimals == 0 || bMinusNext))
        return REFUSE;
    if (bDigit && bMinusNext)
        return REFUSE;
    const CString strCandidate = strText.Left(nStart) + static_cast<wchar_t>(nChar) + strText.Mid(nEnd);
    return IsOutOfRange(StringToDouble(strCandidate)) ? DROP : PASS;
}

void CGeneralEdit::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_BACK || nChar == VK_DELETE)
        GetValue();
    CEdit::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CGeneralEdit::OnEnKillfocus()
{
    if (g_bRangeCheckActive)
        return;
    const double dTyped = TextValue();
    CWnd* pParent = GetParent();
    if (pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CBasePage)))
        CheckInPage(*static_cast<CBasePage*>(pParent), BoundText(dTyped));
    else
        CheckInDialog(dTyped);
}

// Inside a sheet the page comes to the front with the bound in the field, which keeps the focus, and the next
// OK of the page is refused once, with the field's range. Leaving for Cancel, or a cancelled page, checks
// nothing. A page inside a host page is brought to the front and refused through its host.
void CGeneralEdit::CheckInPage(CBasePage& fieldPage, const CString& strBound)
{
    if (fieldPage.IsCancelled())
        return;
    CBasePage& page = fieldPage.GetSheetPage();
    CWnd* pFocus = GetFocus();
    if (pFocus == NULL || pFocus->GetDlgCtrlID() == IDCANCEL)
        return;
    if (IsEmptyNumber(CurrentText()))
        SetValue(m_bHasMin ? m_dMin : 0.0);
    const double dValue = TextValue();
    if (!IsOutOfRange(dValue))
        return;
    CPropertySheet* pSheet = fieldPage.GetSheet();
    if (pSheet == NULL)
        return;
    const int nPage = pSheet->GetPageIndex(&page);
    if (nPage >= 0 && nPage != pSheet->GetActiveIndex())
        pSheet->SetActivePage(nPage);
    page.m_bCanApply = 0;
    page.m_pClampedField = this;
    Show(strBound, WithinGivenBounds(dValue));
    SetFocus();
}

// In any other dialog the field takes the bound and the refusal is told at once.
void CGeneralEdit::CheckInDialog(double dValue)
{
    if (!IsOutOfRange(dValue))
        return;
    SetValue(m_bHasMin && dValue < m_dMin ? m_dMin : m_dMax);
    Refuse();
}

void CGeneralEdit::Refuse()
{
    g_bRangeCheckActive = 1;
    const CString strMin = m_bHasMin ? FixedText(m_dGivenMin, m_nDecimals) : CString();
    const CString strMax = m_bHasMax ? FixedText(m_dGivenMax, m_nDecimals) : CString();
    AfxMessageBox(AfxRangePrompt(m_hWnd, strMin, strMax), MB_OK | MB_ICONEXCLAMATION);
    SetFocus();
    g_bRangeCheckActive = 0;
}

CString CGeneralEdit::CurrentText() const
{
    CString strText;
    if (m_hWnd != NULL)
        GetWindowText(strText);
    return strText;
}

double CGeneralEdit::TextValue() const
{
    const CString strText = CurrentText();
    return strText == m_strShown ? m_dShown : StringToDouble(strText);
}

double CGeneralEdit::WithinGivenBounds(double dValue) const
{
    if (m_bHasMin && dValue < m_dGivenMin)
        return m_dGivenMin;
    if (m_bHasMax && dValue > m_dGivenMax)
        return m_dGivenMax;
    return dValue;
}

void CGeneralEdit::Show(const CString& strText, double dValue)
{
    m_strShown = strText;
    m_dShown = dValue;
    if (m_hWnd != NULL)
        SetWindowText(strText);
}

bool CGeneralEdit::IsOutOfRange(double dValue) const
{
    return (m_bHasMin && dValue < m_dMin) || (m_bHasMax && dValue > m_dMax);
}

CString CGeneralEdit::BoundText(double dValue) const
{
    CString strBound;
    if (m_bHasMin && m_dMin > dValue)
        strBound = FixedText(m_dMin, m_nDecimals);
    if (m_bHasMax && m_dMax < dValue)
        strBound = FixedText(m_dMax, m_nDecimals);
    return strBound;
}

