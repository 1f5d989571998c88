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


// ---- end of pickers and the sequence dialog ----

// ---- Choosers, wrap-line definition and machine pages ----


// ---- end of choosers, wrap-line definition and machine pages ----
