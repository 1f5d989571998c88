/*
 * Numeric resource identifiers shared by the window tests' resources and code: an exchange dialog
 * with one control per value type plus check, radio, combo and spin controls, three pages with one
 * edit, four pages differing only in font, a modeless dialog with an edit, and two strings.
 */
#pragma once
// Resources of the window tests.
#define IDD_EXCHANGE 100
#define IDC_INT 1001
#define IDC_UINT 1002
#define IDC_LONG 1003
#define IDC_DWORD 1004
#define IDC_SHORT 1005
#define IDC_BYTE 1006
#define IDC_FLOAT 1007
#define IDC_DOUBLE 1008
#define IDC_TEXT 1009
#define IDC_CHECK 1010
#define IDC_RADIO_A 1011
#define IDC_RADIO_B 1012
#define IDC_RADIO_C 1013
#define IDC_SINGLE 1014
#define IDC_LIST_COMBO 1016
#define IDC_EDIT_COMBO 1017
#define IDC_SPIN_EDIT 1018
#define IDC_SPIN 1019

#define IDD_PAGE_ONE 201
#define IDD_PAGE_TWO 202
#define IDD_PAGE_THREE 203
#define IDC_PAGE_EDIT 1101
// Pages alike but for their fonts.
#define IDD_FONT_PAGE_SONG_9 211
#define IDD_FONT_PAGE_SONG_12 212
#define IDD_FONT_PAGE_TAHOMA_8 213
#define IDD_FONT_PAGE_COURIER_11 214

#define IDD_MODELESS 300
#define IDC_MODELESS_EDIT 1201

#define IDS_PAGE_TWO_TITLE 2001
#define IDS_SHEET_TITLE 2002
