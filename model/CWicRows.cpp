/*
 * Decodes any format WIC reads into 32-bit premultiplied BGRA rows, handed out one at a time. It
 * copies the converter's output a stripe at a time into one reused buffer. Decode creates the
 * factory, a memory stream over the caller's bytes, the decoder, its first frame and a format
 * converter. It checks the frame's size against the header limits and sizes the stripe. Read then
 * serves the rows in order and refills the stripe when the next row lies past it. The stream reads
 * the caller's bytes in place, so they must outlive the object.
 */
#include "CWicRows.h"

#include "CPictureHeader.h"

#include <wincodec.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// The converted rows held: 16 rows of a picture 8,192 pixels wide, 4 of one at the longest side the header takes.
const size_t STRIPE_BYTES = 512u << 10;

// Releasing through a reference nulls the pointer, so a partly built object releases only what it
// obtained.
template <class T>
void Release(T*& p)
{
    if (p != nullptr)
        p->Release();
    p = nullptr;
}
}  // namespace

std::unique_ptr<CWicRows> CWicRows::Decode(const BYTE* pBytes, size_t nBytes, UINT nTileRows)
{
    // InitializeFromMemory takes a DWORD size, so a larger buffer is refused.
    if (pBytes == nullptr || nBytes == 0 || nBytes > MAXDWORD)
        return nullptr;
    // rows is created first, so any failure below returns through its destructor and releases
    // whatever was made so far.
    std::unique_ptr<CWicRows> rows(new CWicRows);
    double dDpiX = 0.0, dDpiY = 0.0;
    // WIC's own stream reads the caller's bytes where they are, with no copy.
    if (FAILED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                  reinterpret_cast<void**>(&rows->m_pFactory))) ||
        FAILED(rows->m_pFactory->CreateStream(&rows->m_pStream)) ||
        FAILED(rows->m_pStream->InitializeFromMemory(const_cast<BYTE*>(pBytes), static_cast<DWORD>(nBytes))) ||
        FAILED(rows->m_pFactory->CreateDecoderFromStream(rows->m_pStream, nullptr, WICDecodeMetadataCacheOnDemand,
                                                         &rows->m_pDecoder)) ||
        FAILED(rows->m_pDecoder->GetFrame(0, &rows->m_pFrame)) ||
        FAILED(rows->m_pFrame->GetSize(&rows->m_nWidth, &rows->m_nHeight)) ||
        CPictureHeader::SizeRefusal(rows->m_nWidth, rows->m_nHeight) != PictureRefusal::NONE ||
        FAILED(rows->m_pFactory->CreateFormatConverter(&rows->m_pConverter)) ||
        FAILED(rows->m_pConverter->Initialize(rows->m_pFrame, GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone,
                                              nullptr, 0.0, WICBitmapPaletteTypeCustom)))
        return nullptr;
    // The resolution is optional: a failed query or a bad value leaves it at 0.
    if (SUCCEEDED(rows->m_pFrame->GetResolution(&dDpiX, &dDpiY)))
    {
        rows->m_dDpiX = std::isfinite(dDpiX) && dDpiX > 0.0 ? dDpiX : 0.0;
        rows->m_dDpiY = std::isfinite(dDpiY) && dDpiY > 0.0 ? dDpiY : 0.0;
    }
    rows->m_nRowWidth = rows->m_nWidth;
    rows->m_nRows = rows->m_nHeight;
    const size_t nStride = PIXEL_BYTES * static_cast<size_t>(rows->m_nWidth);
    // The stripe holds at least one row even when one row is wider than the budget. At 8192 pixels
    // wide the stride is 32768 bytes, and 524288/32768 gives 16 rows.
    const size_t nRows = std::max<size_t>(1, STRIPE_BYTES / nStride);
    // Whole rows of tiles, each decoded once.
    rows->m_nStripeCapacity =
        static_cast<UINT>(nTileRows == 0 ? nRows : nTileRows * std::max<size_t>(1, nRows / nTileRows));
    // With tiles, the capacity is the largest multiple of nTileRows that fits, but never less than
    // one tile row. With 16 rows, 6-row tiles give 12 and 256-row tiles give 256.
    rows->m_stripe.resize(nStride * rows->m_nStripeCapacity);
    return rows;
}

CWicRows::~CWicRows()
{
    Release(m_pConverter);
    Release(m_pFrame);
    Release(m_pDecoder);
    Release(m_pStream);
    Release(m_pFactory);
}

bool CWicRows::Read(BYTE* pRow)
{
    // Once every row has been served, Read returns false.
    if (m_nNext >= m_nRows)
        return false;
    const UINT nStride = PIXEL_BYTES * m_nWidth;
    // The stripe is refilled only when the next row lies past the rows it holds.
    if (m_nNext >= m_nStripeAt + m_nStripeRows)
    {
        m_nStripeAt = m_nNext;
        // The last stripe is cut to the rows that are left.
        m_nStripeRows = std::min(m_nStripeCapacity, m_nRows - m_nNext);
        const WICRect stripe = {0, static_cast<INT>(m_nStripeAt), static_cast<INT>(m_nWidth),
                                static_cast<INT>(m_nStripeRows)};
        if (FAILED(m_pConverter->CopyPixels(&stripe, nStride, nStride * m_nStripeRows, m_stripe.data())))
            return false;
    }
    // Each row is copied out of the stripe at exactly 4 x width bytes, since the stripe rows have
    // no padding.
    std::memcpy(pRow, m_stripe.data() + static_cast<size_t>(m_nNext - m_nStripeAt) * nStride, nStride);
    ++m_nNext;
    return true;
}
