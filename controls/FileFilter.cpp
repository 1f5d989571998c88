/*
 * Joins localised type names and their patterns into one filter string, closed by an extra bar.
 */
#include "FileFilter.h"

#include "Localisation.h"

CString BuildFileFilter(std::initializer_list<FileFilterEntry> entries)
{
    CString strFilter;
    for (const FileFilterEntry& entry : entries)
        strFilter += LoadLanguageStringCopy(entry.nNameID) + L"|" + entry.pszPatterns + L"|";
    return strFilter + L"|";
}
