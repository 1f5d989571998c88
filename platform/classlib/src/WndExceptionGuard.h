#pragma once
// No C++ exception may unwind through Windows' own frames (window and dialog procedures, hooks,
// DispatchMessage). Every procedure of the layer runs its C++ work inside Guard.
#include "ClassLibWin.h"

namespace WndExceptionGuard
{
// A layer exception: reported (a CUserException was already reported by whoever threw it), deleted.
void Report(CException* e);
// Anything else: one notice, then the program ends through WM_QUIT.
void ReportUnknown();

template <class R, class F>
R Guard(R fallback, F&& work)
{
    try
    {
        return work();
    }
    catch (CException* e)
    {
        Report(e);
    }
    catch (...)
    {
        ReportUnknown();
    }
    return fallback;
}
}  // namespace WndExceptionGuard
