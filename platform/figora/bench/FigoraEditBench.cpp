// The edit commands' heavy paths through the exported calls, each figure the median of several runs against
// its target: copy and paste of 2,000 objects holding 1,000,000 stitches, offset outlines of a 20,000-point
// outline with five rings each side, and the left alignment of 5,000 objects.
#include "CBenchReport.h"
#include "CFigoraEngine.h"
#include "ClassLib.h"
#include "Figora.h"
#include "Needlora.h"

#include <cmath>
#include <memory>

namespace
{
const int RUNS = 5;
const double PI_VALUE = 3.14159265358979323846;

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
        object->bSelected = true;
        Engine().Append(std::move(object));
    }
    MYCDC context;
};

su_dPOINT Point(double x, double y)
{
    su_dPOINT p;
    OffSetData(p);
    p.x = x;
    p.y = y;
    return p;
}

STITCH_PT Stitch(double x, double y)
{
    STITCH_PT s;
    OffSetData(s);
    s.x = x;
    s.y = y;
    return s;
}

void Clipboard(CBenchReport& report)
{
    Design design;
    for (int i = 0; i < 2000; ++i)
    {
        std::vector<STITCH_PT> stitches;
        stitches.reserve(500);
        for (int k = 0; k < 500; ++k)
            stitches.push_back(Stitch((i % 50) * 60.0 + (k % 25) * 2.0, (i / 50) * 60.0 + (k / 25) * 2.0));
        design.Add(CDesignObject::TYPE_MANUAL, {Point((i % 50) * 60.0, (i / 50) * 60.0)}, std::move(stitches), false);
    }
    design.Engine().Publish(design.context);
    report.Check("the design holds 1,000,000 stitches", design.context.nStitchCount == 1000000);
    bool bCopied = true;
    report.Seconds("Copy 2,000 objects of 1,000,000 stitches",
                   CBenchReport::Time(RUNS, [&] { bCopied = OnEdit_Copy_Draw(&design.context) && bCopied; }), 1.0);
    report.Seconds("Paste them", CBenchReport::Time(RUNS, [&] { OnEdit_Paste_Draw(&design.context); },
                                                    [&] { OnEdit_Undo_Draw(&design.context); }),
                   1.0);
    report.Check("the copies are pasted", bCopied && design.Engine().Objects().size() == 4000);
}

void Offsets(CBenchReport& report)
{
    Design design;
    std::vector<su_dPOINT> circle;
    for (int i = 0; i < 20000; ++i)
    {
        const double a = 2 * PI_VALUE * i / 20000;
        circle.push_back(Point(1000 + 500 * std::cos(a), 1000 + 500 * std::sin(a)));
    }
    design.Add(CDesignObject::TYPE_POLYLINE, circle, {}, true);
    design.Engine().Publish(design.context);
    report.Seconds("Offset a 20,000-point outline, five rings each side",
                   CBenchReport::Time(RUNS, [&] { OnEdit_OffSet_Draw(&design.context, 1.0, 1.0, 0, 1, 0.5, 5, 5); },
                                      [&] {
                                          OnEdit_Undo_Draw(&design.context);
                                          SelAllObjs_Draw(&design.context);
                                      }),
                   1.0);
    report.Check("ten rings are made", design.Engine().Objects().size() == 11);
}

void Alignment(CBenchReport& report)
{
    Design design;
    for (int i = 0; i < 5000; ++i)
    {
        const double x = (i % 100) * 30.0 + (i % 7), y = (i / 100) * 30.0;
        design.Add(CDesignObject::TYPE_MANUAL, {Point(x, y)}, {Stitch(x, y), Stitch(x + 20, y), Stitch(x + 20, y + 20)},
                   false);
    }
    design.Engine().Publish(design.context);
    report.Seconds("Align 5,000 objects to the left",
                   CBenchReport::Time(RUNS, [&] { OnLayout_Left_Draw(&design.context); },
                                      [&] { OnEdit_Undo_Draw(&design.context); }),
                   1.0);
}
}  // namespace

int main()
{
    CBenchReport report;
    Clipboard(report);
    Offsets(report);
    Alignment(report);
    return report.ExitCode();
}
