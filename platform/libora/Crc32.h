#pragma once
// CRC-32 (IEEE 802.3, the zip polynomial) of a byte range.
#include <windows.h>

#include <cstddef>

DWORD Crc32(const BYTE* pBytes, size_t nCount);
