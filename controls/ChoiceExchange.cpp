/*
 * Moves an int between a dialog member and a combo box or a radio group, in the direction
 * m_bSaveAndValidate sets; when saving, a control with nothing chosen leaves the member as it was.
 */
#include "ChoiceExchange.h"

void DDX_Choice(CDataExchange* pDX, int nIDC, int& nValue)
{
    const HWND hList = pDX->PrepareCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate)
    {
        ::SendMessageW(hList, CB_SETCURSEL, static_cast<WPARAM>(nValue), 0);
        return;
    }
    const int nEntry = static_cast<int>(::SendMessageW(hList, CB_GETCURSEL, 0, 0));
    if (nEntry != CB_ERR)
        nValue = nEntry;
}

void DDX_ChoiceData(CDataExchange* pDX, int nIDC, int& nValue)
{
    const HWND hList = pDX->PrepareCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate)
    {
        int nEntry = static_cast<int>(::SendMessageW(hList, CB_GETCOUNT, 0, 0));
        // Searches from the last entry down for matching item data; with no match the loop ends at
        // -1, and CB_SETCURSEL with -1 clears the selection.
        while (--nEntry >= 0 && static_cast<int>(::SendMessageW(hList, CB_GETITEMDATA, nEntry, 0)) != nValue)
            ;
        ::SendMessageW(hList, CB_SETCURSEL, static_cast<WPARAM>(nEntry), 0);
        return;
    }
    const int nEntry = static_cast<int>(::SendMessageW(hList, CB_GETCURSEL, 0, 0));
    if (nEntry != CB_ERR)
        nValue = static_cast<int>(::SendMessageW(hList, CB_GETITEMDATA, nEntry, 0));
}

void DDX_RadioChoice(CDataExchange* pDX, int nIDC, int& nValue)
{
    int nChecked = nValue;
    DDX_Radio(pDX, nIDC, nChecked);
    // DDX_Radio saves -1 when no button is checked, and that case keeps nValue, so a value of 5 in
    // a three-button group survives a visit.
    if (!pDX->m_bSaveAndValidate || nChecked >= 0)
        nValue = nChecked;
}
