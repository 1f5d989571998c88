/*
 * Runs each export under the conditions the tests need and gathers what happened into a
 * CallResult. Memory calls take their input from a GuardedBuffer, capture standard output, catch
 * the int exception and release the handle in every case. File calls write the input to a
 * temporary file and read back whatever output file appears. The file helpers at the end are also
 * used on their own by the tests and the bench.
 */
#include "CrunchelCalls.h"

#include "CrunchelExports.h"
#include "GuardedBuffer.h"
#include "StdoutCapture.h"
#include "TempPath.h"

#include <windows.h>

#include <cstdio>
#include <stdexcept>

namespace {

using MemoryExport = void (*)(const unsigned char*, int, unsigned char**, int&, void**);
using FileExport = void (*)(const char*, const char*);

CallResult RunInMemory(MemoryExport pExport, const Bytes& in)
{
    GuardedBuffer input(in);
    CallResult result;
    void* pHandle = nullptr;
    unsigned char* pOut = nullptr;
    // Starting with a null pointer and a length of -1 means that a call which sets neither yields
    // no data.
    int nOutLen = -1;
    StdoutCapture capture;
    try {
        pExport(input.Data(), input.Size(), &pOut, nOutLen, &pHandle);
    } catch (int value) {
        result.threw = true;
        result.thrown = value;
    }
    // Output is collected whether or not the export threw, so messages such as "Read Error" are
    // recorded too.
    result.printed = capture.Finish();
    result.handleHeld = pHandle != nullptr;
    if (!result.threw && pOut != nullptr && nOutLen >= 0) {
        result.data.assign(pOut, pOut + nOutLen);
        // Reads one byte past the counted length, where an expanded result carries its trailing
        // zero byte.
        result.zeroAfter = pOut[nOutLen] == 0;
    }
    // Released even after a throw, because the export stores the handle before coding. The check
    // that follows confirms that the release cleared the handle.
    DataRelease_EXCH(&pHandle);
    if (pHandle != nullptr)
        throw std::logic_error("DataRelease_EXCH left the handle set");
    return result;
}

CallResult RunOnFiles(FileExport pExport, const Bytes& in)
{
    TempPath inPath;
    TempPath outPath;
    WriteFileBytes(inPath.Get(), in);
    CallResult result;
    StdoutCapture capture;
    try {
        pExport(inPath.Get(), outPath.Get());
    } catch (int value) {
        result.threw = true;
        result.thrown = value;
    }
    result.printed = capture.Finish();
    // Existence is kept apart from the data, since an empty output file and a missing one both
    // give empty data.
    result.outputExists = FileExists(outPath.Get());
    if (result.outputExists)
        result.data = ReadFileBytes(outPath.Get());
    return result;
}

}  // namespace

CallResult CompressInMemory(const Bytes& in)
{
    return RunInMemory(&Crunchelage_EXCH, in);
}

CallResult ExpandInMemory(const Bytes& in)
{
    return RunInMemory(&DataUnExchage_EXCH, in);
}

CallResult CompressFile(const Bytes& in)
{
    return RunOnFiles(&FileExchage_EXCH, in);
}

CallResult ExpandFile(const Bytes& in)
{
    return RunOnFiles(&FileUnExchage_EXCH, in);
}

bool FileExists(const char* pszPath)
{
    return GetFileAttributesA(pszPath) != INVALID_FILE_ATTRIBUTES;
}

Bytes ReadFileBytes(const char* pszPath)
{
    FILE* pFile = nullptr;
    if (fopen_s(&pFile, pszPath, "rb") != 0)
        throw std::runtime_error(std::string("cannot read ") + pszPath);
    Bytes bytes;
    unsigned char buffer[65536];
    // Reads in 64 KB chunks until fread returns 0, which happens at end of file and on an error
    // alike.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pFile)) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + n);
    fclose(pFile);
    return bytes;
}

void WriteFileBytes(const char* pszPath, const Bytes& bytes)
{
    FILE* pFile = nullptr;
    if (fopen_s(&pFile, pszPath, "wb") != 0)
        throw std::runtime_error(std::string("cannot write ") + pszPath);
    // An empty vector skips fwrite. A short write is reported only after the file has been closed.
    const bool bWritten = bytes.empty() || fwrite(bytes.data(), 1, bytes.size(), pFile) == bytes.size();
    fclose(pFile);
    if (!bWritten)
        throw std::runtime_error(std::string("short write to ") + pszPath);
}

Bytes ToBytes(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}
