/*
 * Notes the text and type of each message box, then either shows it for real or returns the next
 * queued answer, which is IDOK once the queue is empty.
 */
#include "CRecordingApp.h"

CRecordingApp::CRecordingApp(LPCTSTR lpszAppName) : CWinApp(lpszAppName)
{
}

int CRecordingApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt)
{
    m_messages.push_back(lpszPrompt);
    m_nLastType = nType;
    if (m_bShowBoxes)
        return CWinApp::DoMessageBox(lpszPrompt, nType, nIDPrompt);
    if (m_answers.empty())
        return IDOK;
    const int nAnswer = m_answers.front();
    m_answers.pop_front();
    return nAnswer;
}
