// A program started through ClassLibMain's wWinMain: its application object runs InitInstance, the
// message loop and ExitInstance, whose result becomes the exit code (0 when all went as expected).
#include "ClassLib.h"

namespace
{
class CProbeApp : public CWinApp
{
public:
    BOOL InitInstance() override
    {
        m_bInitialised = TRUE;
        ::PostQuitMessage(0);
        return TRUE;
    }
    int ExitInstance() override
    {
        bool bArguments = m_lpCmdLine != NULL && lstrcmpW(m_lpCmdLine, L"--probe 绣花") == 0;
        return m_bInitialised && bArguments && m_hInstance == ::GetModuleHandleW(NULL) ? 0 : 3;
    }

private:
    BOOL m_bInitialised = FALSE;
};

CProbeApp theApp;
}  // namespace
