/*
 * Builds picture files in memory for the tests. Encode and EncodeRows drive a Windows Imaging
 * Component encoder into a memory stream, asking a callback for rows one band at a time and
 * returning the stream's bytes, or nothing on any failure or when the encoder would convert the
 * pixel format. PhotoPng, DeepPhotoPng and CmykPhotoJpeg feed CPhoto's gradient pixels through it
 * in 24-bit, 48-bit and CMYK formats. PngFile writes a PNG by hand: rows are packed, split into
 * Adam7 passes when interlaced, filtered, compressed with zlib and wrapped in CRC-checked chunks.
 * COM must be initialised on the calling thread.
 */
#include "PictureFiles.h"

#include <shlwapi.h>
#include <wincodec.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>

namespace
{
template <class T>
void Release(T*& p)
{
    // Releases only a non-null interface and then clears it, so the cleanup at the end of
    // EncodeRows can run whatever step failed.
    if (p != nullptr)
        p->Release();
    p = nullptr;
}

std::vector<BYTE> StreamBytes(IStream* pStream)
{
    STATSTG stat = {};
    LARGE_INTEGER zero = {};
    std::vector<BYTE> bytes;
    // The size comes from Stat, and the stream is rewound because the encoder leaves its position
    // at the end of what it wrote.
    if (FAILED(pStream->Stat(&stat, STATFLAG_NONAME)) || FAILED(pStream->Seek(zero, STREAM_SEEK_SET, nullptr)))
        return bytes;
    bytes.resize(static_cast<size_t>(stat.cbSize.QuadPart));
    ULONG nRead = 0;
    // A failed or short read returns empty bytes, the same answer EncodeRows gives for a failed
    // encode.
    if (FAILED(pStream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &nRead)) || nRead != bytes.size())
        bytes.clear();
    return bytes;
}
}  // namespace

std::vector<BYTE> PictureFiles::EncodeRows(const GUID& container, const GUID& format, UINT nBytesPerPixel,
                                           UINT nWidth, UINT nHeight, const Rows& rows, double dDpi)
{
    IWICImagingFactory* pFactory = nullptr;
    IStream* pStream = ::SHCreateMemStream(nullptr, 0);
    IWICBitmapEncoder* pEncoder = nullptr;
    IWICBitmapFrameEncode* pFrame = nullptr;
    std::vector<BYTE> bytes;
    WICPixelFormatGUID chosen = format;
    // The && chain stops at the first failure, leaving later interfaces null. SetPixelFormat may
    // replace chosen with a format the encoder prefers; requiring chosen == format refuses that,
    // so rows are never handed over in a layout the encoder would read differently.
    bool bOk = pStream != nullptr &&
               SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                            IID_IWICImagingFactory, reinterpret_cast<void**>(&pFactory))) &&
               SUCCEEDED(pFactory->CreateEncoder(container, nullptr, &pEncoder)) &&
               SUCCEEDED(pEncoder->Initialize(pStream, WICBitmapEncoderNoCache)) &&
               SUCCEEDED(pEncoder->CreateNewFrame(&pFrame, nullptr)) && SUCCEEDED(pFrame->Initialize(nullptr)) &&
               SUCCEEDED(pFrame->SetSize(nWidth, nHeight)) && SUCCEEDED(pFrame->SetResolution(dDpi, dDpi)) &&
               SUCCEEDED(pFrame->SetPixelFormat(&chosen)) && chosen == format;
    // A band of rows at a time, so a large picture is never held whole.
    const UINT nStride = nWidth * nBytesPerPixel, nBand = 64;
    // Width 1000 at 3 bytes a pixel gives a stride of 3000 and a band of 192,000 bytes.
    std::vector<BYTE> band(static_cast<size_t>(nStride) * nBand);
    for (UINT y0 = 0; bOk && y0 < nHeight; y0 += nBand)
    {
        // The last band may be shorter: a height of 100 is written as 64 rows, then 36.
        const UINT nRows = std::min(nBand, nHeight - y0);
        for (UINT y = 0; y < nRows; ++y)
            rows(y0 + y, &band[static_cast<size_t>(y) * nStride]);
        bOk = SUCCEEDED(pFrame->WritePixels(nRows, nStride, nStride * nRows, band.data()));
    }
    // The frame must be committed before the encoder; only then does the stream hold a complete
    // file.
    if (bOk && SUCCEEDED(pFrame->Commit()) && SUCCEEDED(pEncoder->Commit()))
        bytes = StreamBytes(pStream);
    // Released in reverse order of creation, on success and failure alike.
    Release(pFrame);
    Release(pEncoder);
    Release(pStream);
    Release(pFactory);
    return bytes;
}

std::vector<BYTE> PictureFiles::Encode(const GUID& container, UINT nWidth, UINT nHeight, const Pixels& pixels,
                                       double dDpi, bool bAlpha)
{
    // BGR order takes the low byte first: 0x80FF2010 becomes 10 20 FF with bAlpha false, and 10 20
    // FF 80 with it true.
    const UINT nBytesPerPixel = bAlpha ? 4 : 3;
    return EncodeRows(container, bAlpha ? GUID_WICPixelFormat32bppBGRA : GUID_WICPixelFormat24bppBGR, nBytesPerPixel,
                      nWidth, nHeight,
                      [&](UINT y, BYTE* pRow) {
                          for (UINT x = 0; x < nWidth; ++x, pRow += nBytesPerPixel)
                          {
                              const DWORD dw = pixels(x, y);
                              pRow[0] = BYTE(dw);
                              pRow[1] = BYTE(dw >> 8);
                              pRow[2] = BYTE(dw >> 16);
                              if (bAlpha)
                                  pRow[3] = BYTE(dw >> 24);
                          }
                      },
                      dDpi);
}

namespace
{
// Smooth gradients with a little noise, as 0xRRGGBB.
class CPhoto
{
public:
    // m_nSeed advances on every call, so the noise depends on the order pixels are asked for; each
    // picture builds its own instance, so two pictures of the same size come out the same.
    CPhoto(UINT nWidth, UINT nHeight) : m_nWidth(nWidth), m_nHeight(nHeight) {}
    DWORD operator()(UINT x, UINT y)
    {
        m_nSeed = m_nSeed * 1103515245u + 12345u;
        // A ramp across the width plus 0 to 3 of noise, wrapped into a byte: width 256 and x 255
        // give 254, and noise 3 wraps that to 1.
        const DWORD r = (x * 255 / m_nWidth + ((m_nSeed >> 16) & 3)) & 0xFF;
        // Green ramps down the rows; blue is (x + y) wrapped to a byte, so it repeats every 256
        // pixels.
        const DWORD g = y * 255 / m_nHeight, b = (x + y) & 0xFF;
        return r << 16 | g << 8 | b;
    }

private:
    UINT m_nWidth, m_nHeight;
    unsigned m_nSeed = 1;
};
}  // namespace

std::vector<BYTE> PictureFiles::PhotoPng(UINT nWidth, UINT nHeight)
{
    CPhoto photo(nWidth, nHeight);
    // Encode is called with bAlpha false, so it writes 24-bit BGR and the opaque top byte is not
    // stored.
    return Encode(GUID_ContainerFormatPng, nWidth, nHeight, [&](UINT x, UINT y) { return 0xFF000000 | photo(x, y); });
}

std::vector<BYTE> PictureFiles::DeepPhotoPng(UINT nWidth, UINT nHeight)
{
    CPhoto photo(nWidth, nHeight);
    const auto row = [&](UINT y, BYTE* pRow) {
        for (UINT x = 0; x < nWidth; ++x)
        {
            const DWORD dw = photo(x, y);
            // Red, green, blue, each 16 bits in the machine's order; the low byte repeats the high one (x 257).
            for (int nShift : {16, 8, 0})
            {
                *pRow++ = BYTE(dw >> nShift);
                *pRow++ = BYTE(dw >> nShift);
            }
        }
    };
    // The channels are written red, green, blue (shifts 16, 8, 0) to match the 48-bit RGB order, 6
    // bytes a pixel.
    return EncodeRows(GUID_ContainerFormatPng, GUID_WICPixelFormat48bppRGB, 6, nWidth, nHeight, row);
}

std::vector<BYTE> PictureFiles::CmykPhotoJpeg(UINT nWidth, UINT nHeight)
{
    CPhoto photo(nWidth, nHeight);
    const auto row = [&](UINT y, BYTE* pRow) {
        for (UINT x = 0; x < nWidth; ++x)
        {
            const DWORD dw = photo(x, y);
            const BYTE byRed = BYTE(dw >> 16), byGreen = BYTE(dw >> 8), byBlue = BYTE(dw);
            // Black takes up what the brightest channel leaves; cyan, magenta and yellow are then
            // max - channel, never negative. RGB 200, 100, 50 gives black 55, C 0, M 100, Y 150.
            const BYTE byBlack = BYTE(255 - std::max({byRed, byGreen, byBlue}));
            *pRow++ = BYTE(255 - byRed - byBlack);
            *pRow++ = BYTE(255 - byGreen - byBlack);
            *pRow++ = BYTE(255 - byBlue - byBlack);
            *pRow++ = byBlack;
        }
    };
    return EncodeRows(GUID_ContainerFormatJpeg, GUID_WICPixelFormat32bppCMYK, 4, nWidth, nHeight, row);
}

namespace
{
void PutBig32(std::vector<BYTE>& bytes, DWORD dwValue)
{
    // PNG stores its numbers big-endian, most significant byte first.
    for (int nShift : {24, 16, 8, 0})
        bytes.push_back(static_cast<BYTE>(dwValue >> nShift));
}

void PutChunk(std::vector<BYTE>& bytes, const char* pszType, const std::vector<BYTE>& data)
{
    // The length counts only the data; the CRC covers the type and the data, which is why nTypeAt
    // marks where the type starts.
    PutBig32(bytes, static_cast<DWORD>(data.size()));
    const size_t nTypeAt = bytes.size();
    bytes.insert(bytes.end(), pszType, pszType + 4);
    bytes.insert(bytes.end(), data.begin(), data.end());
    PutBig32(bytes, static_cast<DWORD>(crc32(0, &bytes[nTypeAt], static_cast<uInt>(bytes.size() - nTypeAt))));
}

BYTE PaethOf(int nLeft, int nUp, int nUpLeft)
{
    // PNG's Paeth predictor takes whichever of left, up and up-left is closest to left + up -
    // upleft, ties going to left, then up. Left 10, up 20, up-left 15 give p 15, distances 5, 5
    // and 0, so up-left, 15.
    const int p = nLeft + nUp - nUpLeft;
    const int a = std::abs(p - nLeft), b = std::abs(p - nUp), c = std::abs(p - nUpLeft);
    return static_cast<BYTE>(a <= b && a <= c ? nLeft : b <= c ? nUp : nUpLeft);
}

// The rows of a picture, or of one pass of an interlaced one, each with its filter (y % 5) before it.
void PutFiltered(std::vector<BYTE>& filtered, const std::vector<std::vector<BYTE>>& rows, size_t nStep)
{
    // The row above the first is all zeros, and each pass starts afresh because this is called
    // once per pass.
    std::vector<BYTE> previous(rows.empty() ? 0 : rows[0].size(), 0);
    for (size_t y = 0; y < rows.size(); ++y)
    {
        const std::vector<BYTE>& row = rows[y];
        const BYTE byFilter = static_cast<BYTE>(y % 5);
        filtered.push_back(byFilter);
        for (size_t i = 0; i < row.size(); ++i)
        {
            // nStep is the bytes of one whole pixel, 1 below 8 bits; before the first pixel, left
            // and up-left count as 0.
            const int nLeft = i >= nStep ? row[i - nStep] : 0, nUp = previous[i];
            const int nUpLeft = i >= nStep ? previous[i - nStep] : 0;
            const int nPredicted = byFilter == 1 ? nLeft
                                   : byFilter == 2 ? nUp
                                   : byFilter == 3 ? (nLeft + nUp) / 2
                                   : byFilter == 4 ? PaethOf(nLeft, nUp, nUpLeft)
                                                   : 0;
            // The difference wraps modulo 256 in the BYTE cast, as the format expects.
            filtered.push_back(static_cast<BYTE>(row[i] - nPredicted));
        }
        // The next row is predicted from this row's unfiltered bytes.
        previous = row;
    }
}

// The pixels of every nColumnStep-th column from nFirstColumn, nBits bits each, packed as a row of the file.
std::vector<BYTE> Columns(const std::vector<BYTE>& row, UINT nWidth, UINT nBits, UINT nFirstColumn, UINT nColumnStep)
{
    // A ceiling division: width 10, first column 4 and step 8 give (10 - 4 + 7) / 8 = 1 column, x
    // = 4. The caller only asks when nFirstColumn < nWidth, so the subtraction never wraps.
    const UINT nColumns = (nWidth - nFirstColumn + nColumnStep - 1) / nColumnStep;
    std::vector<BYTE> columns((static_cast<size_t>(nColumns) * nBits + 7) / 8, 0);
    for (UINT i = 0; i < nColumns; ++i)
        for (UINT nBit = 0; nBit < nBits; ++nBit)
        {
            // Bits are copied one by one from the high bit down, as PNG packs samples below 8
            // bits; first column 0 and step 1 copy the row unchanged.
            const size_t nFrom = static_cast<size_t>(nFirstColumn + i * nColumnStep) * nBits + nBit;
            const size_t nTo = static_cast<size_t>(i) * nBits + nBit;
            if (row[nFrom / 8] & (0x80 >> nFrom % 8))
                columns[nTo / 8] |= static_cast<BYTE>(0x80 >> nTo % 8);
        }
    return columns;
}
}  // namespace

std::vector<BYTE> PictureFiles::PngFile(UINT nWidth, UINT nHeight, BYTE byType, BYTE byDepth, const Rows& samples,
                                        const std::vector<BYTE>& palette, const std::vector<BYTE>& transparency,
                                        DWORD dwPixelsPerMetre, bool bInterlaced)
{
    // Channels by PNG colour type: grey 1, RGB 3, palette 1, grey with alpha 2, RGBA 4; types 1
    // and 5 have no channels.
    static const UINT CHANNELS[] = {1, 0, 3, 1, 2, 0, 4};
    const UINT nBits = CHANNELS[byType] * byDepth;
    // Width 5 at 2 bits gives 10 bits, so 2 bytes a row.
    const size_t nRowBytes = (static_cast<size_t>(nWidth) * nBits + 7) / 8;
    std::vector<std::vector<BYTE>> rows(nHeight, std::vector<BYTE>(nRowBytes, 0));
    for (UINT y = 0; y < nHeight; ++y)
        samples(y, rows[y].data());
    // Adam7's seven passes (first row, first column, row step, column step), or the whole picture as one.
    static const UINT PASSES[8][4] = {{0, 0, 1, 1}, {0, 0, 8, 8}, {0, 4, 8, 8}, {4, 0, 8, 4},
                                      {0, 2, 4, 4}, {2, 0, 4, 2}, {0, 1, 2, 2}, {1, 0, 2, 1}};
    std::vector<BYTE> filtered;
    // Index 0 is the whole picture, used alone when not interlaced; interlaced pictures use passes
    // 1 to 7.
    for (size_t p = bInterlaced ? 1 : 0; p < (bInterlaced ? 8u : 1u); ++p)
    {
        std::vector<std::vector<BYTE>> pass;
        // A pass whose first row or column lies outside the picture adds no rows, so a 1 x 1
        // picture has data only in the first pass.
        for (UINT y = PASSES[p][0]; y < nHeight && PASSES[p][1] < nWidth; y += PASSES[p][2])
            pass.push_back(Columns(rows[y], nWidth, nBits, PASSES[p][1], PASSES[p][3]));
        PutFiltered(filtered, pass, std::max<size_t>(1, nBits / 8));
    }
    // compressBound gives room for the worst case; compress2 at level 6 then reports the real
    // length in nPacked.
    std::vector<BYTE> packed(compressBound(static_cast<uLong>(filtered.size())));
    uLongf nPacked = static_cast<uLongf>(packed.size());
    compress2(packed.data(), &nPacked, filtered.data(), static_cast<uLong>(filtered.size()), 6);
    packed.resize(nPacked);

    std::vector<BYTE> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, header;
    PutBig32(header, nWidth);
    PutBig32(header, nHeight);
    // Bit depth, colour type, compression 0, filter method 0, then the interlace method.
    header.insert(header.end(), {byDepth, byType, 0, 0, BYTE(bInterlaced ? 1 : 0)});
    PutChunk(bytes, "IHDR", header);
    if (dwPixelsPerMetre != 0)
    {
        std::vector<BYTE> resolution;
        PutBig32(resolution, dwPixelsPerMetre);
        PutBig32(resolution, dwPixelsPerMetre);
        // Unit 1 says the two values are pixels per metre.
        resolution.push_back(1);
        PutChunk(bytes, "pHYs", resolution);
    }
    if (!palette.empty())
        PutChunk(bytes, "PLTE", palette);
    if (!transparency.empty())
        PutChunk(bytes, "tRNS", transparency);
    // The data in two chunks, as writers split it.
    const size_t nHalf = packed.size() / 2;
    // 101 compressed bytes become chunks of 50 and 51; a reader must join the IDAT chunks before
    // inflating.
    PutChunk(bytes, "IDAT", std::vector<BYTE>(packed.begin(), packed.begin() + nHalf));
    PutChunk(bytes, "IDAT", std::vector<BYTE>(packed.begin() + nHalf, packed.end()));
    PutChunk(bytes, "IEND", {});
    return bytes;
}
