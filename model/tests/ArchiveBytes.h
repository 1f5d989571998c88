#pragma once
// Runs archive routines against temporary files and hands their bytes to the tests.
#include "ClassLibCore.h"

#include <functional>
#include <vector>

typedef std::vector<BYTE> Bytes;

// A path in the temporary folder, unique per call.
CString TempFilePath(LPCWSTR pszName);
Bytes ReadFileBytes(const CString& strPath);
void WriteFileBytes(const CString& strPath, const Bytes& bytes);

// The bytes a storing archive writes.
Bytes StoreToBytes(const std::function<void(CArchive&)>& store);
// Loads the bytes; false when the routine threw an exception (which is deleted).
bool LoadFromBytes(const Bytes& bytes, const std::function<void(CArchive&)>& load);

// Little-endian pieces of an expected byte stream.
void AppendInt(Bytes& bytes, int nValue);
void AppendDouble(Bytes& bytes, double dValue);
void AppendBytes(Bytes& bytes, std::initializer_list<BYTE> values);
