#pragma once
// One thread colour. Handed whole to the thread library, so its layout is fixed.
#include "ClassLibCore.h"

#include <cstddef>

struct THREAD_PARA
{
    enum { PATH_LENGTH = 500, NAME_LENGTH = 20, COLORWAY_LENGTH = 50, TYPE_LENGTH = 30 };

    int nGroup = 0;                           // colourway number
    wchar_t szPath[PATH_LENGTH] = {};         // thread-library folder
    wchar_t szName[NAME_LENGTH] = {};
    wchar_t szColorway[COLORWAY_LENGTH] = {};
    int nInUse = 0;                           // non-zero when a colourway slot holds a colourway
    int nCode = -1;
    wchar_t szType[TYPE_LENGTH] = {};
    double dThickness = 0.0;
    int nRed = 0;
    int nGreen = 0;
    int nBlue = 0;
    int nFlag = 0;                            // 1 for a thread being added to the library
};
static_assert(sizeof(THREAD_PARA) == 1240, "THREAD_PARA keeps the thread library's layout");
static_assert(offsetof(THREAD_PARA, nInUse) == 1144 && offsetof(THREAD_PARA, szType) == 1152 &&
                  offsetof(THREAD_PARA, dThickness) == 1216 && offsetof(THREAD_PARA, nFlag) == 1236,
              "THREAD_PARA fields keep their offsets");

// Writes the defaults (code -1, everything else 0) and returns the record.
THREAD_PARA* InitThreadPara(THREAD_PARA* pThread);
