#pragma once
#include "ClassLibApi.h"
#include <ctime>

// A moment in local time, in seconds since 1970 (64-bit).
class CLASSLIB_API CTime
{
public:
    static CTime PASCAL GetCurrentTime();

    CTime() : m_time(0) {}
    explicit CTime(__time64_t time) : m_time(time) {}
    // Local date and time; nDST < 0 lets the run-time decide daylight saving.
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);

    __time64_t GetTime() const { return m_time; }
    int GetYear() const;
    int GetMonth() const;  // 1-12
    int GetDay() const;    // 1-31
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;  // 1 = Sunday

    bool operator==(CTime time) const { return m_time == time.m_time; }
    bool operator!=(CTime time) const { return m_time != time.m_time; }
    bool operator<(CTime time) const { return m_time < time.m_time; }
    bool operator>(CTime time) const { return m_time > time.m_time; }

private:
    struct tm Local() const;

    __time64_t m_time;
};
