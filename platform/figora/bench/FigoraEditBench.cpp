// The edit commands' heavy paths through the exported calls, each figure the median of several runs against
// its target: copy and paste of 2,000 objects holding 1,000,000 stitches (and, for information, the publishing of
// their stitch list after a change), offset outlines of a 20,000-point outline with five rings each side, the left
// alignment of 5,000 objects, and property calls with hostile numbers (1e9), which the engine brings into the pages'
// ranges before it sews.
#include "CBenchReport.h"
#include "CFigoraEngine.h"
#include "ClassLib.h"
#include "Figora.h"
#include "Needlora.h"
#include "PointFixtures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace
{
// Each timing runs its work this many times; the second lambda given to Time, where there is one,
// undoes the work or alters the design, so that every run meets the same kind of design.
const int RUNS = 5;
const double PI_VALUE = 3.14159265358979323846;

// Owns a context whose engine state lives from the constructor's InitDeviceContext to the
// destructor's UninitDeviceContext. Add puts objects straight into the engine, without the drawing
// tools or undo.
class Design
{
public:
    Design() { InitDeviceContext(&context); }
    ~Design() { UninitDeviceContext(&context); }
    CFigoraEngine& Engine() { return *CFigoraEngine::Of(&context); }
    // An object of the type with one contour and the stitches given, in the engine as it stands.
    void Add(int nType, std::vector<su_dPOINT> contour, std::vector<STITCH_PT> stitches, bool bClosed)
    {
        auto object = std::make_unique<CDesignObject>(nType, *context.pDefDrawState, *context.pDefStitchFill,
                                                      *context.pDefStitchEffect);
        object->contours.push_back(std::move(contour));
        object->stitches = std::move(stitches);
        object->bClosed = bClosed;
        // Selected so that copy, offset and alignment act on every added object.
        object->bSelected = true;
        Engine().Append(std::move(object));
    }
    MYCDC context;
};

// The objects sit on a grid of 50 columns and 40 rows, 60 units apart. Each object's 500 stitches
// form 25 x 20 points 2 units apart, 48 x 38 units in all, so neighbours never overlap. For i = 51
// and k = 30 the stitch lies at (60 + 5 x 2, 60 + 1 x 2) = (70, 62).
void Clipboard(CBenchReport& report)
{
    Design design;
    for (int i = 0; i < 2000; ++i)
    {
        std::vector<STITCH_PT> stitches;
        stitches.reserve(500);
        for (int k = 0; k < 500; ++k)
            stitches.push_back(StitchAt((i % 50) * 60.0 + (k % 25) * 2.0, (i / 50) * 60.0 + (k / 25) * 2.0));
        design.Add(CDesignObject::TYPE_MANUAL, {Pt((i % 50) * 60.0, (i / 50) * 60.0)}, std::move(stitches), false);
    }
    // Publishing fills nStitchCount, which the check below reads: 2,000 x 500 = 1,000,000.
    design.Engine().Publish(design.context);
    report.Check("the design holds 1,000,000 stitches", design.context.nStitchCount == 1000000);
    // Every change publishes the design's stitches into the context's list.
    report.Info("Publish them after one stitch moved",
                CBenchReport::Time(
                    RUNS, [&] { design.Engine().Publish(design.context); },
                    [&] { design.Engine().MutableObjects().back()->stitches.back().x += 1.0; }));
    // ANDed over every run, so a single failed copy leaves it false.
    bool bCopied = true;
    report.Seconds("Copy 2,000 objects of 1,000,000 stitches",
                   CBenchReport::Time(RUNS, [&] { bCopied = OnEdit_Copy_Draw(&design.context) && bCopied; }), 1.0);
    // Each paste is undone before the next. The check expects 4,000 objects, the originals plus
    // one pasted set, so the design holds the last paste when timing ends.
    report.Seconds("Paste them", CBenchReport::Time(RUNS, [&] { OnEdit_Paste_Draw(&design.context); },
                                                    [&] { OnEdit_Undo_Draw(&design.context); }),
                   1.0);
    report.Check("the copies are pasted", bCopied && design.Engine().Objects().size() == 4000);
}

// A closed outline of radius 500 units (50 mm, if 500 units are the 50 mm of the hostile square).
// Offsets of 1 mm with rounded corners (1) and factor 0.5 keep rounded parts within 0.01 + 0.5 x
// 0.24 = 0.13 mm. The innermost ring, 5 mm in, is far from vanishing.
void Offsets(CBenchReport& report)
{
    Design design;
    std::vector<su_dPOINT> circle;
    for (int i = 0; i < 20000; ++i)
    {
        const double a = 2 * PI_VALUE * i / 20000;
        circle.push_back(Pt(1000 + 500 * std::cos(a), 1000 + 500 * std::sin(a)));
    }
    design.Add(CDesignObject::TYPE_POLYLINE, circle, {}, true);
    design.Engine().Publish(design.context);
    report.Seconds("Offset a 20,000-point outline, five rings each side",
                   CBenchReport::Time(RUNS, [&] { OnEdit_OffSet_Draw(&design.context, 1.0, 1.0, 0, 1, 0.5, 5, 5); },
                                      [&] {
                                          OnEdit_Undo_Draw(&design.context);
                                          // The offset leaves its new rings selected, so the
                                          // source is selected again before the next run.
                                          SelAllObjs_Draw(&design.context);
                                      }),
                   1.0);
    // The source plus five rings outwards and five inwards.
    report.Check("ten rings are made", design.Engine().Objects().size() == 11);
}

void Alignment(CBenchReport& report)
{
    Design design;
    for (int i = 0; i < 5000; ++i)
    {
        // The added i % 7 spreads left edges over 0-6 units, so left alignment moves most objects.
        // For i = 108: x = 8 x 30 + 3 = 243, y = 30.
        const double x = (i % 100) * 30.0 + (i % 7), y = (i / 100) * 30.0;
        design.Add(CDesignObject::TYPE_MANUAL, {Pt(x, y)},
                   {StitchAt(x, y), StitchAt(x + 20, y), StitchAt(x + 20, y + 20)}, false);
    }
    design.Engine().Publish(design.context);
    report.Seconds("Align 5,000 objects to the left",
                   CBenchReport::Time(RUNS, [&] { OnLayout_Left_Draw(&design.context); },
                                      [&] { OnEdit_Undo_Draw(&design.context); }),
                   1.0);
}
// An object drawn with the tool's clicks (Enter after each outline), selected.
void Draw(MYCDC& context, int nInsertType, std::initializer_list<std::pair<double, double>> clicks, int nEnters)
{
    // Clicks go to whichever tool nInsertType names. Setting it back to -1 afterwards keeps later
    // calls from adding to this object.
    context.nInsertType = nInsertType;
    for (const auto& click : clicks)
    {
        context.ptCursor.x = click.first;
        context.ptCursor.y = click.second;
        OnLButtonDown_Draw(&context);
    }
    for (int i = 0; i < nEnters; ++i)
    {
        // Key 13 is Enter; the call sites pass one for an outline and two for a fill.
        context.nKey = 13;
        OnKeyDown_Draw(&context);
    }
    context.nInsertType = -1;
}

// One property call with a hostile number on the selected object, its records reset to the defaults before each.
void HostileCall(CBenchReport& report, const char* pszWork, Design& design,
                 const std::function<void(DRAW_STATE&, STITCH_FILL&, STITCH_EFFECT&)>& edit)
{
    // Two reads of the same records: one set is kept to restore the object between runs, the other
    // takes the hostile edit. nType from the first read is passed unchanged to every set call.
    int nType = 0;
    DRAW_STATE state, hostileState;
    STITCH_FILL fill, hostileFill;
    STITCH_EFFECT effect, hostileEffect;
    GetObjProperty_Draw(&design.context, nType, state, fill, effect);
    GetObjProperty_Draw(&design.context, nType, hostileState, hostileFill, hostileEffect);
    edit(hostileState, hostileFill, hostileEffect);
    report.Seconds(pszWork,
                   CBenchReport::Time(
                       RUNS,
                       [&] { SetObjProperty_Draw(&design.context, nType, hostileState, hostileFill, hostileEffect); },
                       [&] { SetObjProperty_Draw(&design.context, nType, state, fill, effect); }),
                   1.0);
    // Reads the stitches of the last object, the only one these designs hold.
    const std::vector<STITCH_PT>& stitches = design.Engine().Objects().back()->stitches;
    report.Check("it sews finite stitches",
                 !stitches.empty() && std::all_of(stitches.begin(), stitches.end(), [](const STITCH_PT& s) {
                     return std::isfinite(s.x) && std::isfinite(s.y);
                 }));
}

void HostileRecords(CBenchReport& report)
{
    const double HUGE_NUMBER = 1e9;
    {
        Design design;
        Draw(design.context, 12, {{0, 0}, {400, 0}, {150, 250}}, 1);  // 中心: three clicks, a 45-degree corner
        HostileCall(report, "Bevel overlap 1e9 on a centre-line satin with smart corners", design,
                    [&](DRAW_STATE&, STITCH_FILL& fill, STITCH_EFFECT& effect) {
                        fill.byStitchType = STITCH_FILL::CODE_SATIN;
                        effect.corner.bOn = effect.corner.bBevel = 1;
                        effect.corner.dBevelAngle = 75.0;
                        effect.corner.dBevelOverlap = HUGE_NUMBER;
                    });
    }
    {
        Design design;
        // Text input: one click places the text, each OnChar adds the character in nKey, and Enter
        // ends it.
        design.context.nInsertType = 6;
        design.context.ptCursor.x = 0;
        design.context.ptCursor.y = 100;
        OnLButtonDown_Draw(&design.context);
        for (const wchar_t ch : {L'A', L'B', L'中'})
        {
            design.context.nKey = ch;
            OnChar_Draw(&design.context);
        }
        design.context.nKey = 13;
        OnKeyDown_Draw(&design.context);
        HostileCall(report, "Text height 1e9 (A, B and 中 in 宋体)", design,
                    [&](DRAW_STATE& state, STITCH_FILL&, STITCH_EFFECT&) { state.fontInfo.dHeight = HUGE_NUMBER; });
    }
    {
        Design design;
        // 500 units a side, the 50 mm square of the case names.
        Draw(design.context, 13, {{0, 0}, {500, 0}, {500, 500}, {0, 500}}, 2);  // a fill: Enter twice
        HostileCall(report, "Towel length 1e9 on a 50 mm square", design,
                    [&](DRAW_STATE&, STITCH_FILL& fill, STITCH_EFFECT&) {
                        fill.byStitchType = STITCH_FILL::CODE_TOWEL;
                        fill.towel.dLength = HUGE_NUMBER;
                    });
        // Runs on the same square, and measures from the default records restored after the towel
        // case.
        HostileCall(report, "Compensation 1e9 on the square in tatami", design,
                    [&](DRAW_STATE&, STITCH_FILL& fill, STITCH_EFFECT& effect) {
                        fill.byStitchType = STITCH_FILL::CODE_TATAMI;
                        effect.compensate.bOn = 1;
                        effect.compensate.dValue = HUGE_NUMBER;
                    });
    }
}
}  // namespace

// The report's exit code carries the results of the checks and the timings against their targets.
int main()
{
    CBenchReport report;
    Clipboard(report);
    Offsets(report);
    Alignment(report);
    HostileRecords(report);
    return report.ExitCode();
}
