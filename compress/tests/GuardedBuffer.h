#pragma once
// A read-only copy of some bytes that ends exactly where a PAGE_NOACCESS page begins, so any read
// (or write) past the end faults at once.
#include <cstddef>
#include <vector>

class GuardedBuffer
{
public:
    explicit GuardedBuffer(const std::vector<unsigned char>& bytes);
    ~GuardedBuffer();
    GuardedBuffer(const GuardedBuffer&) = delete;
    GuardedBuffer& operator=(const GuardedBuffer&) = delete;

    const unsigned char* Data() const { return m_pData; }
    int Size() const { return static_cast<int>(m_nSize); }

private:
    void* m_pRegion;
    const unsigned char* m_pData;
    size_t m_nSize;
};
