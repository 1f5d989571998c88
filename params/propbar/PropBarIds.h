#pragma once
// The property bar: its dialog-bar template (also the bar's control id), its controls, and the function codes
// of its start and end buttons.

#define IDD_PROPERTY_BAR 391
#define IDC_PROPBAR_STARTCODE 2391
#define IDC_PROPBAR_ENDCODE 2392
#define IDC_PROPBAR_PROPERTIES 2393
#define IDB_PROPBAR_PROPERTIES 557  // its picture (resources/pictures/propbar.py)
#define IDC_PROPBAR_FIELDS 2394
// The parameter fields the bar creates: five edits, then seven drop-down lists.
#define IDC_PROPBAR_EDIT_FIRST 32961
#define IDC_PROPBAR_EDIT_LAST 32965
#define IDC_PROPBAR_LIST_OTHER 32966
#define IDC_PROPBAR_LIST_FIRST 32967
#define IDC_PROPBAR_LIST_LAST 32972

// The twelve function codes 0-11 of the start and end buttons: the commands of their pop-ups, the commands'
// texts (the same numbers) and their pictures (20 x 20, drawn by resources/pictures/toolbars.py).
#define ID_FUNCCODE_FIRST 33181
#define ID_FUNCCODE_LAST 33192
#define IDS_FUNCCODE_FIRST 33181
#define IDB_FUNCCODE_FIRST 441
#define IDB_FUNCCODE_LAST 452
