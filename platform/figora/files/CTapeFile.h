#pragma once
// A machine stitch file on disk: header, records, end record. Writing goes through a temporary file and a
// rename, so a failed export leaves no truncated file; reading refuses damaged files without guessing.
#include "FILE_DAMAGE.h"
#include "TapeRecord.h"

#include <string>
#include <vector>

class CTapeFile
{
public:
    // The label is the file name without folder and extension.
    static bool Write(const std::wstring& strPath, int nTape, const std::vector<TapeRecord>& records);
    // False for an unknown tape type or an unreadable file (damage part NONE), one under the header size
    // (TAPE_SHORT) or without an end record (TAPE_NO_END). The records end before the end record; up to two bytes
    // after the last whole record are ignored.
    static bool Read(const std::wstring& strPath, int nTape, std::vector<TapeRecord>& records, FILE_DAMAGE& damage);
    static bool Decode(const std::vector<unsigned char>& bytes, int nTape, std::vector<TapeRecord>& records,
                       FILE_DAMAGE& damage);
    static std::vector<unsigned char> Encode(const std::wstring& strLabel, int nTape,
                                             const std::vector<TapeRecord>& records);

private:
    static std::wstring LabelOf(const std::wstring& strPath);
};
