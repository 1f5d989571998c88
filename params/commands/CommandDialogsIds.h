#pragma once
// Resource ids of the small dialogs of the design view's commands: selecting by colour and by input type.

// Select by colour.
#define IDD_SELECT_BY_COLOR 306
#define IDC_SELECT_COLOR_LABEL 1091
#define IDC_SELECT_COLOR_LIST 1092

// Select by input type: the list and its pictures, one per input method.
#define IDD_SELECT_BY_INPUT 307
#define IDC_SELECT_INPUT_LABEL 1096
#define IDC_SELECT_INPUT_LIST 1097
#define IDB_INPUT_METHODS 576

// Moving the selection.
#define IDD_MOVE 310
#define IDC_MOVE_X_LABEL 1116
#define IDC_MOVE_Y_LABEL 1117
#define IDC_MOVE_X 1118
#define IDC_MOVE_Y 1119
// Why a value the field's bounds allow is refused: it takes the selection out of the design area.
#define IDS_MOVE_BEYOND_AREA 6963

// Resizing the selection.
#define IDD_RESIZE 309
#define IDC_RESIZE_WIDTH_LABEL 1106
#define IDC_RESIZE_HEIGHT_LABEL 1107
#define IDC_RESIZE_WIDTH 1108
#define IDC_RESIZE_HEIGHT 1109
#define IDC_RESIZE_WIDTH_PERCENT 1110
#define IDC_RESIZE_HEIGHT_PERCENT 1111
#define IDC_RESIZE_KEEP_RATIO 1112
#define IDC_RESIZE_APPLY 1113
#define IDS_RESIZE_BEYOND_AREA 7400

// Turning the selection: the angle and the two directions with their pictures.
#define IDD_ROTATE 311
#define IDC_ROTATE_ANGLE_LABEL 1121
#define IDC_ROTATE_ANGLE 1122
#define IDC_ROTATE_CLOCKWISE 1123
#define IDC_ROTATE_COUNTER_CLOCKWISE 1124
#define IDB_ROTATE_CLOCKWISE 535
#define IDB_ROTATE_COUNTER_CLOCKWISE 536

// Mirroring the selection: seven mode buttons (0-6), each with its icon, and the copy switch.
#define IDD_REFLECT 312
#define IDC_REFLECT_ARBITRARY 1132
#define IDC_REFLECT_X_RIGHT 1133
#define IDC_REFLECT_X_CENTRE 1134
#define IDC_REFLECT_X_LEFT 1135
#define IDC_REFLECT_Y_SECOND_CORNER 1136
#define IDC_REFLECT_Y_CENTRE 1137
#define IDC_REFLECT_Y_FIRST_CORNER 1138
#define IDC_REFLECT_COPY 1146
#define IDI_REFLECT_ARBITRARY 148
#define IDI_REFLECT_X_CENTRE 149
#define IDI_REFLECT_X_RIGHT 150
#define IDI_REFLECT_X_LEFT 151
#define IDI_REFLECT_Y_FIRST_CORNER 152
#define IDI_REFLECT_Y_CENTRE 153
#define IDI_REFLECT_Y_SECOND_CORNER 154

// Matrix copies.
#define IDD_MATRIX_COPY 305
#define IDC_MATRIX_ROWS_LABEL 1081
#define IDC_MATRIX_COLUMNS_LABEL 1082
#define IDC_MATRIX_ROW_SPACING_LABEL 1083
#define IDC_MATRIX_COLUMN_SPACING_LABEL 1084
#define IDC_MATRIX_ROWS 1085
#define IDC_MATRIX_COLUMNS 1086
#define IDC_MATRIX_ROW_SPACING 1087
#define IDC_MATRIX_COLUMN_SPACING 1088
#define IDS_MATRIX_BEYOND_AREA 7404

// Short stitches: whether they are removed after every stitch generation, and the minimum length.
#define IDD_SHORT_STITCHES 332
#define IDC_SHORT_EXPLANATION 1391
#define IDC_SHORT_MINIMUM_LABEL 1392
#define IDC_SHORT_MINIMUM 1393
#define IDC_SHORT_REMOVE 1394

// Offset outlines: the two sides' distances and counts, the rounding factor, the corner and end shapes with
// their pictures.
#define IDD_OFFSET 318
#define IDC_OFFSET_GROUP 1231
#define IDC_OFFSET_CORNER_GROUP 1232
#define IDC_OFFSET_END_GROUP 1233
#define IDC_OFFSET_A_LABEL 1234
#define IDC_OFFSET_B_LABEL 1235
#define IDC_OFFSET_COUNT_A_LABEL 1236
#define IDC_OFFSET_COUNT_B_LABEL 1237
#define IDC_OFFSET_FACTOR_LABEL 1238
#define IDC_OFFSET_CORNER_MITRE 1239
#define IDC_OFFSET_CORNER_ROUND 1240
#define IDC_OFFSET_CORNER_BEVEL 1241
#define IDC_OFFSET_END_NONE 1242
#define IDC_OFFSET_END_MITRE 1243
#define IDC_OFFSET_END_ROUND 1244
#define IDC_OFFSET_END_BEVEL 1245
#define IDC_OFFSET_A 1246
#define IDC_OFFSET_B 1247
#define IDC_OFFSET_COUNT_A 1248
#define IDC_OFFSET_COUNT_B 1249
#define IDC_OFFSET_FACTOR 1250
#define IDB_JOIN_CORNER_ROUND 876
#define IDB_JOIN_CORNER_MITRE 877
#define IDB_JOIN_CORNER_BEVEL 878
#define IDB_JOIN_END_ROUND 879
#define IDB_JOIN_END_NONE 880
#define IDB_JOIN_END_MITRE 881
#define IDB_JOIN_END_BEVEL 882
#define IDS_OFFSET_BEYOND_AREA 7401
#define IDS_OFFSET_INWARD_TOO_FAR 7402

// Filling holes.
#define IDD_FILL_HOLE 317
#define IDC_FILL_HOLE_LABEL 1226
#define IDC_FILL_HOLE_OFFSET 1227
#define IDS_FILL_HOLE_BEYOND_AREA 7403

// Multi-function copy: rows and columns of the copies placed with the mouse.
#define IDD_MULTI_COPY 304
#define IDC_MULTI_ROWS_LABEL 1076
#define IDC_MULTI_COLUMNS_LABEL 1077
#define IDC_MULTI_ROWS 1078
#define IDC_MULTI_COLUMNS 1079
