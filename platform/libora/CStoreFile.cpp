/*
 * Wraps each store file in a fixed frame: a four-byte tag, the format version and the kind as
 * little-endian words, the archived payload, then a CRC-32 over all bytes before it. Save builds
 * the frame in memory and hands it to an atomic write. Load reads the whole file, checks the frame
 * and unarchives only the payload; a failed check or unarchive renames the file aside and reports
 * it damaged.
 */
#include "CStoreFile.h"

#include "CAtomicFile.h"
#include "CByteFile.h"
#include "Crc32.h"

#include <cstring>

namespace
{
const BYTE TAG[4] = {'S', 'V', 'L', 'B'};
const size_t HEADER_BYTES = 12;  // tag, version, kind
const size_t CRC_BYTES = 4;
// Larger than any library the program can build with 64 MB items, small enough for one read.
const ULONGLONG MAX_FILE_BYTES = 0x7FFFFFFFull;

DWORD ReadDword(const BYTE* p)
{
    return DWORD(p[0]) | DWORD(p[1]) << 8 | DWORD(p[2]) << 16 | DWORD(p[3]) << 24;
}

void AppendDword(std::vector<BYTE>& bytes, DWORD value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(BYTE(value >> (8 * i)));
}
}  // namespace

CStoreFile::LoadResult CStoreFile::Load(const CString& strPath, Kind kind, const ArchiveStep& load)
{
    std::vector<BYTE> bytes;
    const LoadResult result = ReadWhole(strPath, bytes);
    if (result != LOAD_OK)
        return result;
    // The payload is the slice after the 12 header bytes and before the 4 CRC bytes; for a 20-byte
    // file that is bytes 12 to 15.
    if (CheckFrame(bytes, kind) &&
        CByteFile::Unarchive(std::vector<BYTE>(bytes.begin() + HEADER_BYTES, bytes.end() - CRC_BYTES), load))
        return LOAD_OK;
    SetAside(strPath);
    return LOAD_DAMAGED;
}

bool CStoreFile::Save(const CString& strPath, Kind kind, const ArchiveStep& store)
{
    const std::vector<BYTE> payload = CByteFile::Archived(store);
    std::vector<BYTE> bytes(TAG, TAG + sizeof(TAG));
    AppendDword(bytes, FORMAT_VERSION);
    AppendDword(bytes, kind);
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    AppendDword(bytes, Crc32(bytes.data(), bytes.size()));
    return CAtomicFile::Write(strPath, bytes);
}

CStoreFile::LoadResult CStoreFile::ReadWhole(const CString& strPath, std::vector<BYTE>& bytes)
{
    HANDLE hFile = CreateFileW(strPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
    {
        const DWORD nError = GetLastError();
        // Only a missing file or folder counts as missing; any other open error, such as a sharing
        // violation, is reported as damage, and Load returns it without setting the file aside.
        return nError == ERROR_FILE_NOT_FOUND || nError == ERROR_PATH_NOT_FOUND ? LOAD_MISSING : LOAD_DAMAGED;
    }
    LARGE_INTEGER size = {};
    bool bOk = GetFileSizeEx(hFile, &size) && ULONGLONG(size.QuadPart) <= MAX_FILE_BYTES;
    if (bOk)
    {
        bytes.resize(size_t(size.QuadPart));
        DWORD nRead = 0;
        bOk = ReadFile(hFile, bytes.data(), DWORD(bytes.size()), &nRead, nullptr) && nRead == bytes.size();
    }
    CloseHandle(hFile);
    return bOk ? LOAD_OK : LOAD_DAMAGED;
}

bool CStoreFile::CheckFrame(const std::vector<BYTE>& bytes, Kind kind)
{
    if (bytes.size() < HEADER_BYTES + CRC_BYTES || std::memcmp(bytes.data(), TAG, sizeof(TAG)) != 0)
        return false;
    const BYTE* p = bytes.data();
    // The checksum sits in the last four bytes and covers everything before them, so in a 20-byte
    // file bytes 0 to 15 are hashed and compared with bytes 16 to 19.
    const size_t nCovered = bytes.size() - CRC_BYTES;
    return ReadDword(p + 4) == FORMAT_VERSION && ReadDword(p + 8) == kind &&
           ReadDword(p + nCovered) == Crc32(p, nCovered);
}

void CStoreFile::SetAside(const CString& strPath)
{
    MoveFileExW(strPath, strPath + L".bad", MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}
