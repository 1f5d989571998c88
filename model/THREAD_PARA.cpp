/*
 * Resets a thread record to its defaults by assigning a fresh one.
 */
#include "THREAD_PARA.h"

THREAD_PARA* InitThreadPara(THREAD_PARA* pThread)
{
    *pThread = THREAD_PARA();
    return pThread;
}
