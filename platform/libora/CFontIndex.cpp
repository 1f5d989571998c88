/*
 * Loads, queries and saves the family list of the font index, through CStoreFile and the store's
 * Fonts.idx. AddFamily chooses a number, and so a Font<n>.lib file name, that neither a listed
 * family nor an existing file uses.
 */
#include "CFontIndex.h"

#include "ArchiveField.h"
#include "CStoreFile.h"
#include "CStorePaths.h"

namespace
{
const int INDEX_VERSION = 1;
const UINT MIN_FAMILY_BYTES = 1 + 4;  // a name and a number
const int MAX_FAMILY_NUMBER = 1 << 24;
}  // namespace

bool CFontIndex::Load()
{
    CString strPath;
    CFontIndex loaded;
    // Reading goes into a fresh index, which is taken over only when the file is not damaged, so a
    // damaged file leaves this one unchanged; a path that cannot be found also gives false.
    if (!IndexPath(false, strPath) ||
        CStoreFile::Load(strPath, CStoreFile::KIND_FONT_INDEX, [&](CArchive& ar) { loaded.Serialize(ar); }) ==
            CStoreFile::LOAD_DAMAGED)
        return false;
    *this = std::move(loaded);
    return true;
}

bool CFontIndex::Save()
{
    CString strPath;
    return IndexPath(true, strPath) &&
           CStoreFile::Save(strPath, CStoreFile::KIND_FONT_INDEX, [&](CArchive& ar) { Serialize(ar); });
}

bool CFontIndex::FamilyFile(const CString& strFamily, CString& strFileName) const
{
    for (const Family& family : m_families)
        if (family.strName == strFamily)
        {
            strFileName = FileName(family.nNumber);
            return true;
        }
    return false;
}

CString CFontIndex::AddFamily(const CString& strFamily)
{
    Family family;
    family.strName = strFamily;
    family.nNumber = 1;
    // One above the highest listed number: listed numbers 1 and 4 give 5.
    for (const Family& listed : m_families)
        if (listed.nNumber >= family.nNumber)
            family.nNumber = listed.nNumber + 1;
    // An unlisted file may hold a family whose index was set aside: never overwrite it.
    CString strPath;
    // The number then moves past files that already exist: with Font5.lib present, the family gets
    // 6. When the path cannot be made, the number stands.
    while (CStorePaths::StoreFile(FileName(family.nNumber), false, strPath) &&
           GetFileAttributesW(strPath) != INVALID_FILE_ATTRIBUTES)
        ++family.nNumber;
    m_families.push_back(family);
    return FileName(family.nNumber);
}

void CFontIndex::AppendNames(CStringList& names) const
{
    for (const Family& family : m_families)
        names.AddTail(family.strName);
}

CString CFontIndex::FileName(int nNumber)
{
    CString strName;
    strName.Format(L"Font%d.lib", nNumber);
    return strName;
}

bool CFontIndex::IndexPath(bool bCreate, CString& strPath) const
{
    return CStorePaths::StoreFile(L"Fonts.idx", bCreate, strPath);
}

void CFontIndex::Serialize(CArchive& ar)
{
    ArchiveRecordVersion(ar, INDEX_VERSION);
    // The smallest size of one family, 1 + 4 bytes, is passed along with the count.
    const int nCount = ArchiveCount(ar, INT_PTR(m_families.size()), MIN_FAMILY_BYTES);
    if (ar.IsLoading())
        m_families.assign(size_t(nCount), Family());
    for (Family& family : m_families)
    {
        ArchiveField(ar, family.strName);
        ArchiveField(ar, family.nNumber);
        // A loaded number outside 1 to 1 << 24 throws badIndex and stops the read.
        if (ar.IsLoading() && (family.nNumber < 1 || family.nNumber > MAX_FAMILY_NUMBER))
            AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    }
}
