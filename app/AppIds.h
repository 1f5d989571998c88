#pragma once
// Resource ids of the application: the frame's menu without documents, its accelerators and icons, the
// About box and the start-up strings.

#define IDR_MAINFRAME 127      // frame menu without documents, accelerators, program icon, frame title

#define IDI_ABOUT 159

#define IDD_ABOUTBOX 101
#define IDC_ABOUT_VERSION 2396       // "版本:" followed by the short version at run time
#define IDC_ABOUT_TITLE 2397
#define IDC_ABOUT_PRODUCT 2398
#define IDC_ABOUT_NOTE 2399
#define IDC_ABOUT_FILEVERSION 2400
#define IDC_ABOUT_ACKNOWLEDGEMENT 2401  // the statement the JPEG decoder's licence asks of a program that ships it

#define IDS_OLE_INIT_FAILED 100
#define IDS_HANDOVER_MISSING 6301    // %1: the path; the file does not exist
#define IDS_HANDOVER_TYPE 6302       // %1: the path; not a kind of file the program opens
#define IDS_HANDOVER_TOO_LONG 6303   // %1: the path; longer than a global atom holds
#define IDS_HANDOVER_NOT_LOCAL 6304  // %1: the path; not on a local drive

// The update check.
#define IDS_UPDATE_NO_SERVER 6906
#define IDS_UPDATE_NO_CONNECTION 6907       // followed by the error's own text
#define IDS_UPDATE_ADDRESS_REFUSED 6908
#define IDS_UPDATE_PAGE_NOT_OPENED 6909     // %1: the download address
