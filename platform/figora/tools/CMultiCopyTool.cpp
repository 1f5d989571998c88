/*
 * Places copies of the current selection. Placings turns the cursor, the tool mode and the
 * selection's box into one point map per copy. Place copies the selection once for each map and
 * adds all the copies in a single CObjectCopies::Insert. In the matrix and arc modes, a button
 * press places at once, and only if Init has set the counts (m_bArmed). In stretch mode, the press
 * records m_press, the moves preview the copies and the release places them. Mouse moves preview
 * each copy as its mapped selection box.
 */
#include "CMultiCopyTool.h"

#include "CDesign.h"
#include "CObjectCopies.h"
#include "CSelection.h"
#include "CSelectionTool.h"

#include <algorithm>
#include <cmath>

namespace
{
// The matrix modes add nothing when their grid would go over this limit. Stretch and arc counts
// are clamped to it instead.
const int MAX_COPIES = 10000;  // a placing adds no more copies than this
}  // namespace

void CMultiCopyTool::Init(int nRows, int nColumns)
{
    // Negative counts become 0. With 0 rows and 0 columns, the grid is just the original, so a
    // click adds nothing.
    m_nRows = std::max(nRows, 0);
    m_nColumns = std::max(nColumns, 0);
    m_bArmed = true;
}

void CMultiCopyTool::Uninit(MYCDC& context)
{
    Cancel(context);
    m_bArmed = false;
    m_nRows = m_nColumns = 0;
}

std::vector<CMultiCopyTool::Map> CMultiCopyTool::Placings(const MYCDC& context, const Box& box) const
{
    std::vector<Map> maps;
    const DPoint cursor{context.ptCursor.x, context.ptCursor.y};
    const int nMode = context.nToolMode;
    if (nMode == InputTool::MODE_STRETCH_COPY)
    {
        const double dx = cursor.x - m_press.x, dy = cursor.y - m_press.y;
        // The drag follows whichever axis moved more; an equal drag goes across.
        const bool bAcross = std::fabs(dx) >= std::fabs(dy);
        const double dExtent = bAcross ? box.dRight - box.dLeft : box.dBottom - box.dTop;
        const double dDrag = bAcross ? dx : dy;
        // Only whole box lengths count. With a width of 20 and dx=-45, 45/20 gives 2 copies,
        // shifted by -20 and -40. A box with no extent on the axis gives none.
        const int nCopies = dExtent > 0 ? std::min(static_cast<int>(std::fabs(dDrag) / dExtent), MAX_COPIES) : 0;
        const double dStep = dDrag < 0 ? -dExtent : dExtent;
        for (int k = 1; k <= nCopies; ++k)
        {
            const double sx = bAcross ? k * dStep : 0.0, sy = bAcross ? 0.0 : k * dStep;
            maps.push_back([sx, sy](const DPoint& p) { return DPoint{p.x + sx, p.y + sy}; });
        }
        return maps;
    }
    if (!m_bArmed)
        return maps;
    if (nMode == InputTool::MODE_MATRIX_OFFSET || nMode == InputTool::MODE_MATRIX_MIRROR)
    {
        const double dx = cursor.x - box.dLeft, dy = cursor.y - box.dTop;
        // The product is computed in long long, so large counts cannot overflow int before the
        // comparison.
        if (static_cast<long long>(m_nRows + 1) * (m_nColumns + 1) > MAX_COPIES)
            return maps;
        for (int r = 0; r <= m_nRows; ++r)
            for (int c = 0; c <= m_nColumns; ++c)
            {
                // Cell (0,0) is the selection itself. With 1 row and 2 columns, the other 5 cells
                // become copies.
                if (r == 0 && c == 0)
                    continue;
                const bool bFlipX = nMode == InputTool::MODE_MATRIX_MIRROR && c % 2 == 1,
                           bFlipY = nMode == InputTool::MODE_MATRIX_MIRROR && r % 2 == 1;
                const double cx = (box.dLeft + box.dRight) / 2, cy = (box.dTop + box.dBottom) / 2;
                maps.push_back([=](const DPoint& p) {
                    // The mirroring is about the box's centre, before the offset, so a mirrored
                    // copy still fills its own cell. In mirror mode, column 1 is flipped left to
                    // right.
                    const double x = bFlipX ? 2 * cx - p.x : p.x, y = bFlipY ? 2 * cy - p.y : p.y;
                    return DPoint{x + c * dx, y + r * dy};
                });
            }
        return maps;
    }
    // On the circle about the cursor through the selection's centre, rows equal steps (counter-clockwise as seen).
    const int nSteps = std::min(m_nRows, MAX_COPIES);
    const DPoint centre{(box.dLeft + box.dRight) / 2, (box.dTop + box.dBottom) / 2};
    for (int k = 1; nSteps >= 2 && k < nSteps; ++k)
    {
        const double a = 2 * PI * k / nSteps, ca = std::cos(a), sa = std::sin(a);
        const double rx = centre.x - cursor.x, ry = centre.y - cursor.y;
        const DPoint moved{cursor.x + ca * rx + sa * ry, cursor.y - sa * rx + ca * ry};
        if (nMode == InputTool::MODE_ARC_OFFSET)
        {
            // Arc offset only moves each copy so that its centre lands on the turned point; the
            // copy keeps its orientation.
            const double sx = moved.x - centre.x, sy = moved.y - centre.y;
            maps.push_back([sx, sy](const DPoint& p) { return DPoint{p.x + sx, p.y + sy}; });
            continue;
        }
        // Turned about the cursor; every second one of the arc mirror also mirrored about its radius.
        const bool bMirror = nMode == InputTool::MODE_ARC_MIRROR && k % 2 == 1;
        maps.push_back([=](const DPoint& p) {
            double x = p.x - cursor.x, y = p.y - cursor.y;
            if (bMirror)
            {
                const double len2 = rx * rx + ry * ry;
                // The point is reflected about the line from the cursor along the radius to the
                // selection's centre, and then turned. If the cursor is on that centre, t is 0 and
                // the point is flipped through the cursor.
                const double t = len2 > 0 ? (x * rx + y * ry) / len2 : 0.0;
                x = 2 * t * rx - x;
                y = 2 * t * ry - y;
            }
            return DPoint{cursor.x + ca * x + sa * y, cursor.y - sa * x + ca * y};
        });
    }
    return maps;
}

void CMultiCopyTool::Place(MYCDC& context, CDesign& design, const std::vector<Map>& maps)
{
    if (maps.empty())
        return;
    // Mirrored and turned copies are restitched. Copies that are only shifted, in the offset and
    // stretch modes, are not.
    const bool bRestitch = context.nToolMode == InputTool::MODE_MATRIX_MIRROR ||
                           context.nToolMode == InputTool::MODE_ARC_ROTATE ||
                           context.nToolMode == InputTool::MODE_ARC_MIRROR;
    ObjectList copies;
    // The extent is taken from the selection before any copy exists and is passed to Insert as the
    // source.
    const AreaBox source = CObjectCopies::Extent(CObjectCopies::OfSelection(design));
    for (const Map& map : maps)
    {
        // Each map gets a fresh copy of the selection, so one map's changes never reach another's
        // copies.
        ObjectList one = CObjectCopies::OfSelection(design);
        CObjectCopies::Apply(one, map);
        for (std::unique_ptr<CDesignObject>& copy : one)
        {
            if (bRestitch)
                design.Restitch(*copy);
            copies.push_back(std::move(copy));
        }
    }
    // The copies go after all existing objects, and the current selection is kept, so the next
    // placing copies the same objects.
    CObjectCopies::Insert(context, design, std::move(copies), design.Objects().size(), source,
                          CObjectCopies::KEEP_SELECTION);
}

void CMultiCopyTool::OnButtonDown(MYCDC& context, CDesign& design)
{
    // Any preview left from an earlier drag is cleared before the press is handled.
    Cancel(context);
    Box box{};
    // Without a selection box, a press does nothing in any mode.
    if (!CSelection::Box(design, box.dLeft, box.dTop, box.dRight, box.dBottom))
        return;
    if (context.nToolMode == InputTool::MODE_STRETCH_COPY)
    {
        const bool bInside = context.ptCursor.x >= box.dLeft && context.ptCursor.x <= box.dRight &&
                             context.ptCursor.y >= box.dTop && context.ptCursor.y <= box.dBottom;
        // The press point is always recorded, but a drag starts only from inside the box.
        m_bStretching = bInside;
        m_press = DPoint{context.ptCursor.x, context.ptCursor.y};
        return;
    }
    Place(context, design, Placings(context, box));
}

int CMultiCopyTool::OnMouseMove(MYCDC& context, CDesign& design)
{
    Box box{};
    // Nothing is previewed outside a stretch drag in stretch mode, or when there is no selection.
    if ((context.nToolMode == InputTool::MODE_STRETCH_COPY && !m_bStretching) ||
        !CSelection::Box(design, box.dLeft, box.dTop, box.dRight, box.dBottom))
    {
        m_feedback.Hide(context);
        return -1;
    }
    std::vector<std::vector<DPoint>> frames;
    for (const Map& map : Placings(context, box))
    {
        const DPoint corners[] = {map(DPoint{box.dLeft, box.dTop}), map(DPoint{box.dRight, box.dTop}),
                                  map(DPoint{box.dRight, box.dBottom}), map(DPoint{box.dLeft, box.dBottom})};
        // Each copy's frame is the box's four corners mapped and closed back to the first, so
        // turned copies show turned frames.
        frames.push_back({corners[0], corners[1], corners[2], corners[3], corners[0]});
    }
    m_feedback.Show(context, CXorFeedback::PEN_MOVE, frames);
    // Only a stretch drag asks for scrolling; -1 means no scroll.
    return m_bStretching ? CSelectionTool::ScrollDirection(context, context.ptCursor) : -1;
}

void CMultiCopyTool::OnButtonUp(MYCDC& context, CDesign& design)
{
    if (!m_bStretching)
        return;
    Box box{};
    const bool bBox = CSelection::Box(design, box.dLeft, box.dTop, box.dRight, box.dBottom);
    // The maps are computed from the release position before Cancel hides the preview, and the
    // copies are placed afterwards.
    const std::vector<Map> maps = bBox ? Placings(context, box) : std::vector<Map>();
    Cancel(context);
    Place(context, design, maps);
}

void CMultiCopyTool::Cancel(MYCDC& context)
{
    // The counts are kept, so the tool stays ready for the next placing.
    m_feedback.Hide(context);
    m_bStretching = false;
}
