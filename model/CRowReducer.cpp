/*
 * Reduces a stream of 4-byte pixel rows into a smaller buffer by box averaging. The constructor
 * maps each source column to a target column, and Add sums each row's channels into the column
 * totals of the current target row. Flush divides those totals out when the target row changes or
 * the last source row arrives. Rows must come in order; any beyond nHeight are ignored.
 */
#include "CRowReducer.h"

CRowReducer::CRowReducer(UINT nWidth, UINT nHeight, UINT nToWidth, UINT nToHeight, BYTE* pTo)
    : m_nHeight(nHeight), m_nToWidth(nToWidth), m_nToHeight(nToHeight), m_pTo(pTo), m_column(nWidth),
      m_columnCount(nToWidth), m_sums(4 * static_cast<size_t>(nToWidth))
{
    for (UINT x = 0; x < nWidth; ++x)
    {
        // For 5 columns to 2, x*2/5 gives target columns 0,0,0,1,1, so the counts are 3 and 2. The
        // 64-bit product keeps wide pictures from overflowing.
        m_column[x] = static_cast<UINT>(static_cast<ULONGLONG>(x) * nToWidth / nWidth);
        ++m_columnCount[m_column[x]];
    }
}

void CRowReducer::Add(const BYTE* pRow)
{
    if (m_nRow >= m_nHeight)
        return;
    // This is the same mapping for rows. A change of target row writes out the finished row before
    // the new one starts summing.
    const UINT nToRow = static_cast<UINT>(static_cast<ULONGLONG>(m_nRow) * m_nToHeight / m_nHeight);
    if (nToRow != m_nToRow)
        Flush();
    m_nToRow = nToRow;
    const UINT* pColumn = m_column.data();
    uint64_t* pSums = m_sums.data();
    for (size_t x = 0, nWidth = m_column.size(); x < nWidth; ++x, pRow += 4)
    {
        uint64_t* pSum = pSums + 4 * static_cast<size_t>(pColumn[x]);
        pSum[0] += pRow[0];
        pSum[1] += pRow[1];
        pSum[2] += pRow[2];
        pSum[3] += pRow[3];
    }
    ++m_nRowsInToRow;
    if (++m_nRow == m_nHeight)
        Flush();
}

void CRowReducer::Flush()
{
    if (m_nRowsInToRow == 0)
        return;
    // Each target row is 4 x nToWidth bytes with no padding, which is the layout of a 32-bit DIB
    // row.
    BYTE* pTo = m_pTo + 4 * static_cast<size_t>(m_nToRow) * m_nToWidth;
    for (UINT x = 0; x < m_nToWidth; ++x)
    {
        // nCount is the number of source pixels in this target pixel. Adding half of it rounds to
        // the nearest value, so a sum of 10 over 4 gives (10+2)/4 = 3. A target column with no
        // source columns is written as 0, and each sum is cleared for the next row.
        const uint64_t nCount = static_cast<uint64_t>(m_columnCount[x]) * m_nRowsInToRow;
        uint64_t* pSum = &m_sums[4 * static_cast<size_t>(x)];
        for (int c = 0; c < 4; ++c, ++pTo)
        {
            *pTo = nCount != 0 ? static_cast<BYTE>((pSum[c] + nCount / 2) / nCount) : 0;
            pSum[c] = 0;
        }
    }
    m_nRowsInToRow = 0;
}
