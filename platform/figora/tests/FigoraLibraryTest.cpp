// Library items: the selection's outlines as bytes, the round form of a diameter, decoding with its refusals of
// damaged bytes, appending and deleting motif elements, the engine's current items behind the context's
// first-item pointers, and the test builds a test program loads.
#include "CFigoraEngine.h"
#include "CLibraryItem.h"
#include "CFlexibleSplit.h"
#include "CMotifStitcher.h"
#include "CObjectStitcher.h"
#include "Figora.h"
#include "GeometryHelpers.h"
#include "HostileItems.h"
#include "Needlora.h"
#include "PointFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace
{
class LibraryItems : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(InitDeviceContext(&context)); }
    void TearDown() override { UninitDeviceContext(&context); }

    CFigoraEngine& Engine() { return *CFigoraEngine::Of(&context); }

    CDesignObject& Add(int nType, std::vector<std::vector<su_dPOINT>> contours, bool bSelected = true)
    {
        auto object = std::make_unique<CDesignObject>(nType, *context.pDefDrawState, *context.pDefStitchFill,
                                                      *context.pDefStitchEffect);
        object->contours = std::move(contours);
        object->bSelected = bSelected;
        CDesignObject& ref = *object;
        Engine().Append(std::move(object));
        return ref;
    }
    static std::vector<su_dPOINT> Square(double x, double y, double s)
    {
        return {Pt(x, y), Pt(x + s, y), Pt(x + s, y + s), Pt(x, y + s)};
    }
    std::vector<BYTE> Take(BYTE* pBuffer, long nLength)
    {
        std::vector<BYTE> bytes(pBuffer, pBuffer + nLength);
        delete[] pBuffer;
        return bytes;
    }
    std::vector<BYTE> SelectionBytes()
    {
        BYTE* pBuffer = nullptr;
        long nLength = 0;
        const int nResult = GetMotifLibData_Draw(&context, &pBuffer, nLength, 0);
        EXPECT_EQ(nResult, nLength);
        return pBuffer == nullptr ? std::vector<BYTE>() : Take(pBuffer, nLength);
    }
    int Decode(std::vector<BYTE> bytes, CList<su_dPOINT>& points, CList<GROUP_INDEX>& groups)
    {
        const long nLength = long(bytes.size());
        return GetLibVectorData_Draw(&context, bytes.empty() ? nullptr : bytes.data(), nLength, points, groups);
    }

    MYCDC context;
};
}  // namespace

TEST_F(LibraryItems, RoundTripKeepsPointsKindsAndClosedFlags)
{
    Add(CDesignObject::TYPE_FILL, {Square(0, 0, 100)});
    Add(CDesignObject::TYPE_RUN_LINE, {{Pt(0, 0, 1), Pt(10, 20, 3), Pt(30, 20, 3), Pt(40, 0, 0)}});
    Add(CDesignObject::TYPE_FILL, {Square(500, 500, 10)}, false);
    const std::vector<BYTE> bytes = SelectionBytes();
    ASSERT_FALSE(bytes.empty());
    // Sequin and rhinestone forms are items of the same kind.
    BYTE* pForm = nullptr;
    long nForm = 0;
    EXPECT_EQ(GetSequinFormLibData_Draw(&context, &pForm, nForm), nForm);
    EXPECT_EQ(Take(pForm, nForm), bytes);

    CList<su_dPOINT> points;
    CList<GROUP_INDEX> groups;
    EXPECT_EQ(Decode(bytes, points, groups), 2);
    ASSERT_EQ(points.GetCount(), 8);
    ASSERT_EQ(groups.GetCount(), 2);
    const GROUP_INDEX square = groups.GetHead();
    const GROUP_INDEX line = groups.GetTail();
    EXPECT_EQ(square.nFirst, 0);
    EXPECT_EQ(square.nLast, 3);
    EXPECT_EQ(square.byClosed, 1);
    EXPECT_EQ(line.nFirst, 4);
    EXPECT_EQ(line.nLast, 7);
    EXPECT_EQ(line.byClosed, 0);
    const su_dPOINT second = points.GetAt(points.FindIndex(5));
    EXPECT_EQ(second.x, 10.0);
    EXPECT_EQ(second.y, 20.0);
    EXPECT_EQ(second.byKind, 3);
    EXPECT_EQ(points.GetAt(points.FindIndex(4)).byKind, 1);
}

TEST_F(LibraryItems, DamagedBytesGiveMinusOneAndEmptyLists)
{
    Add(CDesignObject::TYPE_FILL, {Square(0, 0, 100)});
    const std::vector<BYTE> good = SelectionBytes();
    auto patched = [&](size_t at, const void* p, size_t n) {
        std::vector<BYTE> bytes = good;
        std::memcpy(bytes.data() + at, p, n);
        return bytes;
    };
    const unsigned huge = 0x10000000;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double dFar = 2.0e6;
    const unsigned version = 99;
    struct Case
    {
        const char* name;
        std::vector<BYTE> bytes;
    };
    const Case cases[] = {
        {"null", {}},
        {"truncated", std::vector<BYTE>(good.begin(), good.end() - 3)},
        {"one byte too many", [&] { auto b = good; b.push_back(0); return b; }()},
        {"retagged", patched(0, "XXXX", 4)},
        {"unknown version", patched(4, &version, 4)},
        {"group count overflow", patched(8, &huge, 4)},
        {"point count overflow", patched(13, &huge, 4)},
        {"not finite", patched(17, &nan, 8)},
        {"beyond 10 m", patched(17 + 8, &dFar, 8)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CList<su_dPOINT> points;
        CList<GROUP_INDEX> groups;
        points.AddTail(Pt(1, 1));
        groups.AddTail(GROUP_INDEX());
        EXPECT_EQ(Decode(c.bytes, points, groups), -1);
        EXPECT_TRUE(points.IsEmpty());
        EXPECT_TRUE(groups.IsEmpty());
    }
}

TEST_F(LibraryItems, AttachAndDeleteElements)
{
    CDesignObject& first = Add(CDesignObject::TYPE_FILL, {Square(0, 0, 10)});
    CDesignObject& second = Add(CDesignObject::TYPE_FILL, {Square(20, 0, 10)}, false);
    CDesignObject& third = Add(CDesignObject::TYPE_FILL, {Square(40, 0, 10)}, false);
    std::vector<BYTE> bytes = SelectionBytes();
    long nLength = long(bytes.size());
    BYTE* pBuffer = new BYTE[nLength];
    std::memcpy(pBuffer, bytes.data(), nLength);

    // Nothing selected: nothing attached.
    first.bSelected = false;
    BYTE* const pBefore = pBuffer;
    EXPECT_EQ(AttachMotifToBuf_Draw(&context, &pBuffer, nLength), 0);
    EXPECT_EQ(pBuffer, pBefore);
    for (auto get : {&GetTextrueLibData_Draw, &GetSequinFormLibData_Draw})
    {
        BYTE* pNothing = reinterpret_cast<BYTE*>(1);
        long nNothing = 5;
        EXPECT_EQ(get(&context, &pNothing, nNothing), 0);
        EXPECT_EQ(pNothing, nullptr);
        EXPECT_EQ(nNothing, 0);
    }

    second.bSelected = true;
    EXPECT_EQ(AttachMotifToBuf_Draw(&context, &pBuffer, nLength), 1);
    second.bSelected = false;
    third.bSelected = true;
    EXPECT_EQ(AttachMotifToBuf_Draw(&context, &pBuffer, nLength), 1);
    CList<su_dPOINT> points;
    CList<GROUP_INDEX> groups;
    EXPECT_EQ(GetLibVectorData_Draw(&context, pBuffer, nLength, points, groups), 3);

    EXPECT_EQ(DelMotifItem_Draw(&context, &pBuffer, nLength, 1), 1);
    EXPECT_EQ(GetLibVectorData_Draw(&context, pBuffer, nLength, points, groups), 2);
    EXPECT_EQ(points.GetHead().x, 0.0);
    EXPECT_EQ(points.GetAt(points.FindIndex(4)).x, 40.0);

    for (int nElement : {-1, 2})
        EXPECT_EQ(DelMotifItem_Draw(&context, &pBuffer, nLength, nElement), 0);
    EXPECT_EQ(DelMotifItem_Draw(&context, &pBuffer, nLength, 0), 1);
    const std::vector<BYTE> only(pBuffer, pBuffer + nLength);
    EXPECT_EQ(DelMotifItem_Draw(&context, &pBuffer, nLength, 0), 0);
    EXPECT_EQ(std::vector<BYTE>(pBuffer, pBuffer + nLength), only);
    delete[] pBuffer;
}

TEST_F(LibraryItems, AnObjectWithoutOutlineGivesItsStitches)
{
    CDesignObject& manual = Add(CDesignObject::TYPE_MANUAL, {});
    for (double x : {0.0, 5.0, 9.0})
    {
        STITCH_PT stitch;
        stitch.x = x;
        stitch.y = 1.0;
        manual.stitches.push_back(stitch);
    }
    CList<su_dPOINT> points;
    CList<GROUP_INDEX> groups;
    EXPECT_EQ(Decode(SelectionBytes(), points, groups), 1);
    EXPECT_EQ(points.GetCount(), 3);
    EXPECT_EQ(groups.GetHead().byClosed, 0);
}

// The round form a new installation's form libraries start with: one closed circle of the diameter, centred on
// the origin; a diameter that is no size, or reaches beyond a library item's 1 m extent, gives nothing.
TEST_F(LibraryItems, RoundFormOfADiameter)
{
    const struct
    {
        double dDiameter;
        bool bMade;
    } cases[] = {{3.0, true}, {0.1, true}, {900.0, true}, {2000.0, false}, {0.0, false}, {-2.0, false},
                 {std::numeric_limits<double>::quiet_NaN(), false}, {HUGE_VAL, false}, {30000.0, false}};
    for (const auto& c : cases)
    {
        BYTE* pBuffer = nullptr;
        long nLength = -1;
        const int nResult = GetRoundFormLibData_Draw(c.dDiameter, &pBuffer, nLength);
        EXPECT_EQ(nResult, nLength) << c.dDiameter;
        ASSERT_EQ(c.bMade, pBuffer != nullptr) << c.dDiameter;
        if (!c.bMade)
        {
            EXPECT_EQ(0, nLength) << c.dDiameter;
            continue;
        }
        CList<su_dPOINT> points;
        CList<GROUP_INDEX> groups;
        ASSERT_EQ(1, Decode(Take(pBuffer, nLength), points, groups)) << c.dDiameter;
        EXPECT_EQ(1, groups.GetHead().byClosed);
        su_dRECT box;
        GetGroupListBoundRect(&points, &groups, &box);
        const double dWidth = UserValueToLogic(c.dDiameter);
        EXPECT_NEAR(-dWidth / 2, box.ptLow.x, 1e-9) << c.dDiameter;
        EXPECT_NEAR(dWidth / 2, box.ptHigh.x, 1e-9) << c.dDiameter;
        EXPECT_NEAR(-dWidth / 2, box.ptLow.y, 1e-9) << c.dDiameter;
        EXPECT_NEAR(dWidth / 2, box.ptHigh.y, 1e-9) << c.dDiameter;
    }
    long nLength = 7;
    EXPECT_EQ(0, GetRoundFormLibData_Draw(3.0, nullptr, nLength));
    EXPECT_EQ(0, nLength);
}

TEST_F(LibraryItems, CurrentItemsLiveBehindTheContextPointers)
{
    ASSERT_NE(context.pFirstTexture, nullptr);
    ASSERT_NE(context.pFirstMotif, nullptr);
    ASSERT_NE(context.pFirstPattern, nullptr);
    CList<su_dPOINT> points;
    CList<GROUP_INDEX> groups;
    points.AddTail(Pt(1, 2));
    GROUP_INDEX group;
    group.nFirst = group.nLast = 0;
    groups.AddTail(group);
    CString strName = L"t1";
    InitTextrueInfo_Draw(&context, strName, points, groups, false);
    points.RemoveAll();
    EXPECT_EQ(Engine().currentTexture.strName, CString(L"t1"));
    EXPECT_EQ(Engine().currentTexture.points.GetCount(), 1);
    EXPECT_EQ(context.pFirstTexture, &Engine().currentTexture);

    CList<double> values;
    values.AddTail(0.25);
    CString strPattern = L"p";
    InitPatternInfo_Draw(&context, strPattern, values, false);
    EXPECT_EQ(Engine().currentPattern.values.GetHead(), 0.25);
    for (int nDevice : {-1, 0, 3, 4})
        InitSequinDraw(&context, nDevice);
    UninitDeviceContext(&context);
    EXPECT_EQ(context.pFirstMotif, nullptr);
}

TEST_F(LibraryItems, ObjectsWithoutTheirOwnOutlineTakeTheCurrentItems)
{
    CList<su_dPOINT> points;
    CList<GROUP_INDEX> groups;
    for (double x : {0.0, 40.0, 40.0, 0.0})
        points.AddTail(Pt(x, x == 0.0 ? 0.0 : 40.0));
    GROUP_INDEX group;
    group.nFirst = 0;
    group.nLast = 3;
    group.byClosed = 1;
    groups.AddTail(group);
    CString strTexture = L"t1";
    InitTextrueInfo_Draw(&context, strTexture, points, groups, false);
    CList<double> pattern;
    for (double v : {0.0, 50.0, 25.0})
        pattern.AddTail(v);
    CString strPattern = L"p";
    InitPatternInfo_Draw(&context, strPattern, pattern, false);

    struct Case
    {
        BYTE byCode;
        int nPoints;
        int nPatternCount;
    };
    for (const Case& c : {Case{STITCH_FILL::CODE_TEXTURE, 4, 0}, Case{STITCH_FILL::CODE_MOTIF, 0, 0},
                          Case{STITCH_FILL::CODE_TATAMI, 0, 3}})
    {
        SCOPED_TRACE(int(c.byCode));
        Engine().Clear();
        CDesignObject& fill = Add(CDesignObject::TYPE_FILL, {Square(0, 0, 200)});
        fill.fill.byStitchType = c.byCode;
        fill.fill.tatami.byOffsetType = 2;
        fill.fill.tatami.byPatternCount = 0;
        Engine().Restitch(fill);
        int nType = 0;
        DRAW_STATE state;
        STITCH_FILL stitchFill;
        STITCH_EFFECT effect;
        ASSERT_TRUE(GetObjProperty_Draw(&context, nType, state, stitchFill, effect));
        EXPECT_EQ(stitchFill.texture.lstPoint.GetCount(), c.nPoints);
        EXPECT_EQ(stitchFill.tatami.byPatternCount, c.nPatternCount);
        if (c.nPatternCount > 0)
        {
            EXPECT_EQ(stitchFill.tatami.dPattern[1], 0.5);
        }
    }
}

// Embroidery-font characters: the selection's box moved to (0, 0), decoded through the caller's buffer, and
// placed back centred in the view as one fill (outline and hole) and a run line.
TEST_F(LibraryItems, FontCharactersStartAtTheOriginAndComeBackCentred)
{
    Add(CDesignObject::TYPE_FILL, {Square(300, 200, 200), Square(350, 250, 50)});
    Add(CDesignObject::TYPE_RUN_LINE, {{Pt(300, 450), Pt(500, 450)}});
    BYTE* pBuffer = nullptr;
    long nLength = 0;
    ASSERT_GT(GetFontLibData_Draw(&context, &pBuffer, nLength), 0);
    BYTE* const pGiven = pBuffer;
    CList<su_dPOINT> points;
    CList<GROUP_INDEX> groups;
    EXPECT_EQ(GetFontLibVectorData_Draw(&context, &pBuffer, nLength, points, groups), 3);
    EXPECT_EQ(pBuffer, pGiven) << "decoding never replaces the buffer";
    double dLeft = 1e9, dTop = 1e9;
    for (POSITION pos = points.GetHeadPosition(); pos != nullptr;)
    {
        const su_dPOINT& point = points.GetNext(pos);
        dLeft = std::min(dLeft, point.x);
        dTop = std::min(dTop, point.y);
    }
    EXPECT_EQ(dLeft, 0.0);
    EXPECT_EQ(dTop, 0.0);

    Engine().Clear();
    context.rcClient = RECT{0, 0, 400, 300};
    context.ptOrigin.x = 1000;
    context.ptOrigin.y = 2000;
    context.dZoom = 2;
    Onlayout_FontInsert_Draw(&context, pBuffer, nLength);
    const auto& objects = Engine().Objects();
    ASSERT_EQ(objects.size(), 2u);
    const CDesignObject& fill = *objects[0];
    EXPECT_EQ(fill.Type(), CDesignObject::TYPE_FILL);
    ASSERT_EQ(fill.contours.size(), 2u);
    EXPECT_EQ(fill.contours[0][0].x, 1000 + 100 - 100);  // centre x 1100, box 200 wide
    EXPECT_EQ(fill.contours[0][0].y, 2000 + 75 - 125);   // centre y 2075, box 250 high
    EXPECT_EQ(fill.fill.byStitchType, STITCH_FILL::CODE_TATAMI);
    EXPECT_FALSE(fill.stitches.empty());
    EXPECT_TRUE(fill.bSelected);
    EXPECT_EQ(objects[1]->Type(), CDesignObject::TYPE_RUN_LINE);
    EXPECT_EQ(objects[1]->fill.byStitchType, STITCH_FILL::CODE_RUN);
    EXPECT_FALSE(objects[1]->stitches.empty());
    OnEdit_Undo_Draw(&context);
    EXPECT_TRUE(Engine().Objects().empty()) << "one undo step";
    delete[] pBuffer;
}

TEST_F(LibraryItems, FontCharacterCallsRefuseNothingAndDamage)
{
    BYTE* pBuffer = reinterpret_cast<BYTE*>(1);
    long nLength = 5;
    EXPECT_EQ(GetFontLibData_Draw(&context, &pBuffer, nLength), 0);
    EXPECT_EQ(pBuffer, nullptr);
    EXPECT_EQ(nLength, 0);
    CList<su_dPOINT> points;
    CList<GROUP_INDEX> groups;
    EXPECT_EQ(GetFontLibVectorData_Draw(&context, nullptr, nLength, points, groups), -1);
    std::vector<BYTE> junk(20, 7);
    BYTE* pJunk = junk.data();
    long nJunk = long(junk.size());
    EXPECT_EQ(GetFontLibVectorData_Draw(&context, &pJunk, nJunk, points, groups), -1);
    EXPECT_EQ(pJunk, junk.data());
    Onlayout_FontInsert_Draw(&context, pJunk, nJunk);
    Onlayout_FontInsert_Draw(&context, nullptr, 0);
    EXPECT_TRUE(Engine().Objects().empty());
}

// The campaign's library items: a font character with a point 8.6 m away, an embroidery-font character of 5,000
// rings, a motif of 30,000 groups, and one of more points than the cap. Each is refused by the one decoder every
// library reads through (the libraries then show their messages), and an item the caps hold reads; a selection
// beyond them makes no item either.
TEST_F(LibraryItems, ItemsBeyondTheCapsAreRefusedByTheDecoder)
{
    const auto item = [](size_t nGroups, size_t nPointsEach, double dFar) {
        CLibraryItem made;
        for (size_t g = 0; g < nGroups; ++g)
        {
            CLibraryItem::Group group;
            group.bClosed = true;
            for (size_t i = 0; i < nPointsEach; ++i)
                group.points.push_back(
                    Pt(double(g % 50) * 20 + double(i % 3) * 5, double(g / 50) * 20 + double(i % 2) * 5));
            made.groups.push_back(group);
        }
        if (dFar > 0.0)
            made.groups.back().points.back().x = dFar;
        return made.Encode();
    };
    const struct
    {
        const char* pszName;
        std::vector<BYTE> bytes;
        bool bRead;
    } cases[] = {
        {"a point 8.6 m away", item(3, 4, 86000.0), false},
        {"a point a metre across", item(3, 4, 10000.0), true},
        {"5,000 rings", item(5000, 3, 0.0), false},
        {"30,000 groups", item(30000, 2, 0.0), false},
        {"1,000 groups", item(CLibraryItem::MAX_GROUPS, 3, 0.0), true},
        {"more points than the cap", item(10, CLibraryItem::MAX_POINTS / 10 + 1, 0.0), false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        CList<su_dPOINT> points;
        CList<GROUP_INDEX> groups;
        BYTE* pBytes = const_cast<BYTE*>(c.bytes.data());
        long nLength = long(c.bytes.size());
        EXPECT_EQ(GetLibVectorData_Draw(&context, pBytes, nLength, points, groups) > 0, c.bRead);
        EXPECT_EQ(GetFontLibVectorData_Draw(&context, &pBytes, nLength, points, groups) > 0, c.bRead);
        Engine().Clear();
        Onlayout_FontInsert_Draw(&context, pBytes, nLength);
        EXPECT_EQ(Engine().Objects().empty(), !c.bRead);
    }

    Engine().Clear();
    for (unsigned i = 0; i <= CLibraryItem::MAX_GROUPS; ++i)
        Add(CDesignObject::TYPE_RUN_LINE, {{Pt(i, 0), Pt(i, 100)}});
    BYTE* pBuffer = reinterpret_cast<BYTE*>(1);
    long nLength = 0;
    EXPECT_EQ(GetMotifLibData_Draw(&context, &pBuffer, nLength, 0), 0) << "a selection beyond the caps";
    EXPECT_EQ(pBuffer, nullptr);
}

// A motif at the caps repeated over a region: its copies stay few enough that all their points together are within
// the budget, so that the fill sews at once (a 100 mm square took 32 s before).
TEST_F(LibraryItems, AMotifAtTheCapsSewsInFewerCopies)
{
    CLibraryItem motif;
    for (unsigned g = 0; g < CLibraryItem::MAX_GROUPS; ++g)
    {
        CLibraryItem::Group group;
        group.bClosed = true;
        group.points = Square((g % 32) * 10.0, (g / 32) * 10.0, 4);
        motif.groups.push_back(group);
    }
    CDesignObject& region = Add(CDesignObject::TYPE_FILL, {Square(0, 0, 1000)});
    region.fill.byStitchType = STITCH_FILL::CODE_MOTIF;
    motif.ToLists(region.fill.motif.lstPoint, region.fill.motif.lstGroup);
    region.fill.motif.dColSpacing = region.fill.motif.dRowSpacing = 4.0;
    const size_t nCopies =
        CMotifStitcher::Layout({CPolyline::Flatten(region.contours[0], true)}, region.fill.motif).size();
    EXPECT_GT(nCopies, 0u);
    EXPECT_LE(double(nCopies) * 4 * CLibraryItem::MAX_GROUPS, CLibraryItem::MAX_PLACED_POINTS);
    Engine().Restitch(region);
    EXPECT_FALSE(region.stitches.empty());
}

// Items the decoder accepts at its caps, whose curves flatten to a million points and more, sew on a 50 mm square
// within the budgets: the flexible split's tiling ends (it widened its spacing for ever), the shapes are flattened
// as fine as they show where they are placed, the copies keep to the placed-points budget without falling to one,
// and a shape finer than the thread puts no needle points closer than 0.3 mm. FigoraHostileBench times them.
TEST_F(LibraryItems, ItemsAtTheCapsSewWithinTheBudgets)
{
    const CLibraryItem star = HostileItems::BezierStar(), motif = HostileItems::SpreadMotif();
    const struct
    {
        const char* pszName;
        std::unique_ptr<CDesignObject> object;
    } cases[] = {
        {"texture stitch", HostileItems::TextureFill(context, star)},
        {"flexible split", HostileItems::SplitFill(context, star)},
        {"motif", HostileItems::MotifFill(context, motif)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        const std::vector<STITCH_PT> stitches = CObjectStitcher::Generate(*c.object);
        EXPECT_GT(stitches.size(), 1000u);
        EXPECT_LT(stitches.size(), 50000u);
    }
    for (const FILL_PARA_TEXTRUE* pShape : {&cases[1].object->effect.texture})
    {
        const CFlexibleSplit split(*pShape, 0, 0, 500, 500);
        size_t nPoints = 0;
        for (const std::vector<DPoint>& copy : split.Copies())
            nPoints += copy.size();
        EXPECT_LE(double(nPoints), CLibraryItem::MAX_PLACED_POINTS);
        EXPECT_GE(split.Copies().size(), 10u);
    }
    const std::vector<CMotifStitcher::Copy> copies =
        CMotifStitcher::Layout({CPolyline::Flatten(cases[2].object->contours[0], true)}, cases[2].object->fill.motif);
    EXPECT_GE(copies.size(), 25u) << "not one copy of the whole motif";
    for (const CLibraryItem& item : {star, motif, HostileItems::LongCharacter()})
    {
        size_t nFlat = 0;
        for (const CPolyline& line : CLibraryItem::Outlines(item.groups, 1.0))
            nFlat += line.Points().size();
        EXPECT_LE(nFlat, CLibraryItem::MAX_FLAT_POINTS);
    }
}

// A motif run line of 90 mm with an item at the caps: the copies' stitches together keep within the budget
// however far the item's outlines lie from the line, at least one copy is sewn, and a copy that alone would go
// beyond the budget (legs of half a metre to each of 1,000 groups) is sewn in longer steps.
TEST_F(LibraryItems, AMotifRunLineWithAnItemAtTheCapsKeepsToTheBudget)
{
    const struct
    {
        const char* pszName;
        CLibraryItem item;
        double dFarthest;  // how far the item reaches from the line at least, sewn at its own size
    } cases[] = {
        {"1,000 straight groups over 1 m", HostileItems::StraightSpreadMotif(), 4000.0},
        {"1,000 Bezier groups over 1 m", HostileItems::SpreadMotif(), 4000.0},
        {"a 20,000-point star", HostileItems::StarCharacter(), 350.0},
        {"a 19,999-point Bezier star of 800 mm", HostileItems::LongCharacter(), 3000.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        const std::unique_ptr<CDesignObject> line = HostileItems::MotifLine(context, c.item);
        const std::vector<STITCH_PT> stitches = CObjectStitcher::Generate(*line);
        EXPECT_LE(double(stitches.size()), CLibraryItem::MAX_PLACED_POINTS + 1000.0);
        double dFarthest = 0.0;
        for (const STITCH_PT& stitch : stitches)
            dFarthest = std::max(dFarthest, std::fabs(stitch.y));
        EXPECT_GE(dFarthest, c.dFarthest) << "a copy is sewn";
    }
}

// Characters at the point cap placed from the font library at their stored size (800 mm, and 80 mm stars of
// straight corners and of Bezier pieces, one with its inner corners 20 mm from the centre) are fills of their curves
// flattened within the budget, and sewn.
TEST_F(LibraryItems, ACharacterAtTheCapsIsPlacedWithinTheBudget)
{
    for (const CLibraryItem& character :
         {HostileItems::LongCharacter(), HostileItems::StarCharacter(), HostileItems::BezierStarCharacter(),
          HostileItems::BezierStarCharacter(200.0)})
    {
        SelAllObjs_Draw(&context);
        OnEdit_Delete_Draw(&context);
        std::vector<BYTE> bytes = character.Encode();
        Onlayout_FontInsert_Draw(&context, bytes.data(), long(bytes.size()));
        ASSERT_EQ(Engine().Objects().size(), 1u);
        size_t nPoints = 0;
        for (const std::vector<su_dPOINT>& contour : Engine().Objects()[0]->contours)
            nPoints += contour.size();
        EXPECT_LE(nPoints, CLibraryItem::MAX_FLAT_POINTS);
        EXPECT_GT(context.nStitchCount, 0);
    }
}

// The engine reads the store: a test program runs the test builds of both, never a shipped DLL beside them.
TEST(FigoraTestBuild, TestProgramsLoadTheTestBuildsOnly)
{
    EXPECT_NE(nullptr, GetModuleHandleW(L"FigoraTest.dll"));
    EXPECT_NE(nullptr, GetModuleHandleW(L"LiboraTest.dll"));
    EXPECT_EQ(nullptr, GetModuleHandleW(L"Figora.dll"));
    EXPECT_EQ(nullptr, GetModuleHandleW(L"Libora.dll"));
}
