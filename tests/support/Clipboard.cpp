/*
 * Empties the clipboard without an owner window, and does nothing when the clipboard cannot be
 * opened.
 */
#include "Clipboard.h"

#include <windows.h>

void ClearSystemClipboard()
{
    if (::OpenClipboard(nullptr))
    {
        ::EmptyClipboard();
        ::CloseClipboard();
    }
}
