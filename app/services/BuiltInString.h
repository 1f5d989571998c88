#pragma once
// A string of the program's own string table, never replaced by the language file: the names the library
// store answers to ("Vector", "Texture", "Standard", "Style" ...) and texts that must stay as built.
#include "ClassLib.h"

CString BuiltInString(UINT nID);
