/*
 * Exports marked symbols when CLASSLIB_PROBE_BUILD is defined, and imports them otherwise.
 */
#pragma once
#include "ClassLibCore.h"

#ifdef CLASSLIB_PROBE_BUILD
#define PROBE_API __declspec(dllexport)
#else
#define PROBE_API __declspec(dllimport)
#endif
