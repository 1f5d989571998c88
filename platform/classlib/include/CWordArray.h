#pragma once
#include "CArray.h"

// Array of 16-bit words.
class CWordArray : public CArray<WORD, WORD>
{
};
