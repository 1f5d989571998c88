/*
 * Captures message boxes for tests. The constructor installs Record as the class library's message
 * box handler, keeps the previous handler and clears the shared list. Record stores each text and
 * answers IDOK. The destructor restores the previous handler.
 */
#include "MessageRecorder.h"

namespace
{
// One list for all recorders, because Record is static and has no instance to write to.
std::vector<std::wstring> g_messages;
}

MessageRecorder::MessageRecorder() : m_previous(AfxSetMessageBoxHandler(&MessageRecorder::Record))
{
    g_messages.clear();
}

MessageRecorder::~MessageRecorder()
{
    AfxSetMessageBoxHandler(m_previous);
}

const std::vector<std::wstring>& MessageRecorder::Messages() const
{
    return g_messages;
}

int AFXAPI MessageRecorder::Record(LPCTSTR text, UINT, UINT)
{
    g_messages.push_back(text ? text : L"");
    return IDOK;
}
