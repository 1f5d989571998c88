#pragma once
#include "CArray.h"

// Array of object pointers; the array does not own the objects.
class CObArray : public CArray<CObject*, CObject*>
{
};
