/*
 * ConfirmName reads the control's text and accepts it only when it is not empty, fits
 * MAX_NAME_LENGTH and is not in pTaken. A refused name gets an exclamation box built from the
 * field's label and the broken rule, and the field then takes the focus with its whole text
 * selected.
 */
#include "NameField.h"

#include "LibraryNames.h"
#include "Localisation.h"
#include "SharedStringIds.h"

#include <cwchar>

bool ConfirmName(CWnd& dialog, UINT nID, const CStringList* pTaken)
{
    CWnd* pField = dialog.GetDlgItem(static_cast<int>(nID));
    // A missing control counts as refused, with no message shown.
    if (pField == nullptr)
        return false;
    CString strName;
    pField->GetWindowText(strName);
    CString strRule;
    if (strName.IsEmpty() || strName.GetLength() > MAX_NAME_LENGTH)
        strRule = FormatLanguageString(IDS_NAME_REFUSED, MAX_NAME_LENGTH);
    else if (pTaken != nullptr && pTaken->Find(strName) != nullptr)
        strRule = LoadLanguageStringCopy(IDS_NAME_TAKEN);
    else
        return true;
    AfxMessageBox(AfxFieldPrompt(AfxFieldLabel(pField->m_hWnd), strRule), MB_OK | MB_ICONEXCLAMATION);
    pField->SetFocus();
    wchar_t szClass[16] = L"";
    ::GetClassNameW(pField->m_hWnd, szClass, 16);
    // A combo box selects its edit text with CB_SETEDITSEL, an edit with EM_SETSEL; an end of -1
    // selects through the end of the text.
    if (_wcsicmp(szClass, L"ComboBox") == 0)
        pField->SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    else
        pField->SendMessage(EM_SETSEL, 0, -1);
    return false;
}
