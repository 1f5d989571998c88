// Needlora: stitch codes, conversions, copies, comparisons, defaults and group conversions.
#include "Needlora.h"
#include "RecordBounds.h"
#include "RecordFixtures.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

namespace
{
// Copies only the sub-record named by the member pointer from a filled source into a default
// parent. It then refills and deletes the source and checks that the copy's flattened fields are
// unchanged, so a copy that still pointed into its source would fail.
template <class Parent, class Sub>
void ExpectCopySurvivesItsSource(Sub Parent::*pMember)
{
    Parent* pSource = new Parent;
    FillRecord(*pSource, 3);
    Parent copy;
    COPY_STITCH_PARA(pSource->*pMember, copy.*pMember);
    const Fields copied = Flatten(copy);
    // Rules out a copy that did nothing, which would otherwise pass the final comparison
    // trivially.
    EXPECT_NE(Flatten(Parent()), copied);
    // Refilling with a different seed before the delete alters any storage the copy might still
    // share with the source.
    FillRecord(*pSource, 4);
    delete pSource;
    EXPECT_EQ(copied, Flatten(copy));
}

template <class T>
void ExpectWholeCopySurvivesItsSource()
{
    T* pSource = new T;
    FillRecord(*pSource, 5);
    T copy;
    COPY_STITCH_PARA(*pSource, copy);
    // The expected fields are taken while the source still exists, then compared with the copy
    // once the source is gone.
    const Fields expected = Flatten(*pSource);
    delete pSource;
    EXPECT_EQ(expected, Flatten(copy));
}

// Each call builds a new one-scheme list and returns a copy of its head, so a test can get an
// equal reference scheme after deleting its own.
SEQUIN_SCHEME Scheme()
{
    COwningList<SEQUIN_SCHEME> schemes;
    MakeSchemes(schemes, 1);
    return *schemes.GetHead();
}
}  // namespace

TEST(NeedloraTest, StitchCodesRoundTripIndependently)
{
    STITCH_PT stitch;
    // These are the values that the -1 and 0 entries of the code tables below reproduce.
    OffSetData(stitch);
    EXPECT_EQ(-1, get_pos_big(stitch));
    EXPECT_EQ(-1, get_pos_small(stitch));
    EXPECT_EQ(0, get_pos_run(stitch));
    EXPECT_EQ(0, get_pos_color(stitch));
    EXPECT_EQ(0.0, stitch.x);

    // All 17 × 7 × 4 × 6 = 2856 combinations are written in the order colour, run, small, big. A
    // setter that spilled into a neighbouring byte would therefore corrupt a field already written
    // and fail its ASSERT.
    const int bigCodes[] = {-1, 3, 8, 9, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    const int smallCodes[] = {-1, 2, 4, 5, 10, 11, 12};
    const int runCodes[] = {0, 1, 6, 7};
    const int colours[] = {0, 1, 19, 255, 1000, 65535};
    for (int nBig : bigCodes)
        for (int nSmall : smallCodes)
            for (int nRun : runCodes)
                for (int nColour : colours)
                {
                    set_pos_color(stitch, nColour);
                    set_pos_run(stitch, nRun);
                    set_pos_small(stitch, nSmall);
                    set_pos_big(stitch, nBig);
                    ASSERT_EQ(nBig, get_pos_big(stitch));
                    ASSERT_EQ(nSmall, get_pos_small(stitch));
                    ASSERT_EQ(nRun, get_pos_run(stitch));
                    ASSERT_EQ(nColour, get_pos_color(stitch));
                    // Bytes 5 to 7 must stay zero whatever the codes and colour are.
                    for (int i = 5; i < 8; ++i)
                        ASSERT_EQ(0, stitch.byFlags[i]);
                }
}

TEST(NeedloraTest, IntegerCoordinatesRoundHalfAwayFromZeroAndClamp)
{
    // Each case pairs a double point with the integer point that both PointToPoint overloads must
    // give. Halves round away from zero (1.5 to 2, -1.5 to -2), values beyond LONG saturate, NaN
    // gives 0 and +infinity gives LONG_MAX.
    const struct
    {
        double dX;
        double dY;
        LONG nX;
        LONG nY;
    } cases[] = {{1.5, -1.5, 2, -2},
                 {1.4, -1.4, 1, -1},
                 {1e12, -1e12, LONG_MAX, LONG_MIN},
                 {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 0, LONG_MAX}};
    for (const auto& c : cases)
    {
        POINT point = {};
        PointToPoint(su_dPOINT{c.dX, c.dY, 0, 0}, point);
        EXPECT_EQ(c.nX, point.x) << c.dX;
        EXPECT_EQ(c.nY, point.y) << c.dY;
        STITCH_PT stitch;
        stitch.x = c.dX;
        stitch.y = c.dY;
        CPoint cpoint;
        PointToPoint(stitch, cpoint);
        EXPECT_EQ(c.nX, cpoint.x);
        EXPECT_EQ(c.nY, cpoint.y);
    }
    // RectToRect rounds each corner the same way: -0.5 to -1, 0.4 to 0, 10.5 to 11 and 20.6 to 21.
    su_dRECT rect;
    rect.ptLow = su_dPOINT{-0.5, 0.4, 0, 0};
    rect.ptHigh = su_dPOINT{10.5, 20.6, 0, 0};
    CRect rcOut;
    RectToRect(rect, rcOut);
    EXPECT_TRUE(rcOut.EqualRect(CRect(-1, 0, 11, 21)));

    STITCH_PT from;
    from.x = 3;
    set_pos_big(from, 3);
    // Converting a stitch to a su_dPOINT takes only the position, so the point's byKind of 2
    // survives. The stitch-to-stitch overload also carries the flag codes, which is why the big
    // code 3 reaches the copy.
    su_dPOINT onlyPosition{0, 0, 7, 2};
    PointToPoint(from, onlyPosition);
    EXPECT_EQ(3.0, onlyPosition.x);
    EXPECT_EQ(2, onlyPosition.byKind);
    STITCH_PT whole;
    PointToPoint(from, whole);
    EXPECT_EQ(3, get_pos_big(whole));
}

TEST(NeedloraTest, DeviceAndLogicalUnitsConvertByTheZoomBothWays)
{
    MYCDC context;
    // Every zoom, including the inexact 65/254, must take device points to logic and back to the
    // same integers. The rectangle shows logic = device / zoom, so 100 at zoom 2 gives 50 and the
    // y centre is half the 50 height over the zoom.
    for (double dZoom : {1.0, 2.0, 65.0 / 254.0})
    {
        context.dZoom = dZoom;
        for (POINT device : {POINT{0, 0}, POINT{1, -1}, POINT{637, 411}, POINT{-20000, 19999}})
        {
            su_dPOINT logic{0, 0, 4, 2};
            DeviceToLogic(&context, device, logic);
            // DeviceToLogic leaves the point's byFlag as it was.
            EXPECT_EQ(4, logic.byFlag);
            POINT back = {};
            LogicToDevice(&context, logic, back);
            EXPECT_EQ(device.x, back.x) << dZoom;
            EXPECT_EQ(device.y, back.y) << dZoom;
        }
        su_dRECT logicRect;
        DeviceToLogic(&context, CRect(0, 0, 100, 50), logicRect);
        EXPECT_DOUBLE_EQ(100 / dZoom, logicRect.ptHigh.x);
        EXPECT_DOUBLE_EQ(25 / dZoom, logicRect.ptCenter.y);
        POINT scroll = {};
        LogicToDevice(&context, POINT{254, 508}, scroll);
        // Logic-to-device multiplies by the zoom and adds 0.5 before flooring: 254 at zoom 65/254
        // gives floor(65.5) = 65.
        EXPECT_EQ(static_cast<LONG>(std::floor(254 * dZoom + 0.5)), scroll.x);
    }
    // A zero zoom is not divided by; the device value 5 comes back as logic 5.0.
    context.dZoom = 0.0;
    su_dPOINT logic;
    DeviceToLogic(&context, POINT{5, 5}, logic);
    EXPECT_EQ(5.0, logic.x);
}

TEST(NeedloraTest, UserValuesAreMillimetresOfTenLogicalUnits)
{
    // Ten logical units make one user millimetre, and the two value conversions invert each other
    // to within 1e-9 for negative and fractional values too.
    EXPECT_EQ(1.0, LogicValueToUser(10));
    for (double dMillimetres : {0.0, 0.1, 1.0, 2.54, 25.4, -3.3, 1234.567})
        EXPECT_NEAR(dMillimetres, LogicValueToUser(UserValueToLogic(dMillimetres)), 1e-9);

    MYCDC context;
    context.ptDesignZero = POINT{10000, 10000};
    su_dPOINT point{10025.5, 9990, 1, 3};
    // Against a design zero of 10000, the logic values 10025.5 and 9990 become 25.5 and -10.0. The
    // same point may be passed as source and destination, and its byKind is kept.
    LogicToUser(&context, point, point);
    EXPECT_EQ(25.5, point.x);
    EXPECT_EQ(-10.0, point.y);
    EXPECT_EQ(3, point.byKind);
}

TEST(NeedloraTest, CopiesSurviveChangingAndDestroyingTheirSource)
{
    ExpectWholeCopySurvivesItsSource<DRAW_STATE>();
    ExpectWholeCopySurvivesItsSource<STITCH_FILL>();
    ExpectWholeCopySurvivesItsSource<STITCH_EFFECT>();
    ExpectWholeCopySurvivesItsSource<SEQUIN_DRAW>();
    ExpectWholeCopySurvivesItsSource<RHINESTONE_DRAW>();
    ExpectCopySurvivesItsSource(&STITCH_FILL::motif);
    ExpectCopySurvivesItsSource(&STITCH_EFFECT::sequin);
    ExpectCopySurvivesItsSource(&STITCH_EFFECT::rhinestone);
    ExpectCopySurvivesItsSource(&DRAW_STATE::fontInfo);

    // The scheme and its embedded line are copied, then the source is deleted; the copies must
    // still equal a freshly made scheme and keep the line's name and three angles.
    SEQUIN_SCHEME* pScheme = new SEQUIN_SCHEME(Scheme());
    SEQUIN_SCHEME schemeCopy;
    COPY_STITCH_PARA(*pScheme, schemeCopy);
    SEQUIN_LINE lineCopy;
    COPY_STITCH_PARA(pScheme->lineWrap, lineCopy);
    delete pScheme;
    EXPECT_TRUE(CMP_STITCH_PARA(Scheme(), schemeCopy));
    EXPECT_EQ(Scheme().lineWrap.strName, lineCopy.strName);
    EXPECT_EQ(3, lineCopy.lstAngle.GetCount());

    RHINESTONE_SCHEME stone{3, 2.5};
    RHINESTONE_SCHEME stoneCopy;
    COPY_STITCH_PARA(stone, stoneCopy);
    EXPECT_TRUE(CMP_STITCH_PARA(stone, stoneCopy));

    // The link record of a linked group must be copied, not shared: after the source is deleted,
    // the copy still reaches a link whose nPoint2 is 6.
    GROUP_INDEX* pGroup = new GROUP_INDEX;
    pGroup->byKind = GROUP_INDEX::KIND_LINKED;
    pGroup->NewLink(GROUP_LINK::FORM_FULL)->nPoint2 = 6;
    GROUP_INDEX groupCopy;
    COPY_STITCH_PARA(*pGroup, groupCopy);
    delete pGroup;
    ASSERT_NE(nullptr, groupCopy.pLink);
    EXPECT_EQ(6, groupCopy.pLink->nPoint2);
}

TEST(NeedloraTest, ComparisonsSeeAOneFieldDifference)
{
    const SEQUIN_SCHEME scheme = Scheme();
    // Each lambda changes one field of a copy of the reference scheme, down to the line's name,
    // type, last angle and angle count. CMP_STITCH_PARA must report every one of these as a
    // difference.
    const std::function<void(SEQUIN_SCHEME&)> schemeChanges[] = {
        [](SEQUIN_SCHEME& s) { s.nDevices ^= 8; },       [](SEQUIN_SCHEME& s) { s.byWrapDir = 0; },
        [](SEQUIN_SCHEME& s) { s.byWrapRepeat++; },      [](SEQUIN_SCHEME& s) { s.dWrapExtend += 0.01; },
        [](SEQUIN_SCHEME& s) { s.dSpacing = -1; },       [](SEQUIN_SCHEME& s) { s.dOutAngle = 0; },
        [](SEQUIN_SCHEME& s) { s.dFlyAngle = 0; },       [](SEQUIN_SCHEME& s) { s.lineWrap.nNumber = 0; },
        [](SEQUIN_SCHEME& s) { s.lineWrap.strName += L"x"; },
        [](SEQUIN_SCHEME& s) { s.lineWrap.byType = 2; }, [](SEQUIN_SCHEME& s) { s.lineWrap.lstAngle.GetTail() += 1; },
        [](SEQUIN_SCHEME& s) { s.lineWrap.lstAngle.AddTail(1.0); }};
    EXPECT_TRUE(CMP_STITCH_PARA(scheme, Scheme()));
    for (size_t i = 0; i < sizeof schemeChanges / sizeof schemeChanges[0]; ++i)
    {
        SEQUIN_SCHEME changed = scheme;
        schemeChanges[i](changed);
        EXPECT_FALSE(CMP_STITCH_PARA(scheme, changed)) << "change " << i;
    }
    // Either field of RHINESTONE_SCHEME on its own makes two schemes unequal.
    EXPECT_FALSE(CMP_STITCH_PARA(RHINESTONE_SCHEME{1, 2.0}, RHINESTONE_SCHEME{1, 2.5}));
    EXPECT_FALSE(CMP_STITCH_PARA(RHINESTONE_SCHEME{1, 2.0}, RHINESTONE_SCHEME{3, 2.0}));

    SEQUIN_DRAW device;
    FillRecord(device, 2);
    // Changes to the DEVICE_DRAW base part, including one flag bit of the last point, a group's
    // link value, removing a group's link and removing a whole group.
    const std::function<void(DEVICE_DRAW&)> deviceChanges[] = {
        [](DEVICE_DRAW& d) { d.strName.Empty(); },     [](DEVICE_DRAW& d) { d.dSize *= 2; },
        [](DEVICE_DRAW& d) { d.crColor ^= 1; },        [](DEVICE_DRAW& d) { d.lstPoint.GetTail().byFlag ^= 1; },
        [](DEVICE_DRAW& d) { d.lstGroup.GetHead().pLink->dValue2 = 9; },
        [](DEVICE_DRAW& d) { d.lstGroup.GetHead().FreeLink(); }, [](DEVICE_DRAW& d) { d.lstGroup.RemoveTail(); }};
    for (size_t i = 0; i < sizeof deviceChanges / sizeof deviceChanges[0]; ++i)
    {
        SEQUIN_DRAW changedSequin = device;
        deviceChanges[i](changedSequin);
        // A copy-constructed record must compare equal, so each unequal result below comes from
        // the change alone.
        EXPECT_TRUE(CMP_STITCH_PARA(device, SEQUIN_DRAW(device)));
        EXPECT_FALSE(CMP_STITCH_PARA(device, changedSequin)) << "change " << i;
        RHINESTONE_DRAW stone;
        RHINESTONE_DRAW changedStone;
        // The same base change is assigned into two RHINESTONE_DRAW records, so that type's
        // comparison must also look at its base part.
        static_cast<DEVICE_DRAW&>(stone) = device;
        static_cast<DEVICE_DRAW&>(changedStone) = changedSequin;
        EXPECT_FALSE(CMP_STITCH_PARA(stone, changedStone)) << "change " << i;
    }
}

TEST(NeedloraTest, GroupsConvertToPositionsAndBackWithTheirLinks)
{
    CList<su_dPOINT> points;
    MakePoints(points, 3);
    CList<GROUP_INDEX> groups;
    MakeGroups(groups, 3);
    CList<GROUP_INFO> infos;
    // ExchToGroupInfo turns the groups' point indexes into list positions. The first group's link
    // names groups 1 and 2 and point 3, so positions must be found even for groups after the one
    // being converted.
    ExchToGroupInfo(points, groups, infos);
    ASSERT_EQ(3, infos.GetCount());
    const GROUP_INFO& linked = infos.GetHead();
    EXPECT_EQ(points.FindIndex(0), linked.posFirst);
    ASSERT_NE(nullptr, linked.pLink);
    EXPECT_EQ(infos.FindIndex(1), linked.pLink->posGroup1) << "a link may name a later group";
    EXPECT_EQ(infos.FindIndex(2), linked.pLink->posGroup2);
    EXPECT_EQ(points.FindIndex(3), linked.pLink->posPoint2);
    EXPECT_EQ(nullptr, infos.GetTail().pLink);

    CList<GROUP_INDEX> back;
    // ExchToGroupIndex must turn the positions back into exactly the original indexes.
    ExchToGroupIndex(points, infos, back);
    EXPECT_EQ(Flatten(groups), Flatten(back));

    CList<STITCH_PT> stitches;
    MakeStitches(stitches, 1);
    // A default stitch is appended at the tail; the stitch-list round trip must still give the
    // original groups.
    stitches.AddTail(STITCH_PT());
    CList<GROUP_INFO> stitchInfos;
    ExchToGroupInfo(stitches, groups, stitchInfos);
    CList<GROUP_INDEX> stitchBack;
    ExchToGroupIndex(stitches, stitchInfos, stitchBack);
    EXPECT_EQ(Flatten(groups), Flatten(stitchBack));

    ReleaseGroupInfoList(&infos);
    ReleaseGroupIndexList(&back);
    EXPECT_TRUE(infos.IsEmpty());
    EXPECT_TRUE(back.IsEmpty());
    // Releasing a null list must be accepted.
    ReleaseGroupInfoList(nullptr);

    STITCH_EFFECT effect;
    FillRecord(effect, 1);
    // Releasing the sequin and rhinestone parameters empties their scheme lists.
    ReleaseSequinPara(&effect.sequin);
    ReleaseRhinestonePara(&effect.rhinestone);
    EXPECT_TRUE(effect.sequin.lstScheme.IsEmpty());
    EXPECT_TRUE(effect.rhinestone.lstScheme.IsEmpty());
}

TEST(NeedloraTest, DefaultsAreThePagesConstructionValues)
{
    STITCH_FILL fill;
    FillRecord(fill, 1);
    // The record is filled with a seed first, so any field Default_STITCH_PARA leaves alone would
    // show the seed instead of its default. A null first argument is accepted.
    Default_STITCH_PARA(nullptr, fill);
    EXPECT_EQ(STITCH_FILL::CODE_SATIN, fill.byStitchType);
    EXPECT_EQ(0.4, fill.satin.dSpacing);
    EXPECT_EQ(2.5, fill.run.dLength);
    EXPECT_EQ(0.25, fill.tatami.dOffsetA);
    EXPECT_EQ(0.25, fill.tatami.dOffsetB);
    EXPECT_EQ(4, fill.tatami.byPatternCount);
    EXPECT_EQ(0.0, fill.ringer.dValue[0]);
    EXPECT_EQ(7.0, fill.linkInside.dJumpLength);
    EXPECT_TRUE(fill.motif.lstPoint.IsEmpty());

    STITCH_EFFECT effect;
    FillRecord(effect, 2);
    Default_STITCH_PARA(nullptr, effect);
    EXPECT_EQ(0, effect.autoJump.bOn);
    EXPECT_EQ(12.1, effect.autoJump.dMaxLength);
    EXPECT_EQ(0.8, effect.shortStitch.dFraction[0]);
    EXPECT_EQ(20.0, effect.chenille.dLoopStep);
    EXPECT_TRUE(effect.sequin.lstScheme.IsEmpty());

    DRAW_STATE state;
    FillRecord(state, 3);
    Default_STITCH_PARA(nullptr, state);
    EXPECT_EQ(0.4, state.dStarSpacing);
    EXPECT_EQ(15.0, state.center.dTipAngle);
    EXPECT_EQ(10.0, state.fontInfo.dHeight);
    EXPECT_EQ(CString(L"宋体"), state.fontInfo.strFontName);
    EXPECT_EQ(1, state.fontInfo.bTrueType);
    EXPECT_TRUE(state.fontInfo.lstChar.IsEmpty());
}

// A record the program writes with its defaults reads back as it was: the bounds every reader applies leave them.
TEST(NeedloraTest, DefaultsLieWithinTheBoundsOfTheReaders)
{
    // Each record is defaulted, copied and put through KeepInBounds, and must come out unchanged
    // field for field; a default lying outside a reader's bounds would show up as a difference.
    STITCH_FILL fill;
    Default_STITCH_PARA(nullptr, fill);
    STITCH_FILL keptFill = fill;
    ASSERT_TRUE(KeepInBounds(keptFill));
    EXPECT_EQ(Flatten(keptFill), Flatten(fill));

    STITCH_EFFECT effect;
    Default_STITCH_PARA(nullptr, effect);
    STITCH_EFFECT keptEffect = effect;
    ASSERT_TRUE(KeepInBounds(keptEffect));
    EXPECT_EQ(Flatten(keptEffect), Flatten(effect));

    DRAW_STATE state;
    Default_STITCH_PARA(nullptr, state);
    DRAW_STATE keptState = state;
    // The font info is bounded by its own call, and both calls must succeed.
    ASSERT_TRUE(KeepInBounds(keptState) && KeepInBounds(keptState.fontInfo));
    EXPECT_EQ(Flatten(keptState), Flatten(state));
}
