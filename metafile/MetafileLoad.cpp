/*
 * Produces the bytes of an enhanced metafile from a file on disk. A path not ending in ".wmf" is
 * read whole and accepted only after IsWellFormedEmf. A ".wmf" path must start with a placeable
 * header; CheckWmfRecords rebuilds the rest, which is loaded as a Windows metafile, converted by
 * GDI to an enhanced one, and its bytes checked again. Handles are held in unique_ptr types, so
 * each one is deleted on every return.
 */
#include "MetafileLoad.h"

#include "EmfRecordView.h"
#include "EmfWalk.h"
#include "WmfWalk.h"

#include "Basora.h"

#include <climits>
#include <memory>
#include <type_traits>

namespace
{
const DWORD kPlaceableKey = 0x9AC6CDD7;
const size_t kPlaceableHeaderSize = 22;

using MetaFileHandle = std::unique_ptr<std::remove_pointer_t<HMETAFILE>, decltype(&DeleteMetaFile)>;
using EnhMetaFileHandle = std::unique_ptr<std::remove_pointer_t<HENHMETAFILE>, decltype(&DeleteEnhMetaFile)>;

bool IsWmfPath(const CString& path)
{
    CString drive;
    CString folder;
    CString name;
    CString extension;
    SplitPath(path, drive, folder, name, extension);
    // Upper-casing makes the test ignore letter case; any other extension is read as EMF.
    extension.MakeUpper();
    return extension == L".WMF";
}

bool ReadExactly(CFile& file, BYTE* buffer, size_t count)
{
    while (count > 0)
    {
        // CFile::Read takes a UINT count, so large reads go in chunks of at most 1 GiB.
        const UINT chunk = count > 0x40000000 ? 0x40000000 : static_cast<UINT>(count);
        const UINT got = file.Read(buffer, chunk);
        if (got == 0)
        {
            // A read of zero bytes before count is met means the file is shorter than asked, and
            // the read fails.
            return false;
        }
        buffer += got;
        count -= got;
    }
    return true;
}

// The placeable header's bounding box gives the picture's extents; the metafile follows it and is walked
// before GDI plays it into the enhanced metafile.
EnhMetaFileHandle ConvertPlaceableWmf(CFile& file, bool& bRasterDropped)
{
    EnhMetaFileHandle none(nullptr, &DeleteEnhMetaFile);
    const ULONGLONG length = file.GetLength();
    BYTE header[kPlaceableHeaderSize];
    // What follows the header must fit a UINT for SetMetaFileBitsEx.
    if (length < kPlaceableHeaderSize || length - kPlaceableHeaderSize > UINT_MAX ||
        !ReadExactly(file, header, kPlaceableHeaderSize) || ReadDwordAt(header) != kPlaceableKey)
    {
        return none;
    }
    // The bounding box is four signed 16-bit values at 6, 8, 10 and 12 (left, top, right, bottom);
    // example: a box of 0,0,1000,500 gives extents of 1000 by 500.
    METAFILEPICT picture = {MM_ISOTROPIC, ReadShortAt(header + 10) - ReadShortAt(header + 6),
                            ReadShortAt(header + 12) - ReadShortAt(header + 8), nullptr};

    std::vector<BYTE> stored(static_cast<size_t>(length - kPlaceableHeaderSize));
    std::vector<BYTE> wmf;
    if (!ReadExactly(file, stored.data(), stored.size()) ||
        !CheckWmfRecords(stored.data(), stored.size(), wmf, bRasterDropped))
    {
        return none;
    }
    // GDI sees only the rebuilt records, never the stored ones.
    MetaFileHandle meta(SetMetaFileBitsEx(static_cast<UINT>(wmf.size()), wmf.data()), &DeleteMetaFile);
    // A first call with no buffer gives the size; 0 means there is no metafile or no bits.
    const UINT bitsSize = meta ? GetMetaFileBitsEx(meta.get(), 0, nullptr) : 0;
    if (bitsSize == 0)
    {
        return none;
    }
    std::vector<BYTE> bits(bitsSize);
    if (GetMetaFileBitsEx(meta.get(), bitsSize, bits.data()) != bitsSize)
    {
        return none;
    }
    // The Windows metafile is released once its bits are copied; the enhanced one is made from the
    // copy.
    meta.reset();
    // No reference device context: the screen serves.
    return EnhMetaFileHandle(SetWinMetaFileBits(bitsSize, bits.data(), nullptr, &picture), &DeleteEnhMetaFile);
}

// The whole file, for the strict walk before anything else looks at it.
bool ReadWholeFile(CFile& file, std::vector<BYTE>& bytes)
{
    const ULONGLONG length = file.GetLength();
    // The length must fit a UINT to be read.
    if (length > UINT_MAX)
    {
        return false;
    }
    bytes.resize(static_cast<size_t>(length));
    return ReadExactly(file, bytes.data(), bytes.size());
}
} // namespace

bool LoadEnhMetaFileBytes(const CString& path, std::vector<BYTE>& bytes, bool& bRasterDropped)
{
    bRasterDropped = false;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
    {
        return false;
    }
    size_t nBytes = 0;
    if (!IsWmfPath(path))
    {
        // The file is read whole, then trimmed to the byte count its header declares, which may be
        // less than the file's length.
        const bool read = ReadWholeFile(file, bytes) && IsWellFormedEmf(bytes.data(), bytes.size(), nBytes);
        // On failure the buffer is emptied.
        bytes.resize(read ? nBytes : 0);
        return read;
    }
    const EnhMetaFileHandle emf = ConvertPlaceableWmf(file, bRasterDropped);
    file.Close();
    // The same size query as above, for the enhanced metafile.
    const UINT size = emf ? GetEnhMetaFileBits(emf.get(), 0, nullptr) : 0;
    if (size == 0)
    {
        return false;
    }
    bytes.resize(size);
    // The bytes GDI produced must pass the same strict check as an EMF file.
    return GetEnhMetaFileBits(emf.get(), size, bytes.data()) == size &&
           IsWellFormedEmf(bytes.data(), bytes.size(), nBytes);
}
