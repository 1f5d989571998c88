#pragma once
// Language files whose texts for formatted strings are faulty the ways a translator's slip makes them: a conversion
// of another kind, a %n, one conversion more than the program passes arguments for.
#include <windows.h>

#include <string>
#include <vector>

enum class FormatFault {
    OTHER_KIND,    // every conversion a %s (a %s a %d)
    WRITES_COUNT,  // a %n after the text
    ONE_TOO_MANY,  // a %s after the text
};
const FormatFault FORMAT_FAULTS[] = {FormatFault::OTHER_KIND, FormatFault::WRITES_COUNT, FormatFault::ONE_TOO_MANY};
const char* FaultName(FormatFault fault);

// The built-in text with the fault.
std::wstring FaultyFormat(const std::wstring& strBuiltIn, FormatFault fault);
// A language file whose [String] section gives each id its built-in text (the string tables', as CString::LoadString
// finds it) with the fault; the profile functions' cached copy of an earlier file there is forgotten.
bool WriteFaultyLanguageFile(const std::wstring& strPath, const std::vector<UINT>& ids, FormatFault fault);
