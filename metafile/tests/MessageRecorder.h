#pragma once
// Records the class library's message boxes instead of showing them, for as long as it lives.
#include "ClassLib.h"

#include <string>
#include <vector>

class MessageRecorder
{
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<std::wstring>& Messages() const;

private:
    static int AFXAPI Record(LPCTSTR text, UINT type, UINT help);

    AFX_MESSAGEBOX_HANDLER m_previous;
};
