#pragma once
// The program's message box: template, its two controls and the two captions. Its buttons use the
// standard result ids (IDOK .. IDNO, IDCONTINUE).
#define IDD_MESSAGEBOX 395
#define IDC_MESSAGEBOX_TEXT 2431
#define IDC_MESSAGEBOX_ICON 2432
#define IDS_MESSAGEBOX_WARNING 61446
#define IDS_MESSAGEBOX_NOTE 61447
