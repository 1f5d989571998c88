#pragma once
// The names of shortcut keys as the menus, tool tips and the shortcut page write them.
#include "ClassLib.h"

// "Ctrl+Shift+TAB": modifiers, then the key's name.
CString GetAcceleratorText(const ACCEL& accel);
// The name of a virtual-key code; empty for keys without one.
CString GetKeyName(WORD wKey);
// Commands whose keys the user may change and whose menu texts show them; stepping, selection cycling and
// the framework's commands keep theirs.
BOOL IsEditableCommand(UINT nID);
