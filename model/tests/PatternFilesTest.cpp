// "tmp.para" and ".tst" files: field-by-field round trips, the layouts the converter relies on, and damaged files.
#include "ArchiveBytes.h"
#include "ArchiveField.h"
#include "ParameterArchive.h"
#include "PatternFiles.h"
#include "RecordArchive.h"
#include "RecordFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cwchar>
#include <limits>
#include <random>

namespace
{
// Sizes of the default records in the files, summed from the field lists of the layouts.
const size_t EFFECT_FILE_BYTES = 521;
const size_t FILL_FILE_BYTES = 1001;
// TstHeader writes exactly this many bytes: the 8-byte double 1.6, seven 4-byte words, then the
// 4-byte length of the extra block, 40 in all; the object count that follows is not part of it.
const size_t TST_HEADER_BYTES = 8 + 7 * 4 + 4;

// Each test gets a parameter file path split into folder and name inside m_job, a pattern file
// path, and m_list for loaded objects; TearDown deletes both files and releases whatever m_list
// still holds, so no test sees another's leftovers.
class PatternFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_strParaFile = TempFilePath(L"tmp.para");
        // nNameStart is one past the last backslash, so Left keeps the trailing backslash in
        // szTempFolder and Mid gives the bare name; WriteParaFile is handed m_job while the reads
        // use m_strParaFile, so the two must name the same file.
        const int nNameStart = m_strParaFile.ReverseFind(L'\\') + 1;
        wcscpy(m_job.szTempFolder, m_strParaFile.Left(nNameStart));
        wcscpy(m_job.szParaFile, m_strParaFile.Mid(nNameStart));
        m_strTstFile = TempFilePath(L"pattern.tst");
    }
    void TearDown() override
    {
        DeleteFileW(m_strParaFile);
        DeleteFileW(m_strTstFile);
        // Objects a successful load put in m_list are freed here; a failed load is required to
        // leave the list empty anyway.
        ReleaseEddStructList(m_list);
    }

    // A pattern file of nObjects filled objects, as bytes.
    Bytes TstFixture(int nObjects, bool bFilled)
    {
        COwningList<EDD_STRUCT> objects;
        for (int i = 0; i < nObjects; ++i)
        {
            // Both record pointers are set even for an unfilled object, so the file always carries
            // a fill record and an effect record for it; the stitch-count offset used in
            // DamagedPatternFilesFailWithAnEmptyList counts on both being there.
            EDD_STRUCT* pObject = new EDD_STRUCT;
            pObject->pStitchFill = new STITCH_FILL;
            pObject->pStitchEffect = new STITCH_EFFECT;
            if (bFilled)
                FillRecord(*pObject, 10 + i);
            // The rhinestone effect is reset to its default before writing, and the round trip
            // resets its expected record the same way, so only fields both sides agree on are
            // compared.
            pObject->pStitchEffect->rhinestone = FILL_PARA_RHINESTONE();
            objects.AddTail(pObject);
        }
        // EXPECT rather than ASSERT because gtest's ASSERT macros only compile in functions
        // returning void; a failed write still lets the caller go on with whatever bytes the file
        // holds.
        EXPECT_TRUE(WriteTstFile(m_strTstFile, objects));
        return ReadFileBytes(m_strTstFile);
    }

    // Loads the bytes as a pattern file; a failed load must leave the list empty.
    bool LoadTstBytes(const Bytes& bytes)
    {
        // Every call overwrites the same pattern file, so the many truncations and mutations below
        // all reuse one path.
        WriteFileBytes(m_strTstFile, bytes);
        const bool bLoaded = LoadTstFile(m_strTstFile, m_list);
        // This check runs on every failed load, so each damaged-file case also verifies that
        // nothing half-read is left in m_list.
        if (!bLoaded)
        {
            EXPECT_TRUE(m_list.IsEmpty());
        }
        return bLoaded;
    }

    SHARE_DATA m_job;
    CString m_strParaFile;
    CString m_strTstFile;
    CList<EDD_STRUCT*> m_list;
};

// Writes the version 1.6, the words 1 to 7 and the extra-block length nExtra, TST_HEADER_BYTES in
// all; callers append the object count themselves.
Bytes TstHeader(int nExtra)
{
    Bytes bytes;
    AppendDouble(bytes, 1.6);
    for (int i = 0; i < 7; ++i)
        AppendInt(bytes, i + 1);
    AppendInt(bytes, nExtra);
    return bytes;
}

// A flexible-split record with one point and no groups, as an old-layout group carries it.
void AppendTextureRecord(Bytes& bytes)
{
    AppendBytes(bytes, {1, 2});
    AppendInt(bytes, 1);
    AppendDouble(bytes, 9.0);
    AppendDouble(bytes, 8.0);
    AppendBytes(bytes, {0, 0});
    AppendInt(bytes, 0);
    // Eight trailing doubles 0.0 to 7.0 close the record; the reader has to consume all of them,
    // or the fourth group in OldLayoutGroupsReadTheirLinks... would be read from the wrong offset.
    for (int i = 0; i < 8; ++i)
        AppendDouble(bytes, i);
}

// Writes one group as the old layout holds it: first and last index, two bytes ending in the kind,
// the ints a and b, a linked group's two doubles and four ints, then nValue; the tests expect a ==
// -1 to load without a link and other a, b to become a brief link's nGroup1 and nPoint1.
void AppendOldGroup(Bytes& bytes, int nFirst, int nLast, BYTE byKind, int a, int b, int nValue)
{
    AppendInt(bytes, nFirst);
    AppendInt(bytes, nLast);
    AppendBytes(bytes, {1, byKind});
    AppendInt(bytes, a);
    AppendInt(bytes, b);
    if (byKind == GROUP_INDEX::KIND_LINKED)
    {
        // These six values come back as dValue1, dValue2, nPoint1, nPoint2, nGroup1 and nGroup2 of
        // a full link, in that order.
        AppendDouble(bytes, 1.5);
        AppendDouble(bytes, 2.5);
        for (int n : {7, 8, 9, 10})
            AppendInt(bytes, n);
    }
    AppendInt(bytes, nValue);
}
}  // namespace

// Different seeds for fill and effect keep a field swapped between the two records from going
// unnoticed.
TEST_F(PatternFilesTest, ParameterFileRoundTripsEveryFieldExceptTheRhinestoneEffect)
{
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    FillRecord(fill, 1);
    FillRecord(effect, 2);
    ASSERT_TRUE(WriteParaFile(&m_job, &fill, &effect));

    STITCH_FILL readFill;
    STITCH_EFFECT readEffect;
    ASSERT_TRUE(ReadParaFile(m_strParaFile, readFill, readEffect));
    EXPECT_EQ(Flatten(AsRead(fill)), Flatten(readFill));
    // The rhinestone part is not carried by the parameter file, so the expected effect is given
    // the reader's default before comparing.
    effect.rhinestone = FILL_PARA_RHINESTONE();
    EXPECT_EQ(Flatten(AsRead(effect)), Flatten(readEffect));
}

TEST_F(PatternFilesTest, ParameterFileHoldsTheVersionThenTheEffectsThenTheStitchType)
{
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    fill.byStitchType = STITCH_FILL::CODE_TEXTURE;
    effect.autoJump.bOn = 9;
    effect.autoJump.dMaxLength = 12.5;
    ASSERT_TRUE(WriteParaFile(&m_job, &fill, &effect));
    const Bytes bytes = ReadFileBytes(m_strParaFile);

    // 8 bytes of version, then 521 of effect, then 1001 of fill: 1530 bytes in all.
    ASSERT_EQ(8 + EFFECT_FILE_BYTES + FILL_FILE_BYTES, bytes.size());
    Bytes head;
    AppendDouble(head, 1.6);
    // bOn was set to 9 but is stored as a flag, so the file holds 1; dMaxLength 12.5 follows
    // straight after it.
    AppendBytes(head, {1});
    AppendDouble(head, 12.5);
    EXPECT_EQ(head, Bytes(bytes.begin(), bytes.begin() + head.size()));
    // The fill record starts at offset 8 + 521 = 529, and its first byte is the stitch type.
    EXPECT_EQ(STITCH_FILL::CODE_TEXTURE, bytes[8 + EFFECT_FILE_BYTES]);
}

TEST_F(PatternFilesTest, ParameterFileWrittenTwiceHoldsOnlyTheSecondSet)
{
    STITCH_FILL first;
    STITCH_EFFECT firstEffect;
    FillRecord(first, 3);
    FillRecord(firstEffect, 4);
    ASSERT_TRUE(WriteParaFile(&m_job, &first, &firstEffect));
    STITCH_FILL second;
    STITCH_EFFECT secondEffect;
    second.byStitchType = STITCH_FILL::CODE_RUN;
    ASSERT_TRUE(WriteParaFile(&m_job, &second, &secondEffect));

    // Both writes give 1530 bytes, so only the read-back below shows the second write replaced the
    // first rather than adding to it.
    EXPECT_EQ(8 + EFFECT_FILE_BYTES + FILL_FILE_BYTES, ReadFileBytes(m_strParaFile).size());
    STITCH_FILL readFill;
    STITCH_EFFECT readEffect;
    ASSERT_TRUE(ReadParaFile(m_strParaFile, readFill, readEffect));
    EXPECT_EQ(Flatten(AsRead(second)), Flatten(readFill));
}

TEST_F(PatternFilesTest, ReadingADamagedParameterFileLeavesTheRecordsAlone)
{
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    FillRecord(fill, 5);
    ASSERT_TRUE(WriteParaFile(&m_job, &fill, &effect));
    Bytes bytes = ReadFileBytes(m_strParaFile);
    // Dropping only the last byte is the smallest damage, so the reader must check that the whole
    // fill record is present.
    bytes.resize(bytes.size() - 1);
    WriteFileBytes(m_strParaFile, bytes);

    STITCH_FILL kept;
    STITCH_EFFECT keptEffect;
    FillRecord(kept, 6);
    // Snapshot taken before the failed read, to show a failure leaves the caller's record
    // untouched.
    const Fields before = Flatten(kept);
    EXPECT_FALSE(ReadParaFile(m_strParaFile, kept, keptEffect));
    EXPECT_EQ(before, Flatten(kept));
    EXPECT_FALSE(ReadParaFile(TempFilePath(L"missing.para"), kept, keptEffect));
}

TEST_F(PatternFilesTest, PatternFileRoundTripsEveryObjectFieldByField)
{
    const Bytes bytes = TstFixture(2, true);
    ASSERT_TRUE(LoadTstBytes(bytes));
    ASSERT_EQ(2, m_list.GetCount());
    int nSeed = 10;
    // nSeed advances with each GetNext, so object k is compared against seed 10 + k, matching
    // TstFixture.
    for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr; ++nSeed)
    {
        EDD_STRUCT expected;
        FillRecord(expected, nSeed);
        expected.pStitchEffect->rhinestone = FILL_PARA_RHINESTONE();
        KeepAllInBounds(expected);
        EXPECT_EQ(Flatten(expected), Flatten(*m_list.GetNext(pos))) << "object " << nSeed - 10;
    }
}

TEST_F(PatternFilesTest, PatternFileHeaderComesFromTheJobAndObjectsStartWithTheStitchType)
{
    COwningList<EDD_STRUCT> objects;
    EDD_STRUCT* pObject = new EDD_STRUCT;
    pObject->pStitchFill = new STITCH_FILL;
    pObject->pStitchFill->byStitchType = STITCH_FILL::CODE_CONTOUR;
    pObject->nWord1 = 77;
    objects.AddTail(pObject);
    for (int i = 0; i < SHARE_DATA::HEADER_WORDS; ++i)
        m_job.nHeader[i] = i + 1;
    ASSERT_TRUE(WriteTstFile(m_strTstFile, objects, &m_job));

    const Bytes bytes = ReadFileBytes(m_strTstFile);
    Bytes head = TstHeader(0);
    // After the header: the object count 1, the object's nWord1 77, a zero word, and then the
    // fill's stitch type as the object's first record byte.
    AppendInt(head, 1);
    AppendInt(head, 77);
    AppendInt(head, 0);
    AppendBytes(head, {STITCH_FILL::CODE_CONTOUR});
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_EQ(head, Bytes(bytes.begin(), bytes.begin() + head.size()));
}

TEST_F(PatternFilesTest, PatternFileSkipsTheExtraBlockAndAcceptsNoObjects)
{
    // Extra-block length 5, the five bytes the reader must skip, then an object count of 0.
    Bytes bytes = TstHeader(5);
    AppendBytes(bytes, {1, 2, 3, 4, 5});
    AppendInt(bytes, 0);
    // A stale object in m_list must be gone after loading zero objects.
    m_list.AddTail(new EDD_STRUCT);
    EXPECT_TRUE(LoadTstBytes(bytes));
    EXPECT_TRUE(m_list.IsEmpty());

    Bytes one = TstFixture(1, false);
    Bytes withBlock = TstHeader(3);
    AppendBytes(withBlock, {9, 9, 9});
    // Skipping the fixture's 40-byte header, whose extra length is 0, keeps its object count and
    // object, now behind a three-byte extra block.
    withBlock.insert(withBlock.end(), one.begin() + TST_HEADER_BYTES, one.end());
    ASSERT_TRUE(LoadTstBytes(withBlock));
    EXPECT_EQ(1, m_list.GetCount());
}

TEST_F(PatternFilesTest, DamagedPatternFilesFailWithAnEmptyList)
{
    const Bytes fixture = TstFixture(1, true);
    // Every prefix shorter than the whole file, from zero bytes up, must fail rather than load a
    // partial object.
    for (size_t nLength = 0; nLength < fixture.size(); ++nLength)
        ASSERT_FALSE(LoadTstBytes(Bytes(fixture.begin(), fixture.begin() + nLength))) << "cut at " << nLength;

    const struct
    {
        int nExtra;
        int nObjects;
    } counts[] = {{-1, 0}, {0x7FFFFFFF, 0}, {0, -5}, {0, 0x7FFFFFFF}, {0, 3}};
    for (const auto& c : counts)
    {
        Bytes bytes = TstHeader(c.nExtra);
        AppendInt(bytes, c.nObjects);
        EXPECT_FALSE(LoadTstBytes(bytes)) << c.nExtra << " " << c.nObjects;
    }

    const Bytes plain = TstFixture(1, false);
    // The object starts after 40 header bytes and the 4-byte count, with 8 more bytes before its
    // fill record; then fill 1001 and effect 521, so the stitch count sits at 40 + 4 + 8 + 1001 +
    // 521 = 1574.
    const size_t nStitchCount = TST_HEADER_BYTES + 4 + 8 + FILL_FILE_BYTES + EFFECT_FILE_BYTES;
    for (int nCount : {-1, 0x7FFFFFFF, 2})
    {
        Bytes bytes = plain;
        // memcpy puts nCount in the machine's byte order over the file's count; the unaltered
        // bytes still loading afterwards shows the offset is the right one.
        std::memcpy(&bytes[nStitchCount], &nCount, sizeof nCount);
        EXPECT_FALSE(LoadTstBytes(bytes)) << "stitch count " << nCount;
    }
    ASSERT_TRUE(LoadTstBytes(plain));
    // A file that doesn't exist fails like a damaged one.
    EXPECT_FALSE(LoadTstFile(TempFilePath(L"missing.tst"), m_list));
}

TEST_F(PatternFilesTest, MutatedFilesNeverCrashTheReaders)
{
    const Bytes tst = TstFixture(1, true);
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    FillRecord(fill, 7);
    FillRecord(effect, 8);
    ASSERT_TRUE(WriteParaFile(&m_job, &fill, &effect));
    const Bytes para = ReadFileBytes(m_strParaFile);

    // A fixed seed makes every run apply the same mutations, so a crash is reproducible.
    std::mt19937 random(20240611);
    for (int nRound = 0; nRound < 150; ++nRound)
    {
        for (const Bytes* pBase : {&tst, &para})
        {
            Bytes mutated = *pBase;
            // One to six random bytes changed, then a one-in-four chance of cutting the file
            // short, possibly to nothing.
            const int nChanges = 1 + static_cast<int>(random() % 6);
            for (int i = 0; i < nChanges; ++i)
                mutated[random() % mutated.size()] = static_cast<BYTE>(random());
            if (random() % 4 == 0)
                mutated.resize(random() % mutated.size());
            if (pBase == &tst)
            {
                // Results are ignored: only a crash or a non-empty list after a failed load
                // (checked in LoadTstBytes) fails the test.
                LoadTstBytes(mutated);
                continue;
            }
            WriteFileBytes(m_strParaFile, mutated);
            STITCH_FILL readFill;
            STITCH_EFFECT readEffect;
            ReadParaFile(m_strParaFile, readFill, readEffect);
        }
    }
}

TEST(RecordArchiveTest, PointsWriteTheKindByteBeforeTheFlagByte)
{
    // 5 is the third member and 7 the fourth, yet the bytes come out 7 then 5: the kind byte is
    // written before the flag byte.
    su_dPOINT point{1.0, 2.0, 5, 7};
    Bytes expected;
    AppendDouble(expected, 1.0);
    AppendDouble(expected, 2.0);
    AppendBytes(expected, {0x07, 0x05});
    EXPECT_EQ(expected, StoreToBytes([&](CArchive& ar) { SerializePoint(ar, point); }));
}

TEST(RecordArchiveTest, FlagsAreWrittenOneOrZeroAndReadTrueOnlyForOne)
{
    const struct
    {
        BYTE byStored;
        BYTE byLoaded;
    } loads[] = {{0, 0}, {1, 1}, {2, 0}, {0xFF, 0}};
    for (const auto& c : loads)
    {
        // 0x55 is neither 0 nor 1, so each case shows the load overwrote the value.
        BYTE byFlag = 0x55;
        ASSERT_TRUE(LoadFromBytes({c.byStored}, [&](CArchive& ar) { SerializeFlag(ar, byFlag); }));
        EXPECT_EQ(c.byLoaded, byFlag) << int(c.byStored);
    }
    for (BYTE byValue : {BYTE(0), BYTE(1), BYTE(5)})
        EXPECT_EQ(Bytes({BYTE(byValue ? 1 : 0)}), StoreToBytes([&](CArchive& ar) { SerializeFlag(ar, byValue); }));
}

TEST(RecordArchiveTest, OldLayoutGroupsReadTheirLinksAndDropTheFlexibleSplitBlock)
{
    Bytes bytes;
    AppendInt(bytes, 4);
    AppendOldGroup(bytes, 0, 1, GROUP_INDEX::KIND_PLAIN, -1, 0, 11);
    // The byte after each group is 0 where nothing follows and 5 where a flexible-split record
    // follows; the reader must drop that record and still find the fourth group intact.
    AppendBytes(bytes, {0});
    AppendOldGroup(bytes, 2, 3, GROUP_INDEX::KIND_PLAIN, 3, 4, 12);
    AppendBytes(bytes, {0});
    AppendOldGroup(bytes, 4, 5, GROUP_INDEX::KIND_LINKED, 0, 0, 13);
    AppendBytes(bytes, {5});
    AppendTextureRecord(bytes);
    AppendOldGroup(bytes, 6, 7, GROUP_INDEX::KIND_PLAIN, 0, 0, 14);
    AppendBytes(bytes, {0});

    CList<GROUP_INDEX> groups;
    // Version 1.5 selects the old group layout.
    ASSERT_TRUE(LoadFromBytes(bytes, [&](CArchive& ar) { SerializeGroupList(ar, groups, 1.5); }));
    ASSERT_EQ(4, groups.GetCount());
    POSITION pos = groups.GetHeadPosition();
    const GROUP_INDEX& noLink = groups.GetNext(pos);
    const GROUP_INDEX& brief = groups.GetNext(pos);
    const GROUP_INDEX& linked = groups.GetNext(pos);
    const GROUP_INDEX& last = groups.GetNext(pos);
    EXPECT_EQ(nullptr, noLink.pLink);
    EXPECT_EQ(11, noLink.nValue);
    ASSERT_NE(nullptr, brief.pLink);
    EXPECT_EQ(GROUP_LINK::FORM_BRIEF, brief.pLink->byForm);
    EXPECT_EQ(3, brief.pLink->nGroup1);
    EXPECT_EQ(4, brief.pLink->nPoint1);
    ASSERT_NE(nullptr, linked.pLink);
    EXPECT_EQ(GROUP_LINK::FORM_FULL, linked.pLink->byForm);
    EXPECT_EQ(1.5, linked.pLink->dValue1);
    EXPECT_EQ(2.5, linked.pLink->dValue2);
    EXPECT_EQ(7, linked.pLink->nPoint1);
    EXPECT_EQ(8, linked.pLink->nPoint2);
    EXPECT_EQ(9, linked.pLink->nGroup1);
    EXPECT_EQ(10, linked.pLink->nGroup2);
    EXPECT_EQ(13, linked.nValue);
    EXPECT_EQ(6, last.nFirst);
    EXPECT_EQ(7, last.nLast);
    EXPECT_EQ(nullptr, last.pLink);
    EXPECT_EQ(14, last.nValue);
}

TEST(RecordArchiveTest, GroupLayoutFollowsTheFileVersion)
{
    CList<GROUP_INDEX> groups;
    MakeGroups(groups, 3);
    const Bytes bytes = StoreToBytes([&](CArchive& ar) { SerializeGroupList(ar, groups, ARCHIVE_VERSION); });
    // 1.55, 1.6 and NaN all read the current layout; since every comparison with NaN is false, a
    // NaN version is never taken as old.
    for (double dVersion : {1.55, 1.6, std::numeric_limits<double>::quiet_NaN()})
    {
        CList<GROUP_INDEX> loaded;
        ASSERT_TRUE(LoadFromBytes(bytes, [&](CArchive& ar) { SerializeGroupList(ar, loaded, dVersion); }));
        EXPECT_EQ(Flatten(groups), Flatten(loaded)) << dVersion;
    }
    CList<GROUP_INDEX> old;
    // The result is not checked: reading the current layout as 1.54 only has to give groups that
    // differ from the stored ones.
    LoadFromBytes(bytes, [&](CArchive& ar) { SerializeGroupList(ar, old, 1.54); });
    EXPECT_NE(Flatten(groups), Flatten(old));
}

TEST(RecordArchiveTest, DeeplyNestedOldGroupsAreRefused)
{
    Bytes bytes;
    // Each of the 50 levels opens another group list inside the previous one; the reader must give
    // up with a failure instead of following the nesting all the way down.
    for (int nLevel = 0; nLevel < 50; ++nLevel)
    {
        AppendInt(bytes, 1);
        AppendOldGroup(bytes, 0, 0, GROUP_INDEX::KIND_PLAIN, -1, 0, nLevel);
        AppendBytes(bytes, {1, 1, 0});
        AppendInt(bytes, 0);
    }
    CList<GROUP_INDEX> groups;
    EXPECT_FALSE(LoadFromBytes(bytes, [&](CArchive& ar) { SerializeGroupList(ar, groups, 1.0); }));
}

TEST(RecordArchiveTest, SchemeListsReuseTheirEntriesAllocateMissingOnesAndDeleteTheSurplus)
{
    COwningList<SEQUIN_SCHEME> stored;
    MakeSchemes(stored, 4);
    const Bytes bytes = StoreToBytes([&](CArchive& ar) { SerializeSequinSchemeList(ar, stored, ARCHIVE_VERSION); });

    // Three entries before the load means one is deleted, none means two are allocated; loading
    // 1.6 bytes gives two entries either way.
    for (int nBefore : {3, 0})
    {
        COwningList<SEQUIN_SCHEME> loaded;
        for (int i = 0; i < nBefore; ++i)
            loaded.AddTail(new SEQUIN_SCHEME);
        SEQUIN_SCHEME* pFirst = nBefore > 0 ? loaded.GetHead() : nullptr;
        ASSERT_TRUE(LoadFromBytes(bytes, [&](CArchive& ar) { SerializeSequinSchemeList(ar, loaded, 1.6); }));
        ASSERT_EQ(2, loaded.GetCount()) << nBefore;
        if (pFirst != nullptr)
        {
            // The first existing entry is reused in place rather than replaced by a new one.
            EXPECT_EQ(pFirst, loaded.GetHead());
        }
        EXPECT_EQ(5, loaded.GetTail()->nDevices);
        EXPECT_EQ(5, loaded.GetTail()->lineWrap.lstAngle.GetCount());
        EXPECT_EQ(CString(L"包线9"), loaded.GetTail()->lineWrap.strName);
    }
}

TEST(RecordArchiveTest, InterleavedAndLinkedLayoutsFollowTheFileOrder)
{
    STITCH_FILL fill;
    fill.satin.dAutoLength[0] = 1.0;
    fill.satin.dAutoSpacing[0] = 2.0;
    fill.satin.dAutoLength[1] = 3.0;
    fill.tatami.dPattern[15] = 4.0;
    fill.tatami.dRandom = 5.0;
    fill.linkAfter.byStartLockShape = 6;
    fill.linkAfter.byEndLock = 7;
    const Bytes fillBytes = StoreToBytes([&](CArchive& ar) { SerializeStitchFill(ar, fill, ARCHIVE_VERSION); });
    // The fill opens with its stitch-type byte, then 45 bytes before the satin block, so satin
    // starts at 46 and tatami at 46 + 246 = 292.
    const size_t nSatin = 1 + 45;
    const size_t nTatami = nSatin + 246;
    const size_t nLinkAfter = FILL_FILE_BYTES - 2 * 46;
    Bytes expected;
    for (double d : {1.0, 2.0, 3.0})
        AppendDouble(expected, d);
    // Length 0, spacing 0, then length 1: the satin arrays are interleaved per entry, not written
    // array by array.
    EXPECT_EQ(expected, Bytes(fillBytes.begin() + nSatin + 17, fillBytes.begin() + nSatin + 41));
    expected.clear();
    AppendDouble(expected, 4.0);
    AppendDouble(expected, 5.0);
    EXPECT_EQ(expected, Bytes(fillBytes.begin() + nTatami + 179, fillBytes.begin() + nTatami + 195));
    // byStartLockShape 6 comes out as 1, being written as a flag, followed by byEndLock 7.
    EXPECT_EQ(Bytes({1, 7}), Bytes(fillBytes.begin() + nLinkAfter + 35, fillBytes.begin() + nLinkAfter + 37));

    STITCH_EFFECT effect;
    effect.chenille.byBeforeKind[0] = 8;
    effect.chenille.dBeforeValue[0] = 9.0;
    effect.chenille.byAfterKind[0] = 10;
    effect.chenille.byBeforeKind[1] = 11;
    const Bytes effectBytes = StoreToBytes([&](CArchive& ar) { SerializeStitchEffect(ar, effect, ARCHIVE_VERSION); });
    ASSERT_EQ(EFFECT_FILE_BYTES, effectBytes.size());
    // 521 - 81 + 27 = 467, where the chenille offsets begin.
    const size_t nOffsets = EFFECT_FILE_BYTES - 81 + 27;
    expected = {8};
    AppendDouble(expected, 9.0);
    AppendBytes(expected, {10});
    AppendDouble(expected, 0.0);
    AppendBytes(expected, {11});
    // Before kind, before value, after kind, after value, then the next entry's before kind: 1 + 8
    // + 1 + 8 + 1 = 19 bytes.
    EXPECT_EQ(expected, Bytes(effectBytes.begin() + nOffsets, effectBytes.begin() + nOffsets + 19));

    CList<GROUP_INDEX> groups;
    MakeGroups(groups, 0);
    groups.RemoveTail();
    expected.clear();
    AppendInt(expected, 2);
    for (int n : {0, 1})
        AppendInt(expected, n);
    AppendBytes(expected, {1, 2});
    AppendInt(expected, 0);
    // Each point is its x and y, then kind before flag, the same order checked in
    // PointsWriteTheKindByteBeforeTheFlagByte.
    for (const su_dPOINT& p : {su_dPOINT{0.5, 1.5, 3, 1}, su_dPOINT{2.5, 3.5, 0, 2}})
    {
        AppendDouble(expected, p.x);
        AppendDouble(expected, p.y);
        AppendBytes(expected, {p.byKind, p.byFlag});
    }
    for (int n : {1, 2, 2, 3})
        AppendInt(expected, n);
    AppendDouble(expected, 0.125);
    AppendDouble(expected, -0.375);
    for (int n : {2, 3})
        AppendInt(expected, n);
    AppendBytes(expected, {0, 3});
    for (int n : {0, 0, 1})
        AppendInt(expected, n);
    EXPECT_EQ(expected, StoreToBytes([&](CArchive& ar) { SerializeGroupList(ar, groups, ARCHIVE_VERSION); }));

    SEQUIN_SCHEME scheme;
    scheme.nDevices = 5;
    scheme.byWrapDir = 1;
    scheme.byWrapRepeat = 2;
    scheme.dWrapExtend = 0.5;
    scheme.dSpacing = 3.0;
    scheme.dOutAngle = 270.0;
    scheme.dFlyAngle = 90.0;
    scheme.lineWrap.nNumber = 4;
    scheme.lineWrap.strName = L"L";
    scheme.lineWrap.byType = 2;
    scheme.lineWrap.lstAngle.AddTail(45.0);
    expected.clear();
    AppendInt(expected, 5);
    AppendBytes(expected, {1, 2});
    for (double d : {0.5, 3.0, 270.0, 90.0})
        AppendDouble(expected, d);
    AppendInt(expected, 4);
    // CArchive writes a wide CString as FF FE FF, a one-byte length of 1, then 'L' as two UTF-16LE
    // bytes; byType 2 follows.
    AppendBytes(expected, {0xFF, 0xFE, 0xFF, 1, 'L', 0, 2});
    AppendInt(expected, 1);
    AppendDouble(expected, 45.0);
    EXPECT_EQ(expected, StoreToBytes([&](CArchive& ar) { SerializeSequinScheme(ar, scheme); }));
}
