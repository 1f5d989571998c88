/*
 * Runs archive routines through real temporary files. StoreToBytes lets a routine write into a
 * storing CArchive, closes the archive and the file, then reads the file back. LoadFromBytes
 * writes the given bytes to a file and runs a routine over a loading CArchive, turning any MFC
 * exception into false. Each temporary file is deleted afterwards. The Append helpers build
 * expected streams by copying the in-memory bytes of ints and doubles, in host byte order.
 */
#include "ArchiveBytes.h"

#include <cstring>

CString TempFilePath(LPCWSTR pszName)
{
    // s_nCounter goes up on every call, so two calls in one process get different names even with
    // the same pszName; the process id keeps separate test processes apart.
    static int s_nCounter = 0;
    wchar_t szFolder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, szFolder);
    CString strPath;
    // With folder C:\Temp\, process 42 and the third call, the path is
    // C:\Temp\SorvaneModel_42_3_store.bin; GetTempPathW supplies the trailing backslash.
    strPath.Format(L"%sSorvaneModel_%lu_%d_%s", szFolder, GetCurrentProcessId(), ++s_nCounter, pszName);
    return strPath;
}

Bytes ReadFileBytes(const CString& strPath)
{
    CFile file;
    // A file that cannot be opened yields an empty vector instead of throwing.
    if (!file.Open(strPath, CFile::modeRead | CFile::typeBinary))
        return Bytes();
    // The buffer is sized from the file length, and an empty file skips Read.
    Bytes bytes(static_cast<size_t>(file.GetLength()));
    if (!bytes.empty())
        file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

void WriteFileBytes(const CString& strPath, const Bytes& bytes)
{
    // This constructor form throws CFileException on failure, unlike Open in ReadFileBytes.
    CFile file(strPath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
    if (!bytes.empty())
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.Close();
}

Bytes StoreToBytes(const std::function<void(CArchive&)>& store)
{
    const CString strPath = TempFilePath(L"store.bin");
    {
        CFile file(strPath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        CArchive ar(&file, CArchive::store);
        store(ar);
        // Closing the archive flushes its buffer; it must come before the file is closed, or the
        // tail of the data would be lost.
        ar.Close();
        file.Close();
    }
    // The inner scope ends first, so the file is released before it is read back and deleted.
    Bytes bytes = ReadFileBytes(strPath);
    DeleteFileW(strPath);
    return bytes;
}

bool LoadFromBytes(const Bytes& bytes, const std::function<void(CArchive&)>& load)
{
    const CString strPath = TempFilePath(L"load.bin");
    WriteFileBytes(strPath, bytes);
    bool bLoaded = true;
    {
        // The file is opened outside the try block, so an open failure propagates instead of
        // counting as a failed load.
        CFile file(strPath, CFile::modeRead | CFile::typeBinary);
        try
        {
            CArchive ar(&file, CArchive::load);
            load(ar);
        }
        catch (CException* pException)
        {
            // MFC exceptions are heap objects caught by pointer; Delete frees them, and the load
            // is reported as failed.
            pException->Delete();
            bLoaded = false;
        }
        file.Close();
    }
    DeleteFileW(strPath);
    return bLoaded;
}

void AppendInt(Bytes& bytes, int nValue)
{
    // memcpy copies the value's bytes in host order, so on a little-endian build 1001 becomes E9
    // 03 00 00.
    BYTE raw[sizeof nValue];
    std::memcpy(raw, &nValue, sizeof nValue);
    bytes.insert(bytes.end(), raw, raw + sizeof raw);
}

void AppendDouble(Bytes& bytes, double dValue)
{
    BYTE raw[sizeof dValue];
    std::memcpy(raw, &dValue, sizeof dValue);
    bytes.insert(bytes.end(), raw, raw + sizeof raw);
}

void AppendBytes(Bytes& bytes, std::initializer_list<BYTE> values)
{
    bytes.insert(bytes.end(), values);
}
