// Pictures at the pixel cap, 8,192 x 8,192, made here: a PNG of 24 bits, one of 48 (16 a channel) and a CMYK JPEG,
// through the open dialog's preview (CGdiplusPicture at the preview's 200 x 200, drawn) and the import as a backdrop
// (CreateImageObject_Draw). Then hostile pictures of a few bytes to a few hundred kilobytes (HostilePictures: chunks
// announcing gigabytes, text chunks inflating to megabytes, pictures of extreme sides, progressive JPEGs of many
// scans, pictures the system's decoders expand whole, and the same kinds at their caps) through those two and the
// opening of a design holding one as its backdrop (SerializeData_Draw), refused or decoded. Each in a child process of its own for its time and peak memory, against about a second and 300 MB.
#include "CBenchChild.h"
#include "CBenchReport.h"
#include "CGdiplusPicture.h"
#include "CJpegRows.h"
#include "CScratchFolder.h"
#include "Figora.h"
#include "GLOBE_PARA.h"
#include "HostilePictures.h"
#include "PictureFiles.h"

#include <windows.h>

#include <gdiplus.h>
#include <wincodec.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace
{
const UINT SIDE = 8192;
const int PREVIEW = 200;
const double TARGET_SECONDS = 1.0;
const double TARGET_MB = 300.0;
const double TIMEOUT_SECONDS = 120.0;
const int RUNS = 3;
const int PNG_TYPE = 10, JPG_TYPE = 1, GIF_TYPE = 4, BMP_TYPE = 7, TIF_TYPE = 8;

// The folder the parent makes the pictures and designs in and the children read them from.
std::wstring Folder()
{
    wchar_t szTemp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, szTemp);
    return std::wstring(szTemp) + L"sorvane-picture-bench";
}

enum Road { PREVIEW_ROAD, IMPORT_ROAD, OPEN_ROAD, ROADS };
const char* const ROAD_NAMES[ROADS] = {"preview", "import", "a design holding it, opened"};

struct Picture
{
    const wchar_t* pszName;
    const char* pszWhat;
    std::function<std::vector<BYTE>()> make;
    int nType;  // the import's picture type
    bool bHostile;  // refused or decoded, through every road; else sound, previewed and imported whole
};

std::vector<Picture> Pictures()
{
    using namespace HostilePictures;
    const DWORD ALL_BUT_A_BYTE = 0x7FFFFFFF;
    return {
        {L"photo.png", "An 8,192 x 8,192 PNG", [] { return PictureFiles::PhotoPng(SIDE, SIDE); }, PNG_TYPE, false},
        {L"deep.png", "A 16-bit 8,192 x 8,192 PNG", [] { return PictureFiles::DeepPhotoPng(SIDE, SIDE); }, PNG_TYPE,
         false},
        {L"cmyk.jpg", "An 8,192 x 8,192 CMYK JPEG", [] { return PictureFiles::CmykPhotoJpeg(SIDE, SIDE); }, JPG_TYPE,
         false},
        {L"text.png", "A 1 x 1 PNG whose tEXt chunk announces 2^31-1 bytes (41 bytes)",
         [=] { return PngAnnouncingChunk("tEXt", ALL_BUT_A_BYTE); }, PNG_TYPE, true},
        {L"ztext.png", "The same with zTXt", [=] { return PngAnnouncingChunk("zTXt", ALL_BUT_A_BYTE); }, PNG_TYPE,
         true},
        {L"itext.png", "The same with iTXt", [=] { return PngAnnouncingChunk("iTXt", ALL_BUT_A_BYTE); }, PNG_TYPE,
         true},
        {L"texts.png", "A 16 x 16 PNG of 300 zTXt chunks of 1 MB each", [] { return PngWithTextChunks(300, 1u << 20); },
         PNG_TYPE, true},
        {L"wide.bmp", "A BMP of 16,777,216 x 4 pixels (70 bytes)", [] { return Bmp(1 << 24, 4); }, BMP_TYPE, true},
        {L"line.bmp", "A BMP of 67,108,864 x 1 pixels", [] { return Bmp(1 << 26, 1); }, BMP_TYPE, true},
        {L"line.tif", "A TIFF of 67,108,864 x 1 pixels", [] { return Tiff(3, 1 << 26, 1); }, TIF_TYPE, true},
        {L"scans.jpg", "A progressive 4,096 x 4,096 JPEG of 1,000 scans",
         [] { return ProgressiveJpeg(4096, 4096, 3, 1000); }, JPG_TYPE, true},
        {L"deep-scans.jpg", "A progressive 8,192 x 8,192 JPEG of three colours and 300 scans",
         [] { return ProgressiveJpeg(8192, 8192, 3, 300); }, JPG_TYPE, true},
        {L"grey-scans.jpg", "A progressive 8,192 x 8,192 grey JPEG whose scans pass over the most blocks taken",
         [] { return ProgressiveJpeg(8192, 8192, 1, UINT(CJpegRows::MAX_SCAN_BLOCKS / (SIDE / 8 * SIDE / 8))); },
         JPG_TYPE, true},
        {L"deep-strip.tif", "A deflated 8,192 x 8,192 TIFF of 16-bit RGBA in one strip",
         [] { return StripTiff(SIDE, SIDE, 4, 16, SIDE); }, TIF_TYPE, true},
        {L"strip.tif", "A deflated 8,192 x 8,192 RGB TIFF in one strip", [] { return StripTiff(SIDE, SIDE, 3, 8, SIDE); },
         TIF_TYPE, true},
        {L"rle4.bmp", "An RLE4 BMP of 8,192 x 8,192, one end-of-bitmap code", [] { return RleBmp(SIDE, SIDE, 4); },
         BMP_TYPE, true},
        {L"rle8.bmp", "An RLE8 BMP of 32,768 x 2,048, one end-of-bitmap code", [] { return RleBmp(32768, 2048, 8); },
         BMP_TYPE, true},
        {L"flat.gif", "A GIF of 8,192 x 8,192 of one colour", [] { return FlatGif(SIDE, SIDE); }, GIF_TYPE, true},
        {L"tiles.tif", "A deflated 8,192 x 8,192 RGB TIFF in tiles of 256 x 256",
         [] { return TiledTiff(SIDE, SIDE, 3, 8, 256); }, TIF_TYPE, true},
        {L"deep-strips.tif", "A deflated 8,192 x 8,192 TIFF of 16-bit RGBA in strips of 8 rows",
         [] { return StripTiff(SIDE, SIDE, 4, 16, 8); }, TIF_TYPE, true},
        {L"cap-strips.tif", "A deflated 8,192 x 8,192 RGB TIFF in strips of 64 MiB, the cap",
         [] { return StripTiff(SIDE, SIDE, 3, 8, UINT((64u << 20) / (3 * SIDE))); }, TIF_TYPE, true},
        {L"cap.gif", "A GIF of 4,096 x 4,096 of one colour, the cap", [] { return FlatGif(4096, 4096); }, GIF_TYPE,
         true},
        {L"cap.bmp", "An RLE4 BMP of 4,096 x 4,096, the cap", [] { return RleBmp(4096, 4096, 4); }, BMP_TYPE, true},
    };
}

const Picture* g_pPicture = nullptr;  // the child's

std::wstring PicturePath(const Picture& picture)
{
    return Folder() + L"\\" + picture.pszName;
}

std::wstring DesignPath(const Picture& picture)
{
    return PicturePath(picture) + L".objects";
}

bool WriteBytes(const std::wstring& strPath, const std::vector<BYTE>& bytes)
{
    HANDLE hFile = ::CreateFileW(strPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD nWritten = 0;
    const bool bWritten = hFile != INVALID_HANDLE_VALUE && !bytes.empty() &&
                          ::WriteFile(hFile, bytes.data(), DWORD(bytes.size()), &nWritten, nullptr) &&
                          nWritten == bytes.size();
    if (hFile != INVALID_HANDLE_VALUE)
        ::CloseHandle(hFile);
    return bWritten;
}

std::vector<BYTE> ReadBytes(const std::wstring& strPath)
{
    std::vector<BYTE> bytes;
    HANDLE hFile = ::CreateFileW(strPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return bytes;
    bytes.resize(::GetFileSize(hFile, nullptr));
    DWORD nRead = 0;
    if (!::ReadFile(hFile, bytes.data(), DWORD(bytes.size()), &nRead, nullptr) || nRead != bytes.size())
        bytes.clear();
    ::CloseHandle(hFile);
    return bytes;
}

// The engine's objects section of a design whose backdrop holds the picture's bytes: a sound PNG imported and saved,
// its bytes then replaced.
bool MakeDesign(const Picture& picture, const std::vector<BYTE>& bytes)
{
    const std::vector<BYTE> sound =
        PictureFiles::Encode(GUID_ContainerFormatPng, 60, 40, [](UINT, UINT) { return 0xFF3070C0; });
    const std::wstring strSound = Folder() + L"\\sound.png";
    MYCDC context;
    const CScratchFolder program(L"sorvane-picture-bench-program");
    su_dPOINT at;
    at.x = at.y = 10000;
    bool bSaved = WriteBytes(strSound, sound) && InitDeviceContext(&context) &&
                  CreateImageObject_Draw(&context, at, PNG_TYPE, strSound.c_str(), program.Path());
    if (bSaved)
    {
        CFile file(DesignPath(picture).c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        bSaved = SerializeData_Draw(&context, ar);
    }
    GLOBE_PARA globe;
    globe.strProgramFolder = program.Path();
    ClearImageObjFiles_Draw(globe);
    UninitDeviceContext(&context);
    ::DeleteFileW(strSound.c_str());
    const std::vector<BYTE> design =
        HostilePictures::WithBackdrop(ReadBytes(DesignPath(picture)), sound, bytes, picture.nType);
    return bSaved && WriteBytes(DesignPath(picture), design);
}

bool MakePicture(const Picture& picture)
{
    const std::vector<BYTE> bytes = picture.make();
    std::printf("%ls: %.1f KB\n", picture.pszName, bytes.size() / 1024.0);
    return WriteBytes(PicturePath(picture), bytes) && (!picture.bHostile || MakeDesign(picture, bytes));
}

// A sound picture is drawn whole; a hostile one is done with when the preview has been painted, whatever it shows.
bool Preview()
{
    HDC hScreen = ::GetDC(nullptr);
    HDC hDC = ::CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, PREVIEW, PREVIEW);
    HGDIOBJ hOld = ::SelectObject(hDC, hBitmap);
    const CGdiplusPicture picture(PicturePath(*g_pPicture).c_str(), PREVIEW, PREVIEW);
    const POINT corners[3] = {{0, 0}, {PREVIEW, 0}, {0, PREVIEW}};
    picture.Draw(hDC, corners);
    const bool bDrawn = picture.GetWidth() == SIDE && ::GetPixel(hDC, PREVIEW / 2, PREVIEW / 2) != RGB(0, 0, 0);
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hDC);
    ::ReleaseDC(nullptr, hScreen);
    return bDrawn || g_pPicture->bHostile;
}

bool Import()
{
    MYCDC context;
    if (!InitDeviceContext(&context))
        return false;
    const CScratchFolder program(L"sorvane-picture-bench-program");
    su_dPOINT at;
    at.x = at.y = 10000;
    const bool bMade =
        CreateImageObject_Draw(&context, at, g_pPicture->nType, PicturePath(*g_pPicture).c_str(), program.Path());
    GLOBE_PARA globe;
    globe.strProgramFolder = program.Path();
    ClearImageObjFiles_Draw(globe);
    UninitDeviceContext(&context);
    return bMade || g_pPicture->bHostile;
}

// The design's objects section read as opening the design reads it: the rest of the design loads, with or without
// the backdrop.
bool Open()
{
    MYCDC context;
    if (!InitDeviceContext(&context))
        return false;
    bool bLoaded = false;
    {
        CFile file(DesignPath(*g_pPicture).c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        bLoaded = SerializeData_Draw(&context, ar);
    }
    UninitDeviceContext(&context);
    return bLoaded;
}

int RunCase(int nCase)
{
    const std::vector<Picture> pictures = Pictures();
    if (nCase / ROADS >= static_cast<int>(pictures.size()))
        return 1;
    g_pPicture = &pictures[nCase / ROADS];
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR nToken = 0;
    Gdiplus::GdiplusStartup(&nToken, &input, nullptr);
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const std::function<bool()> roads[ROADS] = {Preview, Import, Open};
    const int nExit = CBenchChild::Report(roads[nCase % ROADS]);
    ::CoUninitialize();
    Gdiplus::GdiplusShutdown(nToken);
    return nExit;
}
}  // namespace

int main(int argc, char** argv)
{
    const int nCase = CBenchChild::CaseOf(argc, argv);
    if (nCase >= 0)
        return RunCase(nCase);
    CBenchReport report;
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ::CreateDirectoryW(Folder().c_str(), nullptr);
    const std::vector<Picture> pictures = Pictures();
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i)
    {
        const Picture& picture = pictures[i];
        if (!MakePicture(picture))
        {
            report.Check("the picture is made", false);
            continue;
        }
        for (int nRoad = PREVIEW_ROAD; nRoad < (picture.bHostile ? ROADS : OPEN_ROAD); ++nRoad)
        {
            const std::string strWork = std::string(picture.pszWhat) + ": " + ROAD_NAMES[nRoad];
            report.Case(strWork.c_str(), CBenchChild::Run(ROADS * i + nRoad, RUNS, TIMEOUT_SECONDS), TARGET_SECONDS,
                        TARGET_MB);
        }
        ::DeleteFileW(PicturePath(picture).c_str());
        ::DeleteFileW(DesignPath(picture).c_str());
    }
    ::CoUninitialize();
    ::RemoveDirectoryW(Folder().c_str());
    return report.ExitCode();
}
