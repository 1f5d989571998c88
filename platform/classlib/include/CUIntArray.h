#pragma once
#include "CArray.h"

// Array of unsigned integers.
class CUIntArray : public CArray<UINT, UINT>
{
};
