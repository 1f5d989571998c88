/*
 * Reads a text design file into shapes. Load reads the whole file, refusing anything over 16 MiB,
 * and hands the text to Parse, which requires the header line and then feeds each following line
 * to ParseLine. ParseLine skips blank and '#' lines and appends one checked shape per RUN or FILL
 * line, while Parse enforces the per-file shape and total point limits. Any failure clears
 * m_shapes, so the caller sees either every shape or none.
 */
#include "CEddFile.h"

#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace
{
const LONGLONG MAX_FILE_BYTES = 16 * 1024 * 1024;
const double MAX_MILLIMETRES = 1000.0;   // the design area reaches 1 m from the design's zero point
const int MAX_COLOR = 255;
// No real drawing comes near these; beyond them a file costs the converter and the engine without bound.
const size_t MAX_POINTS = 100000;        // an object
const size_t MAX_SHAPES = 20000;         // a file
const size_t MAX_TOTAL_POINTS = 1000000;
const char HEADER[] = "EDD 1";

bool ReadWholeFile(const CString& strPath, std::string& strText)
{
    HANDLE hFile = ::CreateFileW(strPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                 nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size = {};
    // The size must be known and within the limit before the buffer is sized.
    bool bOk = ::GetFileSizeEx(hFile, &size) && size.QuadPart <= MAX_FILE_BYTES;
    if (bOk)
    {
        strText.resize(static_cast<size_t>(size.QuadPart));
        DWORD dwRead = 0;
        // A zero-byte file skips ReadFile; otherwise the whole size must arrive in a single read.
        bOk = strText.empty() ||
              (::ReadFile(hFile, &strText[0], static_cast<DWORD>(strText.size()), &dwRead, nullptr) &&
               dwRead == strText.size());
    }
    ::CloseHandle(hFile);
    return bOk;
}

std::string WithoutLineEnd(std::string strLine)
{
    // Trailing CR, spaces and tabs are stripped, so CRLF files and lines with trailing blanks
    // match the header and parse alike.
    while (!strLine.empty() && (strLine.back() == '\r' || strLine.back() == ' ' || strLine.back() == '\t'))
        strLine.pop_back();
    return strLine;
}

// The whole word must be a finite number.
bool ToNumber(const std::string& strWord, double& dValue)
{
    char* pEnd = nullptr;
    dValue = std::strtod(strWord.c_str(), &pEnd);
    // Refuses an empty word (nothing consumed), trailing text such as "1.5mm", and the inf or nan
    // that strtod would accept.
    return pEnd != strWord.c_str() && *pEnd == 0 && std::isfinite(dValue);
}
}  // namespace

bool CEddFile::Load(const CString& strPath)
{
    std::string strText;
    return ReadWholeFile(strPath, strText) && Parse(strText);
}

bool CEddFile::Parse(const std::string& strText)
{
    m_shapes.clear();
    std::istringstream lines(strText);
    std::string strLine;
    if (!std::getline(lines, strLine) || WithoutLineEnd(strLine) != HEADER)
        return false;
    size_t nTotalPoints = 0;
    while (std::getline(lines, strLine))
    {
        const size_t nShapes = m_shapes.size();
        bool bOk = ParseLine(WithoutLineEnd(strLine));
        // Only a line that added a shape counts toward the limits; blank and comment lines leave
        // the count unchanged.
        if (bOk && m_shapes.size() > nShapes)
        {
            nTotalPoints += m_shapes.back().coordinates.size() / 2;
            bOk = m_shapes.size() <= MAX_SHAPES && nTotalPoints <= MAX_TOTAL_POINTS;
        }
        if (!bOk)
        {
            m_shapes.clear();
            return false;
        }
    }
    return true;
}

bool CEddFile::ParseLine(const std::string& strLine)
{
    if (strLine.empty() || strLine[0] == '#')
        return true;
    std::istringstream in(strLine);
    std::vector<std::string> words;
    for (std::string strWord; in >> strWord;)
        words.push_back(strWord);
    if (words.empty())
        return true;
    Shape shape;
    if (words[0] == "FILL")
        shape.bFill = true;
    else if (words[0] != "RUN")
        return false;
    double dColor = 0.0;
    // The colour must be a whole number from 0 to 255 in any form strtod accepts, so "7.0" passes
    // and "7.5" fails.
    if (words.size() < 2 || !ToNumber(words[1], dColor) || dColor < 0 || dColor > MAX_COLOR ||
        dColor != std::floor(dColor))
        return false;
    shape.nColor = static_cast<int>(dColor);
    // An even word count means keyword, colour and then x y pairs. The size cap is checked before
    // any coordinate is parsed, and words.size() is at least 2 here, so the subtraction cannot
    // wrap.
    if (words.size() % 2 != 0 || words.size() - 2 > 2 * MAX_POINTS)
        return false;
    for (size_t i = 2; i < words.size(); ++i)
    {
        double dValue = 0.0;
        if (!ToNumber(words[i], dValue) || std::fabs(dValue) > MAX_MILLIMETRES)
            return false;
        shape.coordinates.push_back(dValue);
    }
    const size_t nPoints = shape.coordinates.size() / 2;
    // A fill needs at least three points and a run at least two.
    if (nPoints < (shape.bFill ? 3u : 2u))
        return false;
    m_shapes.push_back(std::move(shape));
    return true;
}
