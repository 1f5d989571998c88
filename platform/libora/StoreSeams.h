#pragma once
// The points where the test build of the store (LiboraTest.dll, LiboraTest.cpp) reaches in. The shipped
// Libora.dll links StoreSeams.cpp instead: the DLL's own folder, and every write whole.
#include "ClassLibCore.h"

namespace StoreSeams
{
// The folder standing in for the DLL's folder (empty: none). bFresh is set on the first call after each
// change: the store then starts afresh, as in a new process.
CString ProgramFolder(bool& bFresh);
// How many of a write's nBytes bytes go to the temporary file; fewer make the write fail.
DWORD BytesToWrite(DWORD nBytes);
// Between the flushed temporary file and its rename.
void BeforeRename();
}  // namespace StoreSeams
