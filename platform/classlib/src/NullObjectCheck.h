#pragma once
// GetSafeHandle and its siblings are called through null pointers by long-standing convention. The
// compiler may assume `this` is never null and drop a plain test; the empty asm hides the value from it.
inline bool IsNullObject(const void* pThis)
{
    __asm__("" : "+r"(pThis));
    return pThis == nullptr;
}
