/*
 * Builds the damage exception on a badSchema archive exception and throws it heap-allocated,
 * naming the archive's file.
 */
#include "CFileDamage.h"

CFileDamage::CFileDamage(const FILE_DAMAGE& damage, LPCTSTR pszFile)
    : CArchiveException(CArchiveException::badSchema, pszFile), where(damage)
{
}

void CFileDamage::Throw(CArchive& ar, FILE_DAMAGE::Part part)
{
    FILE_DAMAGE where;
    where.nPart = part;
    throw new CFileDamage(where, ar.m_strFileName);
}
