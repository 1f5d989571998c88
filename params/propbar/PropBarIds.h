#pragma once
// The property bar: its dialog-bar template (also the bar's control id), its controls, and the function codes
// of its start and end buttons.

#define IDD_PROPERTY_BAR 391
#define IDC_PROPBAR_STARTCODE 2391
#define IDC_PROPBAR_ENDCODE 2392
#define IDC_PROPBAR_PROPERTIES 2393
#define IDB_PROPBAR_PROPERTIES 557  // its picture (resources/pictures/propbar.py)
#define IDC_PROPBAR_FIELDS 2394
// The parameter fields the bar creates: five edits, then seven drop-down lists and twelve labels. The items place
// edits 1-3 and lists 1-4 (the first list holds the stitch types).
#define IDC_PROPBAR_EDIT_FIRST 32961
#define IDC_PROPBAR_EDIT_LAST 32965
#define IDC_PROPBAR_LIST_OTHER 32966
#define IDC_PROPBAR_LIST_FIRST 32967
#define IDC_PROPBAR_LIST_LAST 32972
#define IDC_PROPBAR_LABEL_FIRST 32973
#define IDC_PROPBAR_LABEL_LAST 32984

// Labels and entries of the fields (the stitch-type names and some entries are the stitch pages' strings).
#define IDS_PROPBAR_LENGTH 6001
#define IDS_PROPBAR_CHORD 6002
#define IDS_PROPBAR_EDGE_POINTS 6003
#define IDS_PROPBAR_NO_INNER 6004
#define IDS_PROPBAR_ALL_POINTS 6005
#define IDS_PROPBAR_RUN_LENGTH 6006
#define IDS_PROPBAR_REPEAT 6007
#define IDS_PROPBAR_SPACING 6010
#define IDS_PROPBAR_STITCH_TYPE 6011
#define IDS_PROPBAR_TIP 6012
#define IDS_PROPBAR_OFFSET_TYPE 6013
#define IDS_PROPBAR_RUN_COUNT 6014
#define IDS_PROPBAR_ARRANGEMENT 6015
#define IDS_PROPBAR_TEXTURE 6016
#define IDS_PROPBAR_REPEAT_MODE 6017
#define IDS_PROPBAR_OFFSET_A 6021
#define IDS_PROPBAR_OFFSET_B 6022
#define IDS_PROPBAR_OFFSET_ANGLE 6023
#define IDS_PROPBAR_X 6024
#define IDS_PROPBAR_Y 6025
#define IDS_PROPBAR_MOTIF 6026
#define IDS_PROPBAR_DROP_POINT 6027
#define IDS_PROPBAR_SECOND_LAYER 6028
#define IDS_PROPBAR_FREE 6029
#define IDS_PROPBAR_CROSSING 6030
#define IDS_PROPBAR_MIDDLE 6031
#define IDS_PROPBAR_YES 6033
#define IDS_PROPBAR_SWING 6035
#define IDS_PROPBAR_AUTO_SPLIT 6036
#define IDS_PROPBAR_TIP_POINT 6042
#define IDS_PROPBAR_SHARP 6043
#define IDS_PROPBAR_TOWEL_RUN 6046

// The twelve function codes 0-11 of the start and end buttons: the commands of their pop-ups, the commands'
// texts (the same numbers) and their pictures (20 x 20, drawn by resources/pictures/toolbars.py).
#define ID_FUNCCODE_FIRST 33181
#define ID_FUNCCODE_LAST 33192
#define IDS_FUNCCODE_FIRST 33181
#define IDB_FUNCCODE_FIRST 441
#define IDB_FUNCCODE_LAST 452
