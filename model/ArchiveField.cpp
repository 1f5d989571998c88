/*
 * Reads and writes counts, record versions and doubles through an MFC archive, checking loaded
 * values and throwing an archive exception when one is out of range.
 */
#include "ArchiveField.h"

#include <cmath>

int ReadCount(CArchive& ar, UINT nMinBytes)
{
    int nCount = 0;
    ar >> nCount;
    if (nCount < 0)
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
    // The product is taken in 64 bits: 2^31 - 1 items of 8 bytes is about 17 billion, beyond int.
    ar.RequireBytes(ULONGLONG(nCount) * nMinBytes);
    return nCount;
}

int ArchiveCount(CArchive& ar, INT_PTR nStoreCount, UINT nMinBytes)
{
    if (ar.IsLoading())
        return ReadCount(ar, nMinBytes);
    const int nCount = static_cast<int>(nStoreCount);
    ar << nCount;
    return nCount;
}

void ArchiveRecordVersion(CArchive& ar, int nVersion)
{
    int nStored = nVersion;
    ArchiveField(ar, nStored);
    // On storing, the written value is nVersion itself; on loading, a version of 0, or one above
    // nVersion such as 4 against 3, is refused.
    if (nStored < 1 || nStored > nVersion)
        AfxThrowArchiveException(CArchiveException::badSchema, ar.m_strFileName);
}

void ArchiveFinite(CArchive& ar, double& dValue)
{
    ArchiveField(ar, dValue);
    if (ar.IsLoading() && !std::isfinite(dValue))
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
}

void ArchiveCoordinate(CArchive& ar, double& dValue)
{
    ArchiveField(ar, dValue);
    // Written as not-less-or-equal so that a NaN, which fails every comparison, is refused too.
    if (ar.IsLoading() && !(std::fabs(dValue) <= COORDINATE_BOUND))
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
}
