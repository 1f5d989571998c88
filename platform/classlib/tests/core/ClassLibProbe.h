#pragma once
// A second module beside the program: it allocates and throws, the program frees and catches.
#include "CProbeShape.h"

// Reads an int through an archive from a file of 3 bytes: the layer throws CArchiveException*.
PROBE_API void ProbeReadIntFromShortFile(LPCTSTR lpszPath);
PROBE_API void ProbeThrowInt(int n);
PROBE_API void ProbeFillString(CString& strOut, int nUnits);
PROBE_API void ProbeFillList(CList<CString, const CString&>& list, int nCount);
PROBE_API CObject* ProbeNewShape();
// Allocated with the probe's own operator new[]; the program frees it with its own delete[].
PROBE_API int* ProbeNewInts(int nCount);
PROBE_API CRuntimeClass* ProbeArchiveExceptionClass();
