#pragma once
// The application object of test programs that need none of their own (they link SorvaneTestApp; a program has
// one application object): named after the program, it keeps the text of every message box and answers it from
// a queue instead of showing it.
#include "ClassLib.h"

#include <deque>
#include <string>
#include <vector>

class CRecordingApp : public CWinApp
{
public:
    CRecordingApp();
    int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt) override;

    std::vector<std::wstring> m_messages;
    std::deque<int> m_answers;  // answers to the next message boxes; IDOK when empty
};

CRecordingApp& TestApp();
