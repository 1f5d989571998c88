#include "CRecordingApp.h"

namespace
{
CRecordingApp g_app;
}  // namespace

CRecordingApp::CRecordingApp() : CWinApp(NULL)
{
}

int CRecordingApp::DoMessageBox(LPCTSTR lpszPrompt, UINT, UINT)
{
    m_messages.push_back(lpszPrompt);
    if (m_answers.empty())
        return IDOK;
    const int nAnswer = m_answers.front();
    m_answers.pop_front();
    return nAnswer;
}

CRecordingApp& TestApp()
{
    return g_app;
}
