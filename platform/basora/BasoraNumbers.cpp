/*
 * Parses leading numbers from text, rounds doubles, and gives plane distances and directions.
 * StringToInt and StringToLong share LeadingInteger, which reads a sign and digits and clamps the
 * result to the target range. StringToDouble first measures the decimal prefix with DecimalLength
 * and hands only that prefix to wcstod. DoubleToLong and ReserveDecimal both round half away from
 * zero; ReserveDecimal goes through RoundTolerant, so a value that float arithmetic leaves just
 * below a half still rounds up.
 */
#include "Basora.h"

#include <climits>
#include <cmath>
#include <cwchar>

namespace
{
const double HALF_TOLERANCE = 1e-9;

bool IsBlank(wchar_t ch)
{
    return ch == L' ' || ch == L'\t';
}

bool IsDigit(wchar_t ch)
{
    return ch >= L'0' && ch <= L'9';
}

// Length of the digit run starting at psz.
int DigitRun(const wchar_t* psz)
{
    int n = 0;
    while (IsDigit(psz[n]))
        ++n;
    return n;
}

// Length of the optional sign at psz.
int SignLength(const wchar_t* psz)
{
    return (*psz == L'-' || *psz == L'+') ? 1 : 0;
}

const wchar_t* SkipBlanks(const wchar_t* psz)
{
    while (IsBlank(*psz))
        ++psz;
    return psz;
}

// Length of the leading decimal number at psz (sign, digits, fraction, exponent); 0 when it holds no digit.
int DecimalLength(const wchar_t* psz)
{
    int n = SignLength(psz);
    const int nWhole = DigitRun(psz + n);
    n += nWhole;
    int nFraction = 0;
    if (psz[n] == L'.')
    {
        nFraction = DigitRun(psz + n + 1);
        n += 1 + nFraction;
    }
    // A sign or a dot alone ("-", ".", "-.") is not a number, so it gives length 0.
    if (nWhole + nFraction == 0)
        return 0;
    if (psz[n] == L'e' || psz[n] == L'E')
    {
        const int nSign = SignLength(psz + n + 1);
        const int nExponent = DigitRun(psz + n + 1 + nSign);
        // The exponent counts only when it has digits, so "1e" measures 1 and "-2.5e2x" measures
        // 6.
        if (nExponent > 0)
            n += 1 + nSign + nExponent;
    }
    return n;
}

// The leading integer, clamped to [nMin, nMax].
long long LeadingInteger(const CString& strText, long long nMin, long long nMax)
{
    const wchar_t* psz = SkipBlanks(strText.GetString());
    const bool bNegative = *psz == L'-';
    psz += SignLength(psz);
    long long nValue = 0;
    for (; IsDigit(*psz); ++psz)
    {
        nValue = nValue * 10 + (*psz - L'0');
        // Stopping just past nMax keeps the long long from overflowing on long digit runs. It
        // still lets nMax + 1 through, so "-2147483648" negates to exactly INT_MIN.
        if (nValue > nMax + 1)
            break;
    }
    nValue = bNegative ? -nValue : nValue;
    return nValue < nMin ? nMin : (nValue > nMax ? nMax : nValue);
}

double Round(double dValue)
{
    return dValue < 0 ? -std::floor(-dValue + 0.5) : std::floor(dValue + 0.5);
}

// Rounds half away from zero, counting values within the tolerance of a half as halves.
double RoundTolerant(double dValue)
{
    const double dMagnitude = std::fabs(dValue);
    double dWhole = std::floor(dMagnitude);
    // The tolerance grows with the magnitude. For example, 1.005 × 100 is stored as about
    // 100.4999999999999, and adding 1e-9 × 100.5 lifts its fraction past 0.5, so it rounds to 101
    // and the result is 1.01.
    if (dMagnitude - dWhole + HALF_TOLERANCE * (dMagnitude > 1 ? dMagnitude : 1) >= 0.5)
        dWhole += 1;
    return dValue < 0 ? -dWhole : dWhole;
}
}  // namespace

int StringToInt(const CString& strText)
{
    return static_cast<int>(LeadingInteger(strText, INT_MIN, INT_MAX));
}

long StringToLong(const CString& strText)
{
    return static_cast<long>(LeadingInteger(strText, LONG_MIN, LONG_MAX));
}

double StringToDouble(const CString& strText)
{
    const wchar_t* psz = SkipBlanks(strText.GetString());
    const int nLength = DecimalLength(psz);
    if (nLength == 0)
        return 0.0;
    // Only the measured prefix reaches wcstod, so text such as "0x1p3" gives 0, where wcstod would
    // otherwise read further.
    const CString strNumber(psz, nLength);
    return std::wcstod(strNumber.GetString(), nullptr);
}

long DoubleToLong(const double& dValue)
{
    if (std::isnan(dValue))
        return 0;
    const double dRounded = Round(dValue);
    // The clamps come before the cast because converting an out-of-range double to long is
    // undefined.
    if (dRounded <= static_cast<double>(LONG_MIN))
        return LONG_MIN;
    if (dRounded >= static_cast<double>(LONG_MAX))
        return LONG_MAX;
    return static_cast<long>(dRounded);
}

double ReserveDecimal(double dValue, int nDecimals)
{
    const double dScale = std::pow(10.0, nDecimals);
    const double dScaled = dValue * dScale;
    // If scaling overflows, or pow underflows to zero for a very negative nDecimals, the value
    // comes back unrounded.
    if (!std::isfinite(dScaled) || !std::isfinite(dScale) || dScale == 0)
        return dValue;
    return RoundTolerant(dScaled) / dScale;
}

double GetDistance(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

double GetAngleFromXAx(double x1, double y1, double x2, double y2)
{
    return std::atan2(y2 - y1, x2 - x1);
}
