/*
 * Places a copy of the bytes so that it ends exactly where a no-access page begins. The pages for
 * the data plus one more are reserved and committed, the last page is protected, and m_data is set
 * back from that page by the size. With 4096-byte pages and 100 bytes, two pages are allocated and
 * m_data starts 3996 bytes into the first. With no bytes, m_data points at the guard page itself.
 * Allocation or protection failure throws.
 */
#include "GuardedBlock.h"

#include <cstring>
#include <stdexcept>

GuardedBlock::GuardedBlock(const std::vector<BYTE>& bytes) : m_base(nullptr), m_data(nullptr), m_size(bytes.size())
{
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    const size_t page = info.dwPageSize;
    const size_t dataPages = (m_size + page - 1) / page;
    m_base = static_cast<BYTE*>(VirtualAlloc(nullptr, (dataPages + 1) * page, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    DWORD old = 0;
    if (!m_base || !VirtualProtect(m_base + dataPages * page, page, PAGE_NOACCESS, &old))
    {
        throw std::runtime_error("no guarded block");
    }
    m_data = m_base + dataPages * page - m_size;
    if (m_size > 0)
    {
        std::memcpy(m_data, bytes.data(), m_size);
    }
}

GuardedBlock::~GuardedBlock()
{
    VirtualFree(m_base, 0, MEM_RELEASE);
}

const BYTE* GuardedBlock::Data() const
{
    return m_data;
}

size_t GuardedBlock::Size() const
{
    return m_size;
}
