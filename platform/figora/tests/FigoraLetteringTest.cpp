// Lettering: TrueType letters, embroidery-font characters, crossed boxes for what is missing, shape, spacing, lines, alignment, baselines,
// placement, sewing order, and the stitches of a letter's parts.
#include "CLetterConversion.h"
#include "CLetterStitcher.h"
#include "CLettering.h"
#include "CLibraryItem.h"
#include "CObjectStitcher.h"
#include "CRegionMesh.h"
#include "CScratchFolder.h"
#include "CStrokeColumns.h"
#include "CTrueTypeFace.h"
#include "HostileItems.h"
#include "LiboraTest.h"
#include "StitchFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace
{
// Expected boxes take a letter's height as H, so the tallest character of a family, drawn 300
// units high in the store, comes out 100 units high and stands from y = -100 to y = 0 on the
// baseline.
const double H = 100.0;  // 10 mm in logical units
const double TOLERANCE = 0.5;  // 0.05 mm
// Derived from the scale by the tallest character: the stored 'A' is 200 by 300, so 300 maps to H
// = 100 and its width is 200 * 100 / 300 = 66.67 units; 'b' (100 by 150) takes the same scale and
// comes out W / 2 wide and 50 high.
const double A_WIDTH = H * 20.0 / 30.0;  // 'A' of the family "Demo": 20 x 30 mm, the tallest

// Builds one closed group of the four corners, starting at (x, y) and going through (x + w, y), so
// every rectangle of the store is drawn the same way round.
CLibraryItem::Group Rectangle(double x, double y, double w, double h)
{
    CLibraryItem::Group group;
    group.bClosed = true;
    group.points = {Pt(x, y), Pt(x + w, y), Pt(x + w, y + h), Pt(x, y + h)};
    return group;
}

// ASSERT_EQ inside a void helper only leaves this helper on failure; the calling setup or test
// goes on, and a later check on the character shows the fault.
void AddCharacter(const wchar_t* pszFamily, wchar_t ch, const std::vector<CLibraryItem::Group>& groups)
{
    CLibraryItem item;
    item.groups = groups;
    std::vector<BYTE> bytes = item.Encode();
    ASSERT_EQ(AddFontsToLib_Export(pszFamily, ch, long(bytes.size()), bytes.data()), 0);
}

// Starts inverted so that the first point sets every side through min and max; a letter with no
// contours keeps this inverted box.
struct Box
{
    double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
};

// The store is built once for the suite and shared by every test, so no test may change the
// families it depends on.
class Lettering : public ::testing::Test
{
protected:
    // The store's families: "Demo" with 'A' (20 x 30 mm), 'b' (10 x 15 mm), 'O' (a 20 x 30 mm rectangle round a
    // 10 x 10 mm one, drawn the same way round), 'L' (an open line only) and a damaged 'd'; "Bar" with 'I' (2 x 10 mm).
    static void SetUpTestSuite()
    {
        // The program folder must point at the scratch folder before any family is created, so
        // that the store is written there and not in a shared location.
        s_pStore = new CScratchFolder(L"sorvane-lettering");
        LiboraTest_SetProgramFolder(s_pStore->Path());
        ASSERT_EQ(CreateFontsLib_Export(L"Demo"), 0);
        ASSERT_EQ(CreateFontsLib_Export(L"Bar"), 0);
        AddCharacter(L"Demo", L'A', {Rectangle(0, 0, 200, 300)});
        AddCharacter(L"Demo", L'b', {Rectangle(0, 0, 100, 150)});
        AddCharacter(L"Demo", L'O', {Rectangle(0, 0, 200, 300), Rectangle(50, 100, 100, 100)});
        // Only the points are set and bClosed keeps its default; Family(L"zdL") expects this 'L'
        // to lay out as missing.
        CLibraryItem::Group line;
        line.points = {Pt(0, 0), Pt(0, 300), Pt(200, 300)};
        AddCharacter(L"Demo", L'L', {line});
        // Five bytes that are not an encoded item; the result is not checked, and the 'd' is
        // expected to come out as missing whether the store keeps the bytes or not.
        BYTE damaged[] = {1, 2, 3, 4, 5};
        AddFontsToLib_Export(L"Demo", L'd', long(sizeof(damaged)), damaged);
        AddCharacter(L"Bar", L'I', {Rectangle(0, 0, 20, 100)});
    }
    // The library is detached from the folder before the folder is deleted, so nothing in it is
    // still in use.
    static void TearDownTestSuite()
    {
        LiboraTest_SetProgramFolder(nullptr);
        delete s_pStore;
        s_pStore = nullptr;
    }

    // The same text as Text, but with bTrueType cleared, so the name is looked up as a family of
    // the store and not as a TrueType face.
    std::unique_ptr<CDesignObject> Family(const wchar_t* pText, const wchar_t* pFamily = L"Demo") const
    {
        auto object = Text(pText, pFamily);
        object->state.fontInfo.bTrueType = 0;
        return object;
    }

    // Makes a satin text whose face, by default, is a name that no installed face has; each
    // character becomes one entry of lstChar.
    std::unique_ptr<CDesignObject> Text(const wchar_t* pText, const wchar_t* pFace = L"NoSuchFace") const
    {
        auto object = defaults.Make(CDesignObject::TYPE_TEXT, STITCH_FILL::CODE_SATIN, {});
        FONT_INFO& font = object->state.fontInfo;
        font.strFontName = pFace;
        // A newline is stored as "\r", the entry that breaks a line, so L"A\nB" gives three
        // entries but only two letters.
        for (const wchar_t* p = pText; *p != 0; ++p)
            font.lstChar.AddTail(*p == L'\n' ? CString(L"\r") : CString(*p));
        // One click at the origin: the start of a level baseline that the expected boxes below
        // measure from.
        object->letters.path = {Pt(0, 0)};
        return object;
    }

    // Layout fills the contours and letter tables, and Generate then makes the stitches from them;
    // tests that check only the sewing call CLettering::Layout and CLetterStitcher::Sew
    // themselves.
    static void Layout(CDesignObject& object)
    {
        CLettering::Layout(object);
        object.stitches = CObjectStitcher::Generate(object);
    }

    // The contours of all letters are stored one after another, and letters.counts[i] gives how
    // many belong to letter i; the first contour of a letter is the sum of the counts before it.
    // For example, with counts {1, 0, 2}, letter 2 starts at contour 1.
    static size_t FirstContour(const CDesignObject& object, size_t nLetter)
    {
        size_t nFirst = 0;
        for (size_t i = 0; i < nLetter; ++i)
            nFirst += static_cast<size_t>(object.letters.counts[i]);
        return nFirst;
    }

    // Flattens each contour of the letter as a closed curve and takes the extreme points; top is
    // the smallest y, because y grows downward and a letter on the baseline spans from -100 to 0.
    static Box LetterBox(const CDesignObject& object, size_t nLetter)
    {
        Box box;
        const size_t nFirst = FirstContour(object, nLetter);
        for (size_t c = nFirst; c < nFirst + static_cast<size_t>(object.letters.counts[nLetter]); ++c)
        {
            const CPolyline line = CPolyline::Flatten(object.contours[c], true);
            for (const DPoint& p : line.Points())
            {
                box.left = std::min(box.left, p.x);
                box.right = std::max(box.right, p.x);
                box.top = std::min(box.top, p.y);
                box.bottom = std::max(box.bottom, p.y);
            }
        }
        return box;
    }

    // The factory that Text uses to make each new text object.
    Defaults defaults;
    static CScratchFolder* s_pStore;
};

CScratchFolder* Lettering::s_pStore = nullptr;

// GDI's own metrics of a glyph of the face at the em size, unhinted.
GLYPHMETRICS Metrics(const wchar_t* pFace, wchar_t ch, bool bBold = false)
{
    // A memory DC is enough for outlines. A negative height asks GDI for a character height of EM
    // rather than a cell height, and the weight 700 or 400 gives the bold or the plain glyph.
    HDC hDC = ::CreateCompatibleDC(nullptr);
    HFONT hFont = ::CreateFontW(-CTrueTypeFace::EM, 0, 0, 0, bBold ? 700 : 400, 0, 0, 0, DEFAULT_CHARSET, OUT_TT_ONLY_PRECIS,
                                0, ANTIALIASED_QUALITY, 0, pFace);
    HGDIOBJ hOld = ::SelectObject(hDC, hFont);
    // FIXED values are {fract, value}, so {0, 1} is 1.0; GetGlyphOutlineW needs a transform, and
    // the identity leaves the metrics unscaled.
    const MAT2 identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    GLYPHMETRICS metrics = {};
    ::GetGlyphOutlineW(hDC, ch, GGO_METRICS | GGO_UNHINTED, &metrics, 0, nullptr, &identity);
    ::SelectObject(hDC, hOld);
    ::DeleteObject(hFont);
    ::DeleteDC(hDC);
    return metrics;
}

// The direction (degrees, 0-180) of the outline piece nearest to a point.
double NearestPieceAngle(const std::vector<CPolyline>& outline, const DPoint& p)
{
    // Checks every segment of every ring as its own two-point piece. A zero-length piece is passed
    // over because it has no direction, and the caller folds the difference by 180, so the sign of
    // atan2 does not matter.
    double dBest = HUGE_VAL, dAngle = 0.0;
    for (const CPolyline& ring : outline)
        for (size_t i = 1; i < ring.Points().size(); ++i)
        {
            const CPolyline piece({ring.Points()[i - 1], ring.Points()[i]});
            double d = 0.0;
            piece.Project(p, &d);
            if (d < dBest && piece.Length() > 0.0)
            {
                dBest = d;
                const DPoint& a = piece.Points()[0];
                const DPoint& b = piece.Points()[1];
                dAngle = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / PI;
            }
        }
    return dAngle;
}

// One closed polyline for each contour, in the order the contours are stored, with no split into
// letters.
std::vector<CPolyline> Outline(const CDesignObject& object)
{
    std::vector<CPolyline> outline;
    for (const std::vector<su_dPOINT>& contour : object.contours)
        outline.push_back(CPolyline::Flatten(contour, true));
    return outline;
}

// The satin columns of a text of one letter, under its conversion values.
std::vector<CStrokeColumns::Column> ColumnsOf(const CDesignObject& text)
{
    // Only the first part is turned into columns, so the fixture should give a single part; with
    // no parts the result is empty. The meshed output is filled by Columns but not read here.
    const std::vector<std::vector<CPolyline>> parts = CLetterStitcher::Parts(Outline(text));
    std::vector<CPolyline> meshed;
    return parts.empty() ? std::vector<CStrokeColumns::Column>()
                         : CLetterStitcher::Columns(parts[0], CLetterConversion(text.state.fontInfo),
                                                    CLetterStitcher::SplitLength(text.fill.satin), meshed);
}

// Sums the distances between successive midpoints of the rungs a[i]-b[i]. For example, a =
// (0,0),(10,0) and b = (0,4),(10,4) give midpoints (0,2) and (10,2), a length of 10. The rail b is
// indexed by a's size.
double MiddleLength(const CStrokeColumns::Column& column)
{
    double dLength = 0.0;
    for (size_t i = 1; i < column.a.size(); ++i)
        dLength += std::hypot((column.a[i].x + column.b[i].x - column.a[i - 1].x - column.b[i - 1].x) / 2.0,
                              (column.a[i].y + column.b[i].y - column.a[i - 1].y - column.b[i - 1].y) / 2.0);
    return dLength;
}

// True as soon as any flattened contour lies within dTolerance of the point; the distance comes
// from projecting the point onto the contour.
bool OnOutline(const DPoint& p, const CDesignObject& object, double dTolerance)
{
    for (const std::vector<su_dPOINT>& contour : object.contours)
    {
        const CPolyline line = CPolyline::Flatten(contour, true);
        double dDistance = 0.0;
        line.Project(p, &dDistance);
        if (dDistance <= dTolerance)
            return true;
    }
    return false;
}
}  // namespace

// For each glyph, the left edge is the pen plus the scaled origin x, and the top is minus the
// scaled origin y, because GDI measures up while the layout's y points down. The pen advances by
// the cell increment, and dScale maps the em to 10 mm; the tolerance of 1 unit is 0.1 mm.
TEST_F(Lettering, TrueTypeLettersTakeGdiMetrics)
{
    auto text = Text(L"ABC", L"Tahoma");
    Layout(*text);
    ASSERT_EQ(text->letters.counts.size(), 3u);
    const double dScale = H / CTrueTypeFace::EM;
    double dPen = 0.0;
    for (size_t i = 0; i < 3; ++i)
    {
        const GLYPHMETRICS m = Metrics(L"Tahoma", L"ABC"[i]);
        const Box box = LetterBox(*text, i);
        EXPECT_EQ(text->letters.missing[i], 0);
        EXPECT_NEAR(box.left, dPen + m.gmptGlyphOrigin.x * dScale, 1.0) << i;
        EXPECT_NEAR(box.right - box.left, m.gmBlackBoxX * dScale, 1.0) << i;
        EXPECT_NEAR(box.top, -m.gmptGlyphOrigin.y * dScale, 1.0) << i;
        dPen += m.gmCellIncX * dScale;
    }
    EXPECT_FALSE(text->stitches.empty());

    // byStyle 1 on the same glyph must widen the stem to more than one and a half times the plain
    // width.
    auto bold = Text(L"I", L"DejaVu Sans");
    bold->state.fontInfo.byStyle = 1;
    Layout(*bold);
    auto plain = Text(L"I", L"DejaVu Sans");
    Layout(*plain);
    const Box b = LetterBox(*bold, 0), p = LetterBox(*plain, 0);
    EXPECT_GT(b.right - b.left, (p.right - p.left) * 1.5) << "bold widens the stem";
}

// With byStyle 4 the two lines give five letter entries: a bar follows the letters of each line
// and counts as a letter. A positive top puts the bar below the baseline.
TEST_F(Lettering, UnderlineAddsOneBarPerLineBelowTheBaseline)
{
    auto text = Text(L"AB\nC", L"Tahoma");
    text->state.fontInfo.byStyle = 4;
    Layout(*text);
    ASSERT_EQ(text->letters.counts.size(), 5u);  // A, B, bar, C, bar
    const Box bar = LetterBox(*text, 2);
    EXPECT_GT(bar.top, 0.0);
    EXPECT_NEAR(bar.left, LetterBox(*text, 0).left, 20.0);
    EXPECT_GT(LetterBox(*text, 4).top, LetterBox(*text, 3).bottom - 1.0);
}

// The two face names must give the same letters with the same number of points in every contour,
// and so the same outlines and the same number of stitches.
TEST_F(Lettering, ChineseNamesAreTheMappedFaceAndEveryMissingThingIsACrossedBox)
{
    auto song = Text(L"中文", L"宋体");
    auto wqy = Text(L"中文", L"WenQuanYi Micro Hei");
    Layout(*song);
    Layout(*wqy);
    ASSERT_EQ(song->letters.counts, wqy->letters.counts);
    EXPECT_EQ(song->letters.missing, std::vector<BYTE>({0, 0}));
    ASSERT_EQ(song->contours.size(), wqy->contours.size());
    for (size_t c = 0; c < song->contours.size(); ++c)
        ASSERT_EQ(song->contours[c].size(), wqy->contours[c].size());
    EXPECT_GT(song->contours.size(), 2u) << "real outlines, not boxes";
    EXPECT_EQ(song->stitches.size(), wqy->stitches.size());
    EXPECT_FALSE(song->stitches.empty());

    // With the name cleared, the glyph still comes out present rather than missing.
    auto empty = Text(L"中");
    empty->state.fontInfo.strFontName.Empty();
    Layout(*empty);
    EXPECT_EQ(empty->letters.missing, std::vector<BYTE>({0})) << "an empty name is the default face";

    // A glyph the face lacks, an unknown face, an unknown family, and Demo's absent 'z', damaged
    // 'd' and open 'L' must all be marked missing, and none of their boxes is sewn.
    for (const auto& missing : {Text(L"中", L"Tahoma"), Text(L"Ab", L"NoSuchFace"), Family(L"Ab", L"NoSuchFamily"),
                                Family(L"zdL")})
    {
        Layout(*missing);
        for (BYTE byMissing : missing->letters.missing)
            EXPECT_EQ(byMissing, 1);
        EXPECT_TRUE(missing->stitches.empty());
    }
}

// The 'z' is missing, so its crossed box starts at the pen after 'A' and is 0.6 H = 60 units wide.
// The 'O' starts right at the box's end with no gap, and its 300 units of height scale to 100 on
// the baseline.
TEST_F(Lettering, FamilyCharactersStandOnTheBaselineScaledByTheTallest)
{
    auto text = Family(L"AzO");
    Layout(*text);
    EXPECT_EQ(text->letters.missing, std::vector<BYTE>({0, 1, 0}));
    const Box missing = LetterBox(*text, 1);
    EXPECT_NEAR(missing.left, A_WIDTH, TOLERANCE) << "a crossed box, 0.6 of the height wide";
    EXPECT_NEAR(missing.right, A_WIDTH + 60, TOLERANCE);
    const Box o = LetterBox(*text, 2);
    EXPECT_NEAR(o.left, A_WIDTH + 60, TOLERANCE);
    EXPECT_NEAR(o.top, -100, TOLERANCE);
    EXPECT_NEAR(o.bottom, 0, TOLERANCE);
    // The inner rectangle of 'O' is a hole although drawn the same way round: nothing sewn inside it.
    text->fill.byStitchType = STITCH_FILL::CODE_TATAMI;
    Layout(*text);
    ASSERT_FALSE(text->stitches.empty());
    const double dHoleLeft = o.left + A_WIDTH / 4, dHoleTop = o.top + 100.0 / 3;
    for (const STITCH_PT& stitch : text->stitches)
        EXPECT_FALSE(stitch.x > dHoleLeft + 1 && stitch.x < dHoleLeft + A_WIDTH / 2 - 1 && stitch.y > dHoleTop + 1 &&
                     stitch.y < dHoleTop + 100.0 / 3 - 1)
            << stitch.x << ", " << stitch.y;
}

// A character at the library's caps, whose 6,666 curves 800 mm long flatten to 13 million points, is laid out
// flattened as fine as it shows (FigoraHostileBench times it: it took 9 s and 1.8 GB).
TEST_F(Lettering, ACharacterAtTheCapsLaysOutWithinTheBudget)
{
    // Any non-negative result is taken, so the family may already exist.
    ASSERT_GE(CreateFontsLib_Export(L"Hostile"), 0);
    AddCharacter(L"Hostile", L'H', HostileItems::LongCharacter().groups);
    auto text = Family(L"H", L"Hostile");
    Layout(*text);
    EXPECT_EQ(text->letters.missing, std::vector<BYTE>({0}));
    size_t nPoints = 0;
    for (const std::vector<su_dPOINT>& contour : text->contours)
        nPoints += contour.size();
    // The flattened points must stay within the library's cap but still number more than the 6,666
    // curves.
    EXPECT_LE(nPoints, CLibraryItem::MAX_FLAT_POINTS);
    EXPECT_GT(nPoints, 6666u) << "every spike kept";
    EXPECT_FALSE(text->stitches.empty());
}

// Each case shapes the text with its setter and then checks one letter's box, in units, against
// the expected box.
TEST_F(Lettering, ShapeSpacingLinesAndAlignment)
{
    struct Case
    {
        const wchar_t* pText;
        void (*set)(FONT_INFO&);
        size_t nLetter;
        Box expected;
    };
    const double W = A_WIDTH;
    // In order: 'b' takes the tallest character's scale (50 high, W / 2 wide); dCharSpace 10 adds
    // 1 mm; dWidth 50 halves the width; an italic of 45 shifts the top by 100 * tan 45 = 100; 89
    // is held to 80 degrees; dLineSpace 50 puts the second baseline at 100 + 50 = 150; byAlign 1
    // centres the letter and byAlign 2 ends it at the click.
    const Case cases[] = {
        {L"Ab", [](FONT_INFO&) {}, 0, {0, -100, W, 0}},
        {L"Ab", [](FONT_INFO&) {}, 1, {W, -50, W + W / 2, 0}},
        {L"Ab", [](FONT_INFO& f) { f.dCharSpace = 10; }, 1, {W + 10, -50, W + 10 + W / 2, 0}},
        {L"A", [](FONT_INFO& f) { f.dWidth = 50; }, 0, {0, -100, W / 2, 0}},
        {L"A", [](FONT_INFO& f) { f.dItalic = 45; }, 0, {0, -100, W + 100, 0}},
        {L"A", [](FONT_INFO& f) { f.dItalic = 135; }, 0, {-100, -100, W, 0}},  // folds to -45
        {L"A", [](FONT_INFO& f) { f.dItalic = 89; }, 0, {0, -100, W + 100 * std::tan(80 * PI / 180), 0}},
        {L"A\nA", [](FONT_INFO& f) { f.dLineSpace = 50; }, 1, {0, 50, W, 150}},
        {L"A", [](FONT_INFO& f) { f.byAlign = 1; }, 0, {-W / 2, -100, W / 2, 0}},
        {L"A", [](FONT_INFO& f) { f.byAlign = 2; }, 0, {-W, -100, 0, 0}},
        {L"AAA", [](FONT_INFO& f) { f.byBaseLine = 1; f.dLength1 = 100; f.byAlign = 3; }, 0, {0, -100, W, 0}},
        {L"AAA", [](FONT_INFO& f) { f.byBaseLine = 1; f.dLength1 = 100; f.byAlign = 3; }, 2, {1000 - W, -100, 1000, 0}},
        {L"A", [](FONT_INFO& f) { f.byBaseLine = 2; f.dRadiusX2 = f.dRadiusY2 = 50; f.byAlign = 1; }, 0,
         {-W / 2, -600, W / 2, -500}},
        {L"A", [](FONT_INFO& f) { f.byBaseLine = 3; f.dRadiusX3 = f.dRadiusY3 = 50; f.byAlign = 1; }, 0,
         {-W / 2, 500, W / 2, 600}},
        {L"AA", [](FONT_INFO& f) { f.byBaseLine = 7; f.dCharSpace = 10; }, 1, {-W / 2, 110, W / 2, 210}},
        {L"A", [](FONT_INFO& f) { f.byPosition = 1; }, 0, {0, -50, W, 50}},
        {L"A", [](FONT_INFO& f) { f.byPosition = 2; }, 0, {0, 0, W, 100}},
    };
    for (const Case& c : cases)
    {
        auto text = Family(c.pText);
        c.set(text->state.fontInfo);
        Layout(*text);
        const Box box = LetterBox(*text, c.nLetter);
        EXPECT_NEAR(box.left, c.expected.left, TOLERANCE) << testing::PrintToString(std::wstring(c.pText));
        EXPECT_NEAR(box.top, c.expected.top, TOLERANCE);
        EXPECT_NEAR(box.right, c.expected.right, TOLERANCE);
        EXPECT_NEAR(box.bottom, c.expected.bottom, TOLERANCE);
    }
}

// On a circle baseline, byDirection 1 with dDirAngle 30 turns each letter's bottom edge to 30
// degrees wherever the letter sits on the arc. The letters are missing boxes because the face is
// unknown.
TEST_F(Lettering, DirectionTurnsEveryLetter)
{
    auto text = Text(L"AA");
    FONT_INFO& font = text->state.fontInfo;
    font.byBaseLine = 2;
    font.dRadiusX2 = font.dRadiusY2 = 50;
    font.byDirection = 1;
    font.dDirAngle = 30;
    Layout(*text);
    for (size_t i = 0; i < 2; ++i)
    {
        const su_dPOINT& a = text->contours[FirstContour(*text, i)][2];  // bottom edge, right to left
        const su_dPOINT& b = text->contours[FirstContour(*text, i)][3];
        // The y difference is negated, so the angle is counter-clockwise in the usual sense
        // although the layout's y points down.
        EXPECT_NEAR(std::atan2(-(a.y - b.y), a.x - b.x) * 180 / PI, 30.0, 1e-6);
    }
}

// byBaseLine 6 runs the baseline through the clicks. The first letter's bottom-left corner lands
// on the first click, and its bottom edge follows the first piece to (300, -300), which is 45
// degrees once y is flipped.
TEST_F(Lettering, FreeCurveRunsThroughTheClicks)
{
    auto text = Text(L"AA");
    text->state.fontInfo.byBaseLine = 6;
    text->letters.path = {Pt(0, 0), Pt(300, -300), Pt(600, 0)};
    Layout(*text);
    const su_dPOINT& a = text->contours[FirstContour(*text, 0)][3];  // bottom left, then bottom right
    const su_dPOINT& b = text->contours[FirstContour(*text, 0)][2];
    EXPECT_NEAR(a.x, 0.0, 1e-6);
    EXPECT_NEAR(a.y, 0.0, 1e-6);
    EXPECT_NEAR(std::atan2(-(b.y - a.y), b.x - a.x) * 180 / PI, 45.0, 1e-6) << "along the first piece";
    text->letters.path = {Pt(0, 0)};
    Layout(*text);
    // With a single click the line is level, and the second box starts at the first box's width of
    // 60 units.
    EXPECT_NEAR(LetterBox(*text, 1).left, 60.0, 1e-6) << "one click: a level line";
}

// Every letter is a missing box 60 units wide, so the lefts of the letters as laid out are 0, 60,
// 120, 180 and 240. The letters are stored in sewing order, and the lefts in that order show the
// order chosen.
TEST_F(Lettering, SewingOrder)
{
    struct Case
    {
        const wchar_t* pText;
        BYTE byMode, byRow, byLine;
        std::vector<double> lefts;  // of the letters in sewing order
    };
    // Mode 1 goes from the middle and alternates right and left; mode 2 goes from the middle to
    // the right end, then from the middle leftward; mode 3 turns back on each new line; byRowOrder
    // 1 runs right to left.
    const Case cases[] = {
        {L"ABCDE", 1, 0, 0, {120, 180, 60, 240, 0}},
        {L"ABCDE", 2, 0, 0, {120, 180, 240, 60, 0}},
        {L"AB\nCD", 3, 0, 0, {0, 60, 60, 0}},
        {L"ABC", 0, 1, 0, {120, 60, 0}},
    };
    for (const Case& c : cases)
    {
        auto text = Text(c.pText);
        text->state.fontInfo.byOrderMode = c.byMode;
        text->state.fontInfo.byRowOrder = c.byRow;
        text->state.fontInfo.byLineOrder = c.byLine;
        Layout(*text);
        std::vector<double> lefts;
        for (size_t i = 0; i < text->letters.counts.size(); ++i)
            lefts.push_back(std::round(LetterBox(*text, i).left));
        EXPECT_EQ(lefts, c.lefts) << c.byMode;
    }
    // byLineOrder 1 stores the second line's letter first, and its top is the lower one.
    auto lines = Text(L"A\nB");
    lines->state.fontInfo.byLineOrder = 1;
    Layout(*lines);
    EXPECT_GT(LetterBox(*lines, 0).top, LetterBox(*lines, 1).top) << "the last line first";
}

// Place maps the laid-out letters. A new layout at a height of 20 mm keeps the shift, so the
// letter still starts at 100 but now rises to -200; a mirror placed by Place also survives the
// next layout.
TEST_F(Lettering, PlacementSurvivesANewLayout)
{
    auto text = Text(L"AB");
    Layout(*text);
    CLettering::Place(*text, [](const DPoint& p) { return DPoint{p.x + 100, p.y}; });
    EXPECT_NEAR(LetterBox(*text, 0).left, 100, 1e-9);
    text->state.fontInfo.dHeight = 20;
    Layout(*text);
    const Box box = LetterBox(*text, 0);
    EXPECT_NEAR(box.left, 100, 1e-9);
    EXPECT_NEAR(box.top, -200, 1e-9);
    CLettering::Place(*text, [](const DPoint& p) { return DPoint{-p.x, p.y}; });
    Layout(*text);
    EXPECT_NEAR(LetterBox(*text, 0).right, -100, 1e-9) << "a mirror stays";
}

// The same 'I' from a face and from a family: at 10 mm every needle point lies within 0.1 mm of
// the outline, as satin sews, while at 100 mm fewer than half of them do, as tatami fills inside.
TEST_F(Lettering, SatinNarrowPartsTatamiWideOnes)
{
    for (bool bFamily : {false, true})  // Tahoma's I, and the family "Bar" with a 2 x 10 mm rectangle
    for (double dHeight : {10.0, 100.0})
    {
        auto text = bFamily ? Family(L"I", L"Bar") : Text(L"I", L"Tahoma");
        text->state.fontInfo.dHeight = dHeight;
        Layout(*text);
        ASSERT_FALSE(text->stitches.empty());
        size_t nOnOutline = 0;
        for (const STITCH_PT& stitch : text->stitches)
            nOnOutline += OnOutline(DPoint{stitch.x, stitch.y}, *text, 1.0) ? 1 : 0;
        if (dHeight == 10.0)
            EXPECT_EQ(nOnOutline, text->stitches.size()) << "satin: every needle point on the outline " << bFamily;
        else
            EXPECT_LT(nOnOutline, text->stitches.size() / 2) << "tatami: points inside " << bFamily;
    }
}

// With byFillType 1 and a fill angle of 45, more than 80% of the stitches 2 mm or longer must run
// within 3 degrees of 45. The angle is flipped to y up and folded into 0-180, so stitches in
// either direction count.
TEST_F(Lettering, CompoundFillRowsAtTheFillAngle)
{
    auto text = Text(L"OL", L"Tahoma");
    text->fill.byStitchType = STITCH_FILL::CODE_TATAMI;
    text->state.fontInfo.byFillType = 1;
    text->state.fontInfo.dFillAngle = 45;
    text->state.fontInfo.dHeight = 50;
    Layout(*text);
    size_t nAlong = 0, nLong = 0;
    for (size_t i = 1; i < text->stitches.size(); ++i)
    {
        const double dx = text->stitches[i].x - text->stitches[i - 1].x, dy = text->stitches[i].y - text->stitches[i - 1].y;
        if (std::hypot(dx, dy) < 20.0)
            continue;
        ++nLong;
        const double dAngle = std::fmod(std::atan2(-dy, dx) * 180 / PI + 360.0, 180.0);
        nAlong += std::fabs(dAngle - 45.0) < 3.0 ? 1 : 0;
    }
    EXPECT_GT(nAlong, nLong * 8 / 10);
}

// A 200 by 40 bar and a 40 by 240 stem cross over x 80-120 and y 0-40. The tables that Sew reads
// are filled by hand instead of by Layout.
TEST_F(Lettering, WithoutOverlapALaterPartLosesWhatEarlierOnesCover)
{
    auto text = Text(L"X");
    text->fill.byStitchType = STITCH_FILL::CODE_TATAMI;
    text->state.fontInfo.bOverlap = 0;
    text->contours = {{Pt(0, 0), Pt(200, 0), Pt(200, 40), Pt(0, 40)}, {Pt(80, -100), Pt(120, -100), Pt(120, 140), Pt(80, 140)}};
    text->letters.counts = {2};
    text->letters.missing = {0};
    text->letters.angles = {0};
    const std::vector<std::vector<CPolyline>> parts =
        CLetterStitcher::Parts({CPolyline::Flatten(text->contours[0], true), CPolyline::Flatten(text->contours[1], true)});
    EXPECT_EQ(parts.size(), 2u) << "overlapping outers stay parts of their own";
    // Sewn three ways: with no overlap; with overlap, for the whole count; and with counts {1}, so
    // only the bar is sewn, giving the index where the stem's stitches begin.
    const std::vector<STITCH_PT> stitches = CLetterStitcher::Sew(*text);
    text->state.fontInfo.bOverlap = 1;
    const size_t nWhole = CLetterStitcher::Sew(*text).size();
    text->letters.counts = {1};  // the bar alone: the first part's stitches
    const size_t nFirst = CLetterStitcher::Sew(*text).size();
    ASSERT_LT(nFirst, stitches.size());
    // No stitch of the stem may fall inside the shared square, shrunk by 1 unit, and skipping it
    // leaves fewer stitches than sewing the overlap.
    for (size_t i = nFirst; i < stitches.size(); ++i)
        EXPECT_FALSE(stitches[i].x > 81 && stitches[i].x < 119 && stitches[i].y > 1 && stitches[i].y < 39) << i;
    EXPECT_LT(stitches.size(), nWhole);
}

// With byJoin 2 the sewing starts and ends at the lowest point of each letter, within 0.1 mm. Only
// Layout runs, so the tables are fresh and Sew is called directly.
TEST_F(Lettering, JoinsBetweenLetters)
{
    auto text = Text(L"VA", L"Tahoma");
    text->state.fontInfo.byJoin = 2;
    CLettering::Layout(*text);
    std::vector<STITCH_PT> stitches = CLetterStitcher::Sew(*text);
    ASSERT_FALSE(stitches.empty());
    EXPECT_NEAR(stitches.front().y, LetterBox(*text, 0).bottom, 1.0) << "at the lowest point";
    EXPECT_NEAR(stitches.back().y, LetterBox(*text, 1).bottom, 1.0);

    text->state.fontInfo.byJoin = 1;
    // byJoin 1: the second letter's contours run to the end of the list because it is the last
    // letter. The first jump (pos_run 1) that lands exactly on one of its flattened points is
    // taken as the move into it.
    stitches = CLetterStitcher::Sew(*text);
    // The move into the second letter: the first jump onto a point of its outline.
    std::vector<DPoint> second;
    for (size_t c = FirstContour(*text, 1); c < text->contours.size(); ++c)
    {
        const CPolyline line = CPolyline::Flatten(text->contours[c], true);
        second.insert(second.end(), line.Points().begin(), line.Points().end());
    }
    size_t nInto = 0;
    for (size_t i = 1; i < stitches.size() && nInto == 0; ++i)
        for (const DPoint& p : second)
            if (get_pos_run(stitches[i]) == 1 && p.x == stitches[i].x && p.y == stitches[i].y)
                nInto = i;
    ASSERT_GT(nInto, 0u);
    const STITCH_PT& end = stitches[nInto - 1];
    const STITCH_PT& start = stitches[nInto];
    double dNearest = HUGE_VAL;
    for (const DPoint& p : second)
        dNearest = std::min(dNearest, std::hypot(p.x - end.x, p.y - end.y));
    // The jump must be exactly as long as the distance from the previous stitch to the nearest
    // outline point of the second letter.
    EXPECT_NEAR(std::hypot(start.x - end.x, start.y - end.y), dNearest, 1e-9) << "at the point nearest the last end";
}

// Each letter, at 2 mm, must be one part made of an outer ring and at least one counter.
TEST_F(Lettering, SatinColumnsRunAcrossStrokesAndNeverCrossACounter)
{
    const struct
    {
        const wchar_t* pFace;
        const wchar_t* pLetter;
    } letters[] = {{L"Tahoma", L"A"}, {L"Tahoma", L"B"}, {L"宋体", L"A"}, {L"宋体", L"B"}, {L"宋体", L"中"}};
    for (const auto& letter : letters)
    {
        auto text = Text(letter.pLetter, letter.pFace);
        text->state.fontInfo.dHeight = 20;
        Layout(*text);
        const std::vector<std::vector<CPolyline>> parts = CLetterStitcher::Parts(Outline(*text));
        ASSERT_EQ(parts.size(), 1u) << letter.pLetter;
        const std::vector<CPolyline>& part = parts[0];
        ASSERT_GE(part.size(), 2u) << "counters " << letter.pLetter;
        const std::vector<STITCH_PT>& stitches = text->stitches;
        // Every stitch segment is checked: jumps are counted, and nine points along it must not
        // lie inside a counter (rings from index 1) by more than the tolerance. Segments of at
        // least 0.5 mm are compared with the nearest outline piece, and a turn over 45 degrees
        // after folding by 180 counts as running across the stroke.
        ASSERT_GT(stitches.size(), 90u);
        size_t nJumps = 0, nAcross = 0, nMeasured = 0, nInCounter = 0;
        for (size_t i = 1; i < stitches.size(); ++i)
        {
            const DPoint a{stitches[i - 1].x, stitches[i - 1].y}, b{stitches[i].x, stitches[i].y};
            nJumps += get_pos_run(stitches[i]) == 1 ? 1 : 0;
            for (int k = 1; k < 10; ++k)
            {
                const DPoint p{a.x + (b.x - a.x) * k / 10.0, a.y + (b.y - a.y) * k / 10.0};
                for (size_t h = 1; h < part.size(); ++h)
                {
                    double d = 0.0;
                    part[h].Project(p, &d);
                    nInCounter += Inside(part[h].Points(), p) && d > TOLERANCE ? 1 : 0;
                }
            }
            if (std::hypot(b.x - a.x, b.y - a.y) < 5.0)
                continue;
            ++nMeasured;
            const double dStitch = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / PI;
            const double dTurn = std::fabs(std::remainder(dStitch - NearestPieceAngle(part, DPoint{(a.x + b.x) / 2, (a.y + b.y) / 2}), 180.0));
            nAcross += dTurn > 45.0 ? 1 : 0;
        }
        EXPECT_EQ(nJumps, 0u) << "the letter is sewn in one: " << letter.pLetter;
        EXPECT_EQ(nInCounter, 0u) << "nothing crosses a counter: " << letter.pLetter;
        EXPECT_GT(nAcross, nMeasured * 4 / 5) << "stitches across the strokes: " << letter.pLetter;
    }
}

// Each conversion value of 字体转换 against its rule: two values give the stitches the rule says, the recommended
// record's value is the one a new text has, and values beyond the page's range are held to it (not a number: 0).
TEST_F(Lettering, ConversionValuesSewAsTheirRulesSay)
{
    // A face letter at 2 mm, laid out without stitches, with bBreakOn chosen by the caller.
    auto Letter = [this](const wchar_t* pLetter, bool bBreaks) {
        auto text = Text(pLetter, L"Tahoma");
        text->state.fontInfo.dHeight = 20;
        text->state.fontInfo.bBreakOn = bBreaks ? 1 : 0;
        CLettering::Layout(*text);
        return text;
    };
    // Sets one drawn contour as the only letter and fills the tables by hand, so that the columns
    // and Sew work on exactly this shape.
    auto Drawn = [this](std::vector<std::vector<su_dPOINT>> contours) {
        auto text = Text(L"I");
        text->contours = std::move(contours);
        text->letters.counts = {1};
        text->letters.missing = {0};
        text->letters.angles = {0};
        return text;
    };
    // A stem 2 x 16 mm between two slabs 6 x 2 mm; a bar 4 mm high with both ends cut at 45 degrees.
    const std::vector<su_dPOINT> slabI = {Pt(10, 0),    Pt(70, 0),    Pt(70, 20),  Pt(50, 20), Pt(50, 180), Pt(70, 180),
                                          Pt(70, 200),  Pt(10, 200),  Pt(10, 180), Pt(30, 180), Pt(30, 20),  Pt(10, 20)};
    // A parallelogram from (0,0) to (240,40): 20 mm long, 4 mm high, with both ends along 45
    // degrees, so each end edge is 40 * sqrt(2), about 56.6 units.
    const std::vector<su_dPOINT> slantedBar = {Pt(0, 0), Pt(200, 0), Pt(240, 40), Pt(40, 40)};
    // Each measure returns a double so that every row can share one type; ShortestEnd takes the
    // narrowest first or last rung of any column, and Branch returns 0 when no column has a branch
    // join.
    auto Count = [](const CDesignObject& text) { return static_cast<double>(ColumnsOf(text).size()); };
    auto Longest = [](const CDesignObject& text) {
        double dLongest = 0.0;
        for (const CStrokeColumns::Column& column : ColumnsOf(text))
            dLongest = std::max(dLongest, MiddleLength(column));
        return dLongest;
    };
    auto Strokes = [](const CDesignObject& text) {
        std::vector<int> strokes;
        for (const CStrokeColumns::Column& column : ColumnsOf(text))
            if (std::find(strokes.begin(), strokes.end(), column.nStroke) == strokes.end())
                strokes.push_back(column.nStroke);
        return static_cast<double>(strokes.size());
    };
    auto ShortestEnd = [](const CDesignObject& text) {
        double dShortest = HUGE_VAL;
        for (const CStrokeColumns::Column& column : ColumnsOf(text))
            for (size_t i : {size_t(0), column.a.size() - 1})
                dShortest = std::min(dShortest, std::hypot(column.a[i].x - column.b[i].x, column.a[i].y - column.b[i].y));
        return dShortest;
    };
    auto Branch = [](const CDesignObject& text) {
        for (const CStrokeColumns::Column& column : ColumnsOf(text))
            if (column.nJoin[0] == CStrokeColumns::JOIN_BRANCH || column.nJoin[1] == CStrokeColumns::JOIN_BRANCH)
                return MiddleLength(column);
        return 0.0;
    };
    auto Stitches = [](const CDesignObject& text) { return static_cast<double>(CLetterStitcher::Sew(text).size()); };
    // A row sets one field with set, measures the fixture at dFirst and at dSecond, and asks rule
    // whether the two measures behave as the row's text says.
    struct Row
    {
        const char* pField;
        std::function<std::unique_ptr<CDesignObject>()> fixture;
        std::function<void(FONT_INFO&, double)> set;
        double dRecommended;
        double dFirst, dSecond;
        std::function<double(const CDesignObject&)> measure;
        std::function<bool(double, double)> rule;  // the measures of the two values
        double dMax;  // the page's largest value (a switch: 1)
    };
    // The T join rule expects 1 mm more reach, about 10 units, for the value 1 over 0, so dJoinT
    // acts in millimetres; break angle 45 must give at least 2 * m0 - 1 columns.
    const Row rows[] = {
        {"corner angle: a corner splits the L", [&] { return Letter(L"L", false); },
         [](FONT_INFO& f, double v) { f.dCornerAngle = v; }, 120, 0, 120, Count,
         [](double m0, double m1) { return m0 == 1 && m1 == 2; }, 150},
        {"corner factor: the longer column reaches through the corner", [&] { return Letter(L"L", false); },
         [](FONT_INFO& f, double v) { f.dCornerFactor = v; }, 0.6, 0, 1, Longest,
         [](double m0, double m1) { return m1 > m0 + 10.0; }, 1},
        {"split serif: the slabs become strokes of their own", [&] { return Drawn({slabI}); },
         [](FONT_INFO& f, double v) { f.bSplitSerif = static_cast<BYTE>(v); }, 0, 0, 1, Strokes,
         [](double m0, double m1) { return m0 == 1 && m1 == 3; }, 1},
        {"match ends: the slanted ends end on their edge", [&] { return Drawn({slantedBar}); },
         [](FONT_INFO& f, double v) { f.bMatchEnds = static_cast<BYTE>(v); }, 0, 0, 1, ShortestEnd,
         [](double m0, double m1) { return m0 < 1.0 && std::fabs(m1 - 40.0 * std::sqrt(2.0)) < 1.0; }, 1},
        {"break on: the O is broken", [&] { return Letter(L"O", true); },
         [](FONT_INFO& f, double v) { f.bBreakOn = static_cast<BYTE>(v); }, 1, 0, 1, Count,
         [](double m0, double m1) { return m0 == 1 && m1 >= 4; }, 1},
        {"break angle: a smaller angle breaks more", [&] { return Letter(L"O", true); },
         [](FONT_INFO& f, double v) { f.dBreakAngle = v; }, 87, 87, 45, Count,
         [](double m0, double m1) { return m1 >= 2 * m0 - 1; }, 150},
        {"T join: the branch reaches 1 mm into the bar", [&] { return Letter(L"T", true); },
         [](FONT_INFO& f, double v) { f.dJoinT = v; }, 0.3, 0, 1, Branch,
         [](double m0, double m1) { return std::fabs(m1 - m0 - 10.0) < 0.5; }, 10},
        {"O join: each column overlaps the one before", [&] { return Letter(L"O", true); },
         [](FONT_INFO& f, double v) { f.dJoinO = v; }, 0.1, 0, 1, Stitches,
         [](double m0, double m1) { return m1 >= m0 + 8; }, 10},
    };
    for (const Row& row : rows)
    {
        auto text = row.fixture();
        // A fresh fixture must measure the same as one set to the recommended value.
        EXPECT_EQ(row.measure(*text), [&] {
            row.set(text->state.fontInfo, row.dRecommended);
            return row.measure(*text);
        }()) << "a new text has the recommended value: " << row.pField;
        row.set(text->state.fontInfo, row.dFirst);
        const double dFirst = row.measure(*text);
        row.set(text->state.fontInfo, row.dSecond);
        const double dSecond = row.measure(*text);
        EXPECT_TRUE(row.rule(dFirst, dSecond)) << row.pField << ": " << dFirst << " then " << dSecond;
        // Beyond the page: held to it; not a number: 0. The stitches are those of the held value.
        const bool bSwitch = row.dMax == 1;
        const std::vector<std::pair<double, double>> bad =
            bSwitch ? std::vector<std::pair<double, double>>{{0, 0}, {255, 1}}
                    : std::vector<std::pair<double, double>>{{-5, 0}, {1e9, row.dMax}, {NAN, 0}, {HUGE_VAL, row.dMax}};
        for (const auto& [dBad, dHeld] : bad)
        {
            row.set(text->state.fontInfo, dHeld);
            const std::vector<STITCH_PT> held = CLetterStitcher::Sew(*text);
            row.set(text->state.fontInfo, dBad);
            const std::vector<STITCH_PT> stitches = CLetterStitcher::Sew(*text);
            ASSERT_EQ(stitches.size(), held.size()) << row.pField << " " << dBad;
            for (size_t i = 0; i < stitches.size(); ++i)
                ASSERT_TRUE(stitches[i].x == held[i].x && stitches[i].y == held[i].y) << row.pField << " " << dBad << " " << i;
        }
    }
}

TEST(TrueTypeFace, DecodeRefusesCountsPastTheBytes)
{
    // One polygon header plus one line curve. TTPOLYCURVE already holds one POINTFX, so one point
    // fits in these bytes, while two would need one more POINTFX beyond the buffer.
    std::vector<BYTE> bytes(sizeof(TTPOLYGONHEADER) + sizeof(TTPOLYCURVE));
    TTPOLYGONHEADER header = {};
    header.cb = static_cast<DWORD>(bytes.size());
    header.dwType = TT_POLYGON_TYPE;
    TTPOLYCURVE curve = {};
    curve.wType = TT_PRIM_LINE;
    curve.cpfx = 1;
    std::memcpy(bytes.data(), &header, sizeof(header));
    std::memcpy(bytes.data() + sizeof(header), &curve, sizeof(curve));
    std::vector<std::vector<su_dPOINT>> contours;
    EXPECT_TRUE(CTrueTypeFace::Decode(bytes.data(), static_cast<DWORD>(bytes.size()), contours));
    curve.cpfx = 2;
    std::memcpy(bytes.data() + sizeof(header), &curve, sizeof(curve));
    EXPECT_FALSE(CTrueTypeFace::Decode(bytes.data(), static_cast<DWORD>(bytes.size()), contours));
    // A header that claims one byte more than the buffer must also be refused.
    header.cb = static_cast<DWORD>(bytes.size() + 1);
    std::memcpy(bytes.data(), &header, sizeof(header));
    EXPECT_FALSE(CTrueTypeFace::Decode(bytes.data(), static_cast<DWORD>(bytes.size()), contours));
}

// A region's mesh: its triangles cover the region with the hole left out, each counter-clockwise and named by its
// neighbour across each inner edge. A sliver (a stroke with a spike 500 mm long, 0.05 mm apart points along it)
// gives up within its budget rather than taking time quadratic in its points; its part is then sewn as a region.
TEST(RegionMesh, TrianglesCoverTheRegionAndASliverGivesUp)
{
    // The hole runs the other way round from the outline. Every triangle must turn
    // counter-clockwise, and their areas must sum to 300 * 200 - 100 * 100 = 50000.
    const std::vector<DPoint> outline = {{0, 0}, {300, 0}, {300, 200}, {0, 200}};
    const std::vector<DPoint> hole = {{100, 50}, {100, 150}, {200, 150}, {200, 50}};
    const CRegionMesh mesh(CRegionMesh::Rings({CPolyline(outline), CPolyline(hole)}, 0.4, 7.0));
    ASSERT_TRUE(mesh.IsValid());
    const std::vector<DPoint>& points = mesh.Points();
    const std::vector<CRegionMesh::Triangle>& triangles = mesh.Triangles();
    double dArea = 0.0;
    for (size_t t = 0; t < triangles.size(); ++t)
    {
        const CRegionMesh::Triangle& triangle = triangles[t];
        const double dTwice = CRegionMesh::Orient(points[triangle.v[0]], points[triangle.v[1]], points[triangle.v[2]]);
        EXPECT_GT(dTwice, 0.0) << t;
        dArea += dTwice / 2.0;
        // Edge i runs from v[i] to v[i+1]; the neighbour across it must hold the same edge
        // reversed, and its own neighbour on that edge must be this triangle. Boundary edges are
        // marked NONE and skipped.
        for (int i = 0; i < 3; ++i)
        {
            if (triangle.n[i] == CRegionMesh::NONE)
                continue;
            const CRegionMesh::Triangle& other = triangles[static_cast<size_t>(triangle.n[i])];
            int nBack = -1;
            for (int j = 0; j < 3; ++j)
                if (other.v[j] == triangle.v[(i + 1) % 3] && other.v[(j + 1) % 3] == triangle.v[i])
                    nBack = other.n[j];
            EXPECT_EQ(nBack, static_cast<int>(t)) << "across edge " << i << " of " << t;
        }
    }
    EXPECT_NEAR(dArea, 300.0 * 200.0 - 100.0 * 100.0, 1e-6);

    // A 40 by 100 stroke with a spike out to x = -5000, 500 mm away; the mesh must report itself
    // invalid rather than finish.
    const std::vector<DPoint> sliver = {{0, 0}, {40, 0}, {40, 100}, {0, 100}, {-5000, 50}, {0, 60}};
    EXPECT_FALSE(CRegionMesh(CRegionMesh::Rings({CPolyline(sliver)}, 0.4, 0.5)).IsValid());
}
