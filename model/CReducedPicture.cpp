#include "CReducedPicture.h"

#include <wincodec.h>

#include <algorithm>
#include <cmath>

namespace
{
// Releases a COM interface at the end of its scope.
template <class T>
class CComRef
{
public:
    CComRef() = default;
    ~CComRef()
    {
        if (m_p != nullptr)
            m_p->Release();
    }
    CComRef(const CComRef&) = delete;
    CComRef& operator=(const CComRef&) = delete;
    T* operator->() const { return m_p; }
    T* Get() const { return m_p; }
    T** Out() { return &m_p; }

private:
    T* m_p = nullptr;
};

// COM for this thread while a decoding lasts; a thread that has it already keeps it as it was.
class CComApartment
{
public:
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
}  // namespace

// The objects of one decoding, released in order before COM is left.
class CReducedPicture::CDecoding
{
public:
    CComApartment apartment;
    CComRef<IWICImagingFactory> factory;
    CComRef<IWICStream> stream;
    CComRef<IWICBitmapDecoder> decoder;
    CComRef<IWICBitmapFrameDecode> frame;
    CComRef<IWICBitmapScaler> scaler;
    CComRef<IWICFormatConverter> converter;

    bool Start()
    {
        return SUCCEEDED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                            IID_IWICImagingFactory, reinterpret_cast<void**>(factory.Out())));
    }
};

SIZE CReducedPicture::Fitted(UINT nWidth, UINT nHeight, UINT nMaxWidth, UINT nMaxHeight)
{
    const double dScale = std::min({1.0, static_cast<double>(nMaxWidth) / std::max(nWidth, 1u),
                                    static_cast<double>(nMaxHeight) / std::max(nHeight, 1u)});
    return SIZE{std::max(1L, std::lround(nWidth * dScale)), std::max(1L, std::lround(nHeight * dScale))};
}

std::unique_ptr<CReducedPicture> CReducedPicture::FromBytes(const BYTE* pBytes, size_t nBytes, UINT nMaxWidth,
                                                            UINT nMaxHeight)
{
    if (pBytes == nullptr || nBytes == 0 || nBytes > MAXDWORD)
        return nullptr;
    // WIC's own stream reads the caller's bytes where they are, with no copy.
    CDecoding decoding;
    if (!decoding.Start() || FAILED(decoding.factory->CreateStream(decoding.stream.Out())) ||
        FAILED(decoding.stream->InitializeFromMemory(const_cast<BYTE*>(pBytes), static_cast<DWORD>(nBytes))) ||
        FAILED(decoding.factory->CreateDecoderFromStream(decoding.stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand,
                                                         decoding.decoder.Out())))
        return nullptr;
    return Decode(decoding, nMaxWidth, nMaxHeight);
}

std::unique_ptr<CReducedPicture> CReducedPicture::FromFile(const std::wstring& strPath, UINT nMaxWidth, UINT nMaxHeight)
{
    CDecoding decoding;
    if (!decoding.Start() ||
        FAILED(decoding.factory->CreateDecoderFromFilename(strPath.c_str(), nullptr, GENERIC_READ,
                                                           WICDecodeMetadataCacheOnDemand, decoding.decoder.Out())))
        return nullptr;
    return Decode(decoding, nMaxWidth, nMaxHeight);
}

std::unique_ptr<CReducedPicture> CReducedPicture::Decode(CDecoding& decoding, UINT nMaxWidth, UINT nMaxHeight)
{
    UINT nWidth = 0, nHeight = 0;
    double dDpiX = 0.0, dDpiY = 0.0;
    if (FAILED(decoding.decoder->GetFrame(0, decoding.frame.Out())) ||
        FAILED(decoding.frame->GetSize(&nWidth, &nHeight)) || nWidth == 0 || nHeight == 0 || nMaxWidth == 0 ||
        nMaxHeight == 0)
        return nullptr;
    if (FAILED(decoding.frame->GetResolution(&dDpiX, &dDpiY)))
        dDpiX = dDpiY = 0.0;
    const SIZE size = Fitted(nWidth, nHeight, nMaxWidth, nMaxHeight);
    IWICBitmapSource* pSource = decoding.frame.Get();
    if (static_cast<UINT>(size.cx) != nWidth || static_cast<UINT>(size.cy) != nHeight)
    {
        if (FAILED(decoding.factory->CreateBitmapScaler(decoding.scaler.Out())) ||
            FAILED(decoding.scaler->Initialize(pSource, size.cx, size.cy, WICBitmapInterpolationModeFant)))
            return nullptr;
        pSource = decoding.scaler.Get();
    }
    if (FAILED(decoding.factory->CreateFormatConverter(decoding.converter.Out())) ||
        FAILED(decoding.converter->Initialize(pSource, GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr,
                                              0.0, WICBitmapPaletteTypeCustom)))
        return nullptr;

    std::unique_ptr<CReducedPicture> picture(new CReducedPicture);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;  // top-down, as the decoder gives the rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pBits = nullptr;
    picture->m_hBitmap = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (picture->m_hBitmap == nullptr || pBits == nullptr)
        return nullptr;
    // Row by row: asked for all rows at once, a scaler may first copy every source row it needs.
    const UINT nStride = static_cast<UINT>(size.cx) * 4;
    for (LONG y = 0; y < size.cy; ++y)
    {
        const WICRect row = {0, y, size.cx, 1};
        if (FAILED(decoding.converter->CopyPixels(&row, nStride, nStride, static_cast<BYTE*>(pBits) + y * nStride)))
            return nullptr;
    }
    picture->m_nWidth = nWidth;
    picture->m_nHeight = nHeight;
    picture->m_dDpiX = std::isfinite(dDpiX) && dDpiX > 0.0 ? dDpiX : 0.0;
    picture->m_dDpiY = std::isfinite(dDpiY) && dDpiY > 0.0 ? dDpiY : 0.0;
    picture->m_nBitmapWidth = static_cast<UINT>(size.cx);
    picture->m_nBitmapHeight = static_cast<UINT>(size.cy);
    picture->m_pBits = static_cast<BYTE*>(pBits);
    return picture;
}

CReducedPicture::~CReducedPicture()
{
    if (m_hBitmap != nullptr)
        ::DeleteObject(m_hBitmap);
}
