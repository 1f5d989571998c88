#pragma once
// Toolbar resources of the toolbar tests, beside the program's own.
#define IDR_TEST_SEPARATED 9001  // four buttons between two separators, with its bitmap
#define IDR_TEST_NO_BITMAP 9002  // buttons but no bitmap of the same id
#define IDR_TEST_TRUNCATED 9003  // announces more items than it holds
#define IDR_TEST_MISSING 9009    // no toolbar resource at all
