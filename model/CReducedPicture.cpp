/*
 * Reads a picture from bytes or from a mapped file and checks its header. It then picks one row
 * decoder by format and feeds the decoded rows through CRowReducer into a 32-bit top-down DIB
 * section fitted to the box. FromFile maps the file and hands the view to FromBytes. FromBytes
 * holds a COM apartment for the decode, which the WIC factory needs, and sets refusal on every
 * path. Rows picks the decoder and presets refusal from the header; Reduce creates the bitmap,
 * reads every row and records the picture's own size and resolution. The mapping and the apartment
 * last only for the call.
 */
#include "CReducedPicture.h"

#include "CJpegRows.h"
#include "CPictureHeader.h"
#include "CPngRows.h"
#include "CRowReducer.h"
#include "CWicRows.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// COM for this thread while a decoding lasts; a thread that has it already keeps it as it was.
class CComApartment
{
public:
    // CoInitializeEx returns S_FALSE when the thread already has an apartment of this kind. That
    // counts as success and is matched by CoUninitialize, while a failure such as
    // RPC_E_CHANGED_MODE leaves the thread as it was.
    CComApartment() : m_hr(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~CComApartment()
    {
        if (SUCCEEDED(m_hr))
            ::CoUninitialize();
    }
    CComApartment(const CComApartment&) = delete;
    CComApartment& operator=(const CComApartment&) = delete;

private:
    HRESULT m_hr;
};

// A file's bytes mapped into memory for as long as the object lives, so that reading it commits nothing of its own.
class CMappedFile
{
public:
    explicit CMappedFile(const std::wstring& strPath)
    {
        m_hFile = ::CreateFileW(strPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
        LARGE_INTEGER size = {};
        // A failure at any step, or an empty file, leaves Bytes null and Size 0, which FromBytes
        // refuses as unreadable.
        if (m_hFile == INVALID_HANDLE_VALUE || !::GetFileSizeEx(m_hFile, &size) || size.QuadPart <= 0)
            return;
        m_hMapping = ::CreateFileMappingW(m_hFile, nullptr, PAGE_READONLY, 0, 0, nullptr);
        if (m_hMapping != nullptr)
            m_pBytes = static_cast<const BYTE*>(::MapViewOfFile(m_hMapping, FILE_MAP_READ, 0, 0, 0));
        // The size is kept only when the view exists, so a null view never comes with a nonzero
        // size.
        m_nBytes = m_pBytes != nullptr ? static_cast<size_t>(size.QuadPart) : 0;
    }
    // Unmaps the view before closing the handles, and releases each only if it was obtained.
    ~CMappedFile()
    {
        if (m_pBytes != nullptr)
            ::UnmapViewOfFile(m_pBytes);
        if (m_hMapping != nullptr)
            ::CloseHandle(m_hMapping);
        if (m_hFile != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_hFile);
    }
    CMappedFile(const CMappedFile&) = delete;
    CMappedFile& operator=(const CMappedFile&) = delete;

    const BYTE* Bytes() const { return m_pBytes; }
    size_t Size() const { return m_nBytes; }

private:
    HANDLE m_hFile = INVALID_HANDLE_VALUE;
    HANDLE m_hMapping = nullptr;
    const BYTE* m_pBytes = nullptr;
    size_t m_nBytes = 0;
};
}  // namespace

SIZE CReducedPicture::Fitted(UINT nWidth, UINT nHeight, UINT nMaxWidth, UINT nMaxHeight)
{
    // The scale is the smaller of the two box ratios, capped at 1 so that nothing is enlarged; a
    // zero side is divided as 1. For example, 4000x3000 in an 800x800 box gives min(1, 0.2, 0.267)
    // = 0.2, so the result is 800x600.
    const double dScale = std::min({1.0, static_cast<double>(nMaxWidth) / std::max(nWidth, 1u),
                                    static_cast<double>(nMaxHeight) / std::max(nHeight, 1u)});
    // Each side is rounded and kept at 1 or more, so 10000x1 in 100x100 gives 100x1 rather than
    // 100x0.
    return SIZE{std::max(1L, std::lround(nWidth * dScale)), std::max(1L, std::lround(nHeight * dScale))};
}

std::unique_ptr<CReducedPicture> CReducedPicture::FromBytes(const BYTE* pBytes, size_t nBytes, UINT nMaxWidth,
                                                            UINT nMaxHeight, PictureRefusal& refusal)
{
    // Refusal starts as UNREADABLE so that every early return reports a reason.
    refusal = PictureRefusal::UNREADABLE;
    if (pBytes == nullptr || nBytes == 0 || nMaxWidth == 0 || nMaxHeight == 0)
        return nullptr;
    // Declared before rows, the apartment is destroyed after rows, so the decoder's COM objects
    // are released while COM is still initialised.
    const CComApartment apartment;
    const std::unique_ptr<CPictureRows> rows = Rows(pBytes, nBytes, nMaxWidth, nMaxHeight, refusal);
    if (!rows)
        return nullptr;
    std::unique_ptr<CReducedPicture> picture = Reduce(*rows, nMaxWidth, nMaxHeight);
    // Rows that were decoded but could not be reduced still count as unreadable.
    refusal = picture ? PictureRefusal::NONE : PictureRefusal::UNREADABLE;
    return picture;
}

std::unique_ptr<CReducedPicture> CReducedPicture::FromFile(const std::wstring& strPath, UINT nMaxWidth, UINT nMaxHeight,
                                                           PictureRefusal& refusal)
{
    const CMappedFile file(strPath);
    return FromBytes(file.Bytes(), file.Size(), nMaxWidth, nMaxHeight, refusal);
}

// The decoder of the header's format: libpng, libjpeg, or WIC for the rest.
std::unique_ptr<CPictureRows> CReducedPicture::Rows(const BYTE* pBytes, size_t nBytes, UINT nMaxWidth, UINT nMaxHeight,
                                                    PictureRefusal& refusal)
{
    const CPictureHeader header = CPictureHeader::OfBytes(pBytes, nBytes);
    // An acceptable header presets UNREADABLE, so a decoder failure after it still reports a
    // reason; otherwise the header's own refusal stands.
    refusal = header.IsAcceptable() ? PictureRefusal::UNREADABLE : header.Refusal();
    switch (header.GetFormat())
    {
    // No format and metafiles get no row decoder, so they return with the refusal set above.
    case CPictureHeader::FORMAT_NONE:
    case CPictureHeader::FORMAT_METAFILE:
        return nullptr;
    case CPictureHeader::FORMAT_PNG:
        return CPngRows::Decode(pBytes, nBytes);
    case CPictureHeader::FORMAT_JPEG:
        // Only the JPEG decoder is given the box, and it may set refusal itself.
        return CJpegRows::Decode(pBytes, nBytes, nMaxWidth, nMaxHeight, refusal);
    default:
        // WIC is given the header's tile rows so that its stripes cover whole rows of tiles.
        return CWicRows::Decode(pBytes, nBytes, header.TileRows());
    }
}

std::unique_ptr<CReducedPicture> CReducedPicture::Reduce(CPictureRows& rows, UINT nMaxWidth, UINT nMaxHeight)
{
    // Any empty dimension leaves nothing to reduce.
    if (rows.Width() == 0 || rows.Height() == 0 || rows.RowWidth() == 0 || rows.Rows() == 0)
        return nullptr;
    const SIZE fitted = Fitted(rows.Width(), rows.Height(), nMaxWidth, nMaxHeight);
    // The target is also capped by the decoded rows' own size, which can be smaller than Width and
    // Height when a JPEG is already reduced. CRowReducer needs a target no larger than its source.
    const LONG nWidth = std::min<LONG>(fitted.cx, static_cast<LONG>(rows.RowWidth()));
    const LONG nHeight = std::min<LONG>(fitted.cy, static_cast<LONG>(rows.Rows()));
    std::unique_ptr<CReducedPicture> picture(new CReducedPicture);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = nWidth;
    info.bmiHeader.biHeight = -nHeight;  // top-down, as the rows come
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    // The DIB section owns its pixel memory. The handle is stored in picture before the check, so
    // the destructor deletes it on any later return.
    picture->m_hBitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (picture->m_hBitmap == nullptr || pBits == nullptr)
        return nullptr;
    CRowReducer reducer(rows.RowWidth(), rows.Rows(), static_cast<UINT>(nWidth), static_cast<UINT>(nHeight),
                        static_cast<BYTE*>(pBits));
    // One row buffer is reused for every Read.
    std::vector<BYTE> row(CPictureRows::PIXEL_BYTES * static_cast<size_t>(rows.RowWidth()));
    for (UINT y = 0; y < rows.Rows(); ++y)
    {
        // A row that cannot be read drops the whole picture, and the bitmap with it.
        if (!rows.Read(row.data()))
            return nullptr;
        reducer.Add(row.data());
    }
    // These are the picture's own sizes, not the possibly reduced row sizes.
    picture->m_nWidth = rows.Width();
    picture->m_nHeight = rows.Height();
    // A NaN, infinite or non-positive resolution becomes 0, meaning none.
    picture->m_dDpiX = std::isfinite(rows.DpiX()) && rows.DpiX() > 0.0 ? rows.DpiX() : 0.0;
    picture->m_dDpiY = std::isfinite(rows.DpiY()) && rows.DpiY() > 0.0 ? rows.DpiY() : 0.0;
    picture->m_nBitmapWidth = static_cast<UINT>(nWidth);
    picture->m_nBitmapHeight = static_cast<UINT>(nHeight);
    picture->m_pBits = static_cast<BYTE*>(pBits);
    return picture;
}

CReducedPicture::~CReducedPicture()
{
    if (m_hBitmap != nullptr)
        ::DeleteObject(m_hBitmap);
}
