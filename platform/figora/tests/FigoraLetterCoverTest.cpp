// Whether TrueType satin letters are sewn whole, through the exported calls: each letter made with the text tool,
// its stitches measured against the system's own outline of its glyph, and the letters measured worst pictured as
// the view paints them.
#include "GlyphCover.h"
#include "LetterFixture.h"
#include "PaintedView.h"
#include "StitchPaths.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

namespace
{
const BYTE STYLE_BOLD = 1;
const double REACH = 5.0;     // 0.5 mm: glyph area this near a stitch is covered, a stitch this near it on it
const double COVERED = 0.90;  // of each glyph's area at least
const double OFF = 0.05;      // of each letter's sewn length at most
const double SPACING = 3.0;   // 0.3 mm: needle points closer than this share a spot
const size_t WORST_SHOWN = 10;
const int SIDE = 760;                // pixels of a picture
const double PLACE_STEP_X = 137.31;  // logical units from one letter's click to the next one's
const double PLACE_STEP_Y = 71.93;
const double PLACE_SPAN = 2000.0;

struct CoverFace
{
    const wchar_t* pName;
    BYTE byStyle;
    const wchar_t* pTag;  // in picture names
};

struct Covered
{
    const CoverFace* pFace;
    wchar_t ch;
    double dHeight;
    DPoint at;  // the text tool's click
    GlyphCover::Cover cover;
    // How far the letter falls short of the bounds, the worse of the two as a share of its bound.
    double Shortfall() const { return std::max((COVERED - cover.dCovered) / COVERED, (cover.dOff - OFF) / OFF); }
    std::wstring Name() const
    {
        return std::wstring(pFace->pTag) + L" U+" + std::to_wstring(unsigned(ch)) + L" " +
               std::to_wstring(int(dHeight)) + L" mm";
    }
};

class LetterCover : public LetterFixture
{
protected:
    // The letter sewn somewhere else on the design each time, as a user places them, and measured.
    Covered Measure(const CoverFace& face, wchar_t ch, double dHeight)
    {
        const double k = static_cast<double>(m_nPlaced++);
        const DPoint at{std::fmod(k * PLACE_STEP_X, PLACE_SPAN), std::fmod(k * PLACE_STEP_Y, PLACE_SPAN)};
        const CDesignObject& text = Letter(face.pName, ch, dHeight, false, face.byStyle, at);
        const GlyphCover glyph(GlyphCover::Glyph{face.pName, face.byStyle == STYLE_BOLD, ch}, text.contours);
        Covered covered{&face, ch, dHeight, at, glyph.Measure(text.stitches, REACH)};
        EXPECT_TRUE(glyph.IsValid()) << covered.Name();
        EXPECT_GE(covered.cover.dCovered, COVERED) << "glyph area covered: " << covered.Name();
        EXPECT_LE(covered.cover.dOff, OFF) << "stitch length off the glyph: " << covered.Name();
        EXPECT_EQ(StitchPaths::ShorterThan(text.stitches, SPACING), 0u) << "stitches under 0.3 mm: " << covered.Name();
        EXPECT_EQ(StitchPaths::Crowded(text.stitches, SPACING), 0u)
            << "three needle points in a spot: " << covered.Name();
        return covered;
    }

    // Pictures of the letters measured worst, whole.
    void ShowWorst(std::vector<Covered> measured, const std::wstring& strPrefix)
    {
        std::sort(measured.begin(), measured.end(),
                  [](const Covered& a, const Covered& b) { return a.Shortfall() > b.Shortfall(); });
        PaintedView view(context, SIDE);
        for (size_t k = 0; k < WORST_SHOWN && k < measured.size(); ++k)
        {
            const Covered& worst = measured[k];
            std::wcout << L"worst " << k + 1 << L": " << worst.Name() << L", covered " << worst.cover.dCovered
                       << L", off " << worst.cover.dOff << std::endl;
            const CDesignObject& text =
                Letter(worst.pFace->pName, worst.ch, worst.dHeight, false, worst.pFace->byStyle, worst.at);
            CancelOtherObjSelected_Draw(&context);
            const auto [dLeft, dTop, dRight, dBottom] = BoxOf(text.stitches);
            const double dZoom = (SIDE - 20.0) / std::max(dRight - dLeft, dBottom - dTop);
            view.Picture(dLeft - 10.0 / dZoom, dTop - 10.0 / dZoom, dZoom,
                         strPrefix + std::to_wstring(k + 1) + L"_" + worst.pFace->pTag + L"_U" +
                             std::to_wstring(unsigned(worst.ch)) + L"_" + std::to_wstring(int(worst.dHeight)));
        }
    }

private:
    size_t m_nPlaced = 0;
};

const CoverFace LATIN_FACES[] = {{L"Tahoma", 0, L"Tahoma"},
                                 {L"Tahoma", STYLE_BOLD, L"TahomaBold"},
                                 {L"宋体", 0, L"Song"},
                                 {L"DejaVu Sans", 0, L"DejaVuSans"},
                                 {L"DejaVu Serif", 0, L"DejaVuSerif"}};
const wchar_t LATIN_LETTERS[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789&";
const double LATIN_HEIGHTS[] = {5.0, 6.0, 8.0, 10.0, 12.0, 14.0, 20.0, 30.0, 40.0, 50.0, 60.0};

const CoverFace HAN_FACE = {L"宋体", 0, L"Song"};
// The most complex characters of the common set: those of GB2312's 6,763 whose outline in 宋体 has 14 contours or
// more (GetGlyphOutline, unhinted: 59 of them, most first), and 齉 before them, whose lower half was once left unsewn
// at some sizes. The first few are sewn at every millimetre, the others every five.
const wchar_t HAN_CHARACTERS[] = L"齉鬣鳢蠼醴儡鳃衢纛鼍鳏鳔鳗矗疆嚼攫蘸瀹瀵灞邋缰爝礓艚醺躐躞鲻鳘鳙齄鳖僵糟矍懿漕澧嬲戆"
                                 L"蠲癯螬醪醮醯鲨鲶鳎鳟麒麝麟黢黩黥黪黯";
const wchar_t HAN_EVERY_SIZE[] = L"齉鬣鳢蠼鳙";
const int HAN_LOWEST = 10, HAN_HIGHEST = 60, HAN_STEP = 5;  // millimetres
}  // namespace

// Every letter, figure and the ampersand of each face at every size is sewn whole: its satin (or the centre run of a
// stroke too thin for satin) covers the glyph's area and keeps off its counters and out of its outline.
TEST_F(LetterCover, EveryLatinLetterCoversItsGlyphAndStaysOnIt)
{
    std::vector<Covered> measured;
    for (const CoverFace& face : LATIN_FACES)
        for (const wchar_t* pLetter = LATIN_LETTERS; *pLetter != 0; ++pLetter)
            for (double dHeight : LATIN_HEIGHTS)
                measured.push_back(Measure(face, *pLetter, dHeight));
    ShowWorst(std::move(measured), L"FigoraLetterCover_Worst");
}

// Every stroke of a Han character is sewn at every size: however many strokes meet and cross, the columns and the
// travel between them take every one.
TEST_F(LetterCover, EveryStrokeOfComplexHanCharactersIsSewn)
{
    std::vector<Covered> measured;
    for (const wchar_t* pChar = HAN_CHARACTERS; *pChar != 0; ++pChar)
    {
        const int nStep = std::wstring(HAN_EVERY_SIZE).find(*pChar) != std::wstring::npos ? 1 : HAN_STEP;
        for (int nHeight = HAN_LOWEST; nHeight <= HAN_HIGHEST; nHeight += nStep)
            measured.push_back(Measure(HAN_FACE, *pChar, nHeight));
    }
    ShowWorst(std::move(measured), L"FigoraLetterCover_HanWorst");
}
