#pragma once
#include "CArray.h"
#include "CString.h"

// Array of strings.
class CStringArray : public CArray<CString, LPCTSTR>
{
};
