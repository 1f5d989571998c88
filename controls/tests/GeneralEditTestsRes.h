#pragma once
// The numeric field tests' own templates: a dialog and two property pages with placeholders.
#define IDD_TEST_FIELDS 9301
#define IDD_TEST_PAGE_FIELDS 9302
#define IDD_TEST_PAGE_OTHER 9303
#define IDC_TEST_BEFORE 9310
#define IDC_TEST_FIRST 9311
#define IDC_TEST_SECOND 9312
#define IDC_TEST_BUTTON 9313
