/*
 * Packs design objects, together with their thread colours, into a byte block with a
 * self-describing header, and moves that block on and off the system clipboard under a registered
 * format. Encode and Decode use the design archive's object routines inside an in-memory archive.
 * Put and Get deal only in raw bytes: they open the clipboard with retries and copy global memory.
 * Decode rejects the whole block on any damage and leaves the caller's lists untouched.
 */
#include "CClipboardBlock.h"

#include "ArchiveField.h"
#include "CByteFile.h"
#include "CDesignArchive.h"
#include "CObjectUnits.h"
#include "PaletteLookup.h"

#include <cstring>

namespace
{
const int OPEN_TRIES = 5;
const DWORD OPEN_PAUSE = 15;  // milliseconds between two tries
const UINT LENGTH_OFFSET = 8;

void ThrowDamaged()
{
    // Throws the class library's archive exception, which ends the reading inside Unarchive.
    AfxThrowArchiveException(CArchiveException::badSchema, L"");
}

bool OpenClipboardFor(HWND hOwner)
{
    // With 5 tries and a 15 ms pause, the clipboard is waited on for about 75 ms in all.
    for (int i = 0; i < OPEN_TRIES; ++i)
    {
        if (::OpenClipboard(hOwner))
            return true;
        ::Sleep(OPEN_PAUSE);
    }
    return false;
}
}  // namespace

std::vector<BYTE> CClipboardBlock::Encode(MYCDC& context, const std::vector<CDesignObject*>& objects)
{
    // A zero goes in as the length, after the mark and the version. It is overwritten at
    // LENGTH_OFFSET once the total size is known.
    std::vector<BYTE> bytes = CByteFile::Archived([&](CArchive& ar) {
        ar << static_cast<UINT>(MARK) << static_cast<UINT>(CDesignArchive::OBJECTS_VERSION) << static_cast<UINT>(0)
           << static_cast<int>(objects.size());
        for (CDesignObject* pObject : objects)
        {
            COLORREF crThread = CLR_INVALID;
            // crThread stays CLR_INVALID unless the lookup writes a colour.
            GetColorByIndex(&context, &crThread, pObject->state.nColorIndex);
            ar << static_cast<DWORD>(crThread);
            CDesignArchive::StoreObject(ar, *pObject);
        }
    });
    const UINT nLength = static_cast<UINT>(bytes.size());
    std::memcpy(bytes.data() + LENGTH_OFFSET, &nLength, sizeof nLength);
    return bytes;
}

bool CClipboardBlock::Decode(const std::vector<BYTE>& bytes, ObjectList& objects, std::vector<COLORREF>& threads)
{
    // The block size is checked before any parsing, so a block shorter than the header or larger
    // than MAX_BYTES never reaches the archive.
    if (bytes.size() < HEADER_BYTES || bytes.size() > MAX_BYTES)
        return false;
    ObjectList read;
    std::vector<COLORREF> colours;
    const bool bRead = CByteFile::Unarchive(bytes, [&](CArchive& ar) {
        UINT nMark = 0, nVersion = 0, nLength = 0;
        ar >> nMark >> nVersion >> nLength;
        // The stated length must equal the bytes held. Extra padding therefore counts as damage,
        // which is why Get trims the block to the stated length.
        if (nMark != MARK || nVersion != static_cast<UINT>(CDesignArchive::OBJECTS_VERSION) || nLength != bytes.size())
            ThrowDamaged();
        // Each object takes at least MIN_OBJECT_BYTES plus 4 bytes for its colour, so a count
        // larger than the bytes left could fill is refused.
        const int nCount = ReadCount(ar, CDesignArchive::MIN_OBJECT_BYTES + sizeof(DWORD));
        for (int i = 0; i < nCount; ++i)
        {
            DWORD crThread = 0;
            ar >> crThread;
            colours.push_back(crThread);
            read.push_back(CDesignArchive::LoadObject(ar, CDesignArchive::OBJECTS_VERSION));
        }
    });
    // IsSound checks how the objects are arranged as a whole, after every object has been read.
    if (!bRead || !CObjectUnits::IsSound(read))
        return false;
    objects = std::move(read);
    threads = std::move(colours);
    return true;
}

UINT CClipboardBlock::Format()
{
    // The format is registered once per process. A result of zero means registration failed, and
    // every caller checks for it.
    static const UINT nFormat = ::RegisterClipboardFormatW(L"Sorvane.DesignObjects");
    return nFormat;
}

bool CClipboardBlock::IsOnClipboard()
{
    return Format() != 0 && ::IsClipboardFormatAvailable(Format());
}

bool CClipboardBlock::Put(HWND hOwner, const std::vector<BYTE>& bytes)
{
    // SetClipboardData takes movable global memory. After a successful call the clipboard owns the
    // block, so it is freed only when putting fails.
    HGLOBAL hBlock = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (hBlock == nullptr)
        return false;
    void* pTarget = ::GlobalLock(hBlock);
    if (pTarget != nullptr)
    {
        std::memcpy(pTarget, bytes.data(), bytes.size());
        ::GlobalUnlock(hBlock);
    }
    bool bPut = false;
    if (pTarget != nullptr && Format() != 0 && OpenClipboardFor(hOwner))
    {
        ::EmptyClipboard();
        bPut = ::SetClipboardData(Format(), hBlock) != nullptr;
        ::CloseClipboard();
    }
    if (!bPut)
        ::GlobalFree(hBlock);
    return bPut;
}

bool CClipboardBlock::Get(HWND hOwner, std::vector<BYTE>& bytes)
{
    if (!IsOnClipboard() || !OpenClipboardFor(hOwner))
        return false;
    bool bGot = false;
    HANDLE hBlock = ::GetClipboardData(Format());
    const SIZE_T nSize = hBlock != nullptr ? ::GlobalSize(hBlock) : 0;
    const BYTE* pSource = nSize > 0 ? static_cast<const BYTE*>(::GlobalLock(hBlock)) : nullptr;
    if (pSource != nullptr)
    {
        // The stated length when the memory holds it (the system may round a block up), else all of it, which
        // then disagrees with the stated length.
        UINT nStated = 0;
        if (nSize >= HEADER_BYTES)
            std::memcpy(&nStated, pSource + LENGTH_OFFSET, sizeof nStated);
        // If 200 is stated and the system reports 208 bytes, 200 are taken. A stated 0, or one
        // larger than the memory, takes all of it, and Decode then refuses the mismatch.
        const SIZE_T nTake = nStated >= HEADER_BYTES && nStated <= nSize ? nStated : nSize;
        if (nTake <= MAX_BYTES)
        {
            bytes.assign(pSource, pSource + nTake);
            bGot = true;
        }
        ::GlobalUnlock(hBlock);
    }
    ::CloseClipboard();
    return bGot;
}
