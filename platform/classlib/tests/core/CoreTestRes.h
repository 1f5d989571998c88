#pragma once
// Strings of the core test program: one of its own and one that overrides a string of the layer.
#define IDS_TEST_OWN 1000
#define IDS_TEST_ABSENT 1001
