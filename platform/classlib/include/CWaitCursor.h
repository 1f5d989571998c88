#pragma once
// The hourglass for the object's lifetime (nests with BeginWaitCursor/EndWaitCursor).
#include "ClassLibCore.h"

class CLASSLIB_API CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    // Shows the hourglass again after something (a message box) changed the cursor.
    void Restore();
};
