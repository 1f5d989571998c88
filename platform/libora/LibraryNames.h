#pragma once
// The seven element libraries by the names the program passes, each with its store file, and the rule every
// item, style, colourway and family name must meet.
#include "ClassLibCore.h"

enum LibraryFamily
{
    LIBRARY_BYTE_ITEMS,  // "Vector", "Texture", "Standard", "SequinForm", "Rhinestone"
    LIBRARY_WRAP_LINES,  // "SequinThread"
    LIBRARY_STYLES       // "Style"
};

const int MAX_NAME_LENGTH = 255;

// The store file name of the library, false for a name that is not a library of that family.
bool LibraryFileName(const CString& strLibrary, LibraryFamily family, LPCWSTR& pszFileName);
// Not empty and at most MAX_NAME_LENGTH characters; any character is ordinary text.
bool IsValidName(const CString& strName);
