/*
 * Writes fixture files into m_folder and leaves their paths to PathOf. GDI+ is started in the
 * constructor and shut down in the destructor, so Picture, and any GDI+ use by the code under
 * test, must happen within the object's lifetime. Picture saves through the GDI+ encoder found by
 * MIME type, and Gif builds its bytes by hand. Dxf wraps entity text from Circle or
 * RectangleAndCircle in an ENTITIES section, while Emf and PlaceableWmf record shapes through GDI.
 */
#include "ImportFixtures.h"

#include <gdiplus.h>
#include <gtest/gtest.h>

#include <algorithm>

const COLORREF CImportFixtures::PICTURE_RED = RGB(220, 30, 30);

namespace
{
const COLORREF FRAME_BLUE = RGB(30, 30, 200);

std::vector<BYTE> BytesOf(const std::string& text)
{
    return std::vector<BYTE>(text.begin(), text.end());
}

// GDI+ fills one buffer with the codec array followed by the strings it points into, so the size
// is asked for first and the buffer is sized in bytes.
CLSID EncoderOf(const wchar_t* pszMime)
{
    UINT nCount = 0;
    UINT nBytes = 0;
    Gdiplus::GetImageEncodersSize(&nCount, &nBytes);
    std::vector<BYTE> buffer(nBytes);
    Gdiplus::ImageCodecInfo* pCodecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
    Gdiplus::GetImageEncoders(nCount, nBytes, pCodecs);
    for (UINT i = 0; i < nCount; ++i)
        if (wcscmp(pCodecs[i].MimeType, pszMime) == 0)
            return pCodecs[i].Clsid;
    // When no encoder has the MIME type, this value goes to Save, and the EXPECT in Picture
    // reports the type.
    return CLSID();
}

Gdiplus::Color GdiplusColor(COLORREF colour)
{
    return Gdiplus::Color(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

// Every code is a literal of three bits, with a clear code after each two so that the code width never grows.
std::vector<BYTE> FramedGif(int nWidth, int nHeight)
{
    // Width and height are written as little-endian 16-bit words, both in the screen header and in
    // the image descriptor at ','.
    std::vector<BYTE> gif = {'G', 'I', 'F', '8', '9', 'a'};
    auto word = [&gif](int n) {
        gif.push_back(static_cast<BYTE>(n));
        gif.push_back(static_cast<BYTE>(n >> 8));
    };
    word(nWidth);
    word(nHeight);
    gif.insert(gif.end(), {0x80, 0, 0});  // a global table of two colours
    for (COLORREF colour : {CImportFixtures::PICTURE_RED, FRAME_BLUE})
        gif.insert(gif.end(), {GetRValue(colour), GetGValue(colour), GetBValue(colour)});
    gif.push_back(',');
    word(0);
    word(0);
    word(nWidth);
    word(nHeight);
    gif.push_back(0);
    gif.push_back(2);  // minimum code size: clear 4, end 5
    std::vector<BYTE> data;
    unsigned nBits = 0;
    int nFilled = 0;
    // Packs 3-bit codes from the low bit upward and emits each full byte. For example, codes 4, 1
    // and 1 fill 9 bits, so one byte goes out and a single bit carries over.
    auto code = [&](unsigned nCode) {
        nBits |= nCode << nFilled;
        for (nFilled += 3; nFilled >= 8; nFilled -= 8, nBits >>= 8)
            data.push_back(static_cast<BYTE>(nBits));
    };
    for (int i = 0; i < nWidth * nHeight; ++i)
    {
        if (i % 2 == 0)
            code(4);
        const int x = i % nWidth, y = i / nWidth;
        // Index 1 (blue) covers a band three pixels wide along each edge, and index 0 (red) fills
        // the inside.
        code(x < 3 || y < 3 || x >= nWidth - 3 || y >= nHeight - 3 ? 1 : 0);
    }
    code(5);
    // Flushes the last partial byte so the end code is not lost.
    if (nFilled > 0)
        data.push_back(static_cast<BYTE>(nBits));
    // Image data goes out in sub-blocks of at most 255 bytes, each preceded by its length. For
    // example, 600 bytes become blocks of 255, 255 and 90, then the zero block ends the image.
    for (size_t nAt = 0; nAt < data.size(); nAt += 255)
    {
        const size_t nBlock = std::min<size_t>(255, data.size() - nAt);
        gif.push_back(static_cast<BYTE>(nBlock));
        gif.insert(gif.end(), data.begin() + nAt, data.begin() + nAt + nBlock);
    }
    gif.push_back(0);
    gif.push_back(';');
    return gif;
}
}  // namespace

CImportFixtures::CImportFixtures(LPCTSTR pszFolder) : m_folder(pszFolder)
{
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&m_nGdiplus, &input, nullptr);
}

CImportFixtures::~CImportFixtures()
{
    Gdiplus::GdiplusShutdown(m_nGdiplus);
}

std::wstring CImportFixtures::PathOf(LPCTSTR pszName) const
{
    return m_folder.PathOf(pszName).GetString();
}

void CImportFixtures::Picture(LPCTSTR pszName, const wchar_t* pszMime, int nWidth, int nHeight, float fDpi)
{
    Gdiplus::Bitmap bitmap(nWidth, nHeight, PixelFormat24bppRGB);
    {
        Gdiplus::Graphics graphics(&bitmap);
        graphics.Clear(GdiplusColor(PICTURE_RED));
        Gdiplus::Pen pen(GdiplusColor(FRAME_BLUE), 12.0f);
        // A 12-pixel pen centred on a rectangle inset by 6 paints a blue band from the edge to 12
        // pixels inward.
        graphics.DrawRectangle(&pen, 6, 6, nWidth - 12, nHeight - 12);
    }
    // Only the resolution stored in the file changes; the pixel size stays nWidth by nHeight.
    bitmap.SetResolution(fDpi, fDpi);
    const CLSID encoder = EncoderOf(pszMime);
    const Gdiplus::Status status = bitmap.Save(PathOf(pszName).c_str(), &encoder, nullptr);
    EXPECT_EQ(status, Gdiplus::Ok) << pszMime;
}

void CImportFixtures::Gif(LPCTSTR pszName, int nWidth, int nHeight)
{
    m_folder.Write(pszName, FramedGif(nWidth, nHeight));
}

void CImportFixtures::Dxf(LPCTSTR pszName, const std::string& strEntities)
{
    // DXF is pairs of lines, a group code then its value, so the entity text must already end in a
    // newline.
    Bytes(pszName, "0\nSECTION\n2\nENTITIES\n" + strEntities + "0\nENDSEC\n0\nEOF\n");
}

void CImportFixtures::Emf(LPCTSTR pszName)
{
    // A null reference DC records against the screen, and the file name makes GDI write the
    // metafile to disk.
    HDC hDC = ::CreateEnhMetaFileW(nullptr, PathOf(pszName).c_str(), nullptr, nullptr);
    const POINT polygon[4] = {{100, 100}, {500, 100}, {500, 300}, {100, 300}};
    ::Polygon(hDC, polygon, 4);
    ::Ellipse(hDC, 600, 100, 800, 200);
    ::DeleteEnhMetaFile(::CloseEnhMetaFile(hDC));
}

void CImportFixtures::PlaceableWmf(LPCTSTR pszName)
{
    HDC hDC = ::CreateMetaFileW(nullptr);
    ::Rectangle(hDC, 10, 10, 410, 210);
    ::Ellipse(hDC, 500, 10, 700, 110);
    HMETAFILE hWmf = ::CloseMetaFile(hDC);
    // The first call with a null buffer returns the size, and the second fills it.
    std::vector<BYTE> bits(::GetMetaFileBitsEx(hWmf, 0, nullptr));
    ::GetMetaFileBitsEx(hWmf, static_cast<UINT>(bits.size()), bits.data());
    ::DeleteMetaFile(hWmf);
    const WORD header[10] = {0xCDD7, 0x9AC6, 0, 0, 0, 720, 240, 1440, 0, 0};
    WORD checksum = 0;
    std::vector<BYTE> file;
    for (WORD word : header)
    {
        // The checksum is the XOR of the ten header words. These 20 bytes plus the 2-byte checksum
        // give the 22-byte header that precedes the GDI bits.
        checksum ^= word;
        file.push_back(static_cast<BYTE>(word));
        file.push_back(static_cast<BYTE>(word >> 8));
    }
    file.push_back(static_cast<BYTE>(checksum));
    file.push_back(static_cast<BYTE>(checksum >> 8));
    file.insert(file.end(), bits.begin(), bits.end());
    m_folder.Write(pszName, file);
}

void CImportFixtures::Bytes(LPCTSTR pszName, const std::string& strBytes)
{
    m_folder.Write(pszName, BytesOf(strBytes));
}

std::string CImportFixtures::Circle(int x, int y, int nRadius)
{
    return "0\nCIRCLE\n8\n0\n10\n" + std::to_string(x) + "\n20\n" + std::to_string(y) + "\n40\n" +
           std::to_string(nRadius) + "\n";
}

std::string CImportFixtures::RectangleAndCircle()
{
    // The LWPOLYLINE has four vertices (90), the closed flag (70 = 1) and corners (0,0), (1000,0),
    // (1000,500) and (0,500). The circle centred at (1500,250) with radius 200 spans x from 1300
    // to 1700, leaving a 300-unit gap.
    return "0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n0\n20\n0\n10\n1000\n20\n0\n10\n1000\n20\n500\n10\n0\n20\n500\n" +
           Circle(1500, 250, 200);
}

bool CImportFixtures::IsPictureRed(COLORREF colour)
{
    // The loose bounds accept a red shifted by resampling or lossy encoding. PICTURE_RED
    // (220,30,30) passes, and FRAME_BLUE (30,30,200) fails on red.
    return GetRValue(colour) > 180 && GetGValue(colour) < 80 && GetBValue(colour) < 80;
}
