#pragma once
// Replaces, while it lives, what one module's import table holds for one function of one DLL, so a test sees the
// arguments the code under test hands to Windows (a timer's period, say) without waiting for their effect.
#include <windows.h>

class CImportHook
{
public:
    // pszImporter names the loaded module whose calls are taken (ClassLib.dll for the class library's wrappers),
    // nullptr the test program. Fails the test when that module imports no such function.
    CImportHook(const wchar_t* pszImporter, const char* pszDll, const char* pszFunction, void* pReplacement);
    ~CImportHook();
    CImportHook(const CImportHook&) = delete;
    CImportHook& operator=(const CImportHook&) = delete;

    // The function the import table held before, for the replacement to call on.
    template <class Function>
    Function Original() const
    {
        return reinterpret_cast<Function>(m_pOriginal);
    }

private:
    static void Write(void** ppSlot, void* pValue);

    void** m_ppSlot = nullptr;
    void* m_pOriginal = nullptr;
};
