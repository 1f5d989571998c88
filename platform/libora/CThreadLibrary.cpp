#include "CThreadLibrary.h"

#include "ArchiveField.h"
#include "CStoreFile.h"
#include "CStorePaths.h"

#include <iterator>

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

void SerializeThread(CArchive& ar, CThreadLibrary::Thread& thread)
{
    ArchiveField(ar, thread.nNumber);
    ArchiveField(ar, thread.nCode);
    ArchiveField(ar, thread.strName);
    ArchiveField(ar, thread.strType);
    ArchiveField(ar, thread.dThickness);
    ArchiveField(ar, thread.nRed);
    ArchiveField(ar, thread.nGreen);
    ArchiveField(ar, thread.nBlue);
}

// Numbers from 1, strictly ascending, as every change keeps them.
void CheckNumbers(CArchive& ar, const std::vector<CThreadLibrary::Thread>& threads)
{
    long nPrevious = 0;
    for (const CThreadLibrary::Thread& thread : threads)
    {
        if (thread.nNumber <= nPrevious)
            AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        nPrevious = thread.nNumber;
    }
}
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
    m_colorways.clear();
    if (!CStorePaths::ThreadLibraryFile(pszFolder, m_strPath))
        return false;
    const CStoreFile::LoadResult result =
        CStoreFile::Load(m_strPath, CStoreFile::KIND_THREAD_LIBRARY, [&](CArchive& ar) { Serialize(ar); });
    if (result == CStoreFile::LOAD_MISSING)
    {
        Seed();
        Save();  // the seed serves this call even when the folder cannot take it
    }
    return result != CStoreFile::LOAD_DAMAGED;
}

bool CThreadLibrary::Save()
{
    return CStoreFile::Save(m_strPath, CStoreFile::KIND_THREAD_LIBRARY, [&](CArchive& ar) { Serialize(ar); });
}

CThreadLibrary::Colorway* CThreadLibrary::Slot(int nGroup)
{
    return nGroup >= 1 && nGroup <= SlotCount() ? &m_colorways[size_t(nGroup - 1)] : nullptr;
}

CThreadLibrary::Colorway* CThreadLibrary::InUse(int nGroup)
{
    Colorway* pColorway = Slot(nGroup);
    return pColorway != nullptr && pColorway->bInUse ? pColorway : nullptr;
}

int CThreadLibrary::FindByName(const CString& strName) const
{
    for (size_t i = 0; i < m_colorways.size(); ++i)
        if (m_colorways[i].bInUse && m_colorways[i].strName == strName)
            return int(i + 1);
    return 0;
}

int CThreadLibrary::FindCode(int nCode) const
{
    for (size_t i = 0; i < m_colorways.size(); ++i)
        if (m_colorways[i].bInUse && m_colorways[i].FindCode(nCode) != nullptr)
            return int(i + 1);
    return 0;
}

int CThreadLibrary::AddColorway(const CString& strName)
{
    if (FindByName(strName) != 0)
        return 0;
    Colorway colorway;
    colorway.strName = strName;
    colorway.bInUse = TRUE;
    m_colorways.push_back(colorway);
    return SlotCount();
}

bool CThreadLibrary::RemoveColorway(const CString& strName)
{
    Colorway* pColorway = Slot(FindByName(strName));
    if (pColorway == nullptr)
        return false;
    *pColorway = Colorway();
    return true;
}

long CThreadLibrary::AddThread(int nGroup, Thread thread)
{
    Colorway* pColorway = InUse(nGroup);
    if (pColorway == nullptr || FindCode(thread.nCode) != 0)
        return 0;
    thread.nNumber = pColorway->MaxNumber() + 1;
    pColorway->threads.push_back(thread);
    return thread.nNumber;
}

bool CThreadLibrary::RemoveThread(int nGroup, long nNumber)
{
    Colorway* pColorway = InUse(nGroup);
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
    const int nSlots = ArchiveCount(ar, INT_PTR(m_colorways.size()), MIN_COLORWAY_BYTES);
    if (ar.IsLoading())
        m_colorways.assign(size_t(nSlots), Colorway());
    for (Colorway& colorway : m_colorways)
    {
        ArchiveField(ar, colorway.strName);
        ArchiveField(ar, colorway.bInUse);
        const int nThreads = ArchiveCount(ar, INT_PTR(colorway.threads.size()), MIN_THREAD_BYTES);
        if (ar.IsLoading())
            colorway.threads.assign(size_t(nThreads), Thread());
        for (Thread& thread : colorway.threads)
            SerializeThread(ar, thread);
        if (ar.IsLoading())
            CheckNumbers(ar, colorway.threads);
    }
}
