#pragma once
// Rows of premultiplied BGRA averaged, as they come, over the area each pixel of a smaller picture covers: every
// source row and column belongs to one target row and column (target = source x target size / source size), so the
// average is a plain sum over whole pixels. Only one row of sums is held.
#include <windows.h>

#include <cstdint>
#include <vector>

class CRowReducer
{
public:
    // pTo: nToWidth x nToHeight pixels, top-down, 4 bytes each, no padding; at most the source's size each way.
    CRowReducer(UINT nWidth, UINT nHeight, UINT nToWidth, UINT nToHeight, BYTE* pTo);
    // The next of the nHeight source rows, nWidth pixels.
    void Add(const BYTE* pRow);

private:
    void Flush();

    UINT m_nHeight;
    UINT m_nToWidth;
    UINT m_nToHeight;
    BYTE* m_pTo;
    std::vector<UINT> m_column;       // each source column's target column
    std::vector<UINT> m_columnCount;  // source columns in each target column
    std::vector<uint64_t> m_sums;     // four channels of each target column over the rows so far
    UINT m_nRow = 0;                  // source rows added
    UINT m_nToRow = 0;                // the target row they go to
    UINT m_nRowsInToRow = 0;
};
