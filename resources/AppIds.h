#pragma once
// Resource ids of the start-up part: frame and document menus, accelerators, icons, About box, strings.

#define IDR_MAINFRAME 127      // frame menu without documents, accelerators, program icon, frame title
#define IDR_DESIGNTYPE 128     // document menu, document icon, the template's document string

#define IDI_ABOUT 159

#define IDD_ABOUTBOX 101
#define IDC_ABOUT_VERSION 2396       // "版本:" followed by the short version at run time
#define IDC_ABOUT_TITLE 2397
#define IDC_ABOUT_PRODUCT 2398
#define IDC_ABOUT_NOTE 2399
#define IDC_ABOUT_FILEVERSION 2400

#define IDS_OLE_INIT_FAILED 100
#define IDS_FILTER_TSF 6101
#define IDS_FILTER_DST 6102
#define IDS_FILTER_DSZ 6103
#define IDS_FILTER_DSB 6104
#define IDS_FILTER_BMP 6105
#define IDS_HANDOVER_MISSING 6301    // %1: the path; the file does not exist
#define IDS_HANDOVER_TYPE 6302       // %1: the path; not a kind of file the program opens
#define IDS_HANDOVER_TOO_LONG 6303   // %1: the path; longer than a global atom holds
#define IDS_HANDOVER_NOT_LOCAL 6304  // %1: the path; not on a local drive
#define IDS_UNSUPPORTED_FORMAT 6315
#define IDS_DESIGN_NAME 6326
#define IDS_PRINT_NAME 6511
#define IDS_PRINT_DEPARTMENT 6512
#define IDS_PRINT_COMPANY 6513
#define IDS_PRINT_ADDRESS 6514
