// The application object of the colour tests.
#include "ClassLib.h"

namespace
{
class CColoursTestApp : public CWinApp
{
public:
    CColoursTestApp() : CWinApp(L"ColoursTest") {}
};
CColoursTestApp g_app;
}  // namespace
