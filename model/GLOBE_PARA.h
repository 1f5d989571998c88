#pragma once
// Program-wide settings filled at start-up and read all over the program; handed whole to the engine at exit.
#include "ClassLibCore.h"

struct OPTIONTSF_DATA;

struct GLOBE_PARA
{
    enum { TOOLBARS = 15 };

    CString strProgramFolder;       // without a trailing backslash; MYCDC.pFolder points here
    CString strPaletteFolder;       // ends with a backslash
    CString strThreadFolder;        // ends with a backslash
    CString strColorway;            // "Colorway1.tdb"
    int nToolbar[TOOLBARS] = {};    // 1 shown, in the order of the toolbar dialog's check boxes
    BYTE byConvertToOutlines = 0;   // turn the stitches of an opened machine file into outlines
    CString strSpare;
    CString strLastOpenPath;        // the file last opened or saved as (kept in the option store): where File >
                                    // Open and Save As start
    BYTE byPreview = 0;             // open dialog's preview check box
    BYTE byDesignInfo = 0;          // open dialog's design-information check box

    // The open dialog's last path and check boxes as the option store keeps them.
    void TakeOpenOptions(const OPTIONTSF_DATA& options);
};

extern GLOBE_PARA g_GlobePara;

// The nine display switches in the order of OPTIONSYS_DATA::nSwitch.
extern int g_DisplaySwitches[9];
