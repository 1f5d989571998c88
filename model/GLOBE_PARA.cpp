#include "GLOBE_PARA.h"

GLOBE_PARA g_GlobePara;
int g_DisplaySwitches[9] = {};
