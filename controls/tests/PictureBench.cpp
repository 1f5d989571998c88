// Pictures at the pixel cap, 8,192 x 8,192, made here: a PNG of 24 bits, one of 48 (16 a channel) and a CMYK JPEG.
// The open dialog's preview of each (CGdiplusPicture at the preview's 200 x 200, drawn) and its import as a backdrop
// (CreateImageObject_Draw), each in a child process of its own for its time and peak memory, against about a second
// and 300 MB.
#include "CBenchChild.h"
#include "CBenchReport.h"
#include "CGdiplusPicture.h"
#include "CScratchFolder.h"
#include "Figora.h"
#include "GLOBE_PARA.h"
#include "PictureFiles.h"

#include <windows.h>

#include <gdiplus.h>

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

// The folder the parent makes the picture in and the children read it from.
std::wstring Folder()
{
    wchar_t szTemp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, szTemp);
    return std::wstring(szTemp) + L"sorvane-picture-bench";
}

struct Picture
{
    const wchar_t* pszName;
    const char* pszPreview;
    const char* pszImport;
    std::vector<BYTE> (*pfnMake)(UINT nWidth, UINT nHeight);
    int nType;  // the import's picture type
};
const Picture PICTURES[] = {
    {L"photo.png", "Preview of the 8,192 x 8,192 PNG at 200 x 200 (open dialog)", "Import of it as a backdrop",
     PictureFiles::PhotoPng, 10},
    {L"deep.png", "Preview of a 16-bit 8,192 x 8,192 PNG", "Import of it as a backdrop", PictureFiles::DeepPhotoPng,
     10},
    {L"cmyk.jpg", "Preview of an 8,192 x 8,192 CMYK JPEG", "Import of it as a backdrop", PictureFiles::CmykPhotoJpeg,
     1},
};
const Picture* g_pPicture = nullptr;  // the child's

std::wstring PicturePath(const Picture& picture)
{
    return Folder() + L"\\" + picture.pszName;
}

bool MakePicture(const Picture& picture)
{
    const std::vector<BYTE> bytes = picture.pfnMake(SIDE, SIDE);
    HANDLE hFile = ::CreateFileW(PicturePath(picture).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD nWritten = 0;
    const bool bWritten = hFile != INVALID_HANDLE_VALUE && !bytes.empty() &&
                          ::WriteFile(hFile, bytes.data(), DWORD(bytes.size()), &nWritten, nullptr) &&
                          nWritten == bytes.size();
    if (hFile != INVALID_HANDLE_VALUE)
        ::CloseHandle(hFile);
    std::printf("%ls: %u x %u pixels, %.1f MB\n", picture.pszName, SIDE, SIDE, bytes.size() / 1048576.0);
    return bWritten;
}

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
    return bDrawn;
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
    return bMade;
}

// Case 2 p previews picture p, case 2 p + 1 imports it.
int RunCase(int nCase)
{
    if (nCase / 2 >= static_cast<int>(std::size(PICTURES)))
        return 1;
    g_pPicture = &PICTURES[nCase / 2];
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR nToken = 0;
    Gdiplus::GdiplusStartup(&nToken, &input, nullptr);
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const int nExit = CBenchChild::Report(nCase % 2 == 0 ? Preview : Import);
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
    for (int i = 0; i < static_cast<int>(std::size(PICTURES)); ++i)
    {
        const Picture& picture = PICTURES[i];
        if (!MakePicture(picture))
        {
            report.Check("the picture is made", false);
            continue;
        }
        report.Case(picture.pszPreview, CBenchChild::Run(2 * i, 3, TIMEOUT_SECONDS), TARGET_SECONDS, TARGET_MB);
        report.Case(picture.pszImport, CBenchChild::Run(2 * i + 1, 3, TIMEOUT_SECONDS), TARGET_SECONDS, TARGET_MB);
        ::DeleteFileW(PicturePath(picture).c_str());
    }
    ::CoUninitialize();
    ::RemoveDirectoryW(Folder().c_str());
    return report.ExitCode();
}
