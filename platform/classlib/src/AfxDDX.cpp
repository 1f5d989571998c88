/*
 * Implements dialog data exchange: each DDX_ function reads a control into a variable when
 * m_bSaveAndValidate is set and otherwise writes the variable into the control, while DDV_
 * functions check the range of a saved value. A number is taken only from the whole trimmed text.
 * A failure builds a prompt from the field's label, the static text just before the control, and
 * passes it to Refuse. Refuse shows the message and calls pDX->Fail, or throws a silent user
 * exception while a mouse button is held down after leaving the field. Writing skips text that is
 * already equal to the value.
 */
#include "AfxStringSource.h"
#include "ClassLibWin.h"
#include "ClassLibWinRes.h"
#include "WndThreadState.h"
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cwchar>
#include <cwctype>

namespace
{
CString TextOf(HWND hWnd)
{
    CString strText;
    CWnd::FromHandle(hWnd)->GetWindowText(strText);
    return strText;
}

// Unchanged text is left alone: the caret stays where the user put it.
void SetTextIfChanged(HWND hWnd, LPCTSTR lpszText)
{
    if (TextOf(hWnd) != lpszText)
        ::SetWindowTextW(hWnd, lpszText);
}

// A field left for a click on another control (whose handler saves the dialog) is left inside that control's mouse
// press: a message box there would leave the control pressed, holding the mouse and the keys. The exchange fails
// quietly, the focus stays where the click put it, and the click that confirms the dialog (on a release) tells it.
bool IsLeftForAMousePress()
{
    // A negative GetKeyState value means the button is down at the time of the message being
    // handled, and a field must also be recorded as just left in the thread state.
    const bool bButtonDown = ::GetKeyState(VK_LBUTTON) < 0 || ::GetKeyState(VK_RBUTTON) < 0;
    return bButtonDown && CWndThreadState::Get().hWndLeftField != NULL;
}

[[noreturn]] void Refuse(CDataExchange* pDX, const CString& strMessage)
{
    // The user exception ends the exchange without any box; Fail must not return, because Refuse
    // is declared [[noreturn]].
    if (IsLeftForAMousePress())
        AfxThrowUserException();
    AfxMessageBox(strMessage, MB_ICONEXCLAMATION);
    pDX->Fail();
}

[[noreturn]] void FailWith(CDataExchange* pDX, const CString& strPrompt)
{
    Refuse(pDX, AfxFieldPrompt(AfxFieldLabel(pDX->GetLastControl()), strPrompt));
}

[[noreturn]] void FailWith(CDataExchange* pDX, UINT nIDPrompt)
{
    CString strPrompt;
    AfxLoadString(nIDPrompt, strPrompt);
    FailWith(pDX, strPrompt);
}

// The number's characters without the surrounding blanks; NULL when anything else is in the text.
LPCWSTR NumberText(CString& strText, LPCWSTR pszAllowed)
{
    // The result points into the caller's CString, a by-value copy in ParseInteger and ParseReal,
    // so it is valid only while that copy lives.
    strText.Trim();
    if (strText.IsEmpty())
        return NULL;
    for (int i = 0; i < strText.GetLength(); i++)
    {
        // Only the set of characters is checked here, not their order: "1-2" passes this test and
        // is refused later, because the parse must consume the whole text.
        if (wcschr(pszAllowed, strText[i]) == NULL)
            return NULL;
    }
    return strText;
}

// The whole text as a decimal integer in [nMin, nMax].
bool ParseInteger(CString strText, long long nMin, long long nMax, long long& nValue)
{
    LPCWSTR psz = NumberText(strText, L"0123456789+-");
    if (psz == NULL)
        return false;
    wchar_t* pEnd;
    errno = 0;
    // errno is cleared first because wcstoll sets it only on overflow; "99999999999999999999"
    // yields ERANGE and is refused, while "300" for a BYTE fails the n > 255 check.
    long long n = wcstoll(psz, &pEnd, 10);
    if (pEnd == psz || *pEnd != L'\0' || errno == ERANGE || n < nMin || n > nMax)
        return false;
    nValue = n;
    return true;
}

// The whole text as a finite decimal number no larger in magnitude than dMax.
bool ParseReal(CString strText, double dMax, double& dValue)
{
    LPCWSTR psz = NumberText(strText, L"0123456789+-.eE");
    if (psz == NULL)
        return false;
    wchar_t* pEnd;
    double d = wcstod(psz, &pEnd);
    // Letters other than e and E were already filtered out, so "inf" and "nan" cannot get here,
    // but "1e999" parses as infinity and fails isfinite. For a float, dMax is FLT_MAX, so "1e39"
    // is refused before the narrowing cast.
    if (pEnd == psz || *pEnd != L'\0' || !std::isfinite(d) || std::fabs(d) > dMax)
        return false;
    dValue = d;
    return true;
}

template <class T>
void ExchangeInteger(CDataExchange* pDX, int nIDC, T& value, long long nMin, long long nMax, UINT nIDPrompt,
                     LPCWSTR pszFormat)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        long long n;
        if (!ParseInteger(TextOf(hWndCtrl), nMin, nMax, n))
            FailWith(pDX, nIDPrompt);
        // The cast cannot wrap, because ParseInteger already kept n within the bounds the caller
        // gave for T.
        value = (T)n;
        return;
    }
    CString strText;
    // Every integer type is widened to long long for the single %I64d format, so a UINT of
    // 4294967295 prints as that value and not as -1.
    strText.Format(pszFormat, (long long)value);
    SetTextIfChanged(hWndCtrl, strText);
}

template <class T>
void ExchangeReal(CDataExchange* pDX, int nIDC, T& value, double dMax, LPCWSTR pszFormat)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        double d;
        if (!ParseReal(TextOf(hWndCtrl), dMax, d))
            FailWith(pDX, IDS_CLW_PARSE_REAL);
        value = (T)d;
        return;
    }
    CString strText;
    // A float field shows 6 significant digits and a double field 15 (the constants below), so a
    // float 0.1f, which is 0.100000001490116 as a double, displays as "0.1".
    strText.Format(pszFormat, (double)value);
    SetTextIfChanged(hWndCtrl, strText);
}

void FailRange(CDataExchange* pDX, const CString& strMin, const CString& strMax)
{
    Refuse(pDX, AfxRangePrompt(AfxFieldLabel(pDX->GetLastControl()), strMin, strMax));
}

CString Filled(UINT nIDFormat, const CString& strFirst, const CString& strSecond = CString())
{
    CString strText;
    AfxLoadString(nIDFormat, strText);
    // The placeholders are replaced literally; when the second argument is left out, %2 is
    // removed.
    strText.Replace(L"%1", strFirst);
    strText.Replace(L"%2", strSecond);
    return strText;
}

bool IsClass(HWND hWnd, LPCWSTR pszClass)
{
    // A class name longer than 31 characters is cut short and then never matches.
    wchar_t szClass[32] = L"";
    ::GetClassNameW(hWnd, szClass, 32);
    return _wcsicmp(szClass, pszClass) == 0;
}

bool IsStaticText(HWND hWnd)
{
    const LONG_PTR nType = ::GetWindowLongPtrW(hWnd, GWL_STYLE) & SS_TYPEMASK;
    // SS_LEFT, SS_CENTER and SS_RIGHT are 0 to 2, which the first test covers; icons, frames,
    // bitmaps and other static types do not count as labels.
    return IsClass(hWnd, L"Static") && (nType <= SS_RIGHT || nType == SS_SIMPLE || nType == SS_LEFTNOWORDWRAP);
}

BOOL IsRadioButton(HWND hWnd)
{
    // The control is asked directly instead of its class being checked, so any control that
    // reports itself as a radio button is counted.
    return (::SendMessageW(hWnd, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0;
}

const wchar_t kIntegerFormat[] = L"%I64d";
const wchar_t kDoubleFormat[] = L"%.15g";
const wchar_t kFloatFormat[] = L"%.6g";
}  // namespace

CString AFXAPI AfxFieldLabel(HWND hWndCtrl)
{
    // The label is the sibling just before the control in z-order, with up-down controls skipped.
    // "Width (&W):" loses "(&W)", then each '&', then trailing blanks, colons and full-width
    // colons, which leaves "Width".
    HWND hWnd = hWndCtrl != NULL ? ::GetWindow(hWndCtrl, GW_HWNDPREV) : NULL;
    while (hWnd != NULL && IsClass(hWnd, UPDOWN_CLASSW))
        hWnd = ::GetWindow(hWnd, GW_HWNDPREV);
    CString strLabel = hWnd != NULL && IsStaticText(hWnd) ? TextOf(hWnd) : CString();
    const int nMnemonic = strLabel.Find(L"(&");
    if (nMnemonic >= 0 && nMnemonic + 3 < strLabel.GetLength() && strLabel[nMnemonic + 3] == L')')
        strLabel.Delete(nMnemonic, 4);
    strLabel.Remove(L'&');
    strLabel.TrimRight(L" :\uFF1A");
    return strLabel.Trim();
}

CString AFXAPI AfxFieldPrompt(const CString& strLabel, const CString& strPrompt)
{
    // Without a label the prompt stands alone; with one, IDS_CLW_FIELD_PROMPT receives the label
    // as %1 and the prompt as %2.
    return strLabel.IsEmpty() ? strPrompt : Filled(IDS_CLW_FIELD_PROMPT, strLabel, strPrompt);
}

CString AFXAPI AfxRangePrompt(const CString& strLabel, const CString& strMin, const CString& strMax)
{
    // An empty bound leaves that side open: a minimum alone uses IDS_CLW_RANGE_MIN, and a maximum
    // alone uses IDS_CLW_RANGE_MAX.
    const CString strRange = strMax.IsEmpty()   ? Filled(IDS_CLW_RANGE_MIN, strMin)
                             : strMin.IsEmpty() ? Filled(IDS_CLW_RANGE_MAX, strMax)
                                                : Filled(IDS_CLW_RANGE, strMin, strMax);
    return AfxFieldPrompt(strLabel, strRange);
}

CString AFXAPI AfxNumberPrompt(const CString& strLabel)
{
    return AfxFieldPrompt(strLabel, Filled(IDS_CLW_PARSE_REAL, CString()));
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, int& value)
{
    ExchangeInteger(pDX, nIDC, value, INT_MIN, INT_MAX, IDS_CLW_PARSE_INT, kIntegerFormat);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, UINT& value)
{
    // Unsigned targets start at 0, so "-1" is refused rather than wrapping to the largest value.
    ExchangeInteger(pDX, nIDC, value, 0, UINT_MAX, IDS_CLW_PARSE_INT, kIntegerFormat);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, long& value)
{
    ExchangeInteger(pDX, nIDC, value, LONG_MIN, LONG_MAX, IDS_CLW_PARSE_INT, kIntegerFormat);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, DWORD& value)
{
    ExchangeInteger(pDX, nIDC, value, 0, ULONG_MAX, IDS_CLW_PARSE_INT, kIntegerFormat);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, short& value)
{
    ExchangeInteger(pDX, nIDC, value, SHRT_MIN, SHRT_MAX, IDS_CLW_PARSE_INT, kIntegerFormat);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, BYTE& value)
{
    ExchangeInteger(pDX, nIDC, value, 0, 255, IDS_CLW_PARSE_BYTE, kIntegerFormat);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, float& value)
{
    ExchangeReal(pDX, nIDC, value, FLT_MAX, kFloatFormat);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, double& value)
{
    ExchangeReal(pDX, nIDC, value, DBL_MAX, kDoubleFormat);
}

void AFXAPI DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = TextOf(hWndCtrl);
    else
        SetTextIfChanged(hWndCtrl, value);
}

void AFXAPI DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = (int)::SendMessageW(hWndCtrl, BM_GETCHECK, 0, 0);
    else
        ::SendMessageW(hWndCtrl, BM_SETCHECK, (value >= BST_UNCHECKED && value <= BST_INDETERMINATE) ? value : 0, 0);
}

void AFXAPI DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    HWND hWndFirst = pDX->PrepareCtrl(nIDC);
    // The value stays -1 when no button of the group is checked.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int nIndex = 0;
    // The walk runs from nIDC through the following siblings up to the next WS_GROUP control.
    // Non-radio controls are skipped and not counted: a radio button, a static and a radio button
    // give indexes 0 and 1. On save, only the first checked button counts.
    for (HWND hWnd = hWndFirst; hWnd != NULL; hWnd = ::GetWindow(hWnd, GW_HWNDNEXT))
    {
        if (hWnd != hWndFirst && (::GetWindowLongPtrW(hWnd, GWL_STYLE) & WS_GROUP))
            break;
        if (!IsRadioButton(hWnd))
            continue;
        if (!pDX->m_bSaveAndValidate)
            ::SendMessageW(hWnd, BM_SETCHECK, nIndex == value ? BST_CHECKED : BST_UNCHECKED, 0);
        else if (value == -1 && ::SendMessageW(hWnd, BM_GETCHECK, 0, 0) == BST_CHECKED)
            value = nIndex;
        nIndex++;
    }
}

void AFXAPI DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = (int)::SendMessageW(hWndCtrl, CB_GETCURSEL, 0, 0);
    else
        ::SendMessageW(hWndCtrl, CB_SETCURSEL, (WPARAM)index, 0);
}

void AFXAPI DDX_CBString(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
    {
        value = TextOf(hWndCtrl);
        return;
    }
    // An empty text would match every entry; it clears the choice instead.
    LRESULT nIndex = value.IsEmpty()
                         ? CB_ERR
                         : ::SendMessageW(hWndCtrl, CB_SELECTSTRING, (WPARAM)-1, reinterpret_cast<LPARAM>(value.GetString()));
    // CB_SELECTSTRING matches the first entry that begins with the text; when none does, the
    // selection is cleared.
    if (nIndex == CB_ERR)
    {
        ::SendMessageW(hWndCtrl, CB_SETCURSEL, (WPARAM)-1, 0);
        // The low two style bits give the combo type; only a CBS_DROPDOWN combo keeps the value as
        // free text in its edit field.
        if ((::GetWindowLongPtrW(hWndCtrl, GWL_STYLE) & 0x3) == CBS_DROPDOWN)
            SetTextIfChanged(hWndCtrl, value);
    }
}

void AFXAPI DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // An object already bound to a window is left alone, so repeated exchanges subclass the
    // control only once.
    if (rControl.m_hWnd != NULL)
        return;
    HWND hWndCtrl = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(hWndCtrl))
        AfxThrowNotSupportedException();
}

void AFXAPI DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal)
{
    // The range is checked only when saving; loading never rejects the variable.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString strMin, strMax;
    strMin.Format(kIntegerFormat, (long long)minVal);
    strMax.Format(kIntegerFormat, (long long)maxVal);
    FailRange(pDX, strMin, strMax);
}

void AFXAPI DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString strMin, strMax;
    strMin.Format(kDoubleFormat, minVal);
    strMax.Format(kDoubleFormat, maxVal);
    FailRange(pDX, strMin, strMax);
}
