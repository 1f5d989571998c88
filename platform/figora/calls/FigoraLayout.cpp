// Laying out the selection: alignment and equal spacing of its units (a combination is one), equal sizes, and
// moving, sizing, turning and mirroring it. Locked and hidden objects keep their place; each change is one undo
// step.
#include "Figora.h"

#include "CObjectCopies.h"
#include "CObjectUnits.h"
#include "CSelection.h"
#include "DesignArea.h"
#include "EngineCall.h"
#include "Needlora.h"

#include <algorithm>
#include <cmath>

namespace
{
// A box with y growing downwards, so top is the smaller y; a fresh Rect is all zeros.
struct Rect
{
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    double Width() const { return dRight - dLeft; }
    double Height() const { return dBottom - dTop; }
    double CentreX() const { return (dLeft + dRight) / 2; }
    double CentreY() const { return (dTop + dBottom) / 2; }
};

// A selected unit with its shown box.
struct Piece
{
    CObjectUnits::Unit unit;
    Rect box;
};

// Makes one piece for each unit that has at least one selected, shown object. Units come from
// CObjectUnits::Of, and each box covers only those objects, not the whole unit.
std::vector<Piece> SelectedPieces(const CFigoraEngine& engine)
{
    const ObjectList& objects = engine.Objects();
    std::vector<Piece> pieces;
    for (const CObjectUnits::Unit& unit : CObjectUnits::Of(objects))
    {
        Piece piece{unit, Rect()};
        bool bAny = false;
        for (size_t i = unit.nFirst; i < unit.nEnd; ++i)
            if (objects[i]->bSelected && !objects[i]->bHidden)
                objects[i]->Widen(piece.box.dLeft, piece.box.dTop, piece.box.dRight, piece.box.dBottom, bAny);
        if (bAny)
            pieces.push_back(piece);
    }
    return pieces;
}

// An empty Map means the piece stays where it is.
typedef std::function<DPoint(const DPoint&)> Map;

// One step that maps each piece by its own map (null: stays) and stitches the mapped ones again when bRestitch.
void MapPieces(MYCDC& context, CFigoraEngine& engine, const std::vector<Piece>& pieces,
               const std::function<Map(const Piece&)>& mapOf, bool bRestitch)
{
    const ObjectList& objects = engine.Objects();
    std::vector<std::pair<CDesignObject*, Map>> work;
    for (const Piece& piece : pieces)
    {
        Map map = mapOf(piece);
        // A null map skips the whole piece; fixed objects inside a mapped unit are left out.
        for (size_t i = piece.unit.nFirst; map && i < piece.unit.nEnd; ++i)
            if (!objects[i]->IsFixed())
                work.emplace_back(objects[i].get(), map);
    }
    // All or nothing: if any mapped object would stop being usable, nothing changes and no step is
    // recorded.
    if (work.empty() || !std::all_of(work.begin(), work.end(), [](const auto& item) {
            return CObjectCopies::StaysUsable(*item.first, item.second);
        }))
        return;
    // Boxes before and after the change let KeepsToDesignArea refuse a change that would leave the
    // design area.
    CAreaExtent before, after;
    for (const auto& item : work)
    {
        before.Add(*item.first);
        after.Add(*item.first, item.second);
    }
    if (!KeepsToDesignArea(context, before.Box(), after.Box(), AreaRefusal::CHANGE))
        return;
    // The step is recorded only after every check has passed, so a refused layout leaves no empty
    // undo step.
    engine.RecordStep();
    for (auto& item : work)
    {
        CObjectCopies::Apply(*item.first, item.second);
        if (bRestitch)
            engine.Restitch(*item.first);
    }
    CSelection::DesignChanged(context, engine);
    CSelection::Announce(context, engine);
}

Map Shift(double dx, double dy)
{
    // A move below 1e-9 in both axes counts as none, so a piece already in place adds no work.
    if (std::fabs(dx) < 1e-9 && std::fabs(dy) < 1e-9)
        return Map();
    return [dx, dy](const DPoint& p) { return DPoint{p.x + dx, p.y + dy}; };
}

Rect Around(const std::vector<Piece>& pieces)
{
    // pieces must not be empty; every caller first checks for at least two. Starting from the
    // first box keeps Rect's zeros out of the union.
    Rect all = pieces.front().box;
    for (const Piece& piece : pieces)
    {
        all.dLeft = std::min(all.dLeft, piece.box.dLeft);
        all.dTop = std::min(all.dTop, piece.box.dTop);
        all.dRight = std::max(all.dRight, piece.box.dRight);
        all.dBottom = std::max(all.dBottom, piece.box.dBottom);
    }
    return all;
}

enum Align
{
    LEFT,
    RIGHT,
    TOP,
    BOTTOM,
    H_MIDDLE,
    V_MIDDLE,
    CENTRE
};

void AlignTo(MYCDC& context, CFigoraEngine& engine, Align align)
{
    const std::vector<Piece> pieces = SelectedPieces(engine);
    if (pieces.size() < 2)
        return;
    const Rect all = Around(pieces);
    // Aligning left with boxes starting at 10 and 40 shifts the second by -30; the first needs
    // none and gets a null map.
    MapPieces(context, engine, pieces, [&](const Piece& piece) {
        const Rect& b = piece.box;
        switch (align)
        {
        case LEFT: return Shift(all.dLeft - b.dLeft, 0);
        case RIGHT: return Shift(all.dRight - b.dRight, 0);
        case TOP: return Shift(0, all.dTop - b.dTop);
        case BOTTOM: return Shift(0, all.dBottom - b.dBottom);
        case H_MIDDLE: return Shift(all.CentreX() - b.CentreX(), 0);
        case V_MIDDLE: return Shift(0, all.CentreY() - b.CentreY());
        default: return Shift(all.CentreX() - b.CentreX(), all.CentreY() - b.CentreY());
        }
    }, false);
}

// Sorted by their leading edge, the first and last stay and the gaps between neighbours become equal.
void Space(MYCDC& context, CFigoraEngine& engine, bool bHorizontal)
{
    std::vector<Piece> pieces = SelectedPieces(engine);
    // Spacing needs at least three pieces, because the first and last stay fixed.
    if (pieces.size() < 3)
        return;
    const auto lead = [bHorizontal](const Piece& p) { return bHorizontal ? p.box.dLeft : p.box.dTop; };
    const auto extent = [bHorizontal](const Piece& p) { return bHorizontal ? p.box.Width() : p.box.Height(); };
    // stable_sort keeps sewing order among pieces with equal leads.
    std::stable_sort(pieces.begin(), pieces.end(), [&](const Piece& a, const Piece& b) { return lead(a) < lead(b); });
    double dTotal = 0;
    for (const Piece& piece : pieces)
        dTotal += extent(piece);
    const Piece& last = pieces.back();
    // Pieces at 0 (width 10), 20 (width 30) and 100 (width 10) span 110 and total 50, so the gap
    // is 30 and the targets are 0, 40 and 100. If the pieces are wider than the span, the gap is
    // negative and they overlap evenly.
    const double dGap = (lead(last) + extent(last) - lead(pieces.front()) - dTotal) / static_cast<double>(pieces.size() - 1);
    std::vector<double> targets;
    double dAt = lead(pieces.front());
    for (const Piece& piece : pieces)
    {
        targets.push_back(dAt);
        dAt += extent(piece) + dGap;
    }
    // MapPieces calls mapOf once per piece, in order, so this counter matches the piece's place in
    // targets.
    size_t nIndex = 0;
    MapPieces(context, engine, pieces, [&](const Piece& piece) {
        // The first and last get 0, which Shift turns into a null map.
        const double d = (nIndex == 0 || nIndex + 1 == pieces.size()) ? 0.0 : targets[nIndex] - lead(piece);
        ++nIndex;
        return bHorizontal ? Shift(d, 0) : Shift(0, d);
    }, false);
}

// The first selected unit in sewing order gives the size; the others are scaled about their top-left.
void SameSize(MYCDC& context, CFigoraEngine& engine, bool bWidth, bool bHeight)
{
    const std::vector<Piece> pieces = SelectedPieces(engine);
    if (pieces.size() < 2)
        return;
    const Rect model = pieces.front().box;
    MapPieces(context, engine, pieces, [&](const Piece& piece) -> Map {
        const Rect b = piece.box;
        // A model 50 wide and a piece 25 wide give sx = 2 about the piece's left edge. A zero
        // width keeps a factor of 1.
        const double sx = bWidth && b.Width() > 0 ? model.Width() / b.Width() : 1.0;
        const double sy = bHeight && b.Height() > 0 ? model.Height() / b.Height() : 1.0;
        // The model piece is recognised by address; an unchanged scale also stays.
        if (&piece == &pieces.front() || (std::fabs(sx - 1) < 1e-12 && std::fabs(sy - 1) < 1e-12))
            return Map();
        return [b, sx, sy](const DPoint& p) { return DPoint{b.dLeft + (p.x - b.dLeft) * sx, b.dTop + (p.y - b.dTop) * sy}; };
    }, true);
}

// The whole selection under one map.
bool MapSelection(MYCDC& context, CFigoraEngine& engine, const Map& map, bool bRestitch)
{
    // The selection is announced only after Transform reports a change.
    if (!CSelection::Transform(context, engine, map, bRestitch))
        return false;
    CSelection::Announce(context, engine);
    return true;
}

bool SelectionBox(const CFigoraEngine& engine, Rect& box)
{
    return CSelection::Box(engine, box.dLeft, box.dTop, box.dRight, box.dBottom);
}

// The mirror image of a point in the line through a and b.
Map MirrorIn(const su_dPOINT& a, const su_dPOINT& b)
{
    // t places the foot of the perpendicular on the line, and the image lies as far past it again.
    // With a at (0, 0), b at (1, 0) and p at (3, 4): t = 3, the foot is (3, 0) and the image is
    // (3, -4).
    const double dx = b.x - a.x, dy = b.y - a.y, d2 = dx * dx + dy * dy;
    return [=](const DPoint& p) {
        const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / d2;
        const double fx = a.x + t * dx, fy = a.y + t * dy;
        return DPoint{2 * fx - p.x, 2 * fy - p.y};
    };
}

template <class TWork>
void Layout(MYCDC* pContext, TWork work)
{
    // Wraps the void EngineCall for the layout commands that return nothing.
    EngineCall(pContext, [&](MYCDC& context, CFigoraEngine& engine) { work(context, engine); });
}
}  // namespace

void OnLayout_Left_Draw(MYCDC* p) { Layout(p, [](MYCDC& c, CFigoraEngine& e) { AlignTo(c, e, LEFT); }); }
void OnLayout_Right_Draw(MYCDC* p) { Layout(p, [](MYCDC& c, CFigoraEngine& e) { AlignTo(c, e, RIGHT); }); }
void OnLayout_Top_Draw(MYCDC* p) { Layout(p, [](MYCDC& c, CFigoraEngine& e) { AlignTo(c, e, TOP); }); }
void OnLayout_Bottom_Draw(MYCDC* p) { Layout(p, [](MYCDC& c, CFigoraEngine& e) { AlignTo(c, e, BOTTOM); }); }
void OnLayout_HMid_Draw(MYCDC* p) { Layout(p, [](MYCDC& c, CFigoraEngine& e) { AlignTo(c, e, H_MIDDLE); }); }
void OnLayout_VMid_Draw(MYCDC* p) { Layout(p, [](MYCDC& c, CFigoraEngine& e) { AlignTo(c, e, V_MIDDLE); }); }
void OnLayout_Center_Draw(MYCDC* p) { Layout(p, [](MYCDC& c, CFigoraEngine& e) { AlignTo(c, e, CENTRE); }); }
void OnLayout_HSpace_Draw(MYCDC* p) { Layout(p, [](MYCDC& c, CFigoraEngine& e) { Space(c, e, true); }); }
void OnLayout_VSpace_Draw(MYCDC* p) { Layout(p, [](MYCDC& c, CFigoraEngine& e) { Space(c, e, false); }); }
void OnLayout_WSize_Draw(MYCDC* p) { Layout(p, [](MYCDC& c, CFigoraEngine& e) { SameSize(c, e, true, false); }); }
void OnLayout_HSize_Draw(MYCDC* p) { Layout(p, [](MYCDC& c, CFigoraEngine& e) { SameSize(c, e, false, true); }); }
void OnLayout_SSize_Draw(MYCDC* p) { Layout(p, [](MYCDC& c, CFigoraEngine& e) { SameSize(c, e, true, true); }); }

bool OnLayout_Move_Draw(MYCDC* pContext, const double& dx, const double& dy)
{
    // The values are converted before the lambda; a zero move gives a null map and returns false.
    const double x = UserValueToLogic(dx), y = UserValueToLogic(dy);
    return EngineCall(pContext, false, [x, y](MYCDC& c, CFigoraEngine& e) {
        const Map map = Shift(x, y);
        Rect box;
        if (!map || !std::isfinite(x) || !std::isfinite(y) || !SelectionBox(e, box))
            return false;
        return MapSelection(c, e, map, false);
    });
}

bool OnLayout_Size_Draw(MYCDC* pContext, const double& dWidth, const double& dHeight)
{
    const double w = UserValueToLogic(dWidth), h = UserValueToLogic(dHeight);
    return EngineCall(pContext, false, [w, h](MYCDC& c, CFigoraEngine& e) {
        Rect box;
        if (!SelectionBox(e, box) || !std::isfinite(w) || !std::isfinite(h))
            return false;
        // A zero extent stays zero, whatever size it is given: a straight line keeps its direction. An extent is
        // never sized to nothing or below.
        const bool bWide = box.Width() > 0, bTall = box.Height() > 0;
        if ((bWide && w <= 0) || (bTall && h <= 0))
            return false;
        // A box 40 wide sized to 60 gives sx = 1.5 about the left edge.
        const double sx = bWide ? w / box.Width() : 1.0;
        const double sy = bTall ? h / box.Height() : 1.0;
        // An unchanged size returns false and records no step.
        if (std::fabs(sx - 1) < 1e-12 && std::fabs(sy - 1) < 1e-12)
            return false;
        return MapSelection(
            c, e,
            [box, sx, sy](const DPoint& p) {
                return DPoint{box.dLeft + (p.x - box.dLeft) * sx, box.dTop + (p.y - box.dTop) * sy};
            },
            true);
    });
}

void OnLayout_Rotate_Draw(MYCDC* pContext, const double& dAngle)
{
    // Degrees are turned into radians, so 90 gives PI / 2.
    const double a = dAngle * PI / 180.0;
    Layout(pContext, [a](MYCDC& c, CFigoraEngine& e) {
        Rect box;
        // A zero or non-finite angle, or an empty selection, leaves everything as it is.
        if (!std::isfinite(a) || a == 0.0 || !SelectionBox(e, box))
            return;
        const double cx = box.CentreX(), cy = box.CentreY(), ca = std::cos(a), sa = std::sin(a);
        // y grows downwards: counter-clockwise as seen.
        MapSelection(c, e, [=](const DPoint& p) {
            const double x = p.x - cx, y = p.y - cy;
            // At 90 degrees, ca = 0 and sa = 1, so a point one unit right of the centre goes to
            // one unit above it on screen.
            return DPoint{cx + ca * x + sa * y, cy - sa * x + ca * y};
        }, true);
    });
}

void OnLayout_Mirror_Draw(MYCDC* pContext, const su_dPOINT& first, const su_dPOINT& second, const int& nCopy)
{
    Layout(pContext, [&](MYCDC& c, CFigoraEngine& e) {
        const double dx = second.x - first.x, dy = second.y - first.y;
        // The points must be more than 1e-12 apart in squared distance, and written as !(> ...) a
        // NaN distance is refused too. Both points must also be usable.
        if (!(dx * dx + dy * dy > 1e-12) || !CDesignObject::IsUsable(first.x, first.y) ||
            !CDesignObject::IsUsable(second.x, second.y))
            return;
        const Map map = MirrorIn(first, second);
        // nCopy 0 mirrors the selection itself; any other value inserts mirrored copies at the
        // end.
        if (nCopy == 0)
        {
            MapSelection(c, e, map, true);
            return;
        }
        ObjectList copies = CObjectCopies::OfSelection(e);
        const AreaBox source = CObjectCopies::Extent(copies);
        // The copies are mapped first and then stitched again one by one before Insert adds them.
        CObjectCopies::Apply(copies, map);
        for (std::unique_ptr<CDesignObject>& copy : copies)
            e.Restitch(*copy);
        CObjectCopies::Insert(c, e, std::move(copies), e.Objects().size(), source);
    });
}
