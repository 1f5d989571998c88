#pragma once
// Calls of the Crunchel exports as the tests need them: memory input at the very end of a guarded
// region, standard output captured, the int exception caught, handles released.
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

struct CallResult
{
    Bytes data;               // memory result, or the output file's bytes
    std::string printed;      // standard output during the call
    bool threw = false;       // the int exception left the export
    int thrown = 0;
    bool zeroAfter = false;   // memory: a zero byte follows the result
    bool handleHeld = false;  // memory: the handle held the object after the call
    bool outputExists = false;
};

CallResult CompressInMemory(const Bytes& in);
CallResult ExpandInMemory(const Bytes& in);
CallResult CompressFile(const Bytes& in);
CallResult ExpandFile(const Bytes& in);

bool FileExists(const char* pszPath);
Bytes ReadFileBytes(const char* pszPath);
void WriteFileBytes(const char* pszPath, const Bytes& bytes);
Bytes ToBytes(const std::string& text);
