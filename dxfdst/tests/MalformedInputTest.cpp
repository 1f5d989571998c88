// Truncated and mutated files through the exports: every call returns a clean result.
#include "Peekora.h"
#include "PeekoraTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace
{
// The bound, in absolute value, that every imported point coordinate must stay within; CheckDxf
// asserts it alongside finiteness.
const double kClamp = 1073741823.0;

// One to four random edits: byte flips, inserted bytes, deleted runs, a cut at a random length.
std::string Mutate(const std::string& original, std::mt19937& random)
{
    // Works on a copy, and the result depends only on the generator's state, so replaying a seed
    // rebuilds every mutant in the same order.
    std::string bytes = original;
    // random() % 4 is 0 to 3, so each call makes one to four edits.
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits; ++e)
    {
        // On an empty string every edit lands at 0: a flip is skipped, an insert adds 1 to 8
        // bytes, and an erase or cut leaves it empty.
        const size_t at = bytes.empty() ? 0 : random() % bytes.size();
        switch (random() % 4)
        {
        case 0:
            if (!bytes.empty())
                bytes[at] = static_cast<char>(random());
            break;
        case 1:
            bytes.insert(at, std::string(1 + random() % 8, static_cast<char>(random())));
            break;
        case 2:
            // erase stops at the end when fewer bytes remain: with 3 bytes, at = 1 and a count of
            // 10, two bytes go.
            bytes.erase(at, 1 + random() % 16);
            break;
        default:
            // A cut at at keeps bytes 0 to at - 1, so at = 0 empties the file.
            bytes.resize(at);
            break;
        }
    }
    return bytes;
}

// Nothing about the drawing's content is checked: only that the groups tile the point list, that
// coordinates are finite and within kClamp, and that the preview's bitmap size and rect are sane.
void CheckDxf(const CString& path, ScreenDC& screen)
{
    CList<GROUP_INFO> groups;
    CList<su_dPOINT> points;
    GetInfoFromDxfFile(path, &groups, &points);
    Outline outline = Snapshot(groups, points);
    ASSERT_TRUE(GroupsTileThePoints(outline));
    for (const su_dPOINT& p : outline.points)
    {
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        ASSERT_LE(std::fabs(p.x), kClamp);
        ASSERT_LE(std::fabs(p.y), kClamp);
    }

    CBitmap bitmap;
    CBitmap* pBitmap = &bitmap;
    // A sentinel; rect is only checked, for order, when a bitmap comes back.
    CRect rect(-7, -7, -7, -7);
    GetDxfInfoToBitmap(screen.Get(), path, CSize(64, 48), &pBitmap, rect);
    // A bitmap must come back exactly when the importer found points: none for an empty outline,
    // one otherwise.
    ASSERT_EQ(bitmap.GetSafeHandle() != nullptr, !outline.points.empty());
    if (bitmap.GetSafeHandle() != nullptr)
    {
        BITMAP info;
        ::GetObjectW(bitmap.GetSafeHandle(), sizeof info, &info);
        ASSERT_EQ(info.bmWidth, 64);
        ASSERT_EQ(info.bmHeight, 48);
        ASSERT_TRUE(rect.left <= rect.right && rect.top <= rect.bottom);
    }
}

void CheckStitches(const CString& path, ScreenDC& screen)
{
    CBitmap bitmap;
    CBitmap* pBitmap = &bitmap;
    CRect rect(-7, -7, -7, -7);
    // Starting at 0 means the checks below catch only negative values written by the call.
    int colours = 0;
    long stitches = 0;
    GetFromFileToBitmap(screen.Get(), path, CSize(70, 50), &pBitmap, rect, colours, stitches);
    ASSERT_GE(colours, 0);
    ASSERT_GE(stitches, 0);
    if (bitmap.GetSafeHandle() != nullptr)
    {
        BITMAP info;
        ::GetObjectW(bitmap.GetSafeHandle(), sizeof info, &info);
        ASSERT_EQ(info.bmWidth, 70);
        ASSERT_EQ(info.bmHeight, 50);
        ASSERT_GT(rect.bottom, rect.top);
        // A drawn preview must have counted at least one stitch.
        ASSERT_GT(stitches, 0);
    }
}

// Three small DXF texts built from code and value pairs, each mixing several entity kinds; they
// are mutated along with the fixture files.
std::vector<std::string> HandWrittenDrawings()
{
    return {
        DxfEntities("0 LINE 10 0 20 0 11 10 21 5 0 CIRCLE 10 5 20 5 40 2 0 ARC 10 0 20 0 40 1 50 350 51 60"),
        DxfEntities("0 LWPOLYLINE 90 4 70 1 10 0 20 0 10 4 20 0 10 4 20 3 10 0 20 3 0 ELLIPSE 10 100 20 100 11 50 "
                    "21 0 40 0.5 42 1"),
        DxfEntities("0 SPLINE 70 1 73 6 10 0 20 0 10 6 20 6 10 12 20 0 10 18 20 6 10 24 20 0 10 30 20 6 "
                    "0 POLYLINE 10 0 20 0 0 VERTEX 10 1 20 1 0 VERTEX 10 5 20 1 0 SEQEND 0 MLINE 71 3 72 2 11 0 21 0 "
                    "11 9 21 9"),
    };
}

// One seeded stream of 400 records. Every 97th (i = 0, 97, 194, 291 and 388) is a fixed record,
// and the rest are random bytes with the low two bits of the third byte set. An end record
// follows.
std::vector<std::pair<std::string, const wchar_t*>> StitchFiles()
{
    std::mt19937 random(7);
    std::vector<std::vector<BYTE>> records;
    for (int i = 0; i < 400; ++i)
    {
        records.push_back(i % 97 == 0 ? std::vector<BYTE>{0x00, 0x00, 0xC3}
                                      : std::vector<BYTE>{static_cast<BYTE>(random()), static_cast<BYTE>(random()),
                                                          static_cast<BYTE>(random() | 0x03)});
    }
    records.push_back({0x00, 0x00, 0xF3});
    const std::string machine = StitchFile(records);
    // The same bytes under three extensions, so each format's decoder reads them.
    return {{machine, L".dst"}, {machine, L".dsb"}, {machine, L".dsz"}};
}
} // namespace

TEST(MalformedInput, MutatedDrawingsGiveCleanResults)
{
    std::vector<std::string> originals = HandWrittenDrawings();
    for (const CString& name : FixtureNames())
        originals.push_back(ReadBytes(FixturePath(name)));
    const unsigned nSeed = 424242;
    std::mt19937 random(nSeed);
    ScreenDC screen;
    // One path serves every mutant; each write replaces the last.
    CString path = TempPath(L".dxf");
    for (size_t f = 0; f < originals.size(); ++f)
    {
        for (int mutant = 0; mutant < 300; ++mutant)
        {
            SCOPED_TRACE(testing::Message() << "seed " << nSeed << ", drawing " << f << ", mutant " << mutant);
            WriteBytes(path, Mutate(originals[f], random));
            CheckDxf(path, screen);
            // An ASSERT inside a helper only returns from the helper, so the test stops here after
            // the first failing mutant.
            if (HasFatalFailure())
                return;
        }
    }
}

TEST(MalformedInput, MutatedStitchFilesGiveCleanResults)
{
    const unsigned nSeed = 1717;
    std::mt19937 random(nSeed);
    ScreenDC screen;
    for (const auto& file : StitchFiles())
    {
        CString path = TempPath(file.second);
        for (int mutant = 0; mutant < 400; ++mutant)
        {
            SCOPED_TRACE(testing::Message() << "seed " << nSeed << ", " << file.second << ", mutant " << mutant);
            std::string bytes = Mutate(file.first, random);
            // Mutants 0, 50, …, 350 are also cut to a length from 0 to 599, around the 512-byte
            // header that StitchFile writes.
            if (mutant % 50 == 0)
                bytes.resize(random() % 600); // around the header's end
            WriteBytes(path, bytes);
            CheckStitches(path, screen);
            if (HasFatalFailure())
                return;
        }
    }
}
