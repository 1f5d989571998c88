#pragma once
// Files and folders of the tests under the temporary folder.
#include <windows.h>

#include <string>

// "<temporary folder>\<name>", nothing created.
std::wstring TempPath(LPCWSTR pszName);
// "<temporary folder>\<name>" (no trailing separator), created when missing and kept.
std::wstring TempFolder(LPCWSTR pszName);
// Removes a folder with everything in it, read-only files included.
void RemoveTree(const std::wstring& strFolder);
// A text file as users save language files: UTF-16 LE with a byte-order mark. FALSE when it cannot be written.
bool WriteUnicodeFile(const std::wstring& strPath, const std::wstring& strText);
