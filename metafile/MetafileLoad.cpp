#include "MetafileLoad.h"

#include "EmfRecordView.h"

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
    extension.MakeUpper();
    return extension == L".WMF";
}

bool ReadExactly(CFile& file, BYTE* buffer, size_t count)
{
    while (count > 0)
    {
        const UINT chunk = count > 0x40000000 ? 0x40000000 : static_cast<UINT>(count);
        const UINT got = file.Read(buffer, chunk);
        if (got == 0)
        {
            return false;
        }
        buffer += got;
        count -= got;
    }
    return true;
}

// The placeable header's bounding box gives the picture's extents; the metafile follows it.
EnhMetaFileHandle ConvertPlaceableWmf(CFile& file)
{
    EnhMetaFileHandle none(nullptr, &DeleteEnhMetaFile);
    const ULONGLONG length = file.GetLength();
    BYTE header[kPlaceableHeaderSize];
    if (length < kPlaceableHeaderSize || length - kPlaceableHeaderSize > UINT_MAX ||
        !ReadExactly(file, header, kPlaceableHeaderSize) || ReadDwordAt(header) != kPlaceableKey)
    {
        return none;
    }
    METAFILEPICT picture = {MM_ISOTROPIC, ReadShortAt(header + 10) - ReadShortAt(header + 6),
                            ReadShortAt(header + 12) - ReadShortAt(header + 8), nullptr};

    std::vector<BYTE> wmf(static_cast<size_t>(length - kPlaceableHeaderSize));
    if (!ReadExactly(file, wmf.data(), wmf.size()))
    {
        return none;
    }
    MetaFileHandle meta(SetMetaFileBitsEx(static_cast<UINT>(wmf.size()), wmf.data()), &DeleteMetaFile);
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
    meta.reset();
    // No reference device context: the screen serves.
    return EnhMetaFileHandle(SetWinMetaFileBits(bitsSize, bits.data(), nullptr, &picture), &DeleteEnhMetaFile);
}
} // namespace

bool LoadEnhMetaFileBytes(const CString& path, std::vector<BYTE>& bytes)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
    {
        return false;
    }
    const bool wmf = IsWmfPath(path);
    EnhMetaFileHandle emf = wmf ? ConvertPlaceableWmf(file) : EnhMetaFileHandle(nullptr, &DeleteEnhMetaFile);
    file.Close();
    if (!wmf)
    {
        emf.reset(GetEnhMetaFileW(path));
    }
    const UINT size = emf ? GetEnhMetaFileBits(emf.get(), 0, nullptr) : 0;
    if (size == 0)
    {
        return false;
    }
    bytes.resize(size);
    return GetEnhMetaFileBits(emf.get(), size, bytes.data()) == size;
}
