#pragma once
// One design object: its type, its three parameter records, its outline (one or more point lists whose
// meaning depends on the type) and its stitches, generated or kept as given.
#include "DRAW_STATE.h"
#include "FunctionCode.h"
#include "ObjectKind.h"
#include "STITCH_EFFECT.h"
#include "STITCH_FILL.h"
#include "STITCH_PT.h"

#include <memory>
#include <vector>

struct MYCDC;

// The object's kind is one of ObjectKind's types (CDesignObject::TYPE_FILL, ...).
class CDesignObject : public ObjectKind
{
public:
    CDesignObject(int nType, const DRAW_STATE& state, const STITCH_FILL& fill, const STITCH_EFFECT& effect);
    // A new object of the type with the context's default records (the view may have written anything there),
    // brought into the pages' ranges, its underlay's kinds chosen when it is on without one.
    static std::unique_ptr<CDesignObject> WithDefaults(int nType, const MYCDC& context);
    CDesignObject(const CDesignObject& other);
    CDesignObject& operator=(const CDesignObject&) = delete;

    // Brings an object's records, their lettering record and sequin and stone schemes included, into the ranges the
    // pages allow (RecordBounds, as the readers do), so that no record can make the engine sew without end; false
    // when a number is not finite (left as it was).
    static bool KeepRecordsInBounds(DRAW_STATE& state, STITCH_FILL& fill, STITCH_EFFECT& effect);
    // Underlay switched on with no kind chosen gets the passes a digitiser lays under an object of the type sewn
    // with stitch type byCode: an edge run and tatami under a region or a column sewn as rows, a centre run (one
    // vertical line) along a satin column, an edge run round a centre line's satin or a text's letters; true then.
    // A record with a kind chosen, or off, stays as it is.
    static bool ChooseUnderlayKinds(int nType, BYTE byCode, EFFECT_UNDERLAY& underlay);

    int Type() const { return m_nType; }
    static bool IsKnownType(int nType);
    // Coordinates beyond this many logical units from the origin (10 m) mark damaged data.
    static constexpr double COORDINATE_LIMIT = 100000.0;
    static bool IsUsable(double x, double y);
    // Every point and stitch usable.
    bool HasUsableCoordinates() const;
    // Manual objects keep their stitches, and so does an object whose stitches were edited by hand or came
    // finished from a pattern file, until its outline or records change (the next regeneration).
    bool KeepsStitches() const { return m_nType == TYPE_MANUAL || bStitchesKept; }
    // Region objects are closed outlines that a fill covers.
    bool IsRegion() const;
    // Widens the rectangle by the object's outline points and stitches; bAny tells whether it holds anything yet.
    void Widen(double& dLeft, double& dTop, double& dRight, double& dBottom, bool& bAny) const;
    // Vector objects are outlines only, without stitches.
    bool IsVector() const
    {
        return m_nType == TYPE_POLYLINE || m_nType == TYPE_RECTANGLE || m_nType == TYPE_ELLIPSE;
    }

    // A text object's letters. They are laid out from the lettering record along the path (the tool's clicks) in
    // the layout frame and then placed by the matrix, which gathers the moves, resizes, turns, mirrors and skews
    // made since, so a new layout never undoes them. contours hold the letters' outlines in sewing order, counts[i]
    // of them for letter i; a missing letter is a crossed box, drawn and not sewn.
    struct Letters
    {
        std::vector<su_dPOINT> path;
        double matrix[6] = {1.0, 0.0, 0.0, 1.0, 0.0, 0.0};  // x' = m0 x + m2 y + m4, y' = m1 x + m3 y + m5
        std::vector<int> counts;
        std::vector<BYTE> missing;
        std::vector<double> angles;  // degrees, each letter's reading direction in the layout frame
    };

    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    std::vector<std::vector<su_dPOINT>> contours;
    std::vector<STITCH_PT> stitches;
    Letters letters;
    bool bSelected = false;
    bool bStitchesKept = false;
    bool bClosed = false;  // a run line or polyline that closes back to its first point
    // A reference object shows its outline (dotted) and is not sewn: it is left out of the design's stitches.
    bool bReference = false;
    double dFillAngle = 0.0;  // degrees, the direction of fill rows in design coordinates (the angle line sets it)
    // Function codes at the start and end, with their arguments.
    int nStartCode = FunctionCode::NONE;
    int nStartArg = 0;
    int nEndCode = FunctionCode::NONE;
    int nEndArg = 0;
    // Arrangement. A hidden object is sewn but neither painted nor picked in the design; hidden and locked objects
    // keep their place and shape. Group and combination numbers, 0 for none (CObjectUnits).
    // A closed vector outline may be painted filled on screen: display only, never sewn, counted or exported.
    bool bFilled = false;
    COLORREF crFill = 0;  // kept when the fill is taken away, for filling again
    bool bHidden = false;
    bool bLocked = false;
    int nGroup = 0;
    int nCombine = 0;
    bool IsFixed() const { return bHidden || bLocked; }

    // Writes the start and end codes into the first and last stitch, with the stitches the codes add after
    // them; the stitches the codes added before are taken out first. After a sequin or stone part's closing
    // stitch the end code goes onto a zero-length stitch of its own.
    void ApplyCodes();
    // The stitches were replaced (generated, loaded): they hold no stitch added by a code, or (bAsStored) the
    // ones the object's codes add, as a stored object keeps them.
    void TakeNewStitches(bool bAsStored);

private:
    // Where the end code's flags are.
    enum EndPlace
    {
        END_NONE,        // nowhere: the last stitch holds its own codes
        END_OVER_LAST,   // written over the last stitch's codes
        END_ON_CARRIER,  // on a zero-length stitch of its own after a part's closing stitch
    };

    // False when the last stitch left holds the end code's flags rather than its own.
    bool RemoveAddedStitches();
    // The closing stitch of a sequin or stone part (big 17 or 19).
    static bool ClosesPart(const STITCH_PT& stitch);
    // The stitch that took the end code in place of the closing stitch before it.
    static bool IsCarrier(const STITCH_PT& closer, const STITCH_PT& stitch);

    int m_nType;
    // The codes whose added stitches the stitches hold.
    int m_nAddedByStart = FunctionCode::NONE;
    int m_nAddedByEnd = FunctionCode::NONE;
    EndPlace m_endPlace = END_NONE;
};

// A design's objects in sewing order.
typedef std::vector<std::unique_ptr<CDesignObject>> ObjectList;
