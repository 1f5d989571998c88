/*
 * Creates the test application and the modal script, installing the script as modal hook first;
 * the order of definitions in this file guarantees that order. Message boxes are logged and
 * answered with a preset value, and two accessors return both objects.
 */
#include "TestApp.h"
#include "ModalScript.h"

namespace
{
// The hook first: the application may show windows as soon as it exists.
CModalScript g_script;
const bool g_bHooked = (AfxSetModalHook(&g_script), true);
CTestApp g_app;
}  // namespace

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_APP_ONLY, &CTestApp::OnAppOnly)
    ON_UPDATE_COMMAND_UI(ID_APP_ONLY, &CTestApp::OnUpdateAppOnly)
END_MESSAGE_MAP()

CTestApp::CTestApp() : CWinApp(L"窗口测试")
{
}

void CTestApp::OnAppOnly()
{
    m_nAppOnlyCommands++;
}

void CTestApp::OnUpdateAppOnly(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(1);
}

int CTestApp::DoMessageBox(LPCTSTR lpszPrompt, UINT, UINT)
{
    m_messages.push_back(lpszPrompt);
    return m_nAnswer;
}

CTestApp& TheTestApp()
{
    (void)g_bHooked;
    return g_app;
}

CModalScript& TheModalScript()
{
    return g_script;
}
