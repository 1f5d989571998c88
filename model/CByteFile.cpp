/*
 * Backs the class library's archive with a growable byte vector: Archived runs a storing step into
 * a fresh file and returns its bytes, and Unarchive runs a loading step over given bytes and
 * accepts them only when every byte was consumed.
 */
#include "CByteFile.h"

#include <cstring>

UINT CByteFile::Read(void* lpBuf, UINT nCount)
{
    // A position sought past the end reads nothing rather than underflowing.
    const size_t nLeft = m_nPosition < m_bytes.size() ? m_bytes.size() - m_nPosition : 0;
    const UINT nRead = nCount < nLeft ? nCount : UINT(nLeft);
    if (nRead > 0)
        std::memcpy(lpBuf, m_bytes.data() + m_nPosition, nRead);
    m_nPosition += nRead;
    return nRead;
}

void CByteFile::Write(const void* lpBuf, UINT nCount)
{
    // Writing past the end grows the vector, zero-filling any gap left by an earlier seek.
    if (m_nPosition + nCount > m_bytes.size())
        m_bytes.resize(m_nPosition + nCount);
    if (nCount > 0)
        std::memcpy(m_bytes.data() + m_nPosition, lpBuf, nCount);
    m_nPosition += nCount;
}

ULONGLONG CByteFile::Seek(LONGLONG lOff, UINT nFrom)
{
    LONGLONG nBase = 0;
    if (nFrom == current)
        nBase = LONGLONG(m_nPosition);
    else if (nFrom == end)
        nBase = LONGLONG(m_bytes.size());
    const LONGLONG nTarget = nBase + lOff;
    if (nTarget < 0)
        AfxThrowFileException(CFileException::badSeek, -1, GetFilePath());
    m_nPosition = size_t(nTarget);
    return m_nPosition;
}

void CByteFile::SetLength(ULONGLONG dwNewLen)
{
    m_bytes.resize(size_t(dwNewLen));
    if (m_nPosition > m_bytes.size())
        m_nPosition = m_bytes.size();
}

std::vector<BYTE> CByteFile::Archived(const ArchiveStep& store)
{
    CByteFile file;
    {
        CArchive ar(&file, CArchive::store);
        store(ar);
        // Closing flushes the archive's buffer into the file before the bytes are copied out.
        ar.Close();
    }
    return file.m_bytes;
}

bool CByteFile::Unarchive(std::vector<BYTE> bytes, const ArchiveStep& load)
{
    CByteFile file(std::move(bytes));
    try
    {
        CArchive ar(&file, CArchive::load);
        load(ar);
        ar.Close();
    }
    catch (CException* e)
    {
        e->Delete();
        return false;
    }
    // Bytes left unread make the whole load fail.
    return file.GetPosition() == file.GetLength();
}
