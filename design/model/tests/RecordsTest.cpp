// Record construction, the init routines and the ownership of link records and schemes.
#include "COLOR_CELL.h"
#include "EDD_STRUCT.h"
#include "GROUP_INFO.h"
#include "PatternFiles.h"
#include "RecordFixtures.h"
#include "SHARE_DATA.h"
#include "THREAD_PARA.h"

#include <gtest/gtest.h>

#include <cwchar>

TEST(RecordsTest, InitRoutinesWriteTheirDefaults)
{
    THREAD_PARA thread;
    thread.nCode = 5;
    wcscpy(thread.szName, L"x");
    thread.dThickness = 2;
    // Each init routine returns the pointer it was given and overwrites fields that were set to
    // other values beforehand.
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
    // A link is attached first, so the reset is shown to clear pLink.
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
    list.AddTail(original);
    list.AddTail(original);
    // Each AddTail copy gets its own link record, distinct from the original's and from the other
    // copy's.
    ASSERT_NE(original.pLink, list.GetHead().pLink);
    ASSERT_NE(list.GetHead().pLink, list.GetTail().pLink);
    // Changing the original afterwards leaves the copies alone, while SetAt copies its current
    // value in.
    original.pLink->nGroup2 = 1;
    EXPECT_EQ(8, list.GetTail().pLink->nGroup2);
    list.SetAt(list.GetHeadPosition(), original);
    EXPECT_EQ(1, list.GetHead().pLink->nGroup2);

    GROUP_INFO info;
    info.NewLink(GROUP_LINK::FORM_BRIEF)->dValue1 = 2.5;
    GROUP_INFO copy = info;
    // Reassigning the source must not reach the copy's link.
    info = GROUP_INFO();
    ASSERT_NE(nullptr, copy.pLink);
    EXPECT_EQ(GROUP_LINK::FORM_BRIEF, copy.pLink->byForm);
    EXPECT_EQ(2.5, copy.pLink->dValue1);
    // Self-assignment keeps the link and its value.
    copy = copy;
    EXPECT_EQ(2.5, copy.pLink->dValue1);
}

TEST(RecordsTest, ParameterRecordsCopyWholeAndIndependently)
{
    STITCH_EFFECT source;
    FillRecord(source, 9);
    STITCH_EFFECT copy;
    copy = source;
    // The expected fields are taken before the source's scheme and group lists are emptied, so an
    // equal copy afterwards shows that it owns its own lists.
    const Fields expected = Flatten(source);
    ASSERT_NE(source.sequin.lstScheme.GetHead(), copy.sequin.lstScheme.GetHead());
    source.sequin.lstScheme.ReleaseAll();
    source.texture.lstGroup.RemoveAll();
    EXPECT_EQ(expected, Flatten(copy));

    EDD_STRUCT* pObject = new EDD_STRUCT;
    FillRecord(*pObject, 2);
    CList<EDD_STRUCT*> objects;
    objects.AddTail(pObject);
    // The heap object is handed to the release routine, which must leave the list empty.
    ReleaseEddStructList(objects);
    EXPECT_TRUE(objects.IsEmpty());
}
