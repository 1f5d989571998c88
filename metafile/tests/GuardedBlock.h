#pragma once
// A copy of some bytes that ends exactly where a no-access page begins, so that reading one byte
// past the end faults.
#include <windows.h>

#include <vector>

class GuardedBlock
{
public:
    explicit GuardedBlock(const std::vector<BYTE>& bytes);
    ~GuardedBlock();
    GuardedBlock(const GuardedBlock&) = delete;
    GuardedBlock& operator=(const GuardedBlock&) = delete;

    const BYTE* Data() const;
    size_t Size() const;

private:
    BYTE* m_base;
    BYTE* m_data;
    size_t m_size;
};
