/*
 * Looks up a library's store file in a fixed table keyed by name and family, and checks the length
 * rule for names.
 */
#include "LibraryNames.h"

namespace
{
struct LIBRARY_ENTRY
{
    LPCWSTR pszName;
    LibraryFamily family;
    LPCWSTR pszFileName;
};

const LIBRARY_ENTRY LIBRARIES[] = {
    {L"Vector", LIBRARY_BYTE_ITEMS, L"Vector.lib"},
    {L"Texture", LIBRARY_BYTE_ITEMS, L"Texture.lib"},
    {L"Standard", LIBRARY_BYTE_ITEMS, L"Standard.lib"},
    {L"SequinForm", LIBRARY_BYTE_ITEMS, L"SequinForm.lib"},
    {L"Rhinestone", LIBRARY_BYTE_ITEMS, L"Rhinestone.lib"},
    {L"SequinThread", LIBRARY_WRAP_LINES, L"SequinThread.lib"},
    {L"Style", LIBRARY_STYLES, L"Style.lib"},
};
}  // namespace

bool LibraryFileName(const CString& strLibrary, LibraryFamily family, LPCWSTR& pszFileName)
{
    // Both must match, and the name compares case-sensitively: "Style" asked for under
    // LIBRARY_BYTE_ITEMS finds nothing.
    for (const LIBRARY_ENTRY& entry : LIBRARIES)
        if (entry.family == family && strLibrary == entry.pszName)
        {
            pszFileName = entry.pszFileName;
            return true;
        }
    return false;
}

bool IsValidName(const CString& strName)
{
    // 255 characters pass, while 256 characters and the empty name fail.
    return !strName.IsEmpty() && strName.GetLength() <= MAX_NAME_LENGTH;
}
