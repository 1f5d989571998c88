#pragma once
// The letters of a device mask: "A", "B", "C", "D" for bits 0-3 in that order ("AC" for 5, empty for 0).
// Sequin schemes read four devices, rhinestone schemes two.
#include "ClassLibCore.h"

CString DeviceLetters(int nMask, int nDevices);
