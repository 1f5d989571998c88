#pragma once
// Process-wide helpers of the layer: memory blocks, module and resource handles, message boxes.
#include "ClassLibApi.h"
#include <cassert>

#ifndef ASSERT
#define ASSERT(f) assert(f)
#endif
#ifndef VERIFY
#ifdef NDEBUG
#define VERIFY(f) ((void)(f))
#else
#define VERIFY(f) assert(f)
#endif
#endif
#ifndef ASSERT_VALID
#define ASSERT_VALID(p) ((void)0)
#endif
#ifndef TRACE
#define TRACE(...) ((void)0)
#endif

class CString;

// Raw blocks for the layer's own containers and strings; a failure throws CMemoryException*.
CLASSLIB_API void* AFXAPI AfxAllocBlock(size_t nBytes);
CLASSLIB_API void AFXAPI AfxFreeBlock(void* pBlock);

// The program module, the module searched first for resources, and this layer's own module.
CLASSLIB_API HINSTANCE AFXAPI AfxGetInstanceHandle();
CLASSLIB_API HINSTANCE AFXAPI AfxGetResourceHandle();
CLASSLIB_API void AFXAPI AfxSetResourceHandle(HINSTANCE hInstResource);
CLASSLIB_API HINSTANCE AFXAPI AfxGetClassLibHandle();
// The module holding the resource: the resource handle first, then this layer; NULL when neither has it.
CLASSLIB_API HINSTANCE AFXAPI AfxFindResourceHandle(LPCTSTR lpszName, LPCTSTR lpszType);

// Message boxes go through one replaceable handler; without one they fall back to MessageBoxW.
typedef int (AFXAPI* AFX_MESSAGEBOX_HANDLER)(LPCTSTR lpszText, UINT nType, UINT nIDHelp);
// Installs the handler (NULL restores the fallback) and returns the previous one.
CLASSLIB_API AFX_MESSAGEBOX_HANDLER AFXAPI AfxSetMessageBoxHandler(AFX_MESSAGEBOX_HANDLER pfnHandler);
CLASSLIB_API int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
CLASSLIB_API int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);

// Field nIndex of lpszFullString split at chSep; FALSE and an empty result past the last field.
CLASSLIB_API BOOL AFXAPI AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int nIndex,
                                             TCHAR chSep = _T('\n'));

// The program's entry, implemented with the application object; each program's wWinMain calls it.
CLASSLIB_API int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
