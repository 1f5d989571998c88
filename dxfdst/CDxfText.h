#pragma once
// The text of a DXF file read whole in one call and walked line by line in memory. A line is a view into the
// bytes, trimmed of blanks (space, tab, CR, LF) at both ends; numbers are parsed from the view without the
// run-time library's locale. As in text mode, a byte 0x1A ends the text.
#include "ClassLib.h"

#include <vector>

class CDxfText
{
public:
    // One trimmed line; empty when the line was blank.
    struct Line
    {
        const char* pBegin = nullptr;
        const char* pEnd = nullptr;

        // Equal to an ASCII name, case-sensitively.
        bool Is(const char* pszName) const;
        // The leading integer (sign, digits), clamped to the int range; 0 without digits.
        int Integer() const;
        // The leading decimal number (sign, digits, fraction, exponent); 0 without digits and beyond the
        // range of a double (where a reader takes an infinity for 0 anyway).
        double Number() const;
    };

    // False when the file cannot be opened or read.
    bool Load(const CString& path);
    // For tests and callers that hold the text already.
    void Assign(const char* pBytes, size_t nLength);
    // The next line; false at the end of the text.
    bool ReadLine(Line& line);

private:
    void SetEnd();

    std::vector<char> m_bytes;
    size_t m_nPos = 0;
    size_t m_nEnd = 0;
};
