#pragma once
// The 512-byte text header shared by the machine stitch files: label, record counts and extents.
#include "TapeRecord.h"

#include <string>
#include <vector>

class CTapeHeader
{
public:
    enum { SIZE = 512, LABEL_LENGTH = 16, EOF_OFFSET = 124 };

    // The label keeps its first 16 characters, printable ASCII only ("?" for the others).
    static std::vector<unsigned char> Build(const std::wstring& strLabel, const std::vector<TapeRecord>& records);

private:
    static std::string Label(const std::wstring& strLabel);
};
