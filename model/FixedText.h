#pragma once
// Text of a fixed wide-character field, which may fill its whole buffer without a terminator.
#include "ClassLibCore.h"

#include <cwchar>

template <size_t N>
CString FixedText(const wchar_t (&field)[N])
{
    return CString(field, static_cast<int>(wcsnlen(field, N)));
}
