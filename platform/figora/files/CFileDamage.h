#pragma once
// The archive exception the design file's reader throws for damaged data, saying where (FILE_DAMAGE): every catcher
// of the class library's exceptions takes it, and the engine keeps where for the message that refuses the file.
#include "ClassLib.h"
#include "FILE_DAMAGE.h"

class CFileDamage : public CArchiveException
{
public:
    CFileDamage(const FILE_DAMAGE& where, LPCTSTR pszFile);
    [[noreturn]] static void Throw(CArchive& ar, FILE_DAMAGE::Part part);
    // Runs a step of the reader for part nIndex (an object or picture from 1, else 0): its damage is told as lying
    // there, and what breaks off in it as damage of part, or of partCut when the file ends inside it.
    template <class TStep>
    static auto Within(CArchive& ar, FILE_DAMAGE::Part part, FILE_DAMAGE::Part partCut, int nIndex, TStep step)
        -> decltype(step())
    {
        try
        {
            return step();
        }
        catch (CFileDamage* pDamage)
        {
            if (pDamage->where.nIndex == 0)
                pDamage->where.nIndex = nIndex;
            throw;
        }
        catch (CException* pException)
        {
            const bool bCut = pException->IsKindOf(RUNTIME_CLASS(CArchiveException)) &&
                              static_cast<CArchiveException*>(pException)->m_cause == CArchiveException::endOfFile;
            pException->Delete();
            FILE_DAMAGE where;
            where.nPart = bCut ? partCut : part;
            where.nIndex = nIndex;
            throw new CFileDamage(where, ar.m_strFileName);
        }
    }

    FILE_DAMAGE where;
};
