// The application object of test programs that link SorvaneTestApp.
#include "CRecordingApp.h"

namespace
{
CRecordingApp g_app;
}  // namespace

CRecordingApp& TestApp()
{
    return g_app;
}
