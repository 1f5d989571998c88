#pragma once
// The thread library of one folder: colourway slots numbered from 1, each a list of threads numbered from 1
// in ascending order. A deleted colourway keeps its slot, unused, so the other numbers never move; a new
// thread takes the colourway's highest number + 1. The last library read of each file is kept and shared while
// the file's size and times stay as they were; every write of the file drops it.
#include "ClassLibCore.h"

#include <memory>
#include <vector>

class CThreadLibrary
{
public:
    struct Thread
    {
        long nNumber = 0;
        int nCode = -1;
        CString strName;
        CString strType;
        double dThickness = 0.0;
        int nRed = 0;
        int nGreen = 0;
        int nBlue = 0;
    };
    struct Colorway
    {
        CString strName;
        BOOL bInUse = FALSE;
        std::vector<Thread> threads;

        const Thread* Find(long nNumber) const;
        const Thread* FindCode(int nCode) const;
        long MaxNumber() const { return threads.empty() ? 0 : threads.back().nNumber; }
    };

    // The seed of a folder without a library: one colourway of the document palette's 20 colours.
    static const wchar_t SEED_COLORWAY[];
    static const wchar_t SEED_TYPE[];

    // Loads the library of a "Palette" or "Thread" folder of the program, creating the seed when there is
    // none; false for any other folder or a damaged file (set aside).
    bool Open(LPCWSTR pszFolder);
    bool Save();

    int SlotCount() const { return int(Colorways().size()); }
    // The slot of a group number, null when out of range; InUse also refuses an unused slot.
    const Colorway* Slot(int nGroup) const;
    const Colorway* InUse(int nGroup) const;
    // The group of an in-use colourway, 0 when absent.
    int FindByName(const CString& strName) const;
    // The group holding a thread of that code, 0 when none.
    int FindCode(int nCode) const;
    // The new group, 0 for an existing name.
    int AddColorway(const CString& strName);
    bool RemoveColorway(const CString& strName);
    // The new thread's number, 0 when its code exists anywhere in the library.
    long AddThread(int nGroup, Thread thread);
    bool RemoveThread(int nGroup, long nNumber);

private:
    typedef std::vector<Colorway> Colorways_t;

    const Colorways_t& Colorways() const { return *m_pColorways; }
    // The library's own copy to change, no longer shared with the kept one.
    Colorways_t& Changing();
    Colorway* ChangingInUse(int nGroup);
    void Seed();
    void Serialize(CArchive& ar);

    CString m_strPath;
    std::shared_ptr<Colorways_t> m_pColorways = std::make_shared<Colorways_t>();
};
