/*
 * Functions of the probe module that build strings, list nodes, objects, int arrays and a thrown
 * archive exception on its own side. The program's cross-module tests then use, free or catch
 * these results. The archive read fails because the file it writes holds only three bytes.
 */
#include "ClassLibProbe.h"

void ProbeReadIntFromShortFile(LPCTSTR lpszPath)
{
    {
        CFile file(lpszPath, CFile::modeCreate | CFile::modeWrite);
        file.Write("abc", 3);
    }
    CFile file(lpszPath, CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    int n;
    ar >> n;
}

void ProbeThrowInt(int n)
{
    throw n;
}

void ProbeFillString(CString& strOut, int nUnits)
{
    // The string holds nUnits copies of one character, allocated by this module.
    strOut = CString(L'绣', nUnits);
}

void ProbeFillList(CList<CString, const CString&>& list, int nCount)
{
    for (int i = 0; i < nCount; ++i)
    {
        CString s;
        s.Format(L"节点%d", i);
        list.AddTail(s);
    }
}

CObject* ProbeNewShape()
{
    return new CProbeShape;
}

int* ProbeNewInts(int nCount)
{
    int* p = new int[nCount];
    for (int i = 0; i < nCount; ++i)
        p[i] = i;
    return p;
}

CRuntimeClass* ProbeArchiveExceptionClass()
{
    return RUNTIME_CLASS(CArchiveException);
}
