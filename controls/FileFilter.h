#pragma once
// The type lists of the open and save dialogs.
#include "ClassLib.h"

#include <initializer_list>

// One entry: the string that names the type (through the language file) and its patterns ("*.jpg;*.jpeg").
struct FileFilterEntry
{
    UINT nNameID;
    LPCWSTR pszPatterns;
};

// "name|patterns|...||", as the file dialogs take it.
CString BuildFileFilter(std::initializer_list<FileFilterEntry> entries);
