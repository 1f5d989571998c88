#pragma once
// An application object for test programs: it keeps the text of every message box and answers it from a queue
// instead of showing it. Programs that need nothing more link SorvaneTestApp, which makes the one object of this
// class that TestApp() returns (a program has one application object); others derive their own.
#include "ClassLib.h"

#include <deque>
#include <string>
#include <vector>

class CRecordingApp : public CWinApp
{
public:
    // Without a name the program's file name is the application's name.
    explicit CRecordingApp(LPCTSTR lpszAppName = NULL);
    int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt) override;

    std::vector<std::wstring> m_messages;
    UINT m_nLastType = 0;       // the type code (buttons, icon) of the last message box
    std::deque<int> m_answers;  // answers to the next message boxes; IDOK when empty
    // While set, a message box is recorded and then shown for real, and the modal hook drives it.
    bool m_bShowBoxes = false;
};

// The application object of SorvaneTestApp.
CRecordingApp& TestApp();
