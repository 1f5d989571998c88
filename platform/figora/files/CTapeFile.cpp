/*
 * Turns a record list into a whole tape file image and back, and moves that image to and from
 * disk. Encode picks the codec, builds the text header from the records, then appends three bytes
 * per record. Write takes the label from the path. Decode reads the whole records after the header
 * and keeps those before the first end record, and Read loads the bytes and decodes them.
 */
#include "CTapeFile.h"

#include "CFileBytes.h"
#include "CTapeCodec.h"
#include "CTapeHeader.h"

#include <algorithm>

// For C:\work\rose.dst the last slash leaves rose.dst and the last dot leaves rose; a name without
// a dot stays whole.
std::wstring CTapeFile::LabelOf(const std::wstring& strPath)
{
    const size_t nSlash = strPath.find_last_of(L"\\/");
    std::wstring strName = nSlash == std::wstring::npos ? strPath : strPath.substr(nSlash + 1);
    const size_t nDot = strName.find_last_of(L'.');
    return nDot == std::wstring::npos ? strName : strName.substr(0, nDot);
}

std::vector<unsigned char> CTapeFile::Encode(const std::wstring& strLabel, int nTape,
                                             const std::vector<TapeRecord>& records)
{
    const std::unique_ptr<CTapeCodec> codec = CTapeCodec::Create(nTape);
    if (!codec)
        return {};
    std::vector<unsigned char> bytes = CTapeHeader::Build(strLabel, records);
    const size_t nHeader = bytes.size();
    // The buffer grows by exactly three bytes per record, so EncodeAll writes only into space that
    // already exists.
    bytes.resize(nHeader + records.size() * CTapeCodec::RECORD_SIZE);
    codec->EncodeAll(records, bytes.data() + nHeader);
    return bytes;
}

bool CTapeFile::Write(const std::wstring& strPath, int nTape, const std::vector<TapeRecord>& records)
{
    const std::vector<unsigned char> bytes = Encode(LabelOf(strPath), nTape, records);
    // An empty image means an unknown tape type, so nothing is written.
    return !bytes.empty() && CFileBytes::WriteReplacing(strPath, bytes);
}

bool CTapeFile::Decode(const std::vector<unsigned char>& bytes, int nTape, std::vector<TapeRecord>& records,
                       FILE_DAMAGE& damage)
{
    records.clear();
    damage = FILE_DAMAGE();
    const std::unique_ptr<CTapeCodec> codec = CTapeCodec::Create(nTape);
    if (!codec)
        return false;
    if (bytes.size() < CTapeHeader::SIZE)
    {
        damage.nPart = FILE_DAMAGE::TAPE_SHORT;
        return false;
    }
    // With 512 + 100 bytes this is 33 records; the one byte left over is ignored.
    const size_t nRecords = (bytes.size() - CTapeHeader::SIZE) / CTapeCodec::RECORD_SIZE;
    records.reserve(nRecords);
    codec->DecodeAll(bytes.data() + CTapeHeader::SIZE, nRecords, records);
    const auto end = std::find_if(records.begin(), records.end(),
                                  [](const TapeRecord& record) { return record.kind == TapeRecord::END; });
    if (end == records.end())
    {
        records.clear();
        damage.nPart = FILE_DAMAGE::TAPE_NO_END;
        return false;
    }
    records.erase(end, records.end());
    return true;
}

bool CTapeFile::Read(const std::wstring& strPath, int nTape, std::vector<TapeRecord>& records, FILE_DAMAGE& damage)
{
    std::vector<unsigned char> bytes;
    records.clear();
    damage = FILE_DAMAGE();
    return CFileBytes::Read(strPath, bytes) && Decode(bytes, nTape, records, damage);
}
