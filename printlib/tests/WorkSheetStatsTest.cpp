// The statistics passes over hand-made stitch lists, and the stitch pictures.
#include "CWorkSheetStats.h"
#include "OBJ_INFO.h"
#include "Pagora.h"
#include "WorkSheetFixture.h"
#include <gtest/gtest.h>

#include <utility>
#include <vector>

using PagoraTest::Stitch;

namespace
{
// Zero-based; nIndex must be within the list.
int ListInt(const CList<int>& list, int nIndex)
{
    return list.GetAt(list.FindIndex(nIndex));
}
}  // namespace

TEST(WorkSheetStats, ThreadLengthAddsTwoAllowancesPerStitch)
{
    WorkSheetFixture fixture;
    CList<STITCH_PT> two;
    two.AddTail(Stitch(0, 0));
    two.AddTail(Stitch(30, 40));
    fixture.m_para.m_nStitches = 2;
    // One logical unit is 0.1 mm: 5 mm of path and 4 x 1.85.
    EXPECT_NEAR(CWorkSheetStats::ThreadLength(fixture.m_para, two), 12.4, 1e-9);
    // The same call leaves m_dDownThread at 5.0, which equals the 5 mm path without allowances in
    // this case.
    EXPECT_NEAR(fixture.m_para.m_dDownThread, 5.0, 1e-9);
}

TEST(WorkSheetStats, OneBlockHoldsTheLastStitchOnlyWhenItsRunCodeCloses)
{
    const struct
    {
        int nLastRun;
        int nExpected;
    } cases[] = {{0, 100}, {6, 100}, {2, 99}, {1, 99}};
    for (const auto& c : cases)
    {
        WorkSheetFixture fixture;
        for (int i = 0; i < 100; ++i)
            fixture.Add(Stitch(i, i % 7, -1, -1, i == 99 ? c.nLastRun : 2, 1));
        MyPreparePrinting(nullptr, nullptr, &fixture.m_para);
        EXPECT_EQ(fixture.m_para.m_nCSum, 1);
        EXPECT_EQ(fixture.m_para.m_nColorBlocks, 1);
        EXPECT_EQ(fixture.m_para.m_listBlockBitmaps.GetCount(), 1);
        EXPECT_EQ(ListInt(fixture.m_para.m_listBlockStitches, 0), c.nExpected) << c.nLastRun;
        EXPECT_EQ(fixture.m_para.m_nPages, 1);
    }
}

TEST(WorkSheetStats, ColourChangeEndsOneBlockAndBeginsTheNext)
{
    WorkSheetFixture fixture;
    fixture.Add(Stitch(0, 0, -1, -1, 2, 0));
    fixture.Add(Stitch(10, 0, -1, 11, 2, 0));
    // The first block holds stitches 0 to 2 (three) and the second holds the last two. The second
    // block's one-based index is 2.
    fixture.Add(Stitch(20, 0, 3, -1, 0, 2));  // closes with run 0, so it also ends the first block
    fixture.Add(Stitch(30, 0, -1, -1, 2, 2));
    fixture.Add(Stitch(40, 0, -1, -1, 2, 2));
    MyPreparePrinting(nullptr, nullptr, &fixture.m_para);
    const Print_Para& para = fixture.m_para;
    EXPECT_EQ(para.m_nCSum, 2);
    EXPECT_EQ(ListInt(para.m_listBlockStitches, 0), 3);
    EXPECT_EQ(ListInt(para.m_listBlockStitches, 1), 2);
    EXPECT_EQ(ListInt(para.m_listBlockIndexes, 1), 2);
    // Exactly one stitch in this list counts as a sequin.
    EXPECT_EQ(para.m_nSequins, 1);
    EXPECT_EQ(para.m_listBlockColors.GetHead().nColorIndex, 0);
    EXPECT_EQ(para.m_listBlockColors.GetTail().nColorIndex, 2);
    EXPECT_EQ(para.m_listBlockColors.GetTail().crColor, RGB(0, 0, 220));
    // The x span 0 to 40 is 40 units, which is 4.0 mm.
    EXPECT_NEAR(para.m_dWidth, 4.0, 1e-9);
}

TEST(WorkSheetStats, StopsCountOnlyInnerStopStitches)
{
    WorkSheetFixture fixture;
    // Stops (15) sit at positions 0, 2, 4, 5 and 8. Leaving out the first and last stitch leaves
    // 2, 4 and 5, so adjacent stops count separately.
    const int bigs[] = {15, -1, 15, -1, 15, 15, -1, -1, 15};
    for (int i = 0; i < 9; ++i)
        fixture.Add(Stitch(i * 10, 0, bigs[i]));
    MyPreparePrinting(nullptr, nullptr, &fixture.m_para);
    EXPECT_EQ(fixture.m_para.m_nStops, 3);
    // With no object list this overload resets the figures. Passing the stitch list directly
    // restores the count.
    ReadPrintData(&fixture.m_para);  // no object list: figures reset
    EXPECT_EQ(fixture.m_para.m_nStops, 0);
    CWorkSheetStats::ReadPrintData(fixture.m_para, fixture.m_stitches);
    EXPECT_EQ(fixture.m_para.m_nStops, 3);
}

TEST(WorkSheetStats, StopRunThresholdReducesTheUpperThread)
{
    const struct
    {
        int nThreshold;
        bool bReduced;
    } cases[] = {{2, true}, {0, false}, {3, false}};
    for (const auto& c : cases)
    {
        WorkSheetFixture fixture;
        fixture.m_context.nStopRun = c.nThreshold;
        fixture.Add(Stitch(0, 0));
        fixture.Add(Stitch(0, 10, 15));
        fixture.Add(Stitch(0, 20, 15));
        fixture.Add(Stitch(0, 30));
        fixture.Add(Stitch(0, 40));
        CWorkSheetStats::ReadPrintData(fixture.m_para, fixture.m_stitches);
        const double dFull = 4.0 + 2 * 1.85 * 5;
        // A run of two stops: (distance 1 mm + 20 allowances) twice.
        const double dExpected = c.bReduced ? dFull - 2 * (1.0 + 20 * 1.85) : dFull;
        EXPECT_NEAR(fixture.m_para.m_dUpThread, dExpected, 1e-9) << c.nThreshold;
    }
}

TEST(WorkSheetStats, EveryRunOfStopsSubtractsOnlyItself)
{
    WorkSheetFixture fixture;
    fixture.m_context.nStopRun = 1;
    fixture.Add(Stitch(0, 0));
    fixture.Add(Stitch(0, 10, 15));
    fixture.Add(Stitch(0, 20));
    fixture.Add(Stitch(0, 30, 15));
    fixture.Add(Stitch(0, 40));
    fixture.Add(Stitch(0, 50));
    CWorkSheetStats::ReadPrintData(fixture.m_para, fixture.m_stitches);
    // Two single-stop runs at threshold 1 each subtract their own 1 mm + 20 x 1.85 = 38, from 5 mm
    // and twelve allowances (27.2).
    EXPECT_NEAR(fixture.m_para.m_dUpThread, 5.0 + 2 * 1.85 * 6 - 2 * (1.0 + 20 * 1.85), 1e-9);
}

TEST(WorkSheetStats, ReadPrintDataIsRepeatableAndAJobAfterItStartsAtCodeOne)
{
    WorkSheetFixture fixture;
    fixture.AddBlocks(3);
    CWorkSheetStats::ReadPrintData(fixture.m_para, fixture.m_stitches);
    const double dUp = fixture.m_para.m_dUpThread;
    CWorkSheetStats::ReadPrintData(fixture.m_para, fixture.m_stitches);
    EXPECT_EQ(fixture.m_para.m_listBlockIndexes.GetCount(), 3);
    // A second pass gives the same figures instead of adding to the first.
    EXPECT_EQ(fixture.m_para.m_dUpThread, dUp);
    EXPECT_EQ(fixture.m_para.m_nColorBlocks, 3);
    // Outside a job m_nCSum stays 0 while m_nColorBlocks counts 3; MyPreparePrinting then sets
    // both, with indexes starting at 1.
    EXPECT_EQ(fixture.m_para.m_nCSum, 0) << "no pictures outside a job";

    MyPreparePrinting(nullptr, nullptr, &fixture.m_para);
    EXPECT_EQ(fixture.m_para.m_listBlockIndexes.GetCount(), 3);
    EXPECT_EQ(fixture.m_para.m_listBlockIndexes.GetHead(), 1);
    EXPECT_EQ(fixture.m_para.m_nCSum, 3);
}

TEST(WorkSheetStats, AnEmptyDesignAfterAFullOneGivesZeros)
{
    WorkSheetFixture fixture;
    fixture.AddBlocks(12);
    MyPreparePrinting(nullptr, nullptr, &fixture.m_para);
    EXPECT_EQ(fixture.m_para.m_nPages, 2);
    fixture.m_stitches.RemoveAll();
    // Preparing again after the stitches are cleared must reset every figure and list from the
    // earlier design. A single page is still reported.
    MyPreparePrinting(nullptr, nullptr, &fixture.m_para);
    const Print_Para& para = fixture.m_para;
    EXPECT_EQ(para.m_nCSum, 0);
    EXPECT_EQ(para.m_nStitches, 0);
    EXPECT_EQ(para.m_dWidth, 0.0);
    EXPECT_EQ(para.m_dUpThread, 0.0);
    EXPECT_TRUE(para.m_listBlockBitmaps.IsEmpty());
    EXPECT_TRUE(para.m_listStitches.IsEmpty());
    EXPECT_EQ(para.m_nPages, 1);
}

TEST(WorkSheetStats, FittingShrinksKeepingProportionsAndNeverEnlarges)
{
    const struct
    {
        double dRight, dBottom;
        double dFittedRight, dFittedBottom;
    } cases[] = {{130, 70, 70, 40}, {50, 40, 50, 40}, {10, 610, 10, 70}, {10, 10, 10, 10}};
    for (const auto& c : cases)
    {
        CList<STITCH_PT> stitches;
        stitches.AddTail(Stitch(10, 10));
        stitches.AddTail(Stitch(c.dRight, c.dBottom));
        CWorkSheetStats::FitInto(stitches, 60, 60);
        su_dRECT box;
        CWorkSheetStats::BoundingBox(stitches, box);
        EXPECT_DOUBLE_EQ(box.ptLow.x, 10);
        EXPECT_DOUBLE_EQ(box.ptLow.y, 10);
        EXPECT_NEAR(box.ptHigh.x, c.dFittedRight, 1e-9) << c.dRight << "," << c.dBottom;
        EXPECT_NEAR(box.ptHigh.y, c.dFittedBottom, 1e-9) << c.dRight << "," << c.dBottom;
    }
}

// A block smaller than the picture keeps its size in the middle of it, a flat one (a run or sequin line) too, so no
// line lies on the edge where the sheet frames the cell.
TEST(WorkSheetStats, BlockPictureIsDrawnInTheBlockColourInTheMiddle)
{
    const COLORREF GREEN = RGB(0, 160, 0);
    const COLORREF WHITE = RGB(255, 255, 255);
    struct Case
    {
        std::vector<POINT> stitches;
        std::vector<std::pair<POINT, COLORREF>> pixels;
    } cases[] = {
        {{{100, 200}, {120, 200}, {120, 220}},
         {{{30, 20}, GREEN}, {{40, 30}, GREEN}, {{10, 0}, WHITE}, {{25, 30}, WHITE}}},
        {{{0, 0}, {30, 0}}, {{{15, 30}, GREEN}, {{44, 30}, GREEN}, {{20, 0}, WHITE}, {{20, 29}, WHITE}}},
    };
    for (const Case& c : cases)
    {
        WorkSheetFixture fixture;
        for (size_t i = 0; i < c.stitches.size(); ++i)
            fixture.Add(Stitch(c.stitches[i].x, c.stitches[i].y, -1, -1, i + 1 < c.stitches.size() ? 2 : 0, 1));
        MyPreparePrinting(nullptr, nullptr, &fixture.m_para);
        ASSERT_EQ(fixture.m_para.m_listBlockBitmaps.GetCount(), 1);
        CBitmap* pBitmap = fixture.m_para.m_listBlockBitmaps.GetHead();
        BITMAP info = {};
        pBitmap->GetBitmap(&info);
        // The 20-unit square starts at (61 - 20) / 2 = 20 on each axis, so its top edge is row 20
        // and its right edge column 40. The 30-unit line runs along the middle row 30 from column
        // 15.
        EXPECT_EQ(info.bmWidth, 61);
        CDC memory;
        memory.CreateCompatibleDC(nullptr);
        CBitmap* pOld = memory.SelectObject(pBitmap);
        for (const auto& [point, colour] : c.pixels)
            EXPECT_EQ(memory.GetPixel(point.x, point.y), colour) << c.stitches.size() << " stitches, " << point.x << ","
                                                                  << point.y;
        memory.SelectObject(pOld);
    }
}

TEST(WorkSheetStats, ObjectRecordsGiveTheirStitchPartsInOrderAndMayLackAny)
{
    WorkSheetFixture fixture;
    OBJ_INFO first, second;
    first.pStitches[OBJ_INFO::PART_BODY] = new CList<STITCH_PT>;
    for (int i = 0; i < 3; ++i)
        first.pStitches[OBJ_INFO::PART_BODY]->AddTail(Stitch(i * 10, 0));
    second.pStitches[OBJ_INFO::PART_LEAD_IN] = new CList<STITCH_PT>;
    second.pStitches[OBJ_INFO::PART_LEAD_IN]->AddTail(Stitch(30, 0));
    second.pStitches[OBJ_INFO::PART_TAIL] = new CList<STITCH_PT>;
    second.pStitches[OBJ_INFO::PART_TAIL]->AddTail(Stitch(70, 0));
    CObList objects;
    objects.AddTail(reinterpret_cast<CObject*>(&first));
    objects.AddTail(reinterpret_cast<CObject*>(&second));
    fixture.m_context.pObjList = &objects;
    // The overload without a stitch list walks every object's parts in order and skips parts that
    // are null. That gives 3 + 1 + 1 = 5 stitches spanning x 0 to 70, which is 7.0 mm.
    CWorkSheetStats::ReadPrintData(fixture.m_para);
    // Cleared so the context does not keep pointing at the local list after the test.
    fixture.m_context.pObjList = nullptr;
    EXPECT_EQ(fixture.m_para.m_nStitches, 5);
    EXPECT_NEAR(fixture.m_para.m_dWidth, 7.0, 1e-9);
}
