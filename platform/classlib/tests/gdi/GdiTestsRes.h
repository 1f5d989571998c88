#pragma once
// Resource numbers of the GDI-half test programs.
#define IDB_TWO_IMAGES 200

#define IDR_TEST_MENU 300
#define ID_TEST_OPEN 301
#define ID_TEST_EXIT 302

#define IDD_FILE_CHILD 400
#define IDC_CHILD_PREVIEW 401
#define IDC_CHILD_PATH 402
