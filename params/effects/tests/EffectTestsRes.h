#pragma once
// The effect tests' own template: a small page with an on/off check box, for the exclusive test pages.
#define IDD_TEST_EXCLUSIVE 9401
#define IDC_TEST_EXCLUSIVE_ON 9402
