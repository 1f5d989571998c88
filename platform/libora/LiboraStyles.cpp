// Styles of the "Style" library: the engine's three default records, archived together under a name.
#include "ArchiveField.h"
#include "CByteFile.h"
#include "Libora.h"
#include "LibraryCalls.h"
#include "Needlora.h"
#include "ParameterArchive.h"
#include "StoreArchive.h"
#include "StoreCall.h"

#include <memory>

namespace
{
// Family of the style library calls; only these calls use it.
const LibraryFamily STYLES = LIBRARY_STYLES;

// All three default records must exist; both add and read check this before any library is
// touched.
bool HasDefaults(const MYCDC* pContext)
{
    return pContext != nullptr && pContext->pDefDrawState != nullptr && pContext->pDefStitchFill != nullptr &&
           pContext->pDefStitchEffect != nullptr;
}

// Fields are archived in this order: draw state, stitch fill, stitch effect. Reading uses the same
// function, so both directions keep that order; the fill is written with ARCHIVE_VERSION.
void SerializeStyle(CArchive& ar, DRAW_STATE& state, STITCH_FILL& fill, STITCH_EFFECT& effect)
{
    SerializeDrawState(ar, state);
    SerializeStitchFill(ar, fill, ARCHIVE_VERSION);
    SerializeStitchEffectEx(ar, effect);
}

// The empty name stands for the current style.
bool ResolveStyleName(const CString& strLib, const CString& strName, CString& strResolved)
{
    if (!strName.IsEmpty())
    {
        strResolved = strName;
        return true;
    }
    // An empty name reads the library's current style, and any nonzero result from ReadCurrentItem
    // fails.
    return ReadCurrentItem(strLib, STYLES, strResolved, false) == 0;
}
}  // namespace

int CreateStyleLib_Export(CString strLib)
{
    // The failure value here is -3, not STORE_FAILURE.
    return StoreCall(-3, [&] { return CreateLibrary(strLib, STYLES); });
}

int AddStyleToLib_Export(MYCDC* pContext, CString strLib, CString strName)
{
    return StoreCall(STORE_FAILURE, [&] {
        // The name is checked here because the item is built directly, not through MakeItem.
        if (!HasDefaults(pContext) || !IsValidName(strName))
            return STORE_FAILURE;
        CItemLibrary::Item item;
        item.strName = strName;
        // The item's bytes are the three default records archived in SerializeStyle's order.
        item.data = CByteFile::Archived([&](CArchive& ar) {
            SerializeStyle(ar, *pContext->pDefDrawState, *pContext->pDefStitchFill, *pContext->pDefStitchEffect);
        });
        return AddItem(strLib, STYLES, item, true);
    });
}

int ReadStyleFromLib_Export(MYCDC* pContext, CString strLib, CString strName)
{
    return StoreCall(STORE_FAILURE, [&] {
        CString strStyle;
        CItemLibrary::Item item;
        if (!HasDefaults(pContext) || !ResolveStyleName(strLib, strName, strStyle) ||
            FindItem(strLib, STYLES, strStyle, item) < 0)
            return STORE_FAILURE;
        // Large records: on the heap, decoded whole before the engine's records change.
        auto pState = std::make_unique<DRAW_STATE>();
        auto pFill = std::make_unique<STITCH_FILL>();
        auto pEffect = std::make_unique<STITCH_EFFECT>();
        if (!CByteFile::Unarchive(item.data, [&](CArchive& ar) { SerializeStyle(ar, *pState, *pFill, *pEffect); }))
            return STORE_FAILURE;
        // The engine's records are overwritten only after all three have decoded.
        COPY_STITCH_PARA(*pState, *pContext->pDefDrawState);
        COPY_STITCH_PARA(*pFill, *pContext->pDefStitchFill);
        COPY_STITCH_PARA(*pEffect, *pContext->pDefStitchEffect);
        return 0;
    });
}

int GetStyleEnum_Export(CString strLib, CStringList& names)
{
    return StoreCall(STORE_FAILURE, [&] { return EnumerateLibrary(strLib, STYLES, names) < 0 ? STORE_FAILURE : 0; });
}

int DelStyleFromLib_Export(CString strLib, CString strName)
{
    return StoreCall(STORE_FAILURE, [&] { return DeleteItem(strLib, STYLES, strName); });
}

int GetCurrentStyle_Export(CString strLib, CString& strName)
{
    strName.Empty();
    // strName is emptied first, so a failure returns an empty name.
    return StoreCall(STORE_FAILURE, [&] { return ReadCurrentItem(strLib, STYLES, strName, false); });
}

int SetCurrentStyle_Export(CString strLib, CString strName)
{
    // Unlike the byte-item setters, the last argument passed to SetCurrentItem here is true.
    return StoreCall(STORE_FAILURE, [&] { return SetCurrentItem(strLib, STYLES, strName, false, true); });
}
