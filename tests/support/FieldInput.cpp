#include "FieldInput.h"

#include "MessagePump.h"
#include "RealInput.h"

void ClickAndRetype(CWnd& field, const wchar_t* pszText)
{
    CRect rect;
    field.GetWindowRect(&rect);
    ClickAt(POINT{rect.left + 8, rect.CenterPoint().y});
    // The click's focus change can come a few messages late under load; keys typed before it go to the field
    // that had the focus.
    for (int nTry = 0; nTry < 200 && ::GetFocus() != field.m_hWnd; nTry++)
    {
        ::MsgWaitForMultipleObjects(0, NULL, FALSE, 10, QS_ALLINPUT);
        Pump();
    }
    PressKey(VK_END);
    PressKeys({VK_SHIFT, VK_HOME});
    TypeKeys(pszText);
}

bool IsAllSelected(CWnd& field)
{
    DWORD dwStart = 0, dwEnd = 0;
    field.SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
    return dwStart == 0 && static_cast<int>(dwEnd) == field.GetWindowTextLength();
}
