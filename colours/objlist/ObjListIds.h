#pragma once
// Resource ids of the colour-object list window, its list's menu and icons, and the re-sort dialog.

// The window 颜色-对象清单.
#define IDD_OBJ_COLOR 314
#define IDC_OBJLIST_TITLE_NUMBER 1156
#define IDC_OBJLIST_TITLE_OBJECT 1157
#define IDC_OBJLIST_TITLE_TYPE 1158
#define IDC_OBJLIST_TITLE_STITCHES 1159
#define IDC_OBJLIST_EXPAND 1160
#define IDC_OBJLIST_NARROW 1161
#define IDC_OBJLIST_LOCATE 1162
#define IDC_OBJLIST_VIEW 201

// The list's context menu "crObjRightTip".
#define IDR_OBJLIST_MENU 147
#define ID_OBJLIST_PROPERTIES 33146
#define ID_OBJLIST_SELECT_ALL 33147
#define ID_OBJLIST_COMBINE 33148
#define ID_OBJLIST_UNCOMBINE 33149
#define ID_OBJLIST_GROUP 33150
#define ID_OBJLIST_UNGROUP 33151
#define ID_OBJLIST_LOCK 33152
#define ID_OBJLIST_UNLOCK 33153
#define ID_OBJLIST_SHOW 33154
#define ID_OBJLIST_HIDE 33155
#define ID_OBJLIST_RESORT 33156

// Icon strips of 25 x 25 images: stitch types, and input types plain, locked, hidden, locked and hidden.
#define IDB_OBJLIST_STITCH_TYPES 559
#define IDB_OBJLIST_INPUT_TYPES 560
#define IDB_OBJLIST_INPUT_LOCKED 561
#define IDB_OBJLIST_INPUT_HIDDEN 562
#define IDB_OBJLIST_INPUT_LOCKED_HIDDEN 563

// 按号数重新排序.
#define IDD_OBJ_RESORT 380
#define IDC_RESORT_POSITION 2216
#define IDC_RESORT_NUMBER_LABEL 2217
#define IDC_RESORT_BEFORE 2218
#define IDC_RESORT_AFTER 2219
#define IDC_RESORT_NUMBER 2220
