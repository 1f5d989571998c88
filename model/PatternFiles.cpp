/*
 * Reads and writes the parameter file and the pattern files through CArchive. Each public routine
 * hands a lambda to RunArchive, which opens the file, runs one pass and turns any MFC exception or
 * bad_alloc into a false result. A parameter file holds a version, then the effect records, then
 * the fill record. A pattern file holds a version, the header words, a block that is skipped on
 * reading, a count and the objects. ReadParaFile and LoadTstFile make sure a failed read leaves no
 * half-read records behind.
 */
#include "PatternFiles.h"

#include "ArchiveField.h"
#include "FixedText.h"
#include "ParameterArchive.h"

#include <algorithm>
#include <memory>
#include <new>

COwningList<EDD_STRUCT> g_TstObjList;

namespace
{
// Size of the archive buffer, and also the largest chunk that SkipBytes reads at a time.
const int FILE_BUFFER_SIZE = 512;
// Smallest file size of one object: two words, three counts, two points and the 500 bytes.
const UINT MIN_OBJECT_BYTES = 4 + 4 + 3 * 4 + 2 * 18 + EDD_STRUCT::DATA_SIZE;

// Runs one archive pass over a file; false, with nothing reported, when the file or the archive fails.
template <class Pass>
bool RunArchive(const CString& strPath, UINT nOpenFlags, UINT nMode, Pass pass)
{
    CFile file;
    if (!file.Open(strPath, nOpenFlags))
        return false;
    try
    {
        CArchive ar(&file, nMode, FILE_BUFFER_SIZE);
        // Helpers throw archive exceptions with ar.m_strFileName, so setting it here makes those
        // errors name this file.
        ar.m_strFileName = strPath;
        pass(ar);
        // The archive must be closed before the file, because closing it flushes the buffered
        // bytes of a store pass into the file.
        ar.Close();
        file.Close();
        return true;
    }
    catch (CException* pException)
    {
        // MFC exceptions are allocated on the heap, so the handler that catches one must delete
        // it.
        pException->Delete();
    }
    catch (const std::bad_alloc&)
    {
    }
    // Abort closes the file without throwing; a file left half written after a failed store is not
    // removed here.
    file.Abort();
    return false;
}

// Reads and discards nBytes in chunks of at most 512 bytes; for example, 1100 bytes are read as
// 512, 512 and 76. A short read throws endOfFile, so a truncated block fails the whole pass. Zero
// or a negative count reads nothing.
void SkipBytes(CArchive& ar, int nBytes)
{
    BYTE buffer[FILE_BUFFER_SIZE];
    while (nBytes > 0)
    {
        const UINT nChunk = nBytes < FILE_BUFFER_SIZE ? nBytes : FILE_BUFFER_SIZE;
        if (ar.Read(buffer, nChunk) != nChunk)
            AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
        nBytes -= nChunk;
    }
}

void ReadTst(CArchive& ar, CList<EDD_STRUCT*>& list)
{
    double dVersion = 0.0;
    int nHeader[SHARE_DATA::HEADER_WORDS] = {};
    // The file's version is passed to every object, so groups saved in an older layout are read
    // the old way.
    ar >> dVersion;
    ArchiveFields(ar, nHeader);
    SkipBytes(ar, ReadCount(ar, 1));
    const int nCount = ReadCount(ar, MIN_OBJECT_BYTES);
    for (int i = 0; i < nCount; ++i)
    {
        // The unique_ptr deletes an object whose read throws, before the list has taken it.
        std::unique_ptr<EDD_STRUCT> pObject(new EDD_STRUCT);
        pObject->pStitchEffect = new STITCH_EFFECT;
        pObject->pStitchFill = new STITCH_FILL;
        SerializeEddStruct(ar, *pObject, dVersion);
        // Ownership passes to the list only after the object has been read whole.
        list.AddTail(pObject.release());
    }
}

void WriteTst(CArchive& ar, CList<EDD_STRUCT*>& list, const SHARE_DATA* pJob)
{
    // Writing always stamps ARCHIVE_VERSION and the current layout, whatever version the objects
    // were read from.
    double dVersion = ARCHIVE_VERSION;
    int nHeader[SHARE_DATA::HEADER_WORDS] = {};
    if (pJob != nullptr)
        std::copy(pJob->nHeader, pJob->nHeader + SHARE_DATA::HEADER_WORDS, nHeader);
    ar << dVersion;
    ArchiveFields(ar, nHeader);
    ar << 0;  // the writer's extra block lives in its own memory and is not carried
    ar << static_cast<int>(list.GetCount());
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        SerializeEddStruct(ar, *list.GetNext(pos), dVersion);
}

// One routine serves both directions. On store it writes ARCHIVE_VERSION; on load ArchiveField
// overwrites dVersion with the file's value, so the records that follow are read in the file's
// layout.
void ArchiveParameters(CArchive& ar, STITCH_FILL& fill, STITCH_EFFECT& effect)
{
    double dVersion = ARCHIVE_VERSION;
    ArchiveField(ar, dVersion);
    SerializeStitchEffect(ar, effect, dVersion);
    SerializeStitchFill(ar, fill, dVersion);
}

const UINT READ_FLAGS = CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary;
// modeCreate empties an existing file; shareExclusive keeps other readers out while it is written.
const UINT WRITE_FLAGS = CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive | CFile::typeBinary;
}  // namespace

bool WriteParaFile(SHARE_DATA* pJob, STITCH_FILL* pFill, STITCH_EFFECT* pEffect)
{
    if (pJob == nullptr || pFill == nullptr || pEffect == nullptr)
        return false;
    const CString strPath = FixedText(pJob->szTempFolder) + FixedText(pJob->szParaFile);
    return RunArchive(strPath, WRITE_FLAGS, CArchive::store,
                      [&](CArchive& ar) { ArchiveParameters(ar, *pFill, *pEffect); });
}

bool ReadParaFile(const CString& strPath, STITCH_FILL& fill, STITCH_EFFECT& effect)
{
    // The read goes into scratch records, so a failure part-way leaves the caller's fill and
    // effect untouched.
    STITCH_FILL readFill;
    STITCH_EFFECT readEffect;
    if (!RunArchive(strPath, READ_FLAGS, CArchive::load,
                    [&](CArchive& ar) { ArchiveParameters(ar, readFill, readEffect); }))
        return false;
    fill = readFill;
    effect = readEffect;
    return true;
}

bool LoadTstFile(const CString& strPath, CList<EDD_STRUCT*>& list)
{
    // The list is emptied before reading so the loaded objects are not appended after old ones.
    ReleaseEddStructList(list);
    if (RunArchive(strPath, READ_FLAGS, CArchive::load, [&](CArchive& ar) { ReadTst(ar, list); }))
        return true;
    // This drops the objects that were added before the pass failed.
    ReleaseEddStructList(list);
    return false;
}

bool WriteTstFile(const CString& strPath, CList<EDD_STRUCT*>& list, const SHARE_DATA* pJob)
{
    return RunArchive(strPath, WRITE_FLAGS, CArchive::store, [&](CArchive& ar) { WriteTst(ar, list, pJob); });
}

void ReleaseEddStructList(CList<EDD_STRUCT*>& list)
{
    ReleasePointerList(list);
}
