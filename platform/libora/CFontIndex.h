#pragma once
// The index of the embroidery-font families: each family name with the number the store chose for the
// family's file. The family file is written before the index, so an interrupted create leaves at most an
// unlisted file, which nothing reads; new families take numbers whose files do not exist.
#include "ClassLibCore.h"

#include <vector>

class CFontIndex
{
public:
    struct Family
    {
        CString strName;
        int nNumber = 0;
    };

    // A missing index is empty; false for a damaged or unreadable one.
    bool Load();
    bool Save();

    // The family's file name, false when the family is not listed.
    bool FamilyFile(const CString& strFamily, CString& strFileName) const;
    // Lists a new family under a number above the listed ones whose file does not exist; gives its file name.
    CString AddFamily(const CString& strFamily);
    void AppendNames(CStringList& names) const;

private:
    static CString FileName(int nNumber);
    bool IndexPath(bool bCreate, CString& strPath) const;
    void Serialize(CArchive& ar);

    std::vector<Family> m_families;
};
