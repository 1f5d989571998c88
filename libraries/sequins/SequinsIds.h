#pragma once
// Sequin and rhinestone dialogs: scheme editors, pickers, the sequence dialog, form and wrap-line choosers,
// the wrap-line definition and the machine sheet's device pages, and the messages of their commands.

// ---- Scheme editors ----
// The sequin scheme editor: its list of schemes with their wrap-line and shape pictures and the loaded scheme's
// fields.
#define IDD_SEQUIN_SCHEME 373
#define IDC_SCHEME_LIST 2170
#define IDC_SCHEME_LETTERS 2171
#define IDC_SCHEME_WRAP_EXTEND 2172
#define IDC_SCHEME_SPACING 2173
#define IDC_SCHEME_OUT_ANGLE 2174
#define IDC_SCHEME_FLY_ANGLE 2175
#define IDC_SCHEME_WRAP_DIR 2176
#define IDC_SCHEME_WRAP_REPEAT 2177
#define IDC_SCHEME_WRAP_LINE 2178
#define IDC_SCHEME_CHOOSE_LINE 2179
// The rhinestone scheme editor.
#define IDD_RHINESTONE_SCHEME 374
#define IDC_STONE_SCHEME_LIST 2184
#define IDC_STONE_SCHEME_LETTERS 2185
#define IDC_STONE_SCHEME_SPACING 2186
// Column titles and the wrap directions.
#define IDS_SCHEME_NUMBER 6181
#define IDS_SCHEME_WRAP_LINE 6182
#define IDS_SCHEME_SHAPE 6183
#define IDS_WRAP_NONE 6184
#define IDS_WRAP_FORWARD 6185
#define IDS_WRAP_REVERSE 6186

// ---- end of scheme editors ----

// ---- Pickers and the sequence dialog ----
// The scheme pickers 选择亮片 and 选择镶钻 of the sequin and rhinestone function codes.
#define IDD_SEL_SEQUIN 376
#define IDC_SEL_SEQUIN_LABEL 2196
#define IDC_SEL_SEQUIN_SCHEMES 2197
#define IDD_SEL_RHINESTONE 377
#define IDC_SEL_RHINESTONE_LABEL 2201
#define IDC_SEL_RHINESTONE_SCHEMES 2202
// The sequin sequence dialog 亮片修改.
#define IDD_SEQUIN_MODIFY 308
#define IDC_SEQUIN_MODIFY_LABEL 1101
#define IDC_SEQUIN_MODIFY_SEQUENCE 1102
#define IDC_SEQUIN_MODIFY_SCHEMES 1103
#define IDC_SEQUIN_MODIFY_ADD 1104
#define IDC_SEQUIN_MODIFY_DELETE 1105

// ---- end of pickers and the sequence dialog ----

// ---- Choosers, wrap-line definition and machine pages ----
// Form choosers 选择亮片 and 选择镶钻, wrap-line chooser 选择包线.
#define IDD_SEQUIN_CHOOSE 325
#define IDC_SEQUIN_CHOOSE_NAME_LABEL 1326
#define IDC_SEQUIN_CHOOSE_NAME 1327
#define IDC_SEQUIN_CHOOSE_DELETE 1328
#define IDC_SEQUIN_CHOOSE_GRID 1329
#define IDC_SEQUIN_CHOOSE_CELL 1330
#define IDD_SEQUIN_THREAD 326
#define IDC_SEQUIN_THREAD_LIST_LABEL 1331
#define IDC_SEQUIN_THREAD_NAME_LABEL 1332
#define IDC_SEQUIN_THREAD_NAME 1333
#define IDC_SEQUIN_THREAD_DELETE 1334
#define IDC_SEQUIN_THREAD_GRID 1335
#define IDC_SEQUIN_THREAD_CELL 1336
#define IDD_RHINESTONE_CHOOSE 327
#define IDC_RHINESTONE_CHOOSE_NAME_LABEL 1341
#define IDC_RHINESTONE_CHOOSE_NAME 1342
#define IDC_RHINESTONE_CHOOSE_DELETE 1343
#define IDC_RHINESTONE_CHOOSE_GRID 1344
#define IDC_RHINESTONE_CHOOSE_CELL 1345

// Wrap-line definition 自定义包线, its types and its message.
#define IDD_THREAD_DEFINE 324
#define IDC_THREAD_DEFINE_NAME_LABEL 1311
#define IDC_THREAD_DEFINE_COUNT_LABEL 1312
#define IDC_THREAD_DEFINE_LINE_LABEL 1313
#define IDC_THREAD_DEFINE_ANGLE_LABEL 1314
#define IDC_THREAD_DEFINE_TYPE_LABEL 1315
#define IDC_THREAD_DEFINE_PREVIEW 1316
#define IDC_THREAD_DEFINE_CELL 1317
#define IDC_THREAD_DEFINE_COUNT 1318
#define IDC_THREAD_DEFINE_ANGLE 1319
#define IDC_THREAD_DEFINE_SAVE 1320
#define IDC_THREAD_DEFINE_NAME 1321
#define IDC_THREAD_DEFINE_LINE 1322
#define IDC_THREAD_DEFINE_TYPE 1323
#define IDS_WRAP_TYPE_LOOP 6166
#define IDS_WRAP_TYPE_CONCENTRIC 6167
#define IDS_WRAP_TYPE_FISH_SCALE 6168
#define IDS_WRAP_LINE_REFUSED 6970

// Machine sheet 机器属性: the trim page 剪线 and the device pages 亮片装置 and 镶钻装置. The device words of
// the type boxes are the function codes' 亮片 and 镶钻 (IDS_CODE_SEQUIN, IDS_CODE_RHINESTONE).
#define IDS_MACHINE_SHEET 6098
#define IDS_PAGE_CUT 6611
#define IDS_PAGE_SEQUIN_DEVICES 6612
#define IDS_PAGE_RHINESTONE_DEVICES 6613
#define IDD_CUT 370
#define IDC_CUT_LABEL 2136
#define IDC_CUT_JUMPS 2137
#define IDS_CUT_JUMPS_BEYOND 7405
#define IDD_SEQUIN_SET 371
#define IDC_SEQUIN_SET_TYPE_LABEL 2141
#define IDC_SEQUIN_SET_NAME_LABEL 2142
#define IDC_SEQUIN_SET_SIZE_LABEL 2143
#define IDC_SEQUIN_SET_COLOR_LABEL 2144
#define IDC_SEQUIN_SET_TYPE 2145
#define IDC_SEQUIN_SET_NAME 2146
#define IDC_SEQUIN_SET_SIZE 2147
#define IDC_SEQUIN_SET_COLOR 2148
#define IDC_SEQUIN_SET_CHOOSE_FORM 2149
#define IDC_SEQUIN_SET_CHOOSE_COLOR 2150
#define IDD_RHINESTONE_SET 372
#define IDC_RHINESTONE_SET_TYPE_LABEL 2151
#define IDC_RHINESTONE_SET_NAME_LABEL 2152
#define IDC_RHINESTONE_SET_SIZE_LABEL 2153
#define IDC_RHINESTONE_SET_COLOR_LABEL 2154
#define IDC_RHINESTONE_SET_TYPE 2155
#define IDC_RHINESTONE_SET_NAME 2156
#define IDC_RHINESTONE_SET_SIZE 2157
#define IDC_RHINESTONE_SET_COLOR 2158
#define IDC_RHINESTONE_SET_CHOOSE_FORM 2159
#define IDC_RHINESTONE_SET_CHOOSE_COLOR 2160

// Messages of the sequin and rhinestone commands.
#define IDS_LIB_NO_FORM_DATA 6243

// ---- end of choosers, wrap-line definition and machine pages ----
