#pragma once
// The system options sheet's pages (system, keyboard shortcuts), the design-information pages and the grid
// settings dialog: templates, controls and texts.

#define IDS_OPTION_SHEET 6096
#define IDS_DESIGN_SHEET 6097

// System page.
#define IDD_OPTION_SYSTEM 301
#define IDS_OPTION_SYSTEM_TITLE 6586
#define IDC_OPTSYS_COLOR_GROUP 1001
#define IDC_OPTSYS_BACKGROUND_LABEL 1002
#define IDC_OPTSYS_OUTLINE_LABEL 1003
#define IDC_OPTSYS_SEL_OUTLINE_LABEL 1004
#define IDC_OPTSYS_CONTROL_LABEL 1005
#define IDC_OPTSYS_SEL_CONTROL_LABEL 1006
#define IDC_OPTSYS_SHAPE_GROUP 1007
#define IDC_OPTSYS_CREATE_GROUP 1008
#define IDC_OPTSYS_UNIT_GROUP 1009
#define IDC_OPTSYS_RESOLUTION_LABEL 1010
// The five swatches and their pick buttons, in the colours' order.
#define IDC_OPTSYS_SWATCH_FIRST 1011
#define IDC_OPTSYS_SWATCH_LAST 1015
#define IDC_OPTSYS_PICK_FIRST 1016
#define IDC_OPTSYS_PICK_LAST 1020
#define IDC_OPTSYS_RECOMMENDED 1021
#define IDC_OPTSYS_SQUARE 1022
#define IDC_OPTSYS_CROSS 1023
#define IDC_OPTSYS_MILLIMETRE 1024
#define IDC_OPTSYS_CENTIMETRE 1025
#define IDC_OPTSYS_INCH 1026
#define IDC_OPTSYS_SYNC 1027
#define IDC_OPTSYS_SWAP_BUTTONS 1028
#define IDC_OPTSYS_SNAP_GRID 1029
#define IDC_OPTSYS_RESOLUTION 1030

// Keyboard-shortcut page.
#define IDD_ACCELERATOR 396
#define IDS_ACCELERATOR_TITLE 6587
#define IDS_ACCELERATOR_DUPLICATE 6588  // %1, %2: the two commands; %3: the key
#define IDC_ACCEL_COMMAND_LABEL 2436
#define IDC_ACCEL_MODIFIER_LABEL 2437
#define IDC_ACCEL_KEY_LABEL 2438
#define IDC_ACCEL_COMMAND 2439
#define IDC_ACCEL_MODIFIER 2440
#define IDC_ACCEL_KEY 2441
#define IDC_ACCEL_LIST 2442

// Design-information pages.
#define IDD_DESIGNER 302
#define IDS_DESIGNER_TITLE 6581
#define IDC_DESIGNER_LABEL_FIRST 1031
#define IDC_DESIGNER_LABEL_LAST 1039
// The nine texts in the page's order: designer, department, machine, company, address, telephone, web site,
// logo path, material thickness.
#define IDC_DESIGNER_FIRST 1040
#define IDC_DESIGNER_LAST 1048
#define IDC_DESIGNER_BROWSE 1049
#define IDC_DESIGNER_LOGO 1050
#define IDD_PRINT_INFO 303
#define IDS_PRINT_INFO_TITLE 6582
#define IDC_PRINTINFO_FIRST 1051
#define IDC_PRINTINFO_LAST 1062
#define IDC_PRINTINFO_LABEL_FIRST 1063
#define IDC_PRINTINFO_LABEL_LAST 1074

// Grid settings.
#define IDD_GRID_SETTING 379
#define IDC_GRID_X_LABEL 2211
#define IDC_GRID_Y_LABEL 2212
#define IDC_GRID_X 2213
#define IDC_GRID_Y 2214
