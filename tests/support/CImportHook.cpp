/*
 * Replaces one import slot of a loaded module with another pointer for as long as a CImportHook
 * lives, and puts the saved pointer back when it is destroyed. ImportSlot walks the module's
 * headers to the import descriptor of the named DLL, matched without regard to case. It returns
 * the address of the slot whose by-name entry matches the function name exactly, skipping imports
 * by ordinal. A missing module, import directory or name gives null, which fails the current test
 * and leaves the object doing nothing. Write changes the page protection only around the single
 * pointer store.
 */
#include "CImportHook.h"

#include <gtest/gtest.h>

namespace
{
void** ImportSlot(const wchar_t* pszImporter, const char* pszDll, const char* pszFunction)
{
    BYTE* pBase = reinterpret_cast<BYTE*>(::GetModuleHandleW(pszImporter));
    if (pBase == nullptr)
        return nullptr;
    const auto* pDos = reinterpret_cast<const IMAGE_DOS_HEADER*>(pBase);
    const auto* pNt = reinterpret_cast<const IMAGE_NT_HEADERS*>(pBase + pDos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0)
        return nullptr;
    for (auto* pDesc = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(pBase + imports.VirtualAddress); pDesc->Name != 0;
         ++pDesc)
    {
        if (_stricmp(reinterpret_cast<const char*>(pBase + pDesc->Name), pszDll) != 0)
            continue;
        // OriginalFirstThunk lists the names and FirstThunk holds the bound addresses at the same
        // positions, so the two are walked together.
        auto* pNames = reinterpret_cast<IMAGE_THUNK_DATA*>(pBase + pDesc->OriginalFirstThunk);
        auto* pSlots = reinterpret_cast<IMAGE_THUNK_DATA*>(pBase + pDesc->FirstThunk);
        for (; pNames->u1.AddressOfData != 0; ++pNames, ++pSlots)
        {
            if (IMAGE_SNAP_BY_ORDINAL(pNames->u1.Ordinal))
                continue;
            const auto* pName = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(pBase + pNames->u1.AddressOfData);
            if (strcmp(reinterpret_cast<const char*>(pName->Name), pszFunction) == 0)
                return reinterpret_cast<void**>(&pSlots->u1.Function);
        }
    }
    return nullptr;
}
}  // namespace

CImportHook::CImportHook(const wchar_t* pszImporter, const char* pszDll, const char* pszFunction, void* pReplacement)
    : m_ppSlot(ImportSlot(pszImporter, pszDll, pszFunction))
{
    EXPECT_NE(m_ppSlot, nullptr) << "the program imports no " << pszFunction << " from " << pszDll;
    if (m_ppSlot == nullptr)
        return;
    m_pOriginal = *m_ppSlot;
    Write(m_ppSlot, pReplacement);
}

CImportHook::~CImportHook()
{
    if (m_ppSlot != nullptr)
        Write(m_ppSlot, m_pOriginal);
}

void CImportHook::Write(void** ppSlot, void* pValue)
{
    DWORD dwOld = 0;
    ::VirtualProtect(ppSlot, sizeof(void*), PAGE_READWRITE, &dwOld);
    *ppSlot = pValue;
    ::VirtualProtect(ppSlot, sizeof(void*), dwOld, &dwOld);
}
