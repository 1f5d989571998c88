/*
 * Holds a DXF file's bytes in memory and hands out trimmed line views over them, with the parsers
 * that turn a view into a name match, an int or a double. Load or Assign fills the buffer, and
 * SetEnd then fixes the stop byte and rewinds, so ReadLine walks from the first byte again. Each
 * Line points into the buffer and stays valid only until the next Load or Assign.
 */
#include "CDxfText.h"

#include <charconv>
#include <climits>
#include <cstring>

namespace
{
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

const char* Digits(const char* p, const char* pEnd)
{
    while (p < pEnd && IsDigit(*p))
        ++p;
    return p;
}

// Skips at most one sign. Callers read the sign from pBegin themselves, so '+' and '-' are treated
// alike.
const char* Sign(const char* p, const char* pEnd)
{
    return p < pEnd && (*p == '-' || *p == '+') ? p + 1 : p;
}
}  // namespace

bool CDxfText::Line::Is(const char* pszName) const
{
    const size_t nLength = std::strlen(pszName);
    return static_cast<size_t>(pEnd - pBegin) == nLength && std::memcmp(pBegin, pszName, nLength) == 0;
}

int CDxfText::Line::Integer() const
{
    const bool bNegative = pBegin < pEnd && *pBegin == '-';
    long long nValue = 0;
    for (const char* p = Sign(pBegin, pEnd); p < pEnd && IsDigit(*p); ++p)
    {
        nValue = nValue * 10 + (*p - '0');
        // Stopping just past INT_MAX + 1 keeps the sum from overflowing on long digit runs, yet
        // still lets 2147483648 become INT_MIN when negated; 99999999999 breaks early and clamps
        // to INT_MAX.
        if (nValue > static_cast<long long>(INT_MAX) + 1)
            break;
    }
    nValue = bNegative ? -nValue : nValue;
    return static_cast<int>(nValue < INT_MIN ? INT_MIN : (nValue > INT_MAX ? INT_MAX : nValue));
}

double CDxfText::Line::Number() const
{
    // The number's extent first: digits with an optional fraction, then an exponent only when it has digits.
    const char* pDigits = Sign(pBegin, pEnd);
    const char* p = Digits(pDigits, pEnd);
    const bool bWhole = p > pDigits;
    bool bFraction = false;
    if (p < pEnd && *p == '.')
    {
        const char* pFraction = Digits(p + 1, pEnd);
        bFraction = pFraction > p + 1;
        p = pFraction;
    }
    if (!bWhole && !bFraction)
        return 0.0;
    if (p < pEnd && (*p == 'e' || *p == 'E'))
    {
        const char* pExponent = Sign(p + 1, pEnd);
        const char* pExponentEnd = Digits(pExponent, pEnd);
        if (pExponentEnd > pExponent)
            p = pExponentEnd;
    }
    double dValue = 0.0;
    // from_chars parses only the unsigned extent. An out-of-range value reports an error and gives
    // 0, and an exponent without digits, as in "1e", was left out of the extent, so 1 is parsed.
    if (std::from_chars(pDigits, p, dValue).ec != std::errc())
        return 0.0;
    return pBegin < pEnd && *pBegin == '-' ? -dValue : dValue;
}

bool CDxfText::Load(const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary))
        return false;
    const ULONGLONG nLength = file.GetLength();
    // Read takes a UINT count, so a file beyond INT_MAX bytes is refused before any read.
    if (nLength > static_cast<ULONGLONG>(INT_MAX))
        return false;
    m_bytes.resize(static_cast<size_t>(nLength));
    if (!m_bytes.empty() && file.Read(m_bytes.data(), static_cast<UINT>(m_bytes.size())) != m_bytes.size())
        return false;
    SetEnd();
    return true;
}

void CDxfText::Assign(const char* pBytes, size_t nLength)
{
    m_bytes.assign(pBytes, pBytes + nLength);
    SetEnd();
}

void CDxfText::SetEnd()
{
    m_nPos = 0;
    const void* pStop = m_bytes.empty() ? nullptr : std::memchr(m_bytes.data(), 0x1A, m_bytes.size());
    m_nEnd = pStop != nullptr ? static_cast<size_t>(static_cast<const char*>(pStop) - m_bytes.data()) : m_bytes.size();
}

bool CDxfText::ReadLine(Line& line)
{
    if (m_nPos >= m_nEnd)
        return false;
    const char* pStart = m_bytes.data() + m_nPos;
    const char* pLimit = m_bytes.data() + m_nEnd;
    const void* pFeed = std::memchr(pStart, '\n', static_cast<size_t>(pLimit - pStart));
    const char* pLineEnd = pFeed != nullptr ? static_cast<const char*>(pFeed) : pLimit;
    // The next line starts after the LF. A last line without one still counts, and a text ending
    // in LF gives no extra empty line, since m_nPos then reaches m_nEnd.
    m_nPos = static_cast<size_t>(pLineEnd - m_bytes.data()) + (pFeed != nullptr ? 1 : 0);
    while (pStart < pLineEnd && IsBlank(*pStart))
        ++pStart;
    while (pLineEnd > pStart && IsBlank(pLineEnd[-1]))
        --pLineEnd;
    line.pBegin = pStart;
    line.pEnd = pLineEnd;
    return true;
}
