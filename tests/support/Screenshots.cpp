/*
 * Saves a picture of one window as a PNG in the folder an environment variable names, and does
 * nothing when the variable is unset. SaveScreenshot reads the folder, repaints the window and
 * clips the window's rectangle to the primary screen. It hands that rectangle to CaptureWindow,
 * which copies those pixels from the window's own DC into a new bitmap, and then to WritePng,
 * which encodes the bitmap through the GDI+ flat API. SaveScreenshot deletes the bitmap after the
 * write, and GDI+ is started and shut down around each single write.
 */
#include "Screenshots.h"

#include <gdiplus.h>

#include <string>

namespace
{
// The encoder class given to GdipSaveImageToFile; the extension of the path plays no part in
// choosing it.
const CLSID kPngEncoder = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

std::wstring ScreenshotFolder()
{
    wchar_t szFolder[MAX_PATH] = L"";
    const DWORD nLength = ::GetEnvironmentVariableW(L"SORVANE_SCREENSHOTS", szFolder, MAX_PATH);
    // A result of 0 means the variable is unset, and MAX_PATH or more means the value did not fit
    // (the call then returns the size it needs); both give an empty folder, so no picture is
    // taken.
    return nLength > 0 && nLength < MAX_PATH ? szFolder : L"";
}

// The part of the window on the screen, read from the window's own DC: what it painted, whatever other
// programs' windows lie over it.
HBITMAP CaptureWindow(HWND hWnd, const RECT& rcWindow, const RECT& rect)
{
    // rect is in screen coordinates, but the window DC has its origin at the window's top-left
    // frame corner, so the copy starts at rect's offset from rcWindow's corner.
    const int cx = rect.right - rect.left, cy = rect.bottom - rect.top;
    HDC hWindow = ::GetWindowDC(hWnd);
    HDC hMemory = ::CreateCompatibleDC(hWindow);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hWindow, cx, cy);
    HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
    ::BitBlt(hMemory, 0, 0, cx, cy, hWindow, rect.left - rcWindow.left, rect.top - rcWindow.top, SRCCOPY);
    ::SelectObject(hMemory, hOld);
    ::DeleteDC(hMemory);
    ::ReleaseDC(hWnd, hWindow);
    return hBitmap;
}

bool WritePng(HBITMAP hBitmap, const std::wstring& strPath)
{
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR nToken = 0;
    // GDI+ lives only for this one write, so no caller has to start it.
    if (Gdiplus::GdiplusStartup(&nToken, &input, NULL) != Gdiplus::Ok)
        return false;
    bool bWritten = false;
    Gdiplus::GpBitmap* pImage = NULL;
    if (Gdiplus::DllExports::GdipCreateBitmapFromHBITMAP(hBitmap, NULL, &pImage) == Gdiplus::Ok)
    {
        bWritten = Gdiplus::DllExports::GdipSaveImageToFile(pImage, strPath.c_str(), &kPngEncoder, NULL) == Gdiplus::Ok;
        Gdiplus::DllExports::GdipDisposeImage(pImage);
    }
    Gdiplus::GdiplusShutdown(nToken);
    return bWritten;
}
}  // namespace

bool SaveScreenshot(HWND hWnd, LPCWSTR pszName)
{
    const std::wstring strFolder = ScreenshotFolder();
    // An unset folder means no picture was asked for, which counts as success rather than failure.
    if (strFolder.empty())
        return true;
    // A handle that is not a window, NULL included, fails before anything is drawn; a live window
    // is then repainted at once, with its frame and children, so its DC holds its current look.
    if (!::IsWindow(hWnd))
        return false;
    ::RedrawWindow(hWnd, NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    RECT rcWindow, rect;
    ::GetWindowRect(hWnd, &rcWindow);
    // A maximised window's frame reaches past the screen; the picture keeps to the screen.
    const RECT rcScreen = {0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    // No overlap with the screen fails: for example, a 100x100 window at (-500,-500) gives an
    // empty intersection.
    if (!::IntersectRect(&rect, &rcWindow, &rcScreen))
        return false;
    ::CreateDirectoryW(strFolder.c_str(), NULL);
    // The folder is created just before this when it is missing; if it still cannot be reached,
    // the failure shows up only as a failed write.
    HBITMAP hBitmap = CaptureWindow(hWnd, rcWindow, rect);
    const bool bWritten = WritePng(hBitmap, strFolder + L"\\" + pszName + L".png");
    ::DeleteObject(hBitmap);
    return bWritten;
}
