#pragma once
// Commands that menus, toolbars, accelerators, the frame and the view share. Their status prompts and tool
// tips are the strings of the same numbers (Commands.rc). Commands nothing names in code keep their numbers
// in the resources.

// Clipboard and undo.
#define ID_CUT 32771
#define ID_COPY 32772
#define ID_PASTE 32773
#define ID_DELETE 32774
#define ID_UNDO 32775
#define ID_REDO 32776
#define ID_DUPLICATE 32777

// Stitch types (toolbar 针法).
#define ID_STITCHTYPE_SATIN 32781
#define ID_STITCHTYPE_TATAMI 32782
#define ID_STITCHTYPE_E 32783
#define ID_STITCHTYPE_OUTLINE 32784
#define ID_STITCHTYPE_GRID 32785
#define ID_STITCHTYPE_MOTIF 32786
#define ID_STITCHTYPE_TEXTURE 32787
#define ID_STITCHTYPE_STRAIGHT 32788
#define ID_STITCHTYPE_TOWEL 32789

// Stitch effects (toolbar 效果).
#define ID_EFFECT_AUTO_JUMP 32796
#define ID_EFFECT_SHORT_STITCH 32797
#define ID_EFFECT_PULL_COMP 32798
#define ID_EFFECT_UNDERLAY 32799
#define ID_EFFECT_SMART_CORNER 32800
#define ID_EFFECT_SAWTOOTH 32801
#define ID_EFFECT_GRADIENT 32802
#define ID_EFFECT_FLEXIBLE_SPLIT 32803
#define ID_EFFECT_SEQUIN 32804
#define ID_EFFECT_RHINESTONE 32805

// Zoom (toolbar 缩放), the previous view and redraw.
#define ID_VIEW_ZOOM_1TO1 32811
#define ID_VIEW_ZOOM_BOX 32812
#define ID_VIEW_ZOOM_FIT 32813
#define ID_VIEW_ZOOM_IN 32814
#define ID_VIEW_ZOOM_OUT 32815
#define ID_VIEW_PREVIOUS 33031
#define ID_VIEW_REDRAW 33032

// Display switches and true views (toolbar 显示).
#define ID_DISPLAY_CODES 32831
#define ID_DISPLAY_POINTS 32832
#define ID_DISPLAY_LINKS 32833
#define ID_DISPLAY_STITCHES 32834
#define ID_DISPLAY_OUTLINES 32835
#define ID_DISPLAY_TRUE_VIEW_1 32836
#define ID_DISPLAY_TRUE_VIEW_2 32837
#define ID_DISPLAY_GRID 32838
#define ID_DISPLAY_RULERS 32839
#define ID_DISPLAY_PICTURE 32840
#define ID_DISPLAY_CROSS_HAIR 32841

// Tool modes and switches (toolbar 针迹编辑), input tools (输入法, 绘图工具).
#define ID_TOOL_SELECT 32846
#define ID_TOOL_POLY_SELECT 32847
#define ID_TOOL_RESHAPE 32848
#define ID_TOOL_EDIT_STITCHES 32849
#define ID_TOOL_EDIT_SEQUINS 32850
#define ID_TOOL_ANGLE_LINE 32851
#define ID_TOOL_APPLY_ENVELOPE 32852
#define ID_TOOL_START_END 32853
#define ID_TOOL_PICTURE_EDIT 32854
#define ID_TOOL_CURVE_TO_ARC 32855
#define ID_TOOL_CREATE_STITCH 32856
#define ID_TOOL_HAND_TEXTURE 32857
#define ID_TOOL_MANUAL_STITCH 32871
#define ID_TOOL_AUTO_STITCH 32872
#define ID_TOOL_OPPOSITE_SIDES 32873
#define ID_TOOL_DOUBLE_SIDES 32874
#define ID_TOOL_CENTRE_LINE 32875
#define ID_TOOL_COMPOUND_FILL 32876
#define ID_TOOL_RING 32877
#define ID_TOOL_INLAY 32878
#define ID_TOOL_STAR 32879
#define ID_TOOL_BRANCH 32880
#define ID_TOOL_TEXT 32881
#define ID_TOOL_RECTANGLE 32886
#define ID_TOOL_ELLIPSE 32887
#define ID_TOOL_POLYLINE 32888
#define ID_TOOL_MEASURE 32889

// Stitch stepping (toolbar 运针): forwards, and the same steps backwards, five numbers on.
#define ID_STEP_1 32891
#define ID_STEP_10 32892
#define ID_STEP_100 32893
#define ID_STEP_OBJECT 32894
#define ID_STEP_COLOR 32895
#define ID_STEP_BACK_1 32896
#define ID_STEP_BACK_10 32897
#define ID_STEP_BACK_100 32898
#define ID_STEP_BACK_OBJECT 32899
#define ID_STEP_BACK_COLOR 32900
// Keys only: the first and the last stitch.
#define ID_STEP_START 32991
#define ID_STEP_END 32992

// Thread colours (the colour bar 颜色条): twenty thread buttons, paging, restore, remove, clear, the thread window.
#define ID_THREAD_SLOT_FIRST 32901
#define ID_THREAD_SLOT_LAST 32920
#define ID_THREAD_FIRST_PAGE 32921
#define ID_THREAD_BACK_ONE 32922
#define ID_THREAD_FORWARD_ONE 32923
#define ID_THREAD_LAST_PAGE 32924
#define ID_THREAD_RESTORE 32925
#define ID_THREAD_REMOVE 32926
#define ID_THREAD_CLEAR_SURPLUS 32927
#define ID_THREAD_MANAGER 32928

// The select keys.
#define ID_SELECT_NEXT 32993
#define ID_SELECT_PREV 32994
#define ID_SELECT_AND_NEXT 32995
#define ID_SELECT_AND_PREV 32996

// Objects.
#define ID_EDIT_SEQUINS 33016
#define ID_VIEW_SLOWSHOW 33033
#define ID_VIEW_STITCHLIST 33034
#define ID_VIEW_TOOLBARS 33036
#define ID_INSERT_FUNCTION_CODE 33054
#define ID_STITCH_EFFECTS 33064
#define ID_OBJECT_PROPERTIES 33065

// Options: the design's information for the work sheet, the system options and shortcuts.
#define ID_FILE_DESIGN_PROPERTIES 33002
#define ID_VIEW_OPTIONS 33037

// Picture and vector import (menu 图像).
#define ID_INSERT_IMAGE 33091
#define ID_INSERT_GRAPHIC 33092

// Element libraries: motifs, textures and standard patterns (menu 插入), stitch styles (menu 针迹).
#define ID_MOTIF_NEW 33042
#define ID_MOTIF_APPEND 33043
#define ID_MOTIF_SELECT 33044
#define ID_TEXTURE_NEW 33045
#define ID_TEXTURE_SELECT 33046
#define ID_STANDARD_PATTERN 33053
#define ID_STITCH_SAVE_STYLE 33061
#define ID_STITCH_APPLY_STYLE 33062
#define ID_STITCH_DEFAULT_STYLE 33063

// Sequins and rhinestones: new forms and wrap lines (menu 插入), the machine properties (menu 针迹).
#define ID_SEQUIN_SHAPE_NEW 33050
#define ID_SEQUIN_THREAD_NEW 33051
#define ID_RHINESTONE_SHAPE_NEW 33052
#define ID_STITCH_MACHINE_PROPERTIES 33066

// Help: the manual, the company home page and the update check.
#define ID_HELP_MANUAL 33101
#define ID_HELP_HOME_PAGE 33102
#define ID_HELP_CHECK_UPDATE 33104

// The envelope shapes of the menus and of the frame's envelope pop-up.
#define ID_ENVELOPE_FIRST 33166
#define ID_ENVELOPE_LAST 33178

// Selecting, the colour-object window and arranging the objects (menus 编辑, 视图 and 排列).
#define ID_SELECT_ALL 33013
#define ID_VIEW_COLOR_OBJ_LIST 33035
#define ID_SELECT_BY_COLOR 33141
#define ID_SELECT_BY_INPUT 33142
#define ID_ARRANGE_COMBINE 33071
#define ID_ARRANGE_UNCOMBINE 33072
#define ID_ARRANGE_GROUP 33073
#define ID_ARRANGE_UNGROUP 33074
#define ID_ARRANGE_LOCK 33075
#define ID_ARRANGE_UNLOCK 33076
#define ID_ARRANGE_SHOW 33078
#define ID_ARRANGE_HIDE 33079

// Copies, selecting and splitting (menu 编辑), and the multi-copy tools (bar 万花筒).
#define ID_MATRIX_COPY 33011
#define ID_STRETCH_COPY 33012
#define ID_SELECT_NONE 33014
#define ID_SPLIT_STITCH 33015
#define ID_SELECT_RUN_OBJECT 33143
#define ID_COPY_MATRIX_MIRROR 32816
#define ID_COPY_MATRIX_OFFSET 32817
#define ID_COPY_ARC_MIRROR 32818
#define ID_COPY_ARC_OFFSET 32819
#define ID_COPY_ARC_ROTATE 32820

// Alignment and spacing (menu 排列 > 对齐, bar 排列), equal sizes (排列 > 尺寸), closing and reference objects.
#define ID_ALIGN_LEFT 32821
#define ID_ALIGN_RIGHT 32822
#define ID_ALIGN_BOTTOM 32823
#define ID_ALIGN_TOP 32824
#define ID_ALIGN_H_CENTER 32825
#define ID_ALIGN_V_CENTER 32826
#define ID_SPACE_HORZ 32827
#define ID_SPACE_VERT 32828
#define ID_ALIGN_CENTER 32829
#define ID_SAME_WIDTH 33221
#define ID_SAME_HEIGHT 33222
#define ID_SAME_SIZE 33223
#define ID_ARRANGE_CLOSE 33077
#define ID_ARRANGE_REFERENCE 33080
#define ID_ARRANGE_UNREFERENCE 33081

// The transform dialogs (menu 编辑 and the object menu), offset outlines, filling holes and short stitches.
#define ID_LAYOUT_RESIZE 33017
#define ID_LAYOUT_MOVE 33018
#define ID_LAYOUT_ROTATE 33019
#define ID_LAYOUT_MIRROR 33020
#define ID_INSERT_OFFSET 32865
#define ID_INSERT_FILL_HOLE 33041
#define ID_STITCH_SHORT 33067
