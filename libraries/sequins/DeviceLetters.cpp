/*
 * Builds device-letter strings, one letter per set bit below nDevices.
 */
#include "DeviceLetters.h"

CString DeviceLetters(int nMask, int nDevices)
{
    CString strLetters;
    for (int d = 0; d < nDevices; ++d)
        if (nMask & (1 << d))
            strLetters += static_cast<wchar_t>(L'A' + d);
    return strLetters;
}
