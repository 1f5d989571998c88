#pragma once
// Command toolbars, their pictures and titles, the menu pictures and the status-bar indicators.

// Toolbars: each id names its toolbar resource, the bitmap of the same id the loader checks for, and the
// bar's control id. Their pictures and button lists are generated (resources/pictures/toolbars.py).
#define IDR_BAR_STANDARD 131
#define IDR_BAR_STITCHTYPE 132
#define IDR_BAR_EFFECT 133
#define IDR_BAR_ZOOM 134
#define IDR_BAR_MULTICOPY 135
#define IDR_BAR_ALIGN 136
#define IDR_BAR_DISPLAY 137
#define IDR_BAR_SLOWSHOW 138
#define IDR_BAR_STITCHEDIT 139
#define IDR_BAR_SHAPING 140
#define IDR_BAR_INPUT 141
#define IDR_BAR_SHAPETOOLS 142
#define IDR_BAR_STEPPING 143
#define IDR_BAR_COLOR 144

// Button strips of each toolbar: normal, hot, disabled.
#define IDB_STANDARD_NORMAL 539
#define IDB_STANDARD_HOT 545
#define IDB_STANDARD_DISABLED 544
#define IDB_STITCHTYPE_NORMAL 523
#define IDB_STITCHTYPE_HOT 522
#define IDB_STITCHTYPE_DISABLED 521
#define IDB_EFFECT_NORMAL 520
#define IDB_EFFECT_HOT 519
#define IDB_EFFECT_DISABLED 518
#define IDB_ZOOM_NORMAL 511
#define IDB_ZOOM_HOT 510
#define IDB_ZOOM_DISABLED 509
#define IDB_MULTICOPY_NORMAL 540
#define IDB_MULTICOPY_HOT 525
#define IDB_MULTICOPY_DISABLED 524
#define IDB_ALIGN_NORMAL 543
#define IDB_ALIGN_HOT 542
#define IDB_ALIGN_DISABLED 541
#define IDB_DISPLAY_NORMAL 502
#define IDB_DISPLAY_HOT 503
#define IDB_DISPLAY_DISABLED 553
#define IDB_SLOWSHOW_NORMAL 526
#define IDB_SLOWSHOW_HOT 527
#define IDB_SLOWSHOW_DISABLED 528
#define IDB_STITCHEDIT_NORMAL 514
#define IDB_STITCHEDIT_HOT 513
#define IDB_STITCHEDIT_DISABLED 512
#define IDB_SHAPING_NORMAL 532
#define IDB_SHAPING_HOT 533
#define IDB_SHAPING_DISABLED 534
#define IDB_INPUT_NORMAL 505
#define IDB_INPUT_HOT 504
#define IDB_INPUT_DISABLED 552
#define IDB_SHAPETOOLS_NORMAL 551
#define IDB_SHAPETOOLS_HOT 550
#define IDB_SHAPETOOLS_DISABLED 549
#define IDB_STEPPING_NORMAL 517
#define IDB_STEPPING_HOT 516
#define IDB_STEPPING_DISABLED 515
#define IDB_COLOR_NORMAL 548
#define IDB_COLOR_HOT 547
#define IDB_COLOR_DISABLED 546

// The mask colour of every toolbar strip.
#define TOOLBAR_MASK_COLOR RGB(192, 192, 192)

// Pictures of the envelope menu (commands ID_ENVELOPE_FIRST-LAST, 28 x 14).
#define IDB_ENVELOPE_FIRST 428
#define IDB_ENVELOPE_LAST 440

// Toolbar titles, one per bar 131-144.
#define IDS_BAR_TITLE_STANDARD 6121
#define IDS_BAR_TITLE_STITCHTYPE 6122
#define IDS_BAR_TITLE_EFFECT 6123
#define IDS_BAR_TITLE_ZOOM 6124
#define IDS_BAR_TITLE_MULTICOPY 6125
#define IDS_BAR_TITLE_ALIGN 6126
#define IDS_BAR_TITLE_DISPLAY 6127
#define IDS_BAR_TITLE_SLOWSHOW 6128
#define IDS_BAR_TITLE_STITCHEDIT 6129
#define IDS_BAR_TITLE_SHAPING 6130
#define IDS_BAR_TITLE_INPUT 6131
#define IDS_BAR_TITLE_SHAPETOOLS 6132
#define IDS_BAR_TITLE_STEPPING 6133
#define IDS_BAR_TITLE_COLOR 6134

// Status-bar panes: stitch count, cursor position, tool values, object and prompts. Their strings are
// runs of the letter A that set the panes' widths.
#define ID_INDICATOR_STITCHES 32986
#define ID_INDICATOR_POSITION 32987
#define ID_INDICATOR_VALUES 32988
#define ID_INDICATOR_PROMPT 32989
