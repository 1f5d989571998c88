/*
 * Wraps a 64-bit C runtime time value: construction from date parts goes through _mktime64 as
 * local time. Each getter converts the stored value back to local broken-down time through Local
 * and picks one field. Range errors in either direction fail with an invalid-argument error.
 */
#include "CTime.h"
#include "CInvalidArgException.h"

CTime PASCAL CTime::GetCurrentTime()
{
    return CTime(_time64(NULL));
}

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
    // Fields are taken as local time; a negative nDST leaves daylight saving to the runtime, and
    // out-of-range fields are normalized, so month 13 becomes January of the next year.
    struct tm parts = {};
    parts.tm_year = nYear - 1900;
    parts.tm_mon = nMonth - 1;
    parts.tm_mday = nDay;
    parts.tm_hour = nHour;
    parts.tm_min = nMin;
    parts.tm_sec = nSec;
    parts.tm_isdst = nDST;
    m_time = _mktime64(&parts);
    if (m_time == -1)
        AfxFailInvalidArg("CTime: date out of range");
}

struct tm CTime::Local() const
{
    struct tm parts = {};
    // Each getter converts the whole time again, so reading several fields does several
    // conversions.
    if (_localtime64_s(&parts, &m_time) != 0)
        AfxFailInvalidArg("CTime: time out of range");
    return parts;
}

int CTime::GetYear() const
{
    return Local().tm_year + 1900;
}

int CTime::GetMonth() const
{
    return Local().tm_mon + 1;
}

int CTime::GetDay() const
{
    return Local().tm_mday;
}

int CTime::GetHour() const
{
    return Local().tm_hour;
}

int CTime::GetMinute() const
{
    return Local().tm_min;
}

int CTime::GetSecond() const
{
    return Local().tm_sec;
}

int CTime::GetDayOfWeek() const
{
    // tm_wday counts from Sunday as 0, so this returns 1 for Sunday through 7 for Saturday.
    return Local().tm_wday + 1;
}
