#pragma once
// One job for the converter program: the job record into the shared block, the converter started, its
// answer awaited while the window keeps repainting, the block closed again.
#include "ShareMemory.h"

class CEddHandOff
{
public:
    enum Result
    {
        RESULT_DONE,          // the converter answered with status 1
        RESULT_NO_BLOCK,      // the block could not be made (already reported)
        RESULT_NO_CONVERTER,  // the converter could not be started
        RESULT_NO_ANSWER      // it ended or ran out of polls without answering
    };
    enum { DEFAULT_POLLS = 600, DEFAULT_PERIOD = 100 };

    CEddHandOff(int nPolls, DWORD dwPeriod) : m_nPolls(nPolls), m_dwPeriod(dwPeriod) {}

    // job is the record to hand over; on RESULT_DONE it holds the converter's answer.
    Result Run(SHARE_DATA& job, const CString& strConverter);

    // Polls the block's status nPolls times, dwPeriod milliseconds apart, dispatching paint, timer and sent
    // messages in between. A converter process that ends stops the wait at once after one last read.
    static bool WaitForAnswer(HANDLE hProcess, SHARE_DATA& job, int nPolls, DWORD dwPeriod);

private:
    static HANDLE StartConverter(const CString& strConverter);
    // Waits one period; true when the process ended in it.
    static bool WaitOnePeriod(HANDLE hProcess, DWORD dwPeriod);
    static void DispatchWaitMessages();
    static bool HasAnswer(SHARE_DATA& job);

    int m_nPolls;
    DWORD m_dwPeriod;
};
