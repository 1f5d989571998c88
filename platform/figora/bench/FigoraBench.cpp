// The engine's heavy paths through its exported calls, each figure the median of several runs against its target: a
// 1,000,000-stitch DST read into the engine (and, for information, checked as the open dialog checks it) and written
// back, a DST of 100,000 jumps in one run, painting 100,000 stitches into a view-sized memory DC with every display
// switch on (plainly, against a bare Polyline of them on the same DC, and in true view), the weld of two 100,000-point
// outlines, an envelope handle drag over 100 objects of 200,000 stitches, the conversion of a 300 x 300 mm square to a
// fill, towel and contour fills of 50 and 100 mm shapes (each against three times the tatami fill of the same shape),
// and for information E-stitch round regions and along lines and grid fills of 100 mm shapes (batches of objects, set
// against the build before in runs taken in turn), the tatami fill of a 300 x 300 mm square (straight, curved and
// waved), an applique on a 2,000-point outline, a BMP export, and sequins and stones: a 5 m sequin path at 3 mm with
// wraps and a 300 x 300 mm region of stones at 3 mm, sewn, written as DST and painted.
#include "CBenchReport.h"
#include "CFigoraEngine.h"
#include "CLettering.h"
#include "CObjectStitcher.h"
#include "CRhinestoneStitcher.h"
#include "CSequinStitcher.h"
#include "CShapeOutlines.h"
#include "CTapeFile.h"
#include "CTapeLayout.h"
#include "ClassLib.h"
#include "Figora.h"
#include "Needlora.h"
#include "PointFixtures.h"

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace
{
const int RUNS = 7;
const double RATIO_TO_TATAMI = 3.0;
const int VIEW_WIDTH = 1280;
const int VIEW_HEIGHT = 1024;

std::wstring TempPath(const wchar_t* pszName)
{
    wchar_t szTemp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, szTemp);
    return std::wstring(szTemp) + pszName;
}

// Rows of 1,000 stitches 3.3 units apart, 0.4 units between rows: every row ends in a long move back that
// the writer splits into jumps. A colour change every 100,000 stitches.
void WriteLargeDst(const std::wstring& strPath)
{
    std::vector<STITCH_PT> stitches;
    stitches.reserve(1000000);
    for (int i = 0; i < 1000000; ++i)
    {
        stitches.push_back(StitchAt((i % 1000) * 3.3, (i / 1000) * 0.4));
        if (i > 0 && i % 100000 == 0)
        {
            set_pos_big(stitches.back(), 3);
            set_pos_color(stitches.back(), i / 100000);
        }
    }
    CTapeFile::Write(strPath, CTapeCodec::TAPE_DST, CTapeLayout::FromStitches(stitches, 3));
}

// 100,000 jumps of (+50, +30) in one run, between two stitches.
void WriteJumpRunDst(const std::wstring& strPath)
{
    // Back and forth, so the run stays inside the design area that the reader holds a file to.
    std::vector<TapeRecord> records = {TapeRecord{10, 10, TapeRecord::STITCH}};
    for (int i = 0; i < 50000; ++i)
    {
        records.push_back(TapeRecord{50, 30, TapeRecord::JUMP});
        records.push_back(TapeRecord{-50, -30, TapeRecord::JUMP});
    }
    records.push_back(TapeRecord{10, 10, TapeRecord::STITCH});
    records.push_back(TapeRecord{0, 0, TapeRecord::END});
    CTapeFile::Write(strPath, CTapeCodec::TAPE_DST, records);
}

// A view-sized memory DC that the context paints into while this lives, the design's zero at the top left and
// dZoom pixels a logical unit.
class MemoryView
{
public:
    MemoryView(MYCDC& context, double dZoom) : m_context(context)
    {
        HDC hScreen = ::GetDC(nullptr);
        m_dc.Attach(::CreateCompatibleDC(hScreen));
        m_hBitmap = ::CreateCompatibleBitmap(hScreen, VIEW_WIDTH, VIEW_HEIGHT);
        ::ReleaseDC(nullptr, hScreen);
        m_hOld = ::SelectObject(m_dc.m_hDC, m_hBitmap);
        context.pDC = &m_dc;
        context.rcClient = RECT{0, 0, VIEW_WIDTH, VIEW_HEIGHT};
        context.ptOrigin.x = context.ptDesignZero.x;
        context.ptOrigin.y = context.ptDesignZero.y;
        context.dZoom = dZoom;
    }
    ~MemoryView()
    {
        m_context.pDC = nullptr;
        ::SelectObject(m_dc.m_hDC, m_hOld);
        ::DeleteObject(m_hBitmap);
        ::DeleteDC(m_dc.Detach());
    }
    MemoryView(const MemoryView&) = delete;
    MemoryView& operator=(const MemoryView&) = delete;

private:
    MYCDC& m_context;
    CDC m_dc;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
};

class Context
{
public:
    Context() { InitDeviceContext(&context); }
    ~Context() { UninitDeviceContext(&context); }
    bool Read(const std::wstring& strPath)
    {
        std::wstring strCopy = strPath;
        return ReadTapeFile_Draw(&context, &strCopy[0], static_cast<int>(strCopy.size()), CTapeCodec::TAPE_DST, 0);
    }
    bool Write(const std::wstring& strPath)
    {
        std::wstring strCopy = strPath;
        return WriteTapeFile_Draw(&context, &strCopy[0], static_cast<int>(strCopy.size()), CTapeCodec::TAPE_DST);
    }

    MYCDC context;
};

void TapeFiles(CBenchReport& report)
{
    const std::wstring strLarge = TempPath(L"figora-bench.dst"), strBack = TempPath(L"figora-bench-back.dst");
    const std::wstring strJumps = TempPath(L"figora-bench-jumps.dst");
    WriteLargeDst(strLarge);
    WriteJumpRunDst(strJumps);
    // Each read goes into a new design, as File > Open makes one.
    std::unique_ptr<Context> design;
    const auto newDesign = [&] { design = std::make_unique<Context>(); };
    bool bRead = true;
    report.Seconds("Read a 1,000,000-stitch DST into the engine",
                   CBenchReport::Time(RUNS, [&] { bRead = design->Read(strLarge) && bRead; }, newDesign), 0.150);
    report.Check("the large DST reads with its 1,000,000 stitches", bRead && design->context.nStitchCount == 1000000);
    // The open dialog's preview asks this before it draws the file.
    bool bOpens = true;
    report.Info("Check that it opens (CheckTapeFile_Draw)", CBenchReport::Time(RUNS, [&] {
                    std::wstring strCopy = strLarge;
                    FILE_DAMAGE damage;
                    bOpens = CheckTapeFile_Draw(&strCopy[0], static_cast<int>(strCopy.size()), CTapeCodec::TAPE_DST,
                                                damage) &&
                             bOpens;
                }));
    report.Check("the check finds that the large DST opens", bOpens);
    bool bWritten = true;
    report.Seconds("Write it back as DST",
                   CBenchReport::Time(RUNS, [&] { bWritten = design->Write(strBack) && bWritten; }), 0.100);
    Context back;
    report.Check("the written DST reads back with the same stitches",
                 bWritten && back.Read(strBack) && back.context.nStitchCount == design->context.nStitchCount);
    report.Seconds("Read a DST of 100,000 jumps in one run",
                   CBenchReport::Time(RUNS, [&] { bRead = design->Read(strJumps); }, newDesign), 0.030);
    report.Check("the jump run reads as 100,003 stitches", bRead && design->context.nStitchCount == 100003);
    for (const std::wstring& strPath : {strLarge, strBack, strJumps})
        ::DeleteFileW(strPath.c_str());
}

// The paint of the context against the floor it is measured by: one GDI Polyline through the design's needle
// points, mapped to the context's device pixels beforehand, with a one-pixel pen on the context's DC. The two
// take turns, so that whatever else the machine does weighs on both alike.
void PaintAgainstPolyline(CBenchReport& report, MYCDC& context)
{
    std::vector<POINT> points;
    for (POSITION pos = context.pStitchList->GetHeadPosition(); pos != nullptr;)
    {
        const STITCH_PT& stitch = context.pStitchList->GetNext(pos);
        points.push_back(POINT{static_cast<LONG>(std::lround((stitch.x - context.ptOrigin.x) * context.dZoom)),
                               static_cast<LONG>(std::lround((stitch.y - context.ptOrigin.y) * context.dZoom))});
    }
    HDC hDC = context.pDC->GetSafeHdc();
    HPEN hPen = ::CreatePen(PS_SOLID, 1, RGB(40, 40, 40));
    std::vector<double> painted, polyline;
    for (int i = 0; i < 3 * RUNS; ++i)
    {
        double dStart = CBenchReport::Now();
        DrawObjs(&context);
        painted.push_back(CBenchReport::Now() - dStart);
        HGDIOBJ hOld = ::SelectObject(hDC, hPen);
        dStart = CBenchReport::Now();
        ::Polyline(hDC, points.data(), static_cast<int>(points.size()));
        polyline.push_back(CBenchReport::Now() - dStart);
        ::SelectObject(hDC, hOld);
    }
    ::DeleteObject(hPen);
    report.Seconds("Paint 100,000 stitches, every display switch on", painted, 0.016);
    report.Ratio("  against a bare Polyline of them on the same DC", polyline, painted, 1.5);
}

// 100,000 stitches of 2 units in rows of 500, 5 units apart, in ten colours with a jump every 50 stitches,
// at 1.25 pixels a unit (the design fills the view) with every display switch on.
void Painting(CBenchReport& report)
{
    std::vector<STITCH_PT> stitches;
    for (int i = 0; i < 100000; ++i)
    {
        stitches.push_back(StitchAt(20 + (i % 500) * 2.0, 20 + (i / 500) * 5.0));
        if (i % 50 == 0)
            set_pos_run(stitches.back(), 1);
        if (i > 0 && i % 10000 == 0)
        {
            set_pos_big(stitches.back(), 3);
            set_pos_color(stitches.back(), i / 10000);
        }
    }
    const std::wstring strPath = TempPath(L"figora-bench-paint.dst");
    CTapeFile::Write(strPath, CTapeCodec::TAPE_DST, CTapeLayout::FromStitches(stitches, 3));
    Context design;
    report.Check("the painting design reads", design.Read(strPath));
    ::DeleteFileW(strPath.c_str());

    CList<COLOR_SELPAL> palette;
    for (int i = 0; i < 10; ++i)
    {
        COLOR_SELPAL entry;
        entry.byRed = static_cast<BYTE>(i * 25);
        entry.byGreen = static_cast<BYTE>(255 - i * 25);
        entry.byBlue = static_cast<BYTE>(i * 60);
        entry.dThickness = 0.4;
        entry.byPosIndex = entry.byDispIndex = static_cast<BYTE>(i);
        palette.AddTail(entry);
    }
    MYCDC& context = design.context;
    context.pSelPalList = &palette;
    const MemoryView view(context, 1.25);
    context.dGridX = context.dGridY = 100.0;
    for (int i = 0; i < 9; ++i)
        context.DisplaySwitch(i) = 1;
    context.nPointShape = 1;
    PaintAgainstPolyline(report, context);
    context.bTrueView1 = 1;
    TrueViewSwitch_Draw(&context, true);
    report.Seconds("Paint them in true view", CBenchReport::Time(RUNS, [&] { DrawObjs(&context); }), 0.033);
    TrueViewSwitch_Draw(&context, false);
    const std::wstring strBmp = TempPath(L"figora-bench.bmp");
    context.dResolution = 254.0;
    report.Info("BMP export of them at 1:1",
                CBenchReport::Time(RUNS, [&] { WriteBmpFile_Draw(&context, CString(strBmp.c_str())); }));
    ::DeleteFileW(strBmp.c_str());
    context.pSelPalList = nullptr;
}

// The records an object takes by default.
struct Records
{
    Records()
    {
        MYCDC context;
        Default_STITCH_PARA(&context, state);
        Default_STITCH_PARA(&context, fill);
        Default_STITCH_PARA(&context, effect);
    }
    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
};

void TatamiFill(CBenchReport& report)
{
    Records records;
    DRAW_STATE& state = records.state;
    STITCH_FILL& fill = records.fill;
    STITCH_EFFECT& effect = records.effect;
    fill.byStitchType = STITCH_FILL::CODE_TATAMI;
    fill.tatami.dSpacing = 0.4;
    CDesignObject square(CDesignObject::TYPE_FILL, state, fill, effect);
    square.contours.push_back({Pt(0, 0), Pt(3000, 0), Pt(3000, 3000), Pt(0, 3000)});
    report.Info("Tatami fill of a 300 x 300 mm square at 0.4 mm",
                CBenchReport::Time(RUNS, [&] { CObjectStitcher::Generate(square); }));
    size_t nStraight = CObjectStitcher::Generate(square).size();
    square.state.byCompoundDir = DRAW_STATE::DIRECTION_CURVE;
    report.Info("The same with curved rows",
                CBenchReport::Time(RUNS, [&] { CObjectStitcher::Generate(square); }));
    report.Check("the curved fill sews", CObjectStitcher::Generate(square).size() > nStraight / 2);
    square.state.byCompoundDir = DRAW_STATE::DIRECTION_WAVE;
    report.Info("The same with waved rows",
                CBenchReport::Time(RUNS, [&] { CObjectStitcher::Generate(square); }));
    report.Check("the waved fill sews", CObjectStitcher::Generate(square).size() > nStraight / 2);
}

// An outline as a tool draws it: a circle of curves (nCorners 0), else a regular polygon.
struct Outline
{
    double r;
    int nCorners;
};
using Contours = std::vector<std::vector<su_dPOINT>>;

// A circle of curves as the ellipse tool draws it.
std::vector<su_dPOINT> CurvedCircle(double r, double cx = 0.0, double cy = 0.0)
{
    return CShapeOutlines::Ellipse(Pt(cx - r, cy - r), Pt(cx + r, cy + r));
}

Contours Drawn(const std::vector<Outline>& outlines)
{
    Contours contours;
    for (const Outline& outline : outlines)
    {
        std::vector<su_dPOINT> points;
        if (outline.nCorners == 0)
            points = CurvedCircle(outline.r);
        for (int i = 0; i < outline.nCorners; ++i)
        {
            const double a = 2.0 * 3.14159265358979323846 * i / outline.nCorners;
            points.push_back(Pt(outline.r * std::cos(a), outline.r * std::sin(a)));
        }
        contours.push_back(points);
    }
    return contours;
}

// An object of the kind at the default records, sewn in the stitch type.
std::unique_ptr<CDesignObject> Object(const Contours& contours, BYTE byStitchType, int nType = CDesignObject::TYPE_FILL)
{
    Records records;
    records.fill.byStitchType = byStitchType;
    auto object = std::make_unique<CDesignObject>(nType, records.state, records.fill, records.effect);
    object->contours = contours;
    return object;
}

// Towel and contour fills at the default records, each against 100 ms and against the tatami fill of the same shape
// in the same run (the figure a fill of that area takes), at most RATIO_TO_TATAMI times it.
void RingsAndLoops(CBenchReport& report)
{
    const struct
    {
        const char* pszWhat;
        BYTE byStitchType;
        std::vector<Outline> shape;
    } cases[] = {
        {"Towel on a 50 mm circle of curves", STITCH_FILL::CODE_TOWEL, {{250, 0}}},
        {"Towel on a 100 mm circle of curves", STITCH_FILL::CODE_TOWEL, {{500, 0}}},
        {"Towel on a 100 mm ring of curves, a 40 mm hole", STITCH_FILL::CODE_TOWEL, {{500, 0}, {200, 0}}},
        {"Contour on a 100 mm circle of curves", STITCH_FILL::CODE_CONTOUR, {{500, 0}}},
        {"Contour on a 100 mm 48-gon", STITCH_FILL::CODE_CONTOUR, {{500, 48}}},
        {"Contour on a 100 mm ring of curves, a 40 mm hole", STITCH_FILL::CODE_CONTOUR, {{500, 0}, {200, 0}}},
        {"Contour on a 100 mm ring of 120 corners, a 40 mm hole of 60",
         STITCH_FILL::CODE_CONTOUR,
         {{500, 120}, {200, 60}}},
        {"Contour on a 100 mm square, a centred 33 mm square hole", STITCH_FILL::CODE_CONTOUR, {{707, 4}, {236, 4}}},
    };
    for (const auto& c : cases)
    {
        const std::unique_ptr<CDesignObject> object = Object(Drawn(c.shape), c.byStitchType);
        const std::unique_ptr<CDesignObject> tatami = Object(Drawn(c.shape), STITCH_FILL::CODE_TATAMI);
        size_t nStitches = 0;
        std::vector<double> times, reference;
        for (int i = 0; i < RUNS; ++i)  // in turns, so that whatever else the machine does weighs on both alike
        {
            double dStart = CBenchReport::Now();
            nStitches = CObjectStitcher::Generate(*object).size();
            times.push_back(CBenchReport::Now() - dStart);
            dStart = CBenchReport::Now();
            CObjectStitcher::Generate(*tatami);
            reference.push_back(CBenchReport::Now() - dStart);
        }
        report.Seconds(c.pszWhat, times, 0.100);
        report.Info("  the tatami fill of the same shape", reference);
        report.Ratio("  against that tatami", reference, times, RATIO_TO_TATAMI);
        report.Check("the fill sews", nStitches > 1000);
    }
}

// E-stitch round a region's outline and holes and along a line, and grid fills, at the default records: for
// information, each the time of a batch of objects sewn one after another (one is too short to time alone), to be
// set against the build before by runs of the two taken in turn.
void OutlinesAndGrids(CBenchReport& report)
{
    const Contours circle = {CurvedCircle(500.0)};
    const Contours ring = {CurvedCircle(500.0), CurvedCircle(200.0)};
    const Contours star = {CShapeOutlines::Star(Pt(0.0, 0.0), Pt(0.0, -500.0))};
    const Contours holes = {CurvedCircle(500.0), CurvedCircle(100.0, -250.0, 0.0), CurvedCircle(100.0, 150.0, -200.0),
                            CurvedCircle(100.0, 150.0, 200.0)};
    const struct
    {
        const char* pszWhat;
        int nObjects;
        BYTE byStitchType;
        int nType;
        const Contours& shape;
    } cases[] = {
        {"E-stitch: a 100 mm circle of curves, 100 objects", 100, STITCH_FILL::CODE_ECHAR, CDesignObject::TYPE_FILL,
         circle},
        {"E-stitch: a 100 mm ring, a 40 mm hole, 100 objects", 100, STITCH_FILL::CODE_ECHAR, CDesignObject::TYPE_FILL,
         ring},
        {"E-stitch: a 100 mm 5-point star, 100 objects", 100, STITCH_FILL::CODE_ECHAR, CDesignObject::TYPE_FILL, star},
        {"E-stitch: a 100 mm circle, three 20 mm holes, 100 objects", 100, STITCH_FILL::CODE_ECHAR,
         CDesignObject::TYPE_FILL, holes},
        {"E-stitch line: a 100 mm star's outline, 100 objects", 100, STITCH_FILL::CODE_ECHAR,
         CDesignObject::TYPE_RUN_LINE, star},
        {"E-stitch line: a 100 mm circle of curves, 100 objects", 100, STITCH_FILL::CODE_ECHAR,
         CDesignObject::TYPE_RUN_LINE, circle},
        {"Grid: a 100 mm circle of curves, 10 objects", 10, STITCH_FILL::CODE_GRID, CDesignObject::TYPE_FILL, circle},
        {"Grid: a 100 mm ring, a 40 mm hole, 10 objects", 10, STITCH_FILL::CODE_GRID, CDesignObject::TYPE_FILL, ring},
        {"Grid: a 100 mm 5-point star, 10 objects", 10, STITCH_FILL::CODE_GRID, CDesignObject::TYPE_FILL, star},
        {"Grid: a 100 mm circle, three 20 mm holes, 10 objects", 10, STITCH_FILL::CODE_GRID, CDesignObject::TYPE_FILL,
         holes},
    };
    for (const auto& c : cases)
    {
        const std::unique_ptr<CDesignObject> object = Object(c.shape, c.byStitchType, c.nType);
        size_t nStitches = 0;
        report.Info(c.pszWhat, CBenchReport::Time(RUNS, [&] {
                        for (int i = 0; i < c.nObjects; ++i)
                            nStitches = CObjectStitcher::Generate(*object).size();
                    }));
        report.Check("the object sews", nStitches > 100);
    }
}

// An applique on a circle of 100 mm across drawn with 2,000 points: placement run, zigzag tack-down and the
// satin cover, with their frame-outs.
void Applique(CBenchReport& report)
{
    Records records;
    DRAW_STATE& state = records.state;
    STITCH_FILL& fill = records.fill;
    STITCH_EFFECT& effect = records.effect;
    fill.byStitchType = STITCH_FILL::CODE_SATIN;
    state.enchase.byTackDown = 3;
    state.enchase.byPlaceFrameOut = 0;
    state.enchase.byTackFrameOut = 1;
    CDesignObject applique(CDesignObject::TYPE_APPLIQUE, state, fill, effect);
    std::vector<su_dPOINT> circle;
    for (int i = 0; i < 2000; ++i)
    {
        const double dAngle = 2.0 * 3.14159265358979323846 * i / 2000.0;
        circle.push_back(Pt(500.0 * std::cos(dAngle), 500.0 * std::sin(dAngle)));
    }
    applique.contours.push_back(circle);
    report.Info("Applique on a 2,000-point outline",
                CBenchReport::Time(RUNS, [&] { CObjectStitcher::Generate(applique); }));
    report.Check("the applique sews", CObjectStitcher::Generate(applique).size() > 1000);
}

// Layout and stitches of a text: 500 Chinese characters in 宋体 and 5,000 Latin ones in Tahoma, satin, 10 mm,
// fifty to a line.
void Lettering(CBenchReport& report)
{
    Records records;
    DRAW_STATE& state = records.state;
    STITCH_FILL& fill = records.fill;
    STITCH_EFFECT& effect = records.effect;
    const struct
    {
        const wchar_t* pszFace;
        const wchar_t* pszText;
        int nCount;
        const char* pszWhat;
    } texts[] = {{L"宋体", L"刺绣花样设计中文字体针迹", 500, "Lettering: 500 Chinese characters in 宋体, laid out and sewn"},
                 {L"Tahoma", L"Sorvane embroidery lettering", 5000, "Lettering: 5,000 Latin characters in Tahoma"}};
    for (const auto& text : texts)
    {
        CDesignObject object(CDesignObject::TYPE_TEXT, state, fill, effect);
        object.state.fontInfo.strFontName = text.pszFace;
        const std::wstring strText(text.pszText);
        for (int i = 0; i < text.nCount; ++i)
        {
            object.state.fontInfo.lstChar.AddTail(CString(strText[i % strText.size()]));
            if (i % 50 == 49)
                object.state.fontInfo.lstChar.AddTail(L"\r");
        }
        object.letters.path = {Pt(0, 0)};
        report.Info(text.pszWhat, CBenchReport::Time(3, [&] {
            CLettering::Layout(object);
            object.stitches = CObjectStitcher::Generate(object);
        }));
        report.Check("the text sews", object.stitches.size() > static_cast<size_t>(text.nCount));
    }
}

// A selected closed polyline of n points on a circle.
std::unique_ptr<CDesignObject> Circle(MYCDC& context, double cx, double cy, double r, int n)
{
    auto object = std::make_unique<CDesignObject>(CDesignObject::TYPE_POLYLINE, *context.pDefDrawState,
                                                  *context.pDefStitchFill, *context.pDefStitchEffect);
    std::vector<su_dPOINT> ring;
    for (int i = 0; i < n; ++i)
    {
        const double a = 2.0 * 3.14159265358979323846 * i / n;
        ring.push_back(Pt(cx + r * std::cos(a), cy + r * std::sin(a)));
    }
    object->contours.push_back(ring);
    object->bClosed = true;
    object->bSelected = true;
    return object;
}

void Shaping(CBenchReport& report)
{
    MYCDC context;
    InitDeviceContext(&context);
    CFigoraEngine& engine = *CFigoraEngine::Of(&context);
    const auto twoCircles = [&] {
        engine.Clear();
        engine.Append(Circle(context, 0, 0, 500, 100000));
        engine.Append(Circle(context, 300, 0, 500, 100000));
    };
    bool bWelded = true;
    report.Seconds("Weld two 100,000-point outlines",
                   CBenchReport::Time(RUNS, [&] { bWelded = OnEdit_Weld_Draw(&context) && bWelded; }, twoCircles), 1.0);
    report.Check("the weld makes one outline", bWelded && engine.Objects().size() == 1);

    // 100 manual objects of 2,000 stitches each, bent by an arc whose top handle is then dragged.
    engine.Clear();
    for (int k = 0; k < 100; ++k)
    {
        auto object = std::make_unique<CDesignObject>(CDesignObject::TYPE_MANUAL, *context.pDefDrawState,
                                                      *context.pDefStitchFill, *context.pDefStitchEffect);
        std::vector<su_dPOINT> clicks;
        for (int i = 0; i < 2000; ++i)
        {
            const double x = (k % 10) * 300.0 + (i % 100) * 3.0, y = (k / 10) * 300.0 + (i / 100) * 15.0;
            clicks.push_back(Pt(x, y));
            object->stitches.push_back(StitchAt(x, y));
        }
        object->contours.push_back(clicks);
        object->bSelected = true;
        engine.Append(std::move(object));
    }
    report.Check("the envelope starts", SetBoundDisplaceRect_Draw(&context, 21));
    context.nToolMode = 15;
    int nDrag = 0;
    report.Seconds("Drag an envelope handle over 100 objects of 200,000 stitches",
                   CBenchReport::Time(RUNS, [&] {
                       const DPoint handle = engine.input.envelope.Handles()[0];
                       context.ptCursor.x = handle.x;
                       context.ptCursor.y = handle.y;
                       OnLButtonDown_Draw(&context);
                       context.ptCursor.y = handle.y + ((++nDrag % 2) != 0 ? 100.0 : -100.0);
                       OnLButtonUp_Draw(&context);
                   }),
                   1.0);

    const auto square = [&] {
        engine.Clear();
        auto object = std::make_unique<CDesignObject>(CDesignObject::TYPE_RECTANGLE, *context.pDefDrawState,
                                                      *context.pDefStitchFill, *context.pDefStitchEffect);
        object->contours.push_back({Pt(0, 0), Pt(3000, 0), Pt(3000, 3000), Pt(0, 3000)});
        object->bSelected = true;
        engine.Append(std::move(object));
    };
    bool bConverted = true;
    report.Seconds("Convert a 300 x 300 mm square to a fill",
                   CBenchReport::Time(RUNS, [&] { bConverted = OnExchTo_Sunken_Draw(&context) && bConverted; }, square), 1.0);
    report.Check("the square converts", bConverted && engine.Objects().front()->Type() == CDesignObject::TYPE_FILL);
    UninitDeviceContext(&context);
}
}  // namespace

// The stitches as one manual object of a new design, painted into a view-sized memory DC at the zoom.
void PaintDrops(CBenchReport& report, const char* pszWhat, const std::vector<STITCH_PT>& stitches, double dZoom)
{
    MYCDC context;
    InitDeviceContext(&context);
    {
        auto object = std::make_unique<CDesignObject>(CDesignObject::TYPE_MANUAL, *context.pDefDrawState,
                                                      *context.pDefStitchFill, *context.pDefStitchEffect);
        object->stitches = stitches;
        CFigoraEngine::Of(&context)->Append(std::move(object));
        const MemoryView view(context, dZoom);
        report.Info(pszWhat, CBenchReport::Time(RUNS, [&] { DrawObjs(&context); }));
    }
    UninitDeviceContext(&context);
}

void Sequins(CBenchReport& report)
{
    SequinForms forms;
    forms.dSequin[0] = 30.0;
    forms.dRhinestone[0] = 20.0;
    FILL_PARA_SEQUIN sequin;
    auto* pScheme = new SEQUIN_SCHEME;
    pScheme->nDevices = 1;
    pScheme->dSpacing = 3.0;
    pScheme->byWrapDir = CSequinStitcher::WRAP_FORWARD;
    pScheme->dWrapExtend = 0.2;
    for (double dAngle : {0.0, 90.0, 180.0, 270.0})
        pScheme->lineWrap.lstAngle.AddTail(dAngle);
    sequin.lstScheme.AddTail(pScheme);
    std::vector<DPoint> zigzag;  // 5 m in 100 mm legs
    for (int i = 0; i <= 50; ++i)
        zigzag.push_back(DPoint{i * 20.0, (i % 2) * 1000.0});
    const CPolyline path(zigzag);
    std::vector<STITCH_PT> stitches;
    report.Info("Sequins along 5 m at 3 mm with four wrap angles",
                CBenchReport::Time(RUNS, [&] { stitches = CSequinStitcher::AlongPath(path, sequin, forms); }));
    report.Info("The same written as DST records", CBenchReport::Time(RUNS, [&] {
                    CTapeFile::Encode(L"SEQ", CTapeCodec::TAPE_DST,
                                      CTapeLayout::FromStitches(stitches, 3, CTapeCodec::TAPE_DST));
                }));
    report.Check("the path drops its sequins", stitches.size() > 1600);
    PaintDrops(report, "The sequins painted, a circle each", stitches, 1.0);

    FILL_PARA_RHINESTONE stones;
    const std::vector<CPolyline> square = {
        CPolyline({DPoint{0, 0}, DPoint{3000, 0}, DPoint{3000, 3000}, DPoint{0, 3000}, DPoint{0, 0}})};
    report.Info("Stones over a 300 x 300 mm region at 3 mm",
                CBenchReport::Time(RUNS, [&] { stitches = CRhinestoneStitcher::Inside(square, stones, forms); }));
    report.Info("The same written as DST records", CBenchReport::Time(RUNS, [&] {
                    CTapeFile::Encode(L"STONES", CTapeCodec::TAPE_DST,
                                      CTapeLayout::FromStitches(stitches, 3, CTapeCodec::TAPE_DST));
                }));
    report.Check("the region takes its stones", stitches.size() == 100u * 100u);
    PaintDrops(report, "The stones painted, a circle each", stitches, 0.33);
}

int main()
{
    CBenchReport report;
    TapeFiles(report);
    Painting(report);
    TatamiFill(report);
    RingsAndLoops(report);
    OutlinesAndGrids(report);
    Applique(report);
    Lettering(report);
    Shaping(report);
    Sequins(report);
    return report.ExitCode();
}
