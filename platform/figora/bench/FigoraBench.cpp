// Times the machine-file round trip of a million stitches, the tatami fill of a 300 x 300 mm square and the
// painting of 100,000 stitches (plainly, in true view and into a BMP file).
#include "CBmpExport.h"
#include "CDesignPainter.h"
#include "CObjectStitcher.h"
#include "ClassLib.h"
#include "CTapeFile.h"
#include "CTapeLayout.h"
#include "Needlora.h"

#include <windows.h>

#include <cstdio>

namespace
{
double Seconds()
{
    LARGE_INTEGER now, frequency;
    ::QueryPerformanceCounter(&now);
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) / frequency.QuadPart;
}

void TapeRoundTrip()
{
    std::vector<STITCH_PT> stitches(1000000);
    for (size_t i = 0; i < stitches.size(); ++i)
    {
        OffSetData(stitches[i]);
        stitches[i].x = (i % 1000) * 3.3;
        stitches[i].y = (i / 1000) * 0.4;
    }
    wchar_t szTemp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, szTemp);
    const std::wstring strPath = std::wstring(szTemp) + L"figora-bench.dst";
    const double dStart = Seconds();
    const bool bWritten = CTapeFile::Write(strPath, 0, CTapeLayout::FromStitches(stitches, 3));
    const double dWritten = Seconds();
    std::vector<TapeRecord> records;
    const bool bRead = CTapeFile::Read(strPath, 0, records);
    const size_t nBack = CTapeLayout::ToStitches(records, su_dPOINT()).size();
    const double dRead = Seconds();
    std::printf("DST 1,000,000 stitches: write %.3f s (%s), read %.3f s (%s, %zu stitches)\n", dWritten - dStart,
                bWritten ? "ok" : "failed", dRead - dWritten, bRead ? "ok" : "failed", nBack);
    ::DeleteFileW(strPath.c_str());
}

su_dPOINT Pt(double x, double y)
{
    su_dPOINT p;
    p.x = x;
    p.y = y;
    return p;
}

void TatamiFill()
{
    MYCDC context;
    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    Default_STITCH_PARA(&context, state);
    Default_STITCH_PARA(&context, fill);
    Default_STITCH_PARA(&context, effect);
    fill.byStitchType = STITCH_FILL::CODE_TATAMI;
    fill.tatami.dSpacing = 0.4;
    CDesignObject square(CDesignObject::TYPE_FILL, state, fill, effect);
    square.contours.push_back({Pt(0, 0), Pt(3000, 0), Pt(3000, 3000), Pt(0, 3000)});
    const double dStart = Seconds();
    const size_t nStitches = CObjectStitcher::Generate(square).size();
    std::printf("Tatami 300 x 300 mm at 0.4 mm: %.3f s, %zu stitches\n", Seconds() - dStart, nStitches);
}


void Painting()
{
    MYCDC context;
    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    CFigoraEngine engine;
    auto object = std::make_unique<CDesignObject>(CDesignObject::TYPE_MANUAL, state, fill, effect);
    for (int i = 0; i < 100000; ++i)
    {
        STITCH_PT stitch;
        OffSetData(stitch);
        stitch.x = (i % 500) * 2.0;
        stitch.y = (i / 500) * 5.0;
        object->stitches.push_back(stitch);
    }
    engine.Append(std::move(object));
    HDC hScreen = ::GetDC(nullptr);
    CDC dc;
    dc.Attach(::CreateCompatibleDC(hScreen));
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 1000, 1000);
    ::ReleaseDC(nullptr, hScreen);
    HGDIOBJ hOld = ::SelectObject(dc.m_hDC, hBitmap);
    context.pDC = &dc;
    context.rcClient = RECT{0, 0, 1000, 1000};
    context.dZoom = 1.0;
    for (int i = 0; i < 9; ++i)
        context.DisplaySwitch(i) = 1;
    const double dStart = Seconds();
    const bool bPainted = CDesignPainter(context, engine).Paint();
    std::printf("Painting 100,000 stitches: %.3f s (%s)\n", Seconds() - dStart, bPainted ? "ok" : "failed");
    engine.bTrueView = true;
    const double dTrueStart = Seconds();
    CDesignPainter(context, engine).Paint();
    std::printf("Painting them in true view: %.3f s\n", Seconds() - dTrueStart);
    wchar_t szTemp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, szTemp);
    const std::wstring strPath = std::wstring(szTemp) + L"figora-bench.bmp";
    context.dResolution = 254.0;
    const double dBmpStart = Seconds();
    const bool bWritten = CBmpExport::Write(context, engine, strPath);
    std::printf("BMP of them at 1:1: %.3f s (%s)\n", Seconds() - dBmpStart, bWritten ? "ok" : "failed");
    ::DeleteFileW(strPath.c_str());
    ::SelectObject(dc.m_hDC, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(dc.Detach());
}
}  // namespace

int main()
{
    TapeRoundTrip();
    TatamiFill();
    Painting();
    return 0;
}
