// Wrap lines of the "SequinThread" library, each stored as its archived record under its name.
#include "CByteFile.h"
#include "Libora.h"
#include "LibraryCalls.h"
#include "RecordArchive.h"
#include "StoreCall.h"

namespace
{
// Family of the wrap-line calls; every call below passes it.
const LibraryFamily WRAP_LINES = LIBRARY_WRAP_LINES;
}

int CreateSqThread_Export(CString strLib)
{
    // The failure value here is -3, not STORE_FAILURE.
    return StoreCall(-3, [&] { return CreateLibrary(strLib, WRAP_LINES); });
}

int AddSqThread_Export(CString strLib, SEQUIN_LINE& line)
{
    return StoreCall(STORE_FAILURE, [&] {
        // The name and the angle count are checked before anything is archived.
        if (!IsValidName(line.strName) || line.lstAngle.GetCount() > SEQUIN_LINE::MAX_ANGLES)
            return STORE_FAILURE;
        CItemLibrary::Item item;
        item.strName = line.strName;
        item.data = CByteFile::Archived([&](CArchive& ar) { SerializeSequinLine(ar, line); });
        return AddItem(strLib, WRAP_LINES, item, true);
    });
}

int ReadSqThread_Export(CString strLib, SEQUIN_LINE& line)
{
    return StoreCall(STORE_FAILURE, [&] {
        // Without a name the library's first line is read: the device loaders start from it.
        CString strName = line.strName;
        CStringList names;
        // An empty name is replaced by the library's first name, but only when enumerating returns
        // more than 0.
        if (strName.IsEmpty() && EnumerateLibrary(strLib, WRAP_LINES, names) > 0)
            strName = names.GetHead();
        CItemLibrary::Item item;
        SEQUIN_LINE stored;
        if (strName.IsEmpty() || FindItem(strLib, WRAP_LINES, strName, item) < 0 ||
            !CByteFile::Unarchive(item.data, [&](CArchive& ar) { SerializeSequinLine(ar, stored); }))
            return STORE_FAILURE;
        // Fields are copied only after a full decode; strName is set to the name actually read, so
        // the caller learns which line it got.
        line.strName = strName;
        line.nNumber = stored.nNumber;
        line.byType = stored.byType;
        line.lstAngle = stored.lstAngle;
        return 0;
    });
}

int GetSqThreadEnum_Export(CString strLib, CStringList& names)
{
    // Unlike the other enumerate calls, EnumerateLibrary's result is returned as it is, negative
    // values included.
    return StoreCall(STORE_FAILURE, [&] { return EnumerateLibrary(strLib, WRAP_LINES, names); });
}

int DelSqThread_Export(CString strLib, CString strName)
{
    return StoreCall(STORE_FAILURE, [&] { return DeleteItem(strLib, WRAP_LINES, strName); });
}
