/*
 * Builds the oversized library items, the objects that sew them and the machine files that the
 * header describes, all from code. The outline items come from two polygon builders. One writes
 * each side as a cubic piece whose controls sit on the straight side; the other writes bare
 * corners. The public makers only choose centre, radii and corner count, and sometimes drop or add
 * a point. The object makers share a 50 mm square fill with the context's default records and
 * differ in which record list gets the item, while the machine files are built as stitches or raw
 * records and encoded by CTapeFile.
 */
#include "HostileItems.h"

#include "CClipboardBlock.h"
#include "CDesignObject.h"
#include "CLettering.h"
#include "CObjectStitcher.h"
#include "CTapeFile.h"
#include "CTapeLayout.h"
#include "Libora.h"
#include "PointFixtures.h"

#include <algorithm>
#include <cmath>

namespace
{
const double PI_VALUE = 3.14159265358979323846;

// A closed polygon of nCorners corners alternating between two radii, each side one cubic piece with its controls
// a third and two thirds along it: 3 x nCorners points.
CLibraryItem::Group BezierPolygon(double cx, double cy, double dOuter, double dInner, int nCorners)
{
    CLibraryItem::Group group;
    group.bClosed = true;
    // Corner i sits at angle 2πi/nCorners, even corners on dOuter and odd ones on dInner: for
    // 3,333 corners about (400, 400) with radii 400 and 200, corner 0 is (800, 400).
    auto corner = [&](int i) {
        const double a = 2.0 * PI_VALUE * i / nCorners, r = i % 2 == 0 ? dOuter : dInner;
        return Pt(cx + r * std::cos(a), cy + r * std::sin(a));
    };
    for (int i = 0; i < nCorners; ++i)
    {
        const su_dPOINT from = corner(i), to = corner((i + 1) % nCorners);
        // Only the first corner starts a Bezier run and every later corner joins the piece before
        // it; as the group is closed, the last piece runs back to corner 0 through its two
        // controls.
        group.points.push_back(Pt(from.x, from.y, i == 0 ? su_dPOINT::KIND_BEZIER : su_dPOINT::KIND_BEZIER_JOIN));
        // Controls at a third and two thirds along the straight side make each piece a straight
        // cubic, so however finely it is flattened it stays on the polygon's sides.
        for (double t : {1.0 / 3.0, 2.0 / 3.0})
            group.points.push_back(
                Pt(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, su_dPOINT::KIND_CONTROL));
    }
    return group;
}

// A closed polygon of nCorners straight corners alternating between two radii.
CLibraryItem::Group Polygon(double cx, double cy, double dOuter, double dInner, int nCorners)
{
    CLibraryItem::Group group;
    group.bClosed = true;
    for (int i = 0; i < nCorners; ++i)
    {
        const double a = 2.0 * PI_VALUE * i / nCorners, r = i % 2 == 0 ? dOuter : dInner;
        // The same corners as the Bezier builder, but as plain line points, one per corner.
        group.points.push_back(Pt(cx + r * std::cos(a), cy + r * std::sin(a)));
    }
    return group;
}

std::unique_ptr<CDesignObject> Square(const MYCDC& context, BYTE byStitchType)
{
    auto object = std::make_unique<CDesignObject>(CDesignObject::TYPE_FILL, *context.pDefDrawState,
                                                  *context.pDefStitchFill, *context.pDefStitchEffect);
    object->fill.byStitchType = byStitchType;
    // 500 units a side is 50 mm; with y down, the origin is the square's top-left corner.
    object->contours = {{Pt(0, 0), Pt(500, 0), Pt(500, 500), Pt(0, 500)}};
    return object;
}
}  // namespace

CLibraryItem HostileItems::BezierStar()
{
    CLibraryItem star;
    // The outer radius of 400 units gives the 80 mm width; 3,333 pieces of three points each make
    // 9,999 points.
    star.groups.push_back(BezierPolygon(400, 400, 400, 200, 3333));
    return star;
}

CLibraryItem HostileItems::SpreadMotif()
{
    CLibraryItem motif;
    // Group g goes to column g % 32 and row g / 32 on a 300-unit pitch. Group 999 lands in column
    // 7, row 31, centred at (2350, 9550), so the 1,000 groups fill 31 rows and 8 places of a 32nd
    // and reach 9,800 units, close to a metre.
    for (int g = 0; g < 1000; ++g)
    {
        // Seven corners make 21 points: the last control of the closing piece is left out, so it closes straight.
        CLibraryItem::Group group = BezierPolygon(250 + (g % 32) * 300, 250 + (g / 32) * 300, 250, 60, 7);
        group.points.pop_back();
        motif.groups.push_back(group);
    }
    return motif;
}

CLibraryItem HostileItems::StraightSpreadMotif()
{
    CLibraryItem motif;
    // Twenty straight corners per group on the same grid: as many points as a SpreadMotif group,
    // none of them controls.
    for (int g = 0; g < 1000; ++g)
        motif.groups.push_back(Polygon(250 + (g % 32) * 300, 250 + (g / 32) * 300, 250, 60, 20));
    return motif;
}

CLibraryItem HostileItems::LongCharacter()
{
    CLibraryItem character;
    // Radius 4,000 gives the 800 mm width, and 6,666 pieces are 19,998 points.
    character.groups.push_back(BezierPolygon(4000, 4000, 4000, 3000, 6666));
    // The centre goes on as a line point after the last piece, making the 19,999th point.
    character.groups.back().points.push_back(Pt(4000, 4000));
    return character;
}

CLibraryItem HostileItems::StarCharacter()
{
    CLibraryItem character;
    character.groups.push_back(Polygon(400, 400, 400, 300, 20000));
    return character;
}

CLibraryItem HostileItems::BezierStarCharacter(double dInner)
{
    CLibraryItem character;
    character.groups.push_back(BezierPolygon(400, 400, 400, dInner, 6666));
    return character;
}

CLibraryItem HostileItems::MetreCharacter()
{
    CLibraryItem character;
    character.groups.push_back(Polygon(5000, 5000, 5000, 3750, 20000));
    return character;
}

std::unique_ptr<CDesignObject> HostileItems::TextureFill(const MYCDC& context, const CLibraryItem& texture)
{
    // The item's groups are written into the fill's texture record lists.
    auto object = Square(context, STITCH_FILL::CODE_TEXTURE);
    texture.ToLists(object->fill.texture.lstPoint, object->fill.texture.lstGroup);
    return object;
}

std::unique_ptr<CDesignObject> HostileItems::SplitFill(const MYCDC& context, const CLibraryItem& texture)
{
    auto object = Square(context, STITCH_FILL::CODE_TATAMI);
    // The flexible split lives in the effect record, so its switch is turned on and the item goes
    // into the effect's texture lists while the fill itself stays tatami.
    object->effect.texture.bOn = 1;
    texture.ToLists(object->effect.texture.lstPoint, object->effect.texture.lstGroup);
    return object;
}

std::unique_ptr<CDesignObject> HostileItems::MotifFill(const MYCDC& context, const CLibraryItem& motif)
{
    auto object = Square(context, STITCH_FILL::CODE_MOTIF);
    motif.ToLists(object->fill.motif.lstPoint, object->fill.motif.lstGroup);
    return object;
}

std::unique_ptr<CDesignObject> HostileItems::MotifLine(const MYCDC& context, const CLibraryItem& motif)
{
    auto object = std::make_unique<CDesignObject>(CDesignObject::TYPE_RUN_LINE, *context.pDefDrawState,
                                                  *context.pDefStitchFill, *context.pDefStitchEffect);
    object->fill.byStitchType = STITCH_FILL::CODE_MOTIF;
    motif.ToLists(object->fill.motif.lstPoint, object->fill.motif.lstGroup);
    // An open two-point contour 900 units along x.
    object->contours = {{Pt(0, 0), Pt(900, 0)}};
    return object;
}

std::unique_ptr<CDesignObject> HostileItems::FamilyText(const MYCDC& context, const wchar_t* pszFamily,
                                                        const CLibraryItem& character)
{
    // The family's store is created first, then given the encoded character under 'A', the one
    // letter the text asks for; bTrueType 0 marks the face as not a TrueType one.
    CreateFontsLib_Export(pszFamily);
    std::vector<BYTE> bytes = character.Encode();
    AddFontsToLib_Export(pszFamily, L'A', static_cast<long>(bytes.size()), bytes.data());
    auto object = std::make_unique<CDesignObject>(CDesignObject::TYPE_TEXT, *context.pDefDrawState,
                                                  *context.pDefStitchFill, *context.pDefStitchEffect);
    object->state.fontInfo.bTrueType = 0;
    object->state.fontInfo.strFontName = pszFamily;
    object->state.fontInfo.lstChar.AddTail(CString(L"A"));
    object->letters.path = {Pt(0, 0)};
    return object;
}

std::vector<BYTE> HostileItems::DamagedTextBlock(MYCDC& context)
{
    CDesignObject text(CDesignObject::TYPE_TEXT, *context.pDefDrawState, *context.pDefStitchFill,
                       *context.pDefStitchEffect);
    text.fill.byStitchType = STITCH_FILL::CODE_SATIN;
    // Each character of the string becomes its own list entry.
    for (const wchar_t* p = L"Sorvane"; *p != 0; ++p)
        text.state.fontInfo.lstChar.AddTail(CString(*p));
    text.letters.path = {Pt(10000, 10000)};
    // Layout and stitching run before any number is altered, so the stitches follow the intact
    // outline and only the encoded outline carries the changed x.
    CLettering::Layout(text);
    text.stitches = CObjectStitcher::Generate(text);
    std::vector<su_dPOINT>& s = text.contours.front();
    // Index 31 is used when the first contour has that many points, otherwise its last point; the
    // first contour must exist and hold at least one point.
    s[std::min<size_t>(31, s.size() - 1)].x = 2e-289;
    return CClipboardBlock::Encode(context, {&text});
}

std::vector<unsigned char> HostileItems::FarApartDst()
{
    std::vector<STITCH_PT> stitches;
    // Even stitches at x 0 and odd ones at x 240,000 (24 m), each 10 units lower, so each of the 8
    // moves spans the full 24 m.
    for (int i = 0; i < 9; ++i)
        stitches.push_back(StitchAt(i % 2 == 0 ? 0.0 : 240000.0, 10.0 * i));
    return CTapeFile::Encode(L"FAR", CTapeCodec::TAPE_DST, CTapeLayout::FromStitches(stitches, 3));
}

std::vector<unsigned char> HostileItems::WideDst()
{
    std::vector<STITCH_PT> stitches;
    // Eleven stitches from x 0 to 25,000, 2,500 units (250 mm) apart, zig-zagging 10 units in y.
    for (int i = 0; i <= 10; ++i)
        stitches.push_back(StitchAt(2500.0 * i, 10.0 * (i % 2)));
    return CTapeFile::Encode(L"WIDE", CTapeCodec::TAPE_DST, CTapeLayout::FromStitches(stitches, 3));
}

std::vector<unsigned char> HostileItems::ColourChangesDst(int nChanges, int nBetween)
{
    // A lone stitch at the origin comes before the first change.
    std::vector<STITCH_PT> stitches = {StitchAt(0.0, 0.0)};
    for (int k = 1; k <= nChanges; ++k)
        for (int i = 0; i < nBetween; ++i)
        {
            stitches.push_back(StitchAt(10.0 * (k % 20) + 3.0 * i, 10.0 * (k / 20)));
            if (i == 0)
            {
                // The first stitch of each group carries the change. Colours wrap at 256, so group
                // 256 asks for colour 0 again. With nBetween 0 no group has a first stitch and no
                // change is written.
                set_pos_big(stitches.back(), 3);
                set_pos_color(stitches.back(), k % 256);
            }
        }
    return CTapeFile::Encode(L"CHANGES", CTapeCodec::TAPE_DST, CTapeLayout::FromStitches(stitches, 3));
}

std::vector<unsigned char> HostileItems::ColourRowsDst(int nStitches, int nChangeEvery)
{
    // Each record moves by its offsets from the last position: STEP 20 is 2 mm, and ROW 500 steps
    // make a 1 m row.
    const int STEP = 20, ROW = 500;
    std::vector<TapeRecord> records;
    for (int i = 1; i <= nStitches; ++i)
    {
        // A change record goes before stitches 1, 1 + nChangeEvery and so on: for nChangeEvery 3,
        // before stitches 1, 4 and 7.
        if (nChangeEvery > 0 && i % nChangeEvery == 1)
            records.push_back(TapeRecord{0, 0, TapeRecord::COLOR});
        // Every 500th stitch steps one STEP across to the next row instead of along. i / ROW
        // counts the rows done, so rows 0, 2, 4 run forward and the others back: stitch 501 moves
        // by -20.
        const bool bRowEnd = i % ROW == 0, bForward = (i / ROW) % 2 == 0;
        records.push_back(TapeRecord{bRowEnd ? 0 : (bForward ? STEP : -STEP), bRowEnd ? -STEP : 0, TapeRecord::STITCH});
    }
    // The end record is written here explicitly, since the records are encoded as they stand.
    records.push_back(TapeRecord{0, 0, TapeRecord::END});
    return CTapeFile::Encode(L"ROWS", CTapeCodec::TAPE_DST, records);
}

std::vector<unsigned char> HostileItems::UnendedDsz()
{
    const std::vector<STITCH_PT> stitches = {StitchAt(0.0, 0.0), StitchAt(100.0, 0.0), StitchAt(100.0, 100.0),
                                             StitchAt(0.0, 100.0), StitchAt(0.0, 0.0)};
    std::vector<unsigned char> bytes = CTapeFile::Encode(L"UNENDED", CTapeCodec::TAPE_DSZ,
                                                         CTapeLayout::FromStitches(stitches, 3, CTapeCodec::TAPE_DSZ));
    // Cutting the last RECORD_SIZE bytes removes the final record, the end record, and keeps the
    // header and stitch records.
    bytes.resize(bytes.size() - CTapeCodec::RECORD_SIZE);
    return bytes;
}
