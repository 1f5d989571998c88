#pragma once
#include "CArray.h"

// Array of 32-bit words.
class CDWordArray : public CArray<DWORD, DWORD>
{
};
