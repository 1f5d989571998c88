#pragma once
// The application object of the window tests: it records every message box instead of showing it.
#include "ClassLib.h"
#include <string>
#include <vector>

// A command only the application handles (and checks in menus).
#define ID_APP_ONLY 0x8F01

class CTestApp : public CWinApp
{
public:
    CTestApp();

    int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt) override;

    std::vector<std::wstring> m_messages;
    int m_nAnswer = IDOK;
    int m_nAppOnlyCommands = 0;

protected:
    afx_msg void OnAppOnly();
    afx_msg void OnUpdateAppOnly(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};

CTestApp& TheTestApp();
