#pragma once
// Library items at the decoder's caps that a user can really make (a traced logo saved as a texture, a motif of many
// shapes, an embroidery-font character traced point by point), built by code, and the objects that sew them on an
// ordinary region or text; and machine files whose stitches lie beyond the design area, that hold more colour
// changes than a design has colours or a change every few stitches, or that lack their end. The engine's tests
// check that they sew within the budgets, or are refused; FigoraHostileBench times them and measures their memory.
#include "CLibraryItem.h"
#include "MYCDC.h"

#include <memory>
#include <vector>

class CDesignObject;

class HostileItems
{
public:
    // A closed star of 9,999 Bezier points (3,333 cubic pieces) 80 mm across: its curves flatten to over a
    // million points.
    static CLibraryItem BezierStar();
    // 1,000 closed groups of 20 points (Bezier pieces, 50 mm stars), spread over a metre: at both caps.
    static CLibraryItem SpreadMotif();
    // The same spread of 1,000 groups of 20 straight corners.
    static CLibraryItem StraightSpreadMotif();
    // One closed group of 19,999 points: a star of 6,666 Bezier pieces 800 mm across, and its centre.
    static CLibraryItem LongCharacter();
    // Characters at the point cap 80 mm high: a star of 20,000 straight corners, and one of 6,666 Bezier pieces
    // (19,998 points) whose inner corners lie dInner (logical units) from its centre.
    static CLibraryItem StarCharacter();
    static CLibraryItem BezierStarCharacter(double dInner = 300.0);
    // The star of 20,000 straight corners 1 m high.
    static CLibraryItem MetreCharacter();

    // A 50 mm square with the context's default records, sewn with the star as its texture (texture stitch).
    static std::unique_ptr<CDesignObject> TextureFill(const MYCDC& context, const CLibraryItem& texture);
    // The same square in tatami, with the star as its flexible split.
    static std::unique_ptr<CDesignObject> SplitFill(const MYCDC& context, const CLibraryItem& texture);
    // The same square with the item as its motif (motif stitch).
    static std::unique_ptr<CDesignObject> MotifFill(const MYCDC& context, const CLibraryItem& motif);
    // A straight run line 90 mm long with the context's default records, sewn with the item as its motif at the
    // item's own size.
    static std::unique_ptr<CDesignObject> MotifLine(const MYCDC& context, const CLibraryItem& motif);
    // A text "A" at the default height in the embroidery-font family pszFamily, whose 'A' the character becomes in
    // the store (a scratch store of the test build).
    static std::unique_ptr<CDesignObject> FamilyText(const MYCDC& context, const wchar_t* pszFamily,
                                                     const CLibraryItem& character);

    // The text "Sorvane" in the default face, satin, at the middle of the design area, as a clipboard block
    // whose one number is damaged: the x of a point of the S's outline is 2e-289. The readers take it (a
    // coordinate at the design's left edge); it turns the S into a spike a metre long.
    static std::vector<BYTE> DamagedTextBlock(MYCDC& context);

    // A Tajima file of 9 stitches 24 m apart to and fro, each move written as the writer splits it (about 2,000
    // parts, which reading joins again): read whole it reaches far beyond the 2 x 2 m design area.
    static std::vector<unsigned char> FarApartDst();
    // A Tajima file of a 2.5 m line of stitches, just too wide for the design area.
    static std::vector<unsigned char> WideDst();
    // A Tajima file of a stitch and nChanges colour changes, each followed by nBetween stitches: beyond 255, more
    // changes than a design has colours.
    static std::vector<unsigned char> ColourChangesDst(int nChanges, int nBetween);
    // A Tajima file of nStitches stitches of 2 mm in rows of 500 to and fro (1 m wide), a colour change before every
    // nChangeEvery of them (0: none): 40,000 changes three stitches apart make 160,000 records (480 KB).
    static std::vector<unsigned char> ColourRowsDst(int nStitches, int nChangeEvery);
    // A ZSK file of a small square whose end record is missing.
    static std::vector<unsigned char> UnendedDsz();
};
