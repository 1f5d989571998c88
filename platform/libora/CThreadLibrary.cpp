/*
 * Holds a folder's thread library as colourway slots of threads, loads and saves it through the
 * framed store file, and shares each freshly read library through a process-wide cache keyed by
 * path and file stamp. Open looks in that cache first, then loads, seeding and saving a new
 * library when the file is missing. Reads use the shared vector, while every change goes through
 * Changing, which copies the vector while anyone else holds it, so a kept library is never
 * altered. Save drops the cache entry before writing.
 */
#include "CThreadLibrary.h"

#include "ArchiveField.h"
#include "CStoreFile.h"
#include "CStorePaths.h"

#include <iterator>
#include <mutex>

namespace
{
const int LIBRARY_VERSION = 1;
const UINT MIN_COLORWAY_BYTES = 1 + 4 + 4;             // name, in-use word, thread count
const UINT MIN_THREAD_BYTES = 4 + 4 + 1 + 1 + 8 + 12;  // number, code, two names, thickness, colour
const double SEED_THICKNESS = 0.5;
const BYTE SEED_COLORS[20][3] = {
    {0, 255, 0},     {0, 0, 255},   {255, 0, 0},     {255, 255, 0},   {255, 0, 255},
    {0, 255, 255},   {51, 204, 102}, {180, 125, 51},  {0, 102, 51},    {204, 51, 102},
    {255, 153, 51},  {153, 0, 204}, {0, 51, 153},    {0, 0, 0},       {255, 255, 255},
    {255, 126, 204}, {126, 126, 255}, {0, 0, 255},   {204, 204, 51},  {204, 102, 51},
};

// The same field order serves loading and storing, so it is the file's record layout; reordering
// these lines breaks every existing file.
void SerializeThread(CArchive& ar, CThreadLibrary::Thread& thread)
{
    ArchiveField(ar, thread.nNumber);
    ArchiveField(ar, thread.nCode);
    ArchiveField(ar, thread.strName);
    ArchiveField(ar, thread.strType);
    ArchiveFinite(ar, thread.dThickness);
    ArchiveField(ar, thread.nRed);
    ArchiveField(ar, thread.nGreen);
    ArchiveField(ar, thread.nBlue);
}

// Numbers from 1, strictly ascending, as every change keeps them.
void CheckNumbers(CArchive& ar, const std::vector<CThreadLibrary::Thread>& threads)
{
    // Starting from 0 rejects a number of 0 or below; for 1, 2, 5 the loop passes, while 1, 3, 3
    // throws a bad-index archive error at the second 3.
    long nPrevious = 0;
    for (const CThreadLibrary::Thread& thread : threads)
    {
        if (thread.nNumber <= nPrevious)
            AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        nPrevious = thread.nNumber;
    }
}
// The file as the kept library saw it; a write through any path changes one of these.
struct FileStamp
{
    ULONGLONG nSize = 0;
    FILETIME ftCreated = {};
    FILETIME ftWritten = {};

    static bool Of(const CString& strPath, FileStamp& stamp)
    {
        WIN32_FILE_ATTRIBUTE_DATA data;
        if (!GetFileAttributesExW(strPath, GetFileExInfoStandard, &data))
            return false;
        stamp.nSize = ULONGLONG(data.nFileSizeHigh) << 32 | data.nFileSizeLow;
        stamp.ftCreated = data.ftCreationTime;
        stamp.ftWritten = data.ftLastWriteTime;
        return true;
    }
    bool operator==(const FileStamp& other) const
    {
        return nSize == other.nSize && CompareFileTime(&ftCreated, &other.ftCreated) == 0 &&
               CompareFileTime(&ftWritten, &other.ftWritten) == 0;
    }
};

// The last library read of each file. A page of the thread window reads one thread per call; the file is read
// and checked once instead of once a call.
class CReadLibraries
{
public:
    template <class Colorways>
    std::shared_ptr<Colorways> Find(const CString& strPath)
    {
        FileStamp stamp;
        if (!FileStamp::Of(strPath, stamp))
            return nullptr;
        std::lock_guard<std::mutex> lock(m_lock);
        for (const Entry& entry : m_entries)
            if (entry.strPath.CompareNoCase(strPath) == 0 && entry.stamp == stamp)
                return std::static_pointer_cast<Colorways>(entry.pLibrary);
        return nullptr;
    }
    void Keep(const CString& strPath, const std::shared_ptr<void>& pLibrary)
    {
        FileStamp stamp;
        if (!FileStamp::Of(strPath, stamp))
            return;
        std::lock_guard<std::mutex> lock(m_lock);
        // Dropping first keeps at most one entry per path, which is why DropLocked can stop at its
        // first match.
        DropLocked(strPath);
        m_entries.push_back(Entry{strPath, stamp, pLibrary});
    }
    void Drop(const CString& strPath)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        DropLocked(strPath);
    }

private:
    struct Entry
    {
        CString strPath;
        FileStamp stamp;
        std::shared_ptr<void> pLibrary;
    };
    void DropLocked(const CString& strPath)
    {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->strPath.CompareNoCase(strPath) == 0)
            {
                m_entries.erase(it);
                return;
            }
    }

    std::mutex m_lock;
    std::vector<Entry> m_entries;
};

CReadLibraries g_readLibraries;
}  // namespace

const wchar_t CThreadLibrary::SEED_COLORWAY[] = L"Colorway1.tdb";
const wchar_t CThreadLibrary::SEED_TYPE[] = L"Polyester";

const CThreadLibrary::Thread* CThreadLibrary::Colorway::Find(long nNumber) const
{
    for (const Thread& thread : threads)
        if (thread.nNumber == nNumber)
            return &thread;
    return nullptr;
}

const CThreadLibrary::Thread* CThreadLibrary::Colorway::FindCode(int nCode) const
{
    for (const Thread& thread : threads)
        if (thread.nCode == nCode)
            return &thread;
    return nullptr;
}

bool CThreadLibrary::Open(LPCWSTR pszFolder)
{
    // The fresh empty vector is set before any check, so a refused folder or a damaged file leaves
    // this object with an empty library rather than a previous one.
    m_pColorways = std::make_shared<Colorways_t>();
    if (!CStorePaths::ThreadLibraryFile(pszFolder, m_strPath))
        return false;
    if (std::shared_ptr<Colorways_t> pKept = g_readLibraries.Find<Colorways_t>(m_strPath))
    {
        // Sharing the kept vector is enough for reads; the first change makes a private copy
        // through Changing.
        m_pColorways = pKept;
        return true;
    }
    const CStoreFile::LoadResult result =
        CStoreFile::Load(m_strPath, CStoreFile::KIND_THREAD_LIBRARY, [&](CArchive& ar) { Serialize(ar); });
    if (result == CStoreFile::LOAD_MISSING)
    {
        Seed();
        Save();  // the seed serves this call even when the folder cannot take it
    }
    else if (result == CStoreFile::LOAD_OK)
    {
        // After this the vector is held twice, so use_count is 2 and any later change through
        // Changing copies it first instead of altering what the cache hands out.
        g_readLibraries.Keep(m_strPath, m_pColorways);
    }
    return result != CStoreFile::LOAD_DAMAGED;
}

bool CThreadLibrary::Save()
{
    // The entry is dropped before the write, so even a failed write leaves no kept library for
    // this path.
    g_readLibraries.Drop(m_strPath);
    return CStoreFile::Save(m_strPath, CStoreFile::KIND_THREAD_LIBRARY, [&](CArchive& ar) { Serialize(ar); });
}

CThreadLibrary::Colorways_t& CThreadLibrary::Changing()
{
    if (m_pColorways.use_count() > 1)
        m_pColorways = std::make_shared<Colorways_t>(*m_pColorways);
    return *m_pColorways;
}

const CThreadLibrary::Colorway* CThreadLibrary::Slot(int nGroup) const
{
    // Group numbers are one-based: group 1 is index 0, and 0 or anything above SlotCount gives
    // null.
    return nGroup >= 1 && nGroup <= SlotCount() ? &Colorways()[size_t(nGroup - 1)] : nullptr;
}

const CThreadLibrary::Colorway* CThreadLibrary::InUse(int nGroup) const
{
    const Colorway* pColorway = Slot(nGroup);
    return pColorway != nullptr && pColorway->bInUse ? pColorway : nullptr;
}

CThreadLibrary::Colorway* CThreadLibrary::ChangingInUse(int nGroup)
{
    // The in-use check runs on the shared vector, so a refused group costs no copy; group n maps
    // to index n - 1 of the private copy.
    return InUse(nGroup) != nullptr ? &Changing()[size_t(nGroup - 1)] : nullptr;
}

int CThreadLibrary::FindByName(const CString& strName) const
{
    for (size_t i = 0; i < Colorways().size(); ++i)
        if (Colorways()[i].bInUse && Colorways()[i].strName == strName)
            return int(i + 1);
    return 0;
}

int CThreadLibrary::FindCode(int nCode) const
{
    for (size_t i = 0; i < Colorways().size(); ++i)
        if (Colorways()[i].bInUse && Colorways()[i].FindCode(nCode) != nullptr)
            return int(i + 1);
    return 0;
}

int CThreadLibrary::AddColorway(const CString& strName)
{
    // Only in-use names count, so the name of a removed colourway can be added again into a new
    // slot; the slot is appended, so with 3 slots it becomes group 4.
    if (FindByName(strName) != 0)
        return 0;
    Colorway colorway;
    colorway.strName = strName;
    colorway.bInUse = TRUE;
    Changing().push_back(colorway);
    return SlotCount();
}

bool CThreadLibrary::RemoveColorway(const CString& strName)
{
    Colorway* pColorway = ChangingInUse(FindByName(strName));
    if (pColorway == nullptr)
        return false;
    *pColorway = Colorway();
    return true;
}

long CThreadLibrary::AddThread(int nGroup, Thread thread)
{
    // A thread code must be unique across every in-use colourway, not only within this group.
    if (InUse(nGroup) == nullptr || FindCode(thread.nCode) != 0)
        return 0;
    Colorway* pColorway = ChangingInUse(nGroup);
    // MaxNumber reads the last thread, which is the highest because numbers stay ascending; with
    // 1, 2, 5 the new thread gets 6, and after removing 5 the next would get 3.
    thread.nNumber = pColorway->MaxNumber() + 1;
    pColorway->threads.push_back(thread);
    return thread.nNumber;
}

bool CThreadLibrary::RemoveThread(int nGroup, long nNumber)
{
    Colorway* pColorway = ChangingInUse(nGroup);
    if (pColorway == nullptr)
        return false;
    for (auto it = pColorway->threads.begin(); it != pColorway->threads.end(); ++it)
        if (it->nNumber == nNumber)
        {
            pColorway->threads.erase(it);
            return true;
        }
    return false;
}

void CThreadLibrary::Seed()
{
    // On the empty vector Open starts with, AddColorway gives group 1, and the 20 threads get
    // codes and numbers 1 to 20.
    const int nGroup = AddColorway(SEED_COLORWAY);
    for (int i = 0; i < int(std::size(SEED_COLORS)); ++i)
    {
        Thread thread;
        thread.nCode = i + 1;
        thread.strType = SEED_TYPE;
        thread.dThickness = SEED_THICKNESS;
        thread.nRed = SEED_COLORS[i][0];
        thread.nGreen = SEED_COLORS[i][1];
        thread.nBlue = SEED_COLORS[i][2];
        AddThread(nGroup, thread);
    }
}

void CThreadLibrary::Serialize(CArchive& ar)
{
    ArchiveRecordVersion(ar, LIBRARY_VERSION);
    // Loading fills a fresh copy; storing only reads, whatever the archive's interface asks for.
    Colorways_t& colorways = ar.IsLoading() ? Changing() : *m_pColorways;
    const int nSlots = ArchiveCount(ar, INT_PTR(colorways.size()), MIN_COLORWAY_BYTES);
    if (ar.IsLoading())
        colorways.assign(size_t(nSlots), Colorway());
    for (Colorway& colorway : colorways)
    {
        ArchiveField(ar, colorway.strName);
        ArchiveField(ar, colorway.bInUse);
        const int nThreads = ArchiveCount(ar, INT_PTR(colorway.threads.size()), MIN_THREAD_BYTES);
        if (ar.IsLoading())
            colorway.threads.assign(size_t(nThreads), Thread());
        for (Thread& thread : colorway.threads)
            SerializeThread(ar, thread);
        // Numbers are checked only after a colourway's threads are read, so a file breaking the
        // ascending rule fails to load.
        if (ar.IsLoading())
            CheckNumbers(ar, colorway.threads);
    }
}
