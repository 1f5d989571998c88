#pragma once
// What the build puts beside the program: build/bin, which is the test programs' own folder too. Tests read it and
// copy from it into program folders of their own; they never write into it.
#include <windows.h>

#include <string>

// The folder of the running test program, without a trailing backslash.
std::wstring ShippedFolder();
// Copies a shipped file (its path below ShippedFolder) to the same path below another program folder, making its
// folder. FALSE when the build did not put it there or it cannot be copied.
bool CopyShippedFile(const std::wstring& strRelativePath, const std::wstring& strProgramFolder);
// Copies the program and the libraries beside it (Sorvane.exe and every DLL) into a program folder of the test's
// own: started from there, the program keeps its store, thread libraries and temporary files there.
bool CopyProgram(const std::wstring& strProgramFolder);
