#pragma once
#include "CArray.h"

// Array of untyped pointers; the array does not own what they point to.
class CPtrArray : public CArray<void*, void*>
{
};
