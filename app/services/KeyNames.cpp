/*
 * Turns accelerators into the text the menus show. GetAcceleratorText joins the modifier names and
 * appends GetKeyName's name for the key. That name comes from the digit and letter range, the
 * numeric pad, F1 to F12, or the kKeyNames table. IsEditableCommand decides which commands' keys
 * count as changeable.
 */
#include "KeyNames.h"

#include "resource.h"

namespace
{
// Accelerators of these commands are fixed: their menu texts keep the resource's key.
const UINT kFirstFixedCommand = ID_STEP_1;
const UINT kLastFixedCommand = ID_SELECT_AND_PREV;
const UINT kFirstFrameworkCommand = ID_FILE_NEW;
// Key names by virtual-key code, besides the printable range and the numbered keys, as menus write them.
struct KEY_NAME
{
    WORD wKey;
    const wchar_t* pszName;
};
const KEY_NAME kKeyNames[] = {
    {8, L"Backspace"}, {9, L"Tab"},      {27, L"Esc"},          {32, L"Space"},  {33, L"PgUp"},   {34, L"PgDn"},
    {35, L"End"},      {36, L"Home"},    {37, L"Left"},         {38, L"Up"},     {39, L"Right"},  {40, L"Down"},
    {45, L"Insert"},   {46, L"Delete"},  {106, L"Num *"},       {107, L"Num +"}, {108, L"Separator"},
    {109, L"Num -"},   {110, L"Num ."},  {111, L"Num /"},       {187, L"+"},     {188, L","},     {189, L"-"},
    {190, L"."},
};
}  // namespace

CString GetAcceleratorText(const ACCEL& accel)
{
    CString strModifiers;
    if (accel.fVirt & FSHIFT)
        strModifiers = L"Shift";
    if (accel.fVirt & FCONTROL)
        strModifiers = strModifiers.IsEmpty() ? CString(L"Ctrl") : L"Ctrl+" + strModifiers;
    if (accel.fVirt & FALT)
        strModifiers = strModifiers.IsEmpty() ? CString(L"Alt") : strModifiers + L"+Alt";
    const CString strKey = GetKeyName(accel.key);
    return strModifiers.IsEmpty() ? strKey : strModifiers + L"+" + strKey;
}

CString GetKeyName(WORD wKey)
{
    CString strName;
    // Codes 48 to 90 are written as the character with that code: 65 gives "A" and 49 gives "1".
    if (wKey >= 48 && wKey <= 90)
        strName = static_cast<wchar_t>(wKey);
    else if (wKey >= VK_NUMPAD0 && wKey <= VK_NUMPAD9)
        strName.Format(L"Num %d", wKey - VK_NUMPAD0);
    else if (wKey >= VK_F1 && wKey <= VK_F12)
        strName.Format(L"F%d", wKey - VK_F1 + 1);
    else
    {
        for (const KEY_NAME& name : kKeyNames)
        {
            if (name.wKey == wKey)
                strName = name.pszName;
        }
    }
    return strName;
}

BOOL IsEditableCommand(UINT nID)
{
    // A command from ID_STEP_1 to ID_SELECT_AND_PREV, or at ID_FILE_NEW or above, is not editable.
    return (nID < kFirstFixedCommand || nID > kLastFixedCommand) && nID < kFirstFrameworkCommand;
}
