// Thread stays on the fabric: every region stitch type on the shapes of the fabric table, drawn either way round,
// under every underlay a region takes, at the fill angles a digitiser uses: no untrimmed move over open fabric, no
// needle point off the region, a digitiser's needle-point rule, and the same cover whichever way the outline runs.
#include "CFigoraEngine.h"
#include "CObjectStitcher.h"
#include "FabricFixture.h"
#include "FigoraBoard.h"
#include "PaintedView.h"
#include "StitchFixtures.h"
#include "StitchPaths.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>

namespace
{
const double LONGER_MOVE = 20.0;    // moves over 2 mm ...
const double OFF_FABRIC = 10.0;     // ... run no more than 1 mm over open fabric, unless trimmed
const double GRAZES = 5.0;          // a stitch along a curved outline or past a corner cuts into a hole by as much
const double OFF_REGION = 5.0;      // no needle point more than 0.5 mm off the region (no compensation is set)
const double NEEDLE_SPACING = 3.0;  // no stitch under 0.3 mm, no three penetrations within 0.3 mm
const double REACH = 5.0;           // the region's area within 0.5 mm of a stitch is covered ...
const double SAME_COVER = 0.005;    // ... the same share of it, to half a percent, whichever way it is drawn
const double NEAR_THREAD = 3.0;     // a dense fill has thread within 0.3 mm of ...
const double DENSE = 0.995;         // ... all its region but cells its outline cuts
const double OPEN = 0.0;            // an open pattern leaves fabric bare

struct FillType
{
    const char* pszName;
    BYTE byCode;
    double dCovers;  // the least share of the region within NEAR_THREAD of its thread
    std::function<void(STITCH_FILL&)> set;
};

const FillType FILL_TYPES[] = {
    {"tatami", STITCH_FILL::CODE_TATAMI, DENSE, [](STITCH_FILL&) {}},
    {"contour", STITCH_FILL::CODE_CONTOUR, OPEN, [](STITCH_FILL&) {}},
    {"towel", STITCH_FILL::CODE_TOWEL, DENSE, [](STITCH_FILL&) {}},
    {"Estitch", STITCH_FILL::CODE_ECHAR, OPEN, [](STITCH_FILL&) {}},
    {"satin", STITCH_FILL::CODE_SATIN, DENSE, [](STITCH_FILL&) {}},
    {"grid", STITCH_FILL::CODE_GRID, DENSE, [](STITCH_FILL&) {}},
    {"motif", STITCH_FILL::CODE_MOTIF, OPEN, [](STITCH_FILL& fill) { SquareMotif(fill.motif, 30.0, 4.0); }},
    {"texture", STITCH_FILL::CODE_TEXTURE, DENSE,
     [](STITCH_FILL& fill) {
         SetClosedOutline(fill.texture, {Pt(0, 0), Pt(40, 0), Pt(40, 40), Pt(0, 40)});
     }},
    {"line", STITCH_FILL::CODE_LINE, OPEN, [](STITCH_FILL&) {}},
};
const size_t TOWEL = 2;

struct Underlay
{
    const char* pszName;
    std::function<void(EFFECT_UNDERLAY&)> set;
};

// Off, 周线, 周线 + 榻榻米 and the zigzag kinds (锯齿, 双锯齿), which a region's underlay leaves out.
const Underlay UNDERLAYS[] = {
    {"none", [](EFFECT_UNDERLAY& u) { u.bOn = 0; }},
    {"edge", [](EFFECT_UNDERLAY& u) { u.bOn = u.bEdgeRun = 1; }},
    {"edgeTatami", [](EFFECT_UNDERLAY& u) { u.bOn = u.bEdgeRun = u.bTatami = 1; }},
    {"zigzag", [](EFFECT_UNDERLAY& u) { u.bOn = u.bZigzag = 1; }},
    {"doubleZigzag",
     [](EFFECT_UNDERLAY& u) {
         u.bOn = u.bZigzag = 1;
         u.byZigzagType = 1;
     }},
};
enum { NONE, EDGE, EDGE_TATAMI, ZIGZAG, DOUBLE_ZIGZAG };

const double ANGLES[] = {0.0, 30.0, 45.0, 90.0};

struct FabricCase
{
    size_t nType, nShape;
    int nUnderlay;
    double dAngle;
};

std::vector<FabricCase> AllCases()
{
    std::vector<FabricCase> cases;
    for (size_t t = 0; t < std::size(FILL_TYPES); ++t)
        for (size_t s = 0; s < FabricShapes().size(); ++s)
            for (int u = 0; u < static_cast<int>(std::size(UNDERLAYS)); ++u)
                for (double dAngle : ANGLES)
                    cases.push_back({t, s, u, dAngle});
    return cases;
}

std::string CaseName(const testing::TestParamInfo<FabricCase>& info)
{
    std::string strShape = FabricShapes()[info.param.nShape].strName;
    strShape = strShape.substr(0, strShape.find_first_of(" ("));
    std::replace(strShape.begin(), strShape.end(), '-', '_');
    return std::string(FILL_TYPES[info.param.nType].pszName) + "_" + std::to_string(info.param.nShape) + strShape +
           "_" + UNDERLAYS[info.param.nUnderlay].pszName + "_" + std::to_string(static_cast<int>(info.param.dAngle));
}

std::unique_ptr<CDesignObject> Object(const FabricCase& c, const std::vector<std::vector<su_dPOINT>>& outlines)
{
    Defaults defaults;
    FILL_TYPES[c.nType].set(defaults.fill);
    UNDERLAYS[c.nUnderlay].set(defaults.effect.underlay);
    auto object = defaults.Make(CDesignObject::TYPE_FILL, FILL_TYPES[c.nType].byCode, outlines);
    object->dFillAngle = c.dAngle;
    return object;
}

// The rules over each shape's region, made once for all the cases on it.
const FabricRules& RulesOf(size_t nShape)
{
    static std::vector<std::unique_ptr<FabricRules>> rules(FabricShapes().size());
    if (!rules[nShape])
        rules[nShape] = std::make_unique<FabricRules>(FabricShapes()[nShape].outlines);
    return *rules[nShape];
}

class ThreadStaysOnTheFabric : public testing::TestWithParam<FabricCase>
{
};
}  // namespace

// (a) no untrimmed move over 2 mm runs 1 mm or more over a hole or outside the region, nor a stitch over 2 mm 0.5 mm
// beyond it; (b) no needle point lies more than 0.5 mm off the region; (c) no stitch under 0.3 mm and no three
// penetrations within 0.3 mm; (d) the region drawn either way round is covered alike, and a dense fill covers it.
TEST_P(ThreadStaysOnTheFabric, DrawnEitherWay)
{
    const FabricCase& c = GetParam();
    const FabricRules& rules = RulesOf(c.nShape);
    double dCover[2] = {0.0, 0.0};
    for (int nWay = 0; nWay < 2; ++nWay)
    {
        const FabricShape& drawn = FabricShapes()[c.nShape];
        const FabricShape shape = nWay == 0 ? drawn : Reversed(drawn);
        SCOPED_TRACE(shape.strName);
        const std::vector<STITCH_PT> stitches = CObjectStitcher::Generate(*Object(c, shape.outlines));
        ASSERT_GT(stitches.size(), 20u);
        for (const FabricRules::Move& move : rules.MovesOffFabric(stitches, LONGER_MOVE, OFF_FABRIC))
            ADD_FAILURE() << "a move of " << move.dLength / 10.0 << " mm from (" << move.from.x << ", " << move.from.y
                          << "), " << move.dOff / 10.0 << " mm of it off the fabric";
        for (const FabricRules::Move& stitch : rules.StitchesOffFabric(stitches, LONGER_MOVE, GRAZES, OFF_FABRIC))
            ADD_FAILURE() << "a stitch of " << stitch.dLength / 10.0 << " mm from (" << stitch.from.x << ", "
                          << stitch.from.y << "), " << stitch.dOff / 10.0 << " mm of it over a hole or outside";
        const FabricRules::Point point = rules.FarthestOff(stitches);
        EXPECT_LE(point.dOff, OFF_REGION)
            << "needle point " << point.nIndex << " at (" << point.at.x << ", " << point.at.y << ")";
        EXPECT_EQ(StitchPaths::ShorterThan(stitches, NEEDLE_SPACING), 0u);
        EXPECT_EQ(StitchPaths::Crowded(stitches, NEEDLE_SPACING), 0u);
        const std::vector<double> covered = rules.Covered(stitches, {REACH, NEAR_THREAD});
        dCover[nWay] = covered[0];
        EXPECT_GE(covered[1], FILL_TYPES[c.nType].dCovers);
    }
    EXPECT_NEAR(dCover[0], dCover[1], SAME_COVER);
}

INSTANTIATE_TEST_SUITE_P(EveryRegionFill, ThreadStaysOnTheFabric, testing::ValuesIn(AllCases()), CaseName);

namespace
{
class FabricPictures : public Board
{
};
}  // namespace

// Pictures of the hardest case of each type as the view paints it, whole and 6 mm close up where its thread comes
// nearest to leaving the fabric or crowding: a 5-point star's inner corner under an edge run and tatami underlay, a
// crescent's horn, a thin ring, three holes, a comb's bays, a 12-point star's tip, holes 1 mm from the edge.
TEST_F(FabricPictures, HardestCaseOfEachTypeAtHighZoom)
{
    const int SIDE = 760;
    const double CLOSE = 60.0;
    PaintedView view(context, SIDE);
    const struct
    {
        FabricCase c;
        DPoint close;  // the close-up's centre
    } pictures[] = {
        {{0, STAR_5, EDGE_TATAMI, 0.0}, {-90, -122}},    {{1, CRESCENT, EDGE, 0.0}, {186, -294}},
        {{TOWEL, THIN_RING, NONE, 0.0}, {290, 0}},       {{3, THREE_HOLES, NONE, 0.0}, {220, 160}},
        {{4, COMB, EDGE_TATAMI, 0.0}, {320, 100}},       {{5, STAR_12, NONE, 0.0}, {0, -380}},
        {{6, EDGE_HOLES, NONE, 0.0}, {220, 12}},         {{7, CRESCENT, EDGE, 0.0}, {186, -294}},
        {{8, COMB, EDGE_TATAMI, 45.0}, {320, 100}},
    };
    for (const auto& picture : pictures)
    {
        SelAllObjs_Draw(&context);
        OnEdit_Delete_Draw(&context);
        const FabricShape& shape = FabricShapes()[picture.c.nShape];
        CFigoraEngine& engine = *CFigoraEngine::Of(&context);
        engine.Append(Object(picture.c, shape.outlines));
        engine.Restitch(*engine.Objects().back());
        double dLeft = HUGE_VAL, dTop = HUGE_VAL, dRight = -HUGE_VAL, dBottom = -HUGE_VAL;
        for (const std::vector<su_dPOINT>& outline : shape.outlines)
            for (const su_dPOINT& p : outline)
            {
                dLeft = std::min(dLeft, p.x), dTop = std::min(dTop, p.y);
                dRight = std::max(dRight, p.x), dBottom = std::max(dBottom, p.y);
            }
        const double dWhole = std::max(dRight - dLeft, dBottom - dTop) + 40.0;
        const std::string strName = std::string("FigoraFabric_") + FILL_TYPES[picture.c.nType].pszName;
        const std::wstring strWide(strName.begin(), strName.end());
        view.Picture(dLeft - 20.0, dTop - 20.0, SIDE / dWhole, strWide);
        view.Picture(picture.close.x - CLOSE / 2, picture.close.y - CLOSE / 2, SIDE / CLOSE, strWide + L"_close");
    }
}
