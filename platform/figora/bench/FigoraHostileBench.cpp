// Library items at the decoder's caps (HostileItems) sewn on a 50 mm square, a 90 mm run line or as a text, the
// damaged text block pasted and turned, the machine file far beyond the design area opened, and DSTs of 40,000 and
// 80,000 colour changes three stitches apart opened and painted: each in a child process of its own, its time and
// peak memory against what a user expects of any item the libraries accept (about a second, a few hundred
// megabytes).
#include "CBenchChild.h"
#include "CBenchReport.h"
#include "CClipboardBlock.h"
#include "CDesignObject.h"
#include "CFigoraEngine.h"
#include "CLettering.h"
#include "CObjectStitcher.h"
#include "CScratchFolder.h"
#include "CTapeCodec.h"
#include "Figora.h"
#include "HostileItems.h"
#include "LiboraTest.h"

#include <windows.h>

#include <functional>

namespace
{
const double TARGET_SECONDS = 1.0;
const double TARGET_MB = 300.0;
const double TIMEOUT_SECONDS = 90.0;

// Sews the object made for the context (a text is laid out first); false when nothing is sewn.
bool Sew(std::unique_ptr<CDesignObject> object)
{
    if (object->Type() == CDesignObject::TYPE_TEXT)
        CLettering::Layout(*object);
    object->stitches = CObjectStitcher::Generate(*object);
    return !object->stitches.empty();
}

// The character placed from the font library as a fill of its own, as 选择字 does.
bool PlaceCharacter(MYCDC& context, const CLibraryItem& character)
{
    std::vector<BYTE> bytes = character.Encode();
    Onlayout_FontInsert_Draw(&context, bytes.data(), static_cast<long>(bytes.size()));
    return context.nStitchCount > 0;
}

// A tatami square of the area of the 1 m character (767 mm a side), with the context's default records: the time
// that area of fill takes.
bool SewSquareOfTheMetreCharacter(MYCDC& context)
{
    const double SIDE = 7675.0;  // the star's area, pi x 5000 x 3750, as a square
    auto object = std::make_unique<CDesignObject>(CDesignObject::TYPE_FILL, *context.pDefDrawState,
                                                  *context.pDefStitchFill, *context.pDefStitchEffect);
    object->fill.byStitchType = STITCH_FILL::CODE_TATAMI;
    su_dPOINT corners[4];
    const double xs[] = {0, SIDE, SIDE, 0}, ys[] = {0, 0, SIDE, SIDE};
    for (int i = 0; i < 4; ++i)
    {
        corners[i].x = xs[i];
        corners[i].y = ys[i];
    }
    object->contours = {std::vector<su_dPOINT>(std::begin(corners), std::end(corners))};
    return Sew(std::move(object));
}

// The text block with one damaged number put on the clipboard, pasted twice at an offset, and both copies turned
// 2 degrees, as 粘贴到偏移对象位置 and 旋转 do.
bool PasteDamagedTextAndTurn(MYCDC& context)
{
    if (!CClipboardBlock::Put(nullptr, HostileItems::DamagedTextBlock(context)))
        return false;
    OnEdit_OffsetPaste_Draw(&context);
    OnEdit_OffsetPaste_Draw(&context);
    SelAllObjs_Draw(&context);
    OnLayout_Rotate_Draw(&context, 2.0);
    return CFigoraEngine::Of(&context)->Objects().size() == 2 && context.nStitchCount > 0;
}

// The machine file whose stitches lie 24 m apart, opened as 文件 > 打开 does: refused, saying why.
bool RefuseFarApartFile(MYCDC& context)
{
    CScratchFolder folder(L"sorvane-hostile-tape");
    const std::vector<unsigned char> bytes = HostileItems::FarApartDst();
    CString strPath = folder.Write(L"far.dst", std::vector<BYTE>(bytes.begin(), bytes.end()));
    return !ReadTapeFile_Draw(&context, strPath.GetBuffer(), strPath.GetLength(), 0, 0) &&
           GetFileDamage_Draw(&context).nPart == FILE_DAMAGE::STITCH_EXTENT;
}

// The file opened as 文件 > 打开 does and painted whole into a view-sized bitmap, the design area filling it.
bool OpenAndPaint(MYCDC& context, const std::vector<unsigned char>& bytes, int nStitches)
{
    const int VIEW_WIDTH = 1280, VIEW_HEIGHT = 1024;
    CScratchFolder folder(L"sorvane-hostile-rows");
    CString strPath = folder.Write(L"rows.dst", std::vector<BYTE>(bytes.begin(), bytes.end()));
    if (!ReadTapeFile_Draw(&context, strPath.GetBuffer(), strPath.GetLength(), CTapeCodec::TAPE_DST, 0))
        return false;
    HDC hScreen = ::GetDC(nullptr);
    CDC dc;
    dc.Attach(::CreateCompatibleDC(hScreen));
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, VIEW_WIDTH, VIEW_HEIGHT);
    ::ReleaseDC(nullptr, hScreen);
    HGDIOBJ hOld = ::SelectObject(dc.m_hDC, hBitmap);
    context.pDC = &dc;
    context.rcClient = RECT{0, 0, VIEW_WIDTH, VIEW_HEIGHT};
    context.ptOrigin = su_dPOINT();
    context.dZoom = VIEW_WIDTH / static_cast<double>(MYCDC::DESIGN_AREA);
    DrawObjs(&context);
    context.pDC = nullptr;
    ::SelectObject(dc.m_hDC, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(dc.Detach());
    return context.nStitchCount == nStitches + 1;
}

// The file read, written back as DST and read again, as opening and saving it do.
bool ReadWriteAndReadAgain(MYCDC& context, const std::vector<unsigned char>& bytes, int nStitches)
{
    CScratchFolder folder(L"sorvane-hostile-rows");
    CString strPath = folder.Write(L"rows.dst", std::vector<BYTE>(bytes.begin(), bytes.end()));
    CString strBack = folder.PathOf(L"back.dst");
    MYCDC again;
    const bool bDone = ReadTapeFile_Draw(&context, strPath.GetBuffer(), strPath.GetLength(), CTapeCodec::TAPE_DST, 0) &&
                       WriteTapeFile_Draw(&context, strBack.GetBuffer(), strBack.GetLength(), CTapeCodec::TAPE_DST) &&
                       InitDeviceContext(&again) &&
                       ReadTapeFile_Draw(&again, strBack.GetBuffer(), strBack.GetLength(), CTapeCodec::TAPE_DST, 0) &&
                       again.nStitchCount == nStitches + 1;
    UninitDeviceContext(&again);
    return bDone;
}

struct Case
{
    const char* pszWhat;
    std::function<bool(MYCDC&)> work;
    double dTargetSeconds = TARGET_SECONDS;  // 0: for information
};

const Case CASES[] = {
    {"Texture stitch: a 9,999-point Bezier star on 50 mm",
     [](MYCDC& context) { return Sew(HostileItems::TextureFill(context, HostileItems::BezierStar())); }},
    {"Flexible split: the star over 50 mm of tatami",
     [](MYCDC& context) { return Sew(HostileItems::SplitFill(context, HostileItems::BezierStar())); }},
    {"Motif: 1,000 groups spread over 1 m, on 50 mm",
     [](MYCDC& context) { return Sew(HostileItems::MotifFill(context, HostileItems::SpreadMotif())); }},
    {"Motif run line, 90 mm: 1,000 straight groups spread over 1 m",
     [](MYCDC& context) { return Sew(HostileItems::MotifLine(context, HostileItems::StraightSpreadMotif())); }},
    {"Motif run line, 90 mm: 1,000 Bezier groups spread over 1 m (both caps)",
     [](MYCDC& context) { return Sew(HostileItems::MotifLine(context, HostileItems::SpreadMotif())); }},
    {"Motif run line, 90 mm: a 20,000-point star of straight corners",
     [](MYCDC& context) { return Sew(HostileItems::MotifLine(context, HostileItems::StarCharacter())); }},
    {"Motif run line, 90 mm: a 19,999-point Bezier star, 800 mm",
     [](MYCDC& context) { return Sew(HostileItems::MotifLine(context, HostileItems::LongCharacter())); }},
    {"Font: a 19,999-point character as a text",
     [](MYCDC& context) { return Sew(HostileItems::FamilyText(context, L"Hostile", HostileItems::LongCharacter())); }},
    {"Font: the character placed as a fill, 800 mm",
     [](MYCDC& context) { return PlaceCharacter(context, HostileItems::LongCharacter()); }},
    {"Font: a 20,000-point star placed as a fill, 80 mm",
     [](MYCDC& context) { return PlaceCharacter(context, HostileItems::StarCharacter()); }},
    {"Font: a 19,998-point Bezier star placed as a fill, 80 mm",
     [](MYCDC& context) { return PlaceCharacter(context, HostileItems::BezierStarCharacter()); }},
    {"Font: a 9,999-point Bezier star placed as a fill, 80 mm",
     [](MYCDC& context) { return PlaceCharacter(context, HostileItems::BezierStar()); }},
    {"Font: a 20,000-point star placed as a fill, 1 m",
     [](MYCDC& context) { return PlaceCharacter(context, HostileItems::MetreCharacter()); }},
    {"  tatami of a square of its area, 767 mm (information)", SewSquareOfTheMetreCharacter, 0.0},
    {"Font: that 1 m star as a text",
     [](MYCDC& context) { return Sew(HostileItems::FamilyText(context, L"Hostile", HostileItems::MetreCharacter())); }},
    {"Clipboard: a text with a coordinate of 2e-289, pasted twice, turned 2 degrees", PasteDamagedTextAndTurn},
    {"Machine file: 9 stitches 24 m apart, refused", RefuseFarApartFile},
    {"Machine file: a DST of 40,000 colour changes three stitches apart, opened and painted",
     [](MYCDC& context) { return OpenAndPaint(context, HostileItems::ColourRowsDst(120000, 3), 120000); }},
    {"  80,000 colour changes three stitches apart",
     [](MYCDC& context) { return OpenAndPaint(context, HostileItems::ColourRowsDst(240000, 3), 240000); }},
    {"  the 40,000 read, written back and read again",
     [](MYCDC& context) { return ReadWriteAndReadAgain(context, HostileItems::ColourRowsDst(120000, 3), 120000); }},
    {"  the same 120,000 stitches without colour changes (information)",
     [](MYCDC& context) { return OpenAndPaint(context, HostileItems::ColourRowsDst(120000, 0), 120000); }, 0.0},
};

int RunCase(int nCase)
{
    MYCDC context;
    if (nCase < 0 || nCase >= static_cast<int>(std::size(CASES)) || !InitDeviceContext(&context))
        return 1;
    const CScratchFolder store(L"sorvane-hostile-bench");  // the test build's store, for the font case
    LiboraTest_SetProgramFolder(store.Path());
    const int nExit = CBenchChild::Report([&] { return CASES[nCase].work(context); });
    LiboraTest_SetProgramFolder(nullptr);
    UninitDeviceContext(&context);
    return nExit;
}
}  // namespace

int main(int argc, char** argv)
{
    const int nCase = CBenchChild::CaseOf(argc, argv);
    if (nCase >= 0)
        return RunCase(nCase);
    CBenchReport report;
    for (int i = 0; i < static_cast<int>(std::size(CASES)); ++i)
        report.Case(CASES[i].pszWhat, CBenchChild::Run(i, 3, TIMEOUT_SECONDS), CASES[i].dTargetSeconds, TARGET_MB);
    return report.ExitCode();
}
