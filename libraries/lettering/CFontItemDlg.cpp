/*
 * Keeps a character field and a hexadecimal code field in step. Each change handler reads the
 * field that was typed in and works out both texts and the code through the static CharacterTyped
 * or CodeTyped. Settle then writes back only the fields whose text differs. m_bSettling turns away
 * the change notifications that those writes send. OnInitDialog fills the family combo from
 * m_FamilyList and selects its first family. m_strFamily and m_nCode hold the result.
 */
#include "CFontItemDlg.h"

#include "LetteringIds.h"

#include <utility>

namespace
{
bool IsSurrogate(UINT nCode)
{
    return nCode >= 0xD800 && nCode <= 0xDFFF;
}

CString Hex(UINT nCode)
{
    CString strCode;
    strCode.Format(L"%x", nCode);
    return strCode;
}
}  // namespace

BEGIN_MESSAGE_MAP(CFontItemDlg, CBaseDlg)
    ON_EN_CHANGE(IDC_FONT_ITEM_CHAR, &CFontItemDlg::OnCharChange)
    ON_EN_CHANGE(IDC_FONT_ITEM_CODE, &CFontItemDlg::OnCodeChange)
END_MESSAGE_MAP()

CFontItemDlg::CFontItemDlg(CWnd* pParent) : CBaseDlg(IDD_FONT_ITEM, pParent), m_FamilyList(10)
{
}

// Settle leaves the character field holding one character, so strOld has at most one. If the new
// text is longer than a non-empty old text, the typed part is the tail when the old text is kept
// at the front, and otherwise the head: "A" to "AB" gives "B", and "A" to "BA" gives "B". A text
// that is not longer counts whole, so "A" to "" clears all three outputs.
bool CFontItemDlg::CharacterTyped(const CString& strOld, const CString& strNew, CString& strChar, CString& strCode,
                                  UINT& nCode)
{
    const int o = strOld.GetLength(), n = strNew.GetLength();
    CString strTyped = strNew;
    if (o > 0 && n > o)
        strTyped = strNew.Left(o) == strOld ? strNew.Mid(o) : strNew.Left(n - o);
    if (strTyped.IsEmpty())
    {
        strChar.Empty();
        strCode.Empty();
        nCode = 0;
        return true;
    }
    // Only the first UTF-16 unit counts. On refusal the outputs keep their values.
    const UINT nTyped = UINT(strTyped[0]);
    if (IsSurrogate(nTyped))
        return false;
    strChar = CString(wchar_t(nTyped));
    strCode = Hex(nTyped);
    nCode = nTyped;
    return true;
}

bool CFontItemDlg::CodeTyped(const CString& strNew, CString& strChar, UINT& nCode)
{
    const int nLength = strNew.GetLength();
    if (nLength == 0)
    {
        strChar.Empty();
        nCode = 0;
        return true;
    }
    // Five or more digits are refused, so the value never exceeds 0xFFFF and fits one wchar_t.
    if (nLength > 4)
        return false;
    UINT nValue = 0;
    for (int i = 0; i < nLength; ++i)
    {
        const wchar_t ch = strNew[i];
        const int nDigit = ch >= L'0' && ch <= L'9'   ? ch - L'0'
                           : ch >= L'a' && ch <= L'f' ? ch - L'a' + 10
                           : ch >= L'A' && ch <= L'F' ? ch - L'A' + 10
                                                      : -1;
        if (nDigit < 0)
            return false;
        // Each digit shifts the value one hex place, so "41" gives 4 * 16 + 1 = 65, the character
        // "A"; upper and lower case digits give the same value.
        nValue = nValue * 16 + UINT(nDigit);
    }
    if (IsSurrogate(nValue))
        return false;
    nCode = nValue;
    // A code of 0, as from "0" or "0000", shows no character, the same as an empty code.
    strChar = nValue == 0 ? CString() : CString(wchar_t(nValue));
    return true;
}

BOOL CFontItemDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(IDC_FONT_ITEM_FAMILY));
    for (POSITION pos = m_FamilyList.GetHeadPosition(); pos != nullptr;)
        pCombo->AddString(m_FamilyList.GetNext(pos));
    // The list's first family, matched exactly as the store matches names (the combo's search ignores case).
    if (!m_FamilyList.IsEmpty())
    {
        const CString& strFirst = m_FamilyList.GetHead();
        for (int i = 0; i < pCombo->GetCount(); ++i)
        {
            CString strEntry;
            pCombo->GetLBText(i, strEntry);
            if (strEntry == strFirst)
            {
                pCombo->SetCurSel(i);
                break;
            }
        }
    }
    // Reads the selected family into m_strFamily. With an empty list it reads whatever text the
    // combo holds.
    UpdateData(TRUE);
    return TRUE;
}

void CFontItemDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_FONT_ITEM_CHAR, m_strChar);
    DDX_Text(pDX, IDC_FONT_ITEM_CODE, m_strCode);
    DDX_CBString(pDX, IDC_FONT_ITEM_FAMILY, m_strFamily);
}

// Only the two fields: writing the combo back would select by its case-blind prefix search. A field is written
// only when its text changes, so the one being typed in keeps its caret; rewritten, its caret goes to the end.
void CFontItemDlg::Settle(int nTyped)
{
    // SetDlgItemText sends the edit's change notification, and the handlers return early while
    // this is set.
    m_bSettling = true;
    for (const auto& field :
         {std::make_pair(IDC_FONT_ITEM_CHAR, &m_strChar), std::make_pair(IDC_FONT_ITEM_CODE, &m_strCode)})
    {
        CString strShown;
        GetDlgItemText(field.first, strShown);
        if (strShown == *field.second)
            continue;
        SetDlgItemText(field.first, *field.second);
        if (field.first == nTyped)
        {
            const int nEnd = field.second->GetLength();
            static_cast<CEdit*>(GetDlgItem(nTyped))->SetSel(nEnd, nEnd);
        }
    }
    m_bSettling = false;
}

void CFontItemDlg::OnCharChange()
{
    if (m_bSettling)
        return;
    const CString strOld = m_strChar;
    UpdateData(TRUE);
    const CString strNew = m_strChar;
    // Restored so that CharacterTyped compares against the previous text. When it refuses, the old
    // text stays and Settle writes it back over what was typed.
    m_strChar = strOld;
    CharacterTyped(strOld, strNew, m_strChar, m_strCode, m_nCode);
    Settle(IDC_FONT_ITEM_CHAR);
}

void CFontItemDlg::OnCodeChange()
{
    if (m_bSettling)
        return;
    const CString strOld = m_strCode;
    UpdateData(TRUE);
    if (!CodeTyped(m_strCode, m_strChar, m_nCode))
        m_strCode = strOld;
    Settle(IDC_FONT_ITEM_CODE);
}
