/*
 * Copies bytes into committed pages so that the last byte sits just before a no-access page, then
 * makes the copy read-only; the destructor releases the whole region.
 */
#include "GuardedBuffer.h"

#include <windows.h>

#include <cstring>
#include <stdexcept>

GuardedBuffer::GuardedBuffer(const std::vector<unsigned char>& bytes) : m_nSize(bytes.size())
{
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    const size_t nPage = info.dwPageSize;
    // With 4096-byte pages, 5000 bytes take 2 pages, and no bytes take none, which leaves only the
    // guard page.
    const size_t nDataPages = (m_nSize + nPage - 1) / nPage;
    const size_t nDataBytes = nDataPages * nPage;
    m_pRegion = VirtualAlloc(nullptr, nDataBytes + nPage, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (m_pRegion == nullptr)
        throw std::runtime_error("VirtualAlloc failed");
    unsigned char* pBase = static_cast<unsigned char*>(m_pRegion);
    // Right-aligned, so the first byte past the copy is the first byte of the guard page.
    unsigned char* pData = pBase + nDataBytes - m_nSize;
    if (m_nSize != 0)
        std::memcpy(pData, bytes.data(), m_nSize);
    DWORD nOld = 0;
    if ((nDataBytes != 0 && !VirtualProtect(pBase, nDataBytes, PAGE_READONLY, &nOld))
        || !VirtualProtect(pBase + nDataBytes, nPage, PAGE_NOACCESS, &nOld)) {
        VirtualFree(m_pRegion, 0, MEM_RELEASE);
        throw std::runtime_error("VirtualProtect failed");
    }
    m_pData = pData;
}

GuardedBuffer::~GuardedBuffer()
{
    VirtualFree(m_pRegion, 0, MEM_RELEASE);
}
