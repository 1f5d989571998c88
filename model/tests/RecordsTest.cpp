// Record construction, the init routines, the ownership of link records and schemes, and coordinates read
// from files.
#include "ArchiveBytes.h"
#include "ArchiveField.h"
#include "COLOR_CELL.h"
#include "EDD_STRUCT.h"
#include "GROUP_INFO.h"
#include "PatternFiles.h"
#include "RecordArchive.h"
#include "RecordFixtures.h"
#include "SHARE_DATA.h"
#include "THREAD_PARA.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <limits>

// Each record is first given non-default values, so that every expectation passes only if the init
// routine overwrote them. The THREAD_PARA, SHARE_DATA and GROUP_INDEX routines are also expected
// to return the pointer they were given.
TEST(RecordsTest, InitRoutinesWriteTheirDefaults)
{
    THREAD_PARA thread;
    thread.nCode = 5;
    wcscpy(thread.szName, L"x");
    thread.dThickness = 2;
    EXPECT_EQ(&thread, InitThreadPara(&thread));
    EXPECT_EQ(-1, thread.nCode);
    EXPECT_STREQ(L"", thread.szName);
    EXPECT_EQ(0.0, thread.dThickness);

    COLOR_CELL cell;
    cell.nIndex = 3;
    cell.rcFrame.SetRect(1, 2, 3, 4);
    cell.crColor = 0;
    InitColorCell(&cell);
    EXPECT_EQ(0, cell.nIndex);
    EXPECT_TRUE(cell.rcFrame.IsRectNull());
    EXPECT_EQ(RGB(255, 255, 255), cell.crColor);

    SHARE_DATA job;
    job.nStatus = 1;
    wcscpy(job.szFolder, L"C:\\a\\");
    job.nHeader[6] = 7;
    job.nExtraAddress = 9;
    EXPECT_EQ(&job, InitShareData(&job));
    EXPECT_EQ(0, job.nStatus);
    EXPECT_STREQ(L"", job.szFolder);
    EXPECT_EQ(0, job.nHeader[6]);
    EXPECT_EQ(0, job.nExtraAddress);

    GROUP_INDEX group;
    group.nFirst = 4;
    // The group is given a link before init, so the test shows that InitGroupIndex leaves pLink
    // null as well as resetting the indices.
    group.NewLink(GROUP_LINK::FORM_FULL);
    EXPECT_EQ(&group, InitGroupIndex(&group));
    EXPECT_EQ(-1, group.nFirst);
    EXPECT_EQ(-1, group.nLast);
    EXPECT_EQ(nullptr, group.pLink);
}

TEST(RecordsTest, GroupsOwnTheirLinkRecords)
{
    GROUP_INDEX original;
    original.byKind = GROUP_INDEX::KIND_LINKED;
    original.NewLink(GROUP_LINK::FORM_FULL)->nGroup2 = 8;
    CList<GROUP_INDEX> list;
    // AddTail copies the group, so each list element must get a link record of its own rather than
    // share the original's pointer.
    list.AddTail(original);
    list.AddTail(original);
    ASSERT_NE(original.pLink, list.GetHead().pLink);
    ASSERT_NE(list.GetHead().pLink, list.GetTail().pLink);
    // Changing the original after the copies were made must leave the tail's value at 8.
    original.pLink->nGroup2 = 1;
    EXPECT_EQ(8, list.GetTail().pLink->nGroup2);
    // SetAt assigns the original over the head, so the head's link now carries the original's
    // value of 1.
    list.SetAt(list.GetHeadPosition(), original);
    EXPECT_EQ(1, list.GetHead().pLink->nGroup2);

    GROUP_INFO info;
    info.NewLink(GROUP_LINK::FORM_BRIEF)->dValue1 = 2.5;
    GROUP_INFO copy = info;
    // The source is overwritten with a default after copying, so the copy must keep its own link
    // with the brief form and 2.5.
    info = GROUP_INFO();
    ASSERT_NE(nullptr, copy.pLink);
    EXPECT_EQ(GROUP_LINK::FORM_BRIEF, copy.pLink->byForm);
    EXPECT_EQ(2.5, copy.pLink->dValue1);
    // Self-assignment must keep the link and its value intact.
    copy = copy;
    EXPECT_EQ(2.5, copy.pLink->dValue1);
}

TEST(RecordsTest, ParameterRecordsCopyWholeAndIndependently)
{
    STITCH_EFFECT source;
    FillRecord(source, 9);
    STITCH_EFFECT copy;
    copy = source;
    // The expected fields are taken before the source's lists are emptied, so any sharing between
    // source and copy would show as a difference.
    const Fields expected = Flatten(source);
    // Distinct head pointers show that the scheme list is deep-copied, not shared.
    ASSERT_NE(source.sequin.lstScheme.GetHead(), copy.sequin.lstScheme.GetHead());
    source.sequin.lstScheme.ReleaseAll();
    source.texture.lstGroup.RemoveAll();
    EXPECT_EQ(expected, Flatten(copy));

    EDD_STRUCT* pObject = new EDD_STRUCT;
    FillRecord(*pObject, 2);
    CList<EDD_STRUCT*> objects;
    objects.AddTail(pObject);
    // After release the list must be empty; pObject is not touched again.
    ReleaseEddStructList(objects);
    EXPECT_TRUE(objects.IsEmpty());
}

// A point or stitch that is not finite, or lies beyond a kilometre, is damage: the whole list is refused.
TEST(RecordsTest, PointAndStitchListsRefuseCoordinatesThatAreNotUsableNumbers)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // NaN, both infinities and 1e308 are not usable, and -1.0000001e7 lies just beyond the 1e7
    // bound accepted at the end of the test.
    for (double dBad : {nan, inf, -inf, 1e308, -1.0000001e7})
    {
        for (bool bOnY : {false, true})
        {
            CList<su_dPOINT> points;
            su_dPOINT point;
            point.x = bOnY ? 5.0 : dBad;
            point.y = bOnY ? dBad : 5.0;
            // A valid point comes first, so a refusal shows that the whole list is refused, not
            // only the bad element.
            points.AddTail(su_dPOINT());
            points.AddTail(point);
            const Bytes pointBytes = StoreToBytes([&](CArchive& ar) { SerializePointList(ar, points, ARCHIVE_VERSION); });
            CList<su_dPOINT> pointsBack;
            EXPECT_FALSE(LoadFromBytes(pointBytes, [&](CArchive& ar) { SerializePointList(ar, pointsBack, ARCHIVE_VERSION); }))
                << dBad;

            CList<STITCH_PT> stitches;
            STITCH_PT stitch;
            stitch.x = point.x;
            stitch.y = point.y;
            stitches.AddTail(stitch);
            const Bytes stitchBytes = StoreToBytes([&](CArchive& ar) { SerializeStitchList(ar, stitches, ARCHIVE_VERSION); });
            CList<STITCH_PT> stitchesBack;
            EXPECT_FALSE(
                LoadFromBytes(stitchBytes, [&](CArchive& ar) { SerializeStitchList(ar, stitchesBack, ARCHIVE_VERSION); }))
                << dBad;
        }
    }
    // Exactly -1e7 and 1e7 are read back, so the bound is inclusive.
    CList<su_dPOINT> distant;
    su_dPOINT edge;
    edge.x = -1e7;
    edge.y = 1e7;
    distant.AddTail(edge);
    CList<su_dPOINT> distantBack;
    EXPECT_TRUE(LoadFromBytes(StoreToBytes([&](CArchive& ar) { SerializePointList(ar, distant, ARCHIVE_VERSION); }),
                              [&](CArchive& ar) { SerializePointList(ar, distantBack, ARCHIVE_VERSION); }));
    EXPECT_EQ(distantBack.GetHead().y, 1e7);
}
