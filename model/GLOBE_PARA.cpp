/*
 * Defines the program-wide settings and display switches, and takes in the open dialog's stored
 * options.
 */
#include "GLOBE_PARA.h"

#include "OPTIONTSF_DATA.h"

GLOBE_PARA g_GlobePara;
int g_DisplaySwitches[9] = {};

void GLOBE_PARA::TakeOpenOptions(const OPTIONTSF_DATA& options)
{
    strLastOpenPath = options.strLastPath;
    // Any nonzero option value becomes 1.
    byPreview = options.nOption1 != 0;
    byDesignInfo = options.nOption2 != 0;
}
