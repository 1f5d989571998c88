#pragma once
// Export switch of the class-library DLL and the Windows conventions every module shares.
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#include <windows.h>
#include <tchar.h>

#ifdef CLASSLIB_BUILD
#define CLASSLIB_API __declspec(dllexport)
#else
#define CLASSLIB_API __declspec(dllimport)
#endif
