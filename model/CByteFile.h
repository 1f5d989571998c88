#pragma once
// A file in memory: records pass through the class library's archive into bytes (store payloads, clipboard
// blocks) and bytes are checked whole before anything is decoded.
#include "ClassLibCore.h"

#include <functional>
#include <vector>

class CByteFile : public CFile
{
public:
    CByteFile() = default;
    explicit CByteFile(std::vector<BYTE> bytes) : m_bytes(std::move(bytes)) {}

    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetLength() const override { return m_bytes.size(); }
    void SetLength(ULONGLONG dwNewLen) override;
    ULONGLONG GetPosition() const override { return m_nPosition; }
    void Flush() override {}
    void Close() override {}
    void Abort() override {}

    typedef std::function<void(CArchive&)> ArchiveStep;
    // What a storing step writes.
    static std::vector<BYTE> Archived(const ArchiveStep& store);
    // Runs a loading step over the bytes; false when it throws or leaves bytes unread.
    static bool Unarchive(std::vector<BYTE> bytes, const ArchiveStep& load);

private:
    std::vector<BYTE> m_bytes;
    size_t m_nPosition = 0;
};
