/*
 * Turns a window message number into a readable name for logs. It gives the name from a table of
 * common system messages, or else an offset from WM_APP or WM_USER, or else the plain hexadecimal
 * number.
 */
#include "CMessageRecorder.h"

#include <cstdio>

namespace
{
struct MessageNameEntry
{
    UINT message;
    const char* pszName;
};

// The stringized macro argument becomes the name, so each entry's text is exactly the constant's
// spelling.
#define NAMED(message) {message, #message}
const MessageNameEntry kNames[] = {
    NAMED(WM_NULL),          NAMED(WM_CREATE),         NAMED(WM_DESTROY),          NAMED(WM_MOVE),
    NAMED(WM_SIZE),          NAMED(WM_ACTIVATE),       NAMED(WM_SETFOCUS),         NAMED(WM_KILLFOCUS),
    NAMED(WM_ENABLE),        NAMED(WM_SETREDRAW),      NAMED(WM_SETTEXT),          NAMED(WM_GETTEXT),
    NAMED(WM_GETTEXTLENGTH), NAMED(WM_PAINT),          NAMED(WM_CLOSE),            NAMED(WM_QUIT),
    NAMED(WM_ERASEBKGND),    NAMED(WM_SHOWWINDOW),     NAMED(WM_ACTIVATEAPP),      NAMED(WM_SETCURSOR),
    NAMED(WM_MOUSEACTIVATE), NAMED(WM_GETMINMAXINFO),  NAMED(WM_DRAWITEM),         NAMED(WM_MEASUREITEM),
    NAMED(WM_SETFONT),       NAMED(WM_GETFONT),        NAMED(WM_WINDOWPOSCHANGING), NAMED(WM_WINDOWPOSCHANGED),
    NAMED(WM_NOTIFY),        NAMED(WM_CONTEXTMENU),    NAMED(WM_STYLECHANGING),    NAMED(WM_STYLECHANGED),
    NAMED(WM_GETICON),       NAMED(WM_SETICON),        NAMED(WM_NCCREATE),         NAMED(WM_NCDESTROY),
    NAMED(WM_NCCALCSIZE),    NAMED(WM_NCHITTEST),      NAMED(WM_NCPAINT),          NAMED(WM_NCACTIVATE),
    NAMED(WM_NCMOUSEMOVE),   NAMED(WM_NCLBUTTONDOWN),  NAMED(WM_KEYDOWN),          NAMED(WM_KEYUP),
    NAMED(WM_CHAR),          NAMED(WM_SYSKEYDOWN),     NAMED(WM_SYSKEYUP),         NAMED(WM_SYSCHAR),
    NAMED(WM_INITDIALOG),    NAMED(WM_COMMAND),        NAMED(WM_SYSCOMMAND),       NAMED(WM_TIMER),
    NAMED(WM_HSCROLL),       NAMED(WM_VSCROLL),        NAMED(WM_INITMENU),         NAMED(WM_INITMENUPOPUP),
    NAMED(WM_MENUSELECT),    NAMED(WM_ENTERIDLE),      NAMED(WM_UNINITMENUPOPUP),  NAMED(WM_CTLCOLOREDIT),
    NAMED(WM_CTLCOLORBTN),   NAMED(WM_CTLCOLORDLG),    NAMED(WM_CTLCOLORSTATIC),   NAMED(WM_MOUSEMOVE),
    NAMED(WM_LBUTTONDOWN),   NAMED(WM_LBUTTONUP),      NAMED(WM_LBUTTONDBLCLK),    NAMED(WM_RBUTTONDOWN),
    NAMED(WM_RBUTTONUP),     NAMED(WM_MOUSEWHEEL),     NAMED(WM_PARENTNOTIFY),     NAMED(WM_ENTERMENULOOP),
    NAMED(WM_EXITMENULOOP),  NAMED(WM_CAPTURECHANGED), NAMED(WM_MDIACTIVATE),      NAMED(WM_IME_SETCONTEXT),
    NAMED(WM_IME_NOTIFY),    NAMED(WM_NCMOUSELEAVE),   NAMED(WM_MOUSELEAVE),       NAMED(WM_PRINTCLIENT),
};
#undef NAMED
}  // namespace

std::string MessageName(UINT message)
{
    // A linear search in which the first entry with the number wins.
    for (const MessageNameEntry& entry : kNames)
    {
        if (entry.message == message)
            return entry.pszName;
    }
    // 32 bytes hold the longest result, "WM_APP+0x" followed by at most eight hexadecimal digits.
    char sz[32];
    // Registered messages begin at 0xC000, so they and the system numbers missing from the table
    // fall to plain hex. Examples: 0x8003 gives "WM_APP+0x3", 0x0405 gives "WM_USER+0x5", and
    // 0xC123 gives "0xC123".
    if (message >= WM_APP && message < 0xC000)
        std::snprintf(sz, sizeof(sz), "WM_APP+0x%X", message - WM_APP);
    else if (message >= WM_USER && message < WM_APP)
        std::snprintf(sz, sizeof(sz), "WM_USER+0x%X", message - WM_USER);
    else
        std::snprintf(sz, sizeof(sz), "0x%04X", message);
    return sz;
}
