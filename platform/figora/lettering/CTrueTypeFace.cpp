/*
 * Reads glyph outlines from an installed TrueType face through GDI and turns them into contours of
 * su_dPOINT, with each quadratic piece rewritten as its exact cubic. A face counts as installed
 * when GDI enumerates its name or one of two registry keys maps it. The constructor makes a memory
 * DC holding the font at height EM, reads the underline metrics and falls back to fixed fractions
 * of EM. Glyph asks GDI for the native outline by glyph index and hands the raw records to Decode,
 * and the destructor releases the DC and font.
 */
#include "CTrueTypeFace.h"

#include <cstring>

namespace
{
const wchar_t* const REPLACEMENTS_KEY = L"Software\\Wine\\Fonts\\Replacements";
const wchar_t* const SUBSTITUTES_KEY = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes";
const int BOLD_WEIGHT = 700;

// 16.16 fixed point: value is the signed integer part and fract the unsigned fraction, so value -2
// with fract 32768 gives -1.5.
double FromFixed(const FIXED& f)
{
    return f.value + f.fract / 65536.0;
}

su_dPOINT Point(const POINTFX& p, BYTE byKind = su_dPOINT::KIND_LINE)
{
    su_dPOINT point;
    point.x = FromFixed(p.x);
    point.y = FromFixed(p.y);
    point.byKind = byKind;
    return point;
}

su_dPOINT Between(const su_dPOINT& a, const su_dPOINT& b, double t, BYTE byKind)
{
    su_dPOINT point;
    point.x = a.x + (b.x - a.x) * t;
    point.y = a.y + (b.y - a.y) * t;
    point.byKind = byKind;
    return point;
}

// A quadratic piece from the contour's last point through control q to end, as the exact cubic.
void AppendQuadratic(std::vector<su_dPOINT>& contour, const su_dPOINT& q, const su_dPOINT& end)
{
    // start refers into contour, so both controls are computed before any push_back can move it.
    su_dPOINT& start = contour.back();
    start.byKind = su_dPOINT::KIND_BEZIER;
    // Degree elevation: for start (0,0), q (3,3), end (6,0) the controls are (2,2) and (4,2).
    const su_dPOINT c1 = Between(start, q, 2.0 / 3.0, su_dPOINT::KIND_CONTROL);
    const su_dPOINT c2 = Between(end, q, 2.0 / 3.0, su_dPOINT::KIND_CONTROL);
    contour.push_back(c1);
    contour.push_back(c2);
    contour.push_back(end);
}

// The closing point repeats the first: the closing piece is implicit.
void DropClosingPoint(std::vector<su_dPOINT>& contour)
{
    // Exact comparison only; a single-point contour is left as it is.
    if (contour.size() > 1 && contour.back().x == contour.front().x && contour.back().y == contour.front().y)
        contour.pop_back();
}

bool KeyHasValue(HKEY hRoot, const wchar_t* pKey, const std::wstring& strName)
{
    HKEY hKey = nullptr;
    if (::RegOpenKeyExW(hRoot, pKey, 0, KEY_QUERY_VALUE, &hKey) != ERROR_SUCCESS)
        return false;
    const bool bFound = ::RegQueryValueExW(hKey, strName.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    ::RegCloseKey(hKey);
    return bFound;
}

// Returning 0 stops the enumeration at the first match; the flag alone reports it.
int CALLBACK OnFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM lParam)
{
    *reinterpret_cast<bool*>(lParam) = true;
    return 0;
}
}  // namespace

bool CTrueTypeFace::IsListed(const std::wstring& strName)
{
    LOGFONTW font = {};
    font.lfCharSet = DEFAULT_CHARSET;
    // font is zeroed and the copy stops at LF_FACESIZE - 1, so the name stays terminated.
    wcsncpy(font.lfFaceName, strName.c_str(), LF_FACESIZE - 1);
    bool bFound = false;
    HDC hDC = ::CreateCompatibleDC(nullptr);
    ::EnumFontFamiliesExW(hDC, &font, OnFamily, reinterpret_cast<LPARAM>(&bFound), 0);
    ::DeleteDC(hDC);
    return bFound;
}

bool CTrueTypeFace::IsMapped(const std::wstring& strName)
{
    return KeyHasValue(HKEY_CURRENT_USER, REPLACEMENTS_KEY, strName) ||
           KeyHasValue(HKEY_LOCAL_MACHINE, SUBSTITUTES_KEY, strName);
}

bool CTrueTypeFace::IsInstalled(const std::wstring& strName)
{
    // A name of LF_FACESIZE characters or more would be cut short in lfFaceName, so it is
    // rejected.
    return !strName.empty() && strName.size() < LF_FACESIZE && (IsListed(strName) || IsMapped(strName));
}

CTrueTypeFace::CTrueTypeFace(const std::wstring& strName, bool bBold, bool bItalic)
{
    m_bExists = IsInstalled(strName);
    if (!m_bExists)
        return;
    LOGFONTW font = {};
    // A negative height asks for the em height rather than the cell height.
    font.lfHeight = -EM;
    font.lfWeight = bBold ? BOLD_WEIGHT : FW_NORMAL;
    font.lfItalic = bItalic ? TRUE : FALSE;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    font.lfQuality = ANTIALIASED_QUALITY;
    wcsncpy(font.lfFaceName, strName.c_str(), LF_FACESIZE - 1);
    m_hDC = ::CreateCompatibleDC(nullptr);
    m_hFont = ::CreateFontIndirectW(&font);
    if (m_hDC == nullptr || m_hFont == nullptr)
    {
        m_bExists = false;
        return;
    }
    m_hOld = ::SelectObject(m_hDC, m_hFont);
    OUTLINETEXTMETRICW metrics = {};
    metrics.otmSize = sizeof(metrics);
    if (::GetOutlineTextMetricsW(m_hDC, sizeof(metrics), &metrics) != 0)
    {
        // The sign is flipped so that a position below the baseline becomes a positive offset.
        m_dUnderlineOffset = -static_cast<double>(metrics.otmsUnderscorePosition);
        m_dUnderlineThickness = static_cast<double>(metrics.otmsUnderscoreSize);
    }
    // Also covers a failed metrics call, which leaves the thickness at whatever it held before;
    // for an EM of 1000 this gives 100 and 50.
    if (m_dUnderlineThickness <= 0.0)
    {
        m_dUnderlineOffset = EM / 10.0;
        m_dUnderlineThickness = EM / 20.0;
    }
}

CTrueTypeFace::~CTrueTypeFace()
{
    if (m_hDC != nullptr)
    {
        // The old object goes back before the DC is deleted so that the font is no longer selected
        // when it is freed.
        if (m_hOld != nullptr)
            ::SelectObject(m_hDC, m_hOld);
        ::DeleteDC(m_hDC);
    }
    if (m_hFont != nullptr)
        ::DeleteObject(m_hFont);
}

GlyphShape CTrueTypeFace::Glyph(wchar_t ch) const
{
    GlyphShape shape;
    if (!m_bExists)
        return shape;
    // With GGI_MARK_NONEXISTING_GLYPHS a character the face lacks comes back as 0xFFFF.
    WORD wIndex = 0xFFFF;
    if (::GetGlyphIndicesW(m_hDC, &ch, 1, &wIndex, GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR || wIndex == 0xFFFF)
        return shape;
    // By index: a character's own face only, never a linked one.
    const UINT nFormat = GGO_NATIVE | GGO_UNHINTED | GGO_GLYPH_INDEX;
    // Each FIXED here is {fract, value}, so eM11 and eM22 are 1: the outline is untransformed.
    const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    GLYPHMETRICS metrics = {};
    // With no buffer the call returns the size needed; a blank glyph gives 0, decodes to no
    // contours and still counts as present with its advance.
    const DWORD nSize = ::GetGlyphOutlineW(m_hDC, wIndex, nFormat, &metrics, 0, nullptr, &identity);
    if (nSize == GDI_ERROR)
        return shape;
    std::vector<BYTE> bytes(nSize);
    if (nSize > 0 && ::GetGlyphOutlineW(m_hDC, wIndex, nFormat, &metrics, nSize, bytes.data(), &identity) == GDI_ERROR)
        return shape;
    if (!Decode(bytes.data(), nSize, shape.contours))
        return shape;
    shape.dAdvance = metrics.gmCellIncX;
    shape.bPresent = true;
    return shape;
}

bool CTrueTypeFace::Decode(const BYTE* pBytes, DWORD nBytes, std::vector<std::vector<su_dPOINT>>& contours)
{
    contours.clear();
    // Any truncated, oversized or unknown record fails the whole glyph.
    DWORD nAt = 0;
    while (nAt < nBytes)
    {
        if (nBytes - nAt < sizeof(TTPOLYGONHEADER))
            return false;
        TTPOLYGONHEADER header;
        std::memcpy(&header, pBytes + nAt, sizeof(header));
        if (header.dwType != TT_POLYGON_TYPE || header.cb < sizeof(header) || header.cb > nBytes - nAt)
            return false;
        std::vector<su_dPOINT> contour{Point(header.pfxStart)};
        DWORD nCurve = nAt + sizeof(header);
        const DWORD nEnd = nAt + header.cb;
        // The curve header is the two WORDs ahead of the point array.
        const DWORD nCurveHead = offsetof(TTPOLYCURVE, apfx);
        while (nCurve < nEnd)
        {
            if (nEnd - nCurve < nCurveHead)
                return false;
            WORD wType = 0, cpfx = 0;
            std::memcpy(&wType, pBytes + nCurve, sizeof(wType));
            std::memcpy(&cpfx, pBytes + nCurve + sizeof(WORD), sizeof(cpfx));
            const DWORD nPoints = nCurve + nCurveHead;
            // Dividing instead of multiplying keeps the bounds test from overflowing.
            if (cpfx == 0 || (nEnd - nPoints) / sizeof(POINTFX) < cpfx)
                return false;
            std::vector<su_dPOINT> points(cpfx);
            for (WORD i = 0; i < cpfx; ++i)
            {
                POINTFX p;
                std::memcpy(&p, pBytes + nPoints + i * sizeof(POINTFX), sizeof(p));
                points[i] = Point(p);
            }
            if (wType == TT_PRIM_LINE)
                contour.insert(contour.end(), points.begin(), points.end());
            else if (wType == TT_PRIM_QSPLINE)
            {
                // Between two controls lies the implied on-curve point at their middle.
                for (WORD i = 0; i + 1 < cpfx; ++i)
                {
                    // All points but the last are controls; for B, C, D the pieces are control B
                    // to the middle of B and C, then control C to D.
                    const su_dPOINT end = i + 2 == cpfx ? points[i + 1]
                                                        : Between(points[i], points[i + 1], 0.5, su_dPOINT::KIND_LINE);
                    AppendQuadratic(contour, points[i], end);
                }
            }
            else if (wType == TT_PRIM_CSPLINE && cpfx % 3 == 0)
            {
                // Each triple is two controls and an on-curve end, which keeps KIND_LINE until the
                // next triple marks it KIND_BEZIER.
                for (WORD i = 0; i < cpfx; i += 3)
                {
                    contour.back().byKind = su_dPOINT::KIND_BEZIER;
                    points[i].byKind = points[i + 1].byKind = su_dPOINT::KIND_CONTROL;
                    contour.insert(contour.end(), points.begin() + i, points.begin() + i + 3);
                }
            }
            else
                return false;
            nCurve = nPoints + cpfx * sizeof(POINTFX);
        }
        DropClosingPoint(contour);
        // A contour of fewer than two points is dropped.
        if (contour.size() >= 2)
            contours.push_back(std::move(contour));
        nAt = nEnd;
    }
    return true;
}
