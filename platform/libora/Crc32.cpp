/*
 * Computes a CRC-32 bit by bit without a table, starting from all ones and inverting the result.
 */
#include "Crc32.h"

DWORD Crc32(const BYTE* pBytes, size_t nCount)
{
    DWORD crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < nCount; ++i)
    {
        crc ^= pBytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}
