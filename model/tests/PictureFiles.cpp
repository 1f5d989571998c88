#include "PictureFiles.h"

#include <shlwapi.h>
#include <wincodec.h>

#include <algorithm>

namespace
{
template <class T>
void Release(T*& p)
{
    if (p != nullptr)
        p->Release();
    p = nullptr;
}

std::vector<BYTE> StreamBytes(IStream* pStream)
{
    STATSTG stat = {};
    LARGE_INTEGER zero = {};
    std::vector<BYTE> bytes;
    if (FAILED(pStream->Stat(&stat, STATFLAG_NONAME)) || FAILED(pStream->Seek(zero, STREAM_SEEK_SET, nullptr)))
        return bytes;
    bytes.resize(static_cast<size_t>(stat.cbSize.QuadPart));
    ULONG nRead = 0;
    if (FAILED(pStream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &nRead)) || nRead != bytes.size())
        bytes.clear();
    return bytes;
}
}  // namespace

std::vector<BYTE> PictureFiles::Encode(const GUID& container, UINT nWidth, UINT nHeight, const Pixels& pixels,
                                       double dDpi, bool bAlpha)
{
    IWICImagingFactory* pFactory = nullptr;
    IStream* pStream = ::SHCreateMemStream(nullptr, 0);
    IWICBitmapEncoder* pEncoder = nullptr;
    IWICBitmapFrameEncode* pFrame = nullptr;
    std::vector<BYTE> bytes;
    WICPixelFormatGUID format = bAlpha ? GUID_WICPixelFormat32bppBGRA : GUID_WICPixelFormat24bppBGR;
    const UINT nBytesPerPixel = bAlpha ? 4 : 3;
    bool bOk = pStream != nullptr &&
               SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                            IID_IWICImagingFactory, reinterpret_cast<void**>(&pFactory))) &&
               SUCCEEDED(pFactory->CreateEncoder(container, nullptr, &pEncoder)) &&
               SUCCEEDED(pEncoder->Initialize(pStream, WICBitmapEncoderNoCache)) &&
               SUCCEEDED(pEncoder->CreateNewFrame(&pFrame, nullptr)) && SUCCEEDED(pFrame->Initialize(nullptr)) &&
               SUCCEEDED(pFrame->SetSize(nWidth, nHeight)) && SUCCEEDED(pFrame->SetResolution(dDpi, dDpi)) &&
               SUCCEEDED(pFrame->SetPixelFormat(&format)) &&
               format == (bAlpha ? GUID_WICPixelFormat32bppBGRA : GUID_WICPixelFormat24bppBGR);
    // A band of rows at a time, so a large picture is never held whole.
    const UINT nStride = nWidth * nBytesPerPixel, nBand = 64;
    std::vector<BYTE> rows(static_cast<size_t>(nStride) * nBand);
    for (UINT y0 = 0; bOk && y0 < nHeight; y0 += nBand)
    {
        const UINT nRows = std::min(nBand, nHeight - y0);
        for (UINT y = 0; y < nRows; ++y)
            for (UINT x = 0; x < nWidth; ++x)
            {
                const DWORD dw = pixels(x, y0 + y);
                BYTE* p = &rows[static_cast<size_t>(y) * nStride + x * nBytesPerPixel];
                p[0] = BYTE(dw);
                p[1] = BYTE(dw >> 8);
                p[2] = BYTE(dw >> 16);
                if (bAlpha)
                    p[3] = BYTE(dw >> 24);
            }
        bOk = SUCCEEDED(pFrame->WritePixels(nRows, nStride, nStride * nRows, rows.data()));
    }
    if (bOk && SUCCEEDED(pFrame->Commit()) && SUCCEEDED(pEncoder->Commit()))
        bytes = StreamBytes(pStream);
    Release(pFrame);
    Release(pEncoder);
    Release(pStream);
    Release(pFactory);
    return bytes;
}

std::vector<BYTE> PictureFiles::PhotoPng(UINT nWidth, UINT nHeight)
{
    unsigned nSeed = 1;
    return Encode(GUID_ContainerFormatPng, nWidth, nHeight, [&](UINT x, UINT y) {
        nSeed = nSeed * 1103515245u + 12345u;
        const DWORD r = (x * 255 / nWidth + ((nSeed >> 16) & 3)) & 0xFF;
        const DWORD g = y * 255 / nHeight, b = (x + y) & 0xFF;
        return 0xFF000000 | r << 16 | g << 8 | b;
    });
}
