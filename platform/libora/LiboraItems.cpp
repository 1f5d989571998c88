// Byte-item libraries: motifs, textures, standard patterns, sequin forms and rhinestone forms.
#include "Libora.h"
#include "LibraryCalls.h"
#include "StoreCall.h"

namespace
{
// All five kinds share one library family, so motifs, textures, patterns, sequin forms and
// rhinestone forms differ only by the library name the caller passes.
const LibraryFamily BYTES = LIBRARY_BYTE_ITEMS;
// Fixed library names used by the current-name calls below: motifs, textures and standard
// patterns.
const wchar_t MOTIFS[] = L"Vector";
const wchar_t TEXTURES[] = L"Texture";
const wchar_t PATTERNS[] = L"Standard";

int Create(const CString& strLib)
{
    // The failure value here is -3, not STORE_FAILURE, unlike the other calls in this file.
    return StoreCall(-3, [&] { return CreateLibrary(strLib, BYTES); });
}

// Only pattern adds pass a spacing; every other kind stores 0.0.
int Add(const CString& strLib, const CString& strName, long nLength, const BYTE* pBuffer, double dSpacing = 0.0)
{
    return StoreCall(STORE_FAILURE, [&] {
        CItemLibrary::Item item;
        if (!MakeItem(strName, nLength, pBuffer, dSpacing, item))
            return STORE_FAILURE;
        return AddItem(strLib, BYTES, item, false);
    });
}

int Enumerate(const CString& strLib, CStringList& names)
{
    // Any negative result from EnumerateLibrary becomes STORE_FAILURE; every other result becomes
    // 0.
    return StoreCall(STORE_FAILURE, [&] { return EnumerateLibrary(strLib, BYTES, names) < 0 ? STORE_FAILURE : 0; });
}

// pSpacing is optional and only the pattern read passes one.
int Read(const CString& strLib, const CString& strName, long& nLength, BYTE*& pBuffer, double* pSpacing = nullptr)
{
    // Cleared first, so any failure leaves a null buffer and length 0.
    pBuffer = nullptr;
    nLength = 0;
    return StoreCall(STORE_FAILURE, [&] {
        CItemLibrary::Item item;
        if (FindItem(strLib, BYTES, strName, item) < 0)
            return STORE_FAILURE;
        HandOut(item, nLength, pBuffer);
        // The spacing is written only after a successful find.
        if (pSpacing != nullptr)
            *pSpacing = item.dSpacing;
        return 0;
    });
}

int Delete(const CString& strLib, const CString& strName)
{
    return StoreCall(STORE_FAILURE, [&] { return DeleteItem(strLib, BYTES, strName); });
}

// Passes bAllowSuffix through to SetCurrentItem; only the motif library's calls set it.
int SetCurrent(const CString& strLib, const CString& strName, bool bAllowSuffix = false)
{
    return StoreCall(STORE_FAILURE, [&] { return SetCurrentItem(strLib, BYTES, strName, bAllowSuffix, false); });
}

int ReadCurrent(const CString& strLib, CString& strName, bool bAllowSuffix = false)
{
    // Emptied first, so a failed read leaves an empty name.
    strName.Empty();
    return StoreCall(STORE_FAILURE, [&] { return ReadCurrentItem(strLib, BYTES, strName, bAllowSuffix); });
}
}  // namespace

// These four creators share one body, so the four kinds differ only by library name.
int CreateVMotifLib_Export(CString strLib) { return Create(strLib); }
int CreateTextureLib_Export(CString strLib) { return Create(strLib); }
int CreateSFormLib_Export(CString strLib) { return Create(strLib); }
int CreateRhinestoneLib(CString strLib) { return Create(strLib); }

int AddVMotifToLib_Export(CString strLib, CString strName, long nLength, BYTE* pBuffer)
{
    return Add(strLib, strName, nLength, pBuffer);
}

int AddTextureToLib_Export(CString strLib, CString strName, long nLength, BYTE* pBuffer)
{
    return Add(strLib, strName, nLength, pBuffer);
}

int AddSFormToLib_Export(CString strLib, CString strName, long nLength, BYTE* pBuffer)
{
    return Add(strLib, strName, nLength, pBuffer);
}

int AddRhinestoneToLib(CString strLib, CString strName, long nLength, BYTE* pBuffer)
{
    return Add(strLib, strName, nLength, pBuffer);
}

// The only add that stores a spacing with the bytes.
int AddPatternToLib_Export(CString strLib, CString strName, long nLength, BYTE* pBuffer, double dSpacing)
{
    return Add(strLib, strName, nLength, pBuffer, dSpacing);
}

int GetVMotifEnum_Export(CString strLib, CStringList& names) { return Enumerate(strLib, names); }
int GetTextureEnum_Export(CString strLib, CStringList& names) { return Enumerate(strLib, names); }
int GetPatternEnum_Export(CString strLib, CStringList& names) { return Enumerate(strLib, names); }
int GetSFormEnum_Export(CString strLib, CStringList& names) { return Enumerate(strLib, names); }
int GetRhinestoneLibEnum(CString strLib, CStringList& names) { return Enumerate(strLib, names); }

int ReadVMotifFromLib_Export(CString strLib, CString strName, long& nLength, BYTE*& pBuffer)
{
    return Read(strLib, strName, nLength, pBuffer);
}

int ReadTextureFromLib_Export(CString strLib, CString strName, long& nLength, BYTE*& pBuffer)
{
    return Read(strLib, strName, nLength, pBuffer);
}

int ReadSFormFromLib_Export(CString strLib, CString strName, long& nLength, BYTE*& pBuffer)
{
    return Read(strLib, strName, nLength, pBuffer);
}

int ReadRhinestoneFromLib(CString strLib, CString strName, long& nLength, BYTE*& pBuffer)
{
    return Read(strLib, strName, nLength, pBuffer);
}

// dSpacing is changed only when the read succeeds.
int ReadPatternFromLib_Export(CString strLib, CString strName, long& nLength, BYTE*& pBuffer, double& dSpacing)
{
    return Read(strLib, strName, nLength, pBuffer, &dSpacing);
}

int DelVMotifFromLib_Export(CString strLib, CString strName) { return Delete(strLib, strName); }
int DelTextureFromLib_Export(CString strLib, CString strName) { return Delete(strLib, strName); }
int DelPatternFromLib_Export(CString strLib, CString strName) { return Delete(strLib, strName); }
int DelSFormFromLib_Export(CString strLib, CString strName) { return Delete(strLib, strName); }

// Motif current names go to the fixed "Vector" library with suffixes allowed; textures and
// patterns do not allow them.
int AddCurNameToVMLib_Export(CString strName) { return SetCurrent(MOTIFS, strName, true); }
int AddCurNameToLib_Export(CString strName) { return SetCurrent(TEXTURES, strName); }
// Unlike the other setters, the library here is chosen by the caller.
int AddNewItemToLib_Export(CString strLib, CString strName) { return SetCurrent(strLib, strName); }
int ReadCurVMNameFromLib_Export(CString& strName) { return ReadCurrent(MOTIFS, strName, true); }
int ReadCurTexNameFromLib_Export(CString& strName) { return ReadCurrent(TEXTURES, strName); }
// Reads the current name of the fixed "Standard" patterns library.
int ReadCurNameFromLib_Export(CString& strName) { return ReadCurrent(PATTERNS, strName); }
