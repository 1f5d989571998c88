/*
 * Holds one library's items in a vector and reads and writes them through CStoreFile: the record
 * version, the current name and the item count, then each item's name, data bytes and spacing. Add
 * keeps names unique, Put replaces an item in place, and GetCurrent and NamesItem check the
 * current name against the items.
 */
#include "CItemLibrary.h"

#include <algorithm>

#include "ArchiveField.h"
#include "CStoreFile.h"

namespace
{
const int LIBRARY_VERSION = 1;
// A name, a length and a spacing at least.
const UINT MIN_ITEM_BYTES = 1 + 4 + 8;

// True only for a non-empty string made of the ASCII digits 0 to 9.
bool IsDigits(const CString& str)
{
    if (str.IsEmpty())
        return false;
    for (int i = 0; i < str.GetLength(); ++i)
        if (str[i] < L'0' || str[i] > L'9')
            return false;
    return true;
}

void ArchiveData(CArchive& ar, std::vector<BYTE>& data)
{
    // A length, then the raw bytes; an empty buffer writes only its length.
    const int nLength = ArchiveCount(ar, INT_PTR(data.size()), 1);
    if (ar.IsLoading())
    {
        data.resize(size_t(nLength));
        // A short read throws endOfFile instead of leaving a partly filled buffer.
        if (nLength > 0 && ar.Read(data.data(), UINT(nLength)) != UINT(nLength))
            AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    }
    else if (nLength > 0)
        ar.Write(data.data(), UINT(nLength));
}
}  // namespace

bool CItemLibrary::Load(const CString& strPath)
{
    CItemLibrary loaded;
    const CStoreFile::LoadResult result =
        CStoreFile::Load(strPath, CStoreFile::KIND_ITEM_LIBRARY, [&](CArchive& ar) { loaded.Serialize(ar); });
    // Any result except LOAD_DAMAGED replaces this library with what was read; a damaged file
    // leaves it as it was.
    if (result == CStoreFile::LOAD_DAMAGED)
        return false;
    *this = std::move(loaded);
    return true;
}

bool CItemLibrary::Save(const CString& strPath)
{
    return CStoreFile::Save(strPath, CStoreFile::KIND_ITEM_LIBRARY, [&](CArchive& ar) { Serialize(ar); });
}

const CItemLibrary::Item* CItemLibrary::Find(const CString& strName) const
{
    for (const Item& item : m_items)
        if (item.strName == strName)
            return &item;
    return nullptr;
}

bool CItemLibrary::Add(const Item& item, size_t nAt)
{
    if (Find(item.strName) != nullptr)
        return false;
    // nAt is clamped, so the default size_t(-1) appends.
    m_items.insert(m_items.begin() + std::min(nAt, m_items.size()), item);
    return true;
}

int CItemLibrary::IndexOf(const CString& strName) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].strName == strName)
            return int(i);
    return -1;
}

void CItemLibrary::Put(const Item& item)
{
    for (Item& stored : m_items)
        if (stored.strName == item.strName)
        {
            // The first item with that name is overwritten and keeps its place.
            stored = item;
            return;
        }
    m_items.push_back(item);
}

bool CItemLibrary::Remove(const CString& strName)
{
    for (auto it = m_items.begin(); it != m_items.end(); ++it)
        if (it->strName == strName)
        {
            m_items.erase(it);
            return true;
        }
    return false;
}

void CItemLibrary::AppendNames(CStringList& names) const
{
    for (const Item& item : m_items)
        names.AddTail(item.strName);
}

bool CItemLibrary::GetCurrent(CString& strName, bool bAllowSuffix) const
{
    strName.Empty();
    if (m_strCurrent.IsEmpty())
        return false;
    // A current name that no longer names an item falls back to the first item; with no items, the
    // name stays empty and the result is false.
    if (NamesItem(m_strCurrent, bAllowSuffix))
        strName = m_strCurrent;
    else if (!m_items.empty())
        strName = m_items.front().strName;
    return !strName.IsEmpty();
}

bool CItemLibrary::NamesItem(const CString& strName, bool bAllowSuffix) const
{
    if (Find(strName) != nullptr)
        return true;
    const int nMark = strName.ReverseFind(L'#');
    // For example, in Star_#12 the # at 5 follows the _ at 4, 12 is all digits, and Star must be
    // an item; nMark >= 2 requires a base name of at least one character.
    return bAllowSuffix && nMark >= 2 && strName[nMark - 1] == L'_' && IsDigits(strName.Mid(nMark + 1)) &&
           Find(strName.Left(nMark - 1)) != nullptr;
}

void CItemLibrary::Serialize(CArchive& ar)
{
    ArchiveRecordVersion(ar, LIBRARY_VERSION);
    ArchiveField(ar, m_strCurrent);
    const int nCount = ArchiveCount(ar, INT_PTR(m_items.size()), MIN_ITEM_BYTES);
    if (ar.IsLoading())
        m_items.assign(size_t(nCount), Item());
    for (Item& item : m_items)
    {
        ArchiveField(ar, item.strName);
        ArchiveData(ar, item.data);
        ArchiveField(ar, item.dSpacing);
    }
}
