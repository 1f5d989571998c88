#pragma once
// The numeric field tests' own templates: a dialog and two property pages with placeholders, and a dialog of the
// option rows.
#define IDD_TEST_FIELDS 9301
#define IDD_TEST_PAGE_FIELDS 9302
#define IDD_TEST_PAGE_OTHER 9303
#define IDC_TEST_BEFORE 9310
#define IDC_TEST_FIRST 9311
#define IDC_TEST_SECOND 9312
#define IDC_TEST_BUTTON 9313
#define IDD_TEST_OPTIONS 9304
#define IDC_TEST_FLAG 9320
#define IDC_TEST_CHOICE 9321
#define IDC_TEST_DATA 9322
#define IDC_TEST_RADIO_FIRST 9323
#define IDC_TEST_RADIO_SECOND 9324
#define IDC_TEST_RADIO_THIRD 9325
#define IDS_TEST_CHOICE_FIRST 9330
#define IDS_TEST_CHOICE_SECOND 9331
#define IDS_TEST_CHOICE_THIRD 9332
