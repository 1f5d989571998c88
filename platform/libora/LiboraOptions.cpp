// Option records and the keyboard-shortcut table, one store file each. The store invents no defaults: a
// record never written reads as -1 and the caller builds its own.
#include "CStoreFile.h"
#include "CStorePaths.h"
#include "Libora.h"
#include "StoreArchive.h"
#include "StoreCall.h"

#include <memory>

namespace
{
// The failure value of every call in this file except the accelerator read, which returns false.
const int FAILURE = -1;

// Pairs a store file name with the file kind passed to CStoreFile::Load and Save.
struct OPTION_FILE
{
    LPCWSTR pszFileName;
    CStoreFile::Kind kind;
};

// One file per record; the picture and vector dialog options use the design dialog's record layout
// and serializer, each in its own file.
const OPTION_FILE SYSTEM_FILE = {L"System.opt", CStoreFile::KIND_SYSTEM_OPTIONS};
const OPTION_FILE TSF_FILE = {L"DesignDialog.opt", CStoreFile::KIND_TSF_OPTIONS};
const OPTION_FILE PICTURE_FILE = {L"PictureDialog.opt", CStoreFile::KIND_PICTURE_OPTIONS};
const OPTION_FILE VECTOR_FILE = {L"VectorDialog.opt", CStoreFile::KIND_VECTOR_OPTIONS};
const OPTION_FILE PRINT_FILE = {L"Print.opt", CStoreFile::KIND_PRINT_OPTIONS};
const OPTION_FILE ACCELERATOR_FILE = {L"Accelerators.opt", CStoreFile::KIND_ACCELERATORS};

// Decodes into a copy and hands it over only when the whole file checked out.
template <class Record, class Serialize>
int ReadOption(const OPTION_FILE& file, Record& record, Serialize serialize)
{
    // The path is resolved with false here and with true for writes. The record is decoded into a
    // local copy and assigned only on LOAD_OK, so a failed or partial read leaves the caller's
    // record unchanged.
    return StoreCall(FAILURE, [&] {
        CString strPath;
        Record loaded;
        if (!CStorePaths::StoreFile(file.pszFileName, false, strPath) ||
            CStoreFile::Load(strPath, file.kind, [&](CArchive& ar) { serialize(ar, loaded); }) != CStoreFile::LOAD_OK)
            return FAILURE;
        record = loaded;
        return 0;
    });
}

// The record is taken by non-const reference because the serializers take one for loading and
// storing alike.
template <class Record, class Serialize>
int WriteOption(const OPTION_FILE& file, Record& record, Serialize serialize)
{
    return StoreCall(FAILURE, [&] {
        CString strPath;
        return CStorePaths::StoreFile(file.pszFileName, true, strPath) &&
                       CStoreFile::Save(strPath, file.kind, [&](CArchive& ar) { serialize(ar, record); })
                   ? 0
                   : FAILURE;
    });
}
}  // namespace

int ReadOptionSystemData_Export(OPTIONSYS_DATA& options)
{
    return ReadOption(SYSTEM_FILE, options, SerializeOptionSysData);
}

int WriteOptionSystemData_Export(OPTIONSYS_DATA& options)
{
    return WriteOption(SYSTEM_FILE, options, SerializeOptionSysData);
}

int ReadOptionTsfData_Export(OPTIONTSF_DATA& options)
{
    return ReadOption(TSF_FILE, options, SerializeOptionTsfData);
}

int WriteOptionTsfData_Export(OPTIONTSF_DATA& options)
{
    return WriteOption(TSF_FILE, options, SerializeOptionTsfData);
}

int ReadOptionPicData_Export(OPTIONTSF_DATA& options)
{
    // Picture options use the design dialog serializer on their own file.
    return ReadOption(PICTURE_FILE, options, SerializeOptionTsfData);
}

int WriteOptionPicData_Export(OPTIONTSF_DATA& options)
{
    return WriteOption(PICTURE_FILE, options, SerializeOptionTsfData);
}

int ReadOptionVectorData_Export(OPTIONTSF_DATA& options)
{
    // Vector options also reuse the design dialog serializer, again on their own file.
    return ReadOption(VECTOR_FILE, options, SerializeOptionTsfData);
}

int WriteOptionVectorData_Export(OPTIONTSF_DATA& options)
{
    return WriteOption(VECTOR_FILE, options, SerializeOptionTsfData);
}

int ReadOptionPrintData_Export(OPTIONPRINT_DATA& print)
{
    return ReadOption(PRINT_FILE, print, SerializeOptionPrintData);
}

int WriteOptionPrintData_Export(OPTIONPRINT_DATA& print)
{
    return WriteOption(PRINT_FILE, print, SerializeOptionPrintData);
}


// Kinds 0, 1 and 2 are accepted and any other kind returns -1. All three only resolve the system
// options path with true and write no record.
int CreateOptionFile_Export(int nKind)
{
    const int SYSTEM = 0, PRINT = 1, DESIGN_FILE = 2;
    if (nKind != SYSTEM && nKind != PRINT && nKind != DESIGN_FILE)
        return FAILURE;
    return StoreCall(FAILURE, [&] {
        CString strPath;
        return CStorePaths::StoreFile(SYSTEM_FILE.pszFileName, true, strPath) ? 0 : FAILURE;
    });
}

bool ReadOptionAccelerator_Export(ACCEL** ppTable, int& nCount)
{
    // nCount is zeroed and *ppTable nulled before loading, so every failure returns false with no
    // table.
    nCount = 0;
    if (ppTable == nullptr)
        return false;
    *ppTable = nullptr;
    return StoreCall(false, [&] {
        CString strPath;
        ACCEL* pLoaded = nullptr;
        int nLoaded = 0;
        const bool bOk =
            CStorePaths::StoreFile(ACCELERATOR_FILE.pszFileName, false, strPath) &&
            CStoreFile::Load(strPath, ACCELERATOR_FILE.kind,
                             [&](CArchive& ar) { SerializeAccelTable(ar, pLoaded, nLoaded); }) == CStoreFile::LOAD_OK;
        // The loaded table is owned at once, so a table built by a failed load is freed with
        // delete[]. On success it is released to the caller, who owns the new[] array.
        std::unique_ptr<ACCEL[]> pOwned(pLoaded);
        if (!bOk)
            return false;
        *ppTable = pOwned.release();
        nCount = nLoaded;
        return true;
    });
}

int WriteOptionAccelerator_Export(const ACCEL* pTable, const int& nCount)
{
    // 0x10000 is 65536 entries. Negative counts, counts over the cap and a null table with entries
    // are refused before any file is touched; a null table with 0 entries writes an empty table.
    const int MAX_ACCELERATORS = 0x10000;
    if (nCount < 0 || nCount > MAX_ACCELERATORS || (pTable == nullptr && nCount > 0))
        return FAILURE;
    return StoreCall(FAILURE, [&] {
        CString strPath;
        // SerializeAccelTable takes non-const references for both directions, so the const table
        // and count are passed through copies.
        ACCEL* pWritten = const_cast<ACCEL*>(pTable);  // only read by a storing archive
        int nWritten = nCount;
        return CStorePaths::StoreFile(ACCELERATOR_FILE.pszFileName, true, strPath) &&
                       CStoreFile::Save(strPath, ACCELERATOR_FILE.kind,
                                        [&](CArchive& ar) { SerializeAccelTable(ar, pWritten, nWritten); })
                   ? 0
                   : FAILURE;
    });
}
