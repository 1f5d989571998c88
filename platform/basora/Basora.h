#pragma once
// Basora: string, number and colour utilities shared by every module of the program.
#include "ClassLibCore.h"

#ifdef BASORA_BUILD
#define BASORA_API __declspec(dllexport)
#else
#define BASORA_API __declspec(dllimport)
#endif

// The leading decimal number after leading blanks; trailing characters are ignored, a text without digits
// gives 0. Integers stop at the decimal point and clamp to their range.
BASORA_API int StringToInt(const CString& strText);
BASORA_API long StringToLong(const CString& strText);
BASORA_API double StringToDouble(const CString& strText);

// Copies at most nMax - 1 characters into a buffer of nMax characters and always terminates it; nMax <= 0
// writes nothing. The 8-bit form converts to the system code page and never splits a character.
BASORA_API void StringToChar(const CString& strText, const int& nMax, wchar_t* pBuffer);
BASORA_API void StringToChar(const CString& strText, const int& nMax, char* pBuffer);
// strOut becomes the text; 8-bit text is read in the system code page. Null gives an empty string.
BASORA_API void CharToString(const char* pszText, CString& strOut);
BASORA_API void CharToString(const wchar_t* pszText, CString& strOut);

// Ordinal comparison: -1, 0 or 1.
BASORA_API int StringCompare(const CString& strA, const CString& strB);
// Index of strFind in strText from nStart on, -1 when absent.
BASORA_API int StringFind(const CString& strText, const CString& strFind, int nStart = 0);
// Drive ("C:" or empty), folder (with its closing backslash), name and extension (with its dot).
BASORA_API void SplitPath(const CString& strPath, CString& strDrive, CString& strFolder, CString& strName,
                          CString& strExt);

// Rounded half away from zero, clamped to the long range; not-a-number gives 0.
BASORA_API long DoubleToLong(const double& dValue);
// The value kept to n decimals, rounded half away from zero with a relative tolerance of 1e-9.
BASORA_API double ReserveDecimal(double dValue, int nDecimals);

// Hue, saturation and lightness as bytes 0-255.
BASORA_API void GetHSL(COLORREF crColor, BYTE& byHue, BYTE& bySaturation, BYTE& byLightness);
BASORA_API void GetColorFromHSL(BYTE byHue, BYTE bySaturation, BYTE byLightness, COLORREF& crColor);
// The colour an R2_XORPEN pen of colour crColor needs so that crColor shows on crBackground.
BASORA_API COLORREF GetRO2ColorValue(COLORREF crBackground, COLORREF crColor);

BASORA_API double GetDistance(double x1, double y1, double x2, double y2);
// Direction from the first point to the second in radians from the x axis, as atan2.
BASORA_API double GetAngleFromXAx(double x1, double y1, double x2, double y2);
