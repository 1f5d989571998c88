/*
 * Sews an applique from one outline in up to three stages: placement run, optional tack-down, then
 * cover. Stitch offsets and orients the outline for each stage through Moved and hands each
 * stage's needle points to CBuilder. The builder links each stage to the output so far with the
 * inside link and adds frame-outs after a stage. A colour change is held pending and lands on the
 * next stitch added.
 */
#include "CAppliqueStitcher.h"

#include "CFunctionCode.h"
#include "CLinkLine.h"
#include "COutlineOffset.h"
#include "CRunStitcher.h"
#include "CSatinOptions.h"
#include "CSatinStitcher.h"
#include "CSpikeStitcher.h"
#include "Needlora.h"
#include "StitchFlags.h"

#include <algorithm>
#include <cmath>

namespace
{

}  // namespace

// Puts the stages one after the other, the moves between them by the inside link, and the frame-outs.
class CAppliqueStitcher::CBuilder
{
public:
    // The builder keeps references to setup and inside, so both must outlive it, as they do within
    // Stitch.
    CBuilder(const Setup& setup, const LINK_LINE_PARA& inside) : m_setup(setup), m_inside(inside) {}

    void Stage(const std::vector<DPoint>& points)
    {
        if (points.empty())
            return;
        // Each stage opens with a jump to its first point; from the second stage on, the inside
        // link joins the output so far to it, with the stage's next point (or the first again, if
        // alone) as the direction it goes on to.
        STITCH_PT first = CFunctionCode::StitchAt(points.front(), StitchFlags::RUN_JUMP);
        if (!m_out.empty())
        {
            const STITCH_PT next = CFunctionCode::StitchAt(points.size() > 1 ? points[1] : points.front());
            CLinkLine::Join(m_inside, false, m_out, first, &next);
        }
        Add(first);
        for (size_t i = 1; i < points.size(); ++i)
            Add(CFunctionCode::StitchAt(points[i]));
    }

    // bTrim: the fabric is trimmed here, so the machine stops whatever the frame-out.
    void FrameOut(int nFrameOut, bool bTrim)
    {
        const bool bStop = nFrameOut == FRAME_STOP || bTrim;
        // Nothing is added before any stitch exists, or when the frame-out is none and no trim
        // forces a stop: FRAME_NONE with bTrim still stops.
        if (m_out.empty() || (!bStop && nFrameOut != FRAME_COLOUR))
            return;
        if (bStop)
            set_pos_big(m_out.back(), StitchFlags::BIG_STOP);
        // The flag stays set until Add runs. With a frame offset it marks the jump out; with none,
        // the first stitch of the next non-empty stage, and it is lost if no stitch follows.
        m_bColourPending = m_bColourPending || nFrameOut == FRAME_COLOUR;
        if (m_setup.dFrameX == 0.0 && m_setup.dFrameY == 0.0)
            return;
        // With the last stitch at (100, 50) and the default offset (0, 3), two jumps go to (100,
        // 53) and back to (100, 50).
        const STITCH_PT at = CFunctionCode::StitchAt(DPoint{m_out.back().x, m_out.back().y});
        STITCH_PT out = CFunctionCode::StitchAt(DPoint{at.x + m_setup.dFrameX, at.y + m_setup.dFrameY});
        STITCH_PT back = at;
        set_pos_run(out, StitchFlags::RUN_JUMP);
        set_pos_run(back, StitchFlags::RUN_JUMP);
        Add(out);
        Add(back);
    }

    // Moves the stitches out, leaving the builder empty, so it gives a result only once.
    std::vector<STITCH_PT> Result() { return std::move(m_out); }

private:
    void Add(STITCH_PT stitch)
    {
        if (m_bColourPending)
        {
            set_pos_big(stitch, StitchFlags::BIG_COLOR_CHANGE);
            set_pos_color(stitch, m_setup.nColor);
            m_bColourPending = false;
        }
        m_out.push_back(stitch);
    }

    const Setup& m_setup;
    const LINK_LINE_PARA& m_inside;
    std::vector<STITCH_PT> m_out;
    bool m_bColourPending = false;
};

CPolyline CAppliqueStitcher::Moved(const CPolyline& outline, double dDistance)
{
    const CPolyline moved = COutlineOffset::Offset(outline, dDistance);
    std::vector<DPoint> points = moved.Points();
    // In design coordinates (y down) a ring of positive area has its inside on the right: turned round, on the
    // left, where the E-stitch's spikes go.
    if (COutlineOffset::SignedArea(points) > 0.0)
        std::reverse(points.begin(), points.end());
    return CPolyline(std::move(points));
}

std::vector<DPoint> CAppliqueStitcher::Zigzag(const CPolyline& outline, double dWidth, double dInner, double dOuter,
                                              double dSpacing)
{
    // Width 40 with outer 0.3 and inner 0.7 puts the rails 12 out and 28 in; an offset that leaves
    // no points gives no zigzag.
    const CPolyline outer = Moved(outline, dWidth * dOuter);
    const CPolyline inner = Moved(outline, -dWidth * dInner);
    if (outer.Points().empty() || inner.Points().empty())
        return {};
    return CSatinStitcher::Stitch(CSatinStitcher::Rails(outer, inner), dSpacing);
}

std::vector<DPoint> CAppliqueStitcher::Spikes(const CPolyline& outline, double dWidth, double dOuter, double dSpacing,
                                              int nCount)
{
    const CPolyline base = Moved(outline, dWidth * dOuter);
    return base.Points().empty() ? std::vector<DPoint>() : CSpikeStitcher::EStitch(base, dSpacing, dWidth, nCount);
}

std::vector<STITCH_PT> CAppliqueStitcher::Stitch(const CPolyline& outline, const Setup& setup,
                                                 const LINK_LINE_PARA& inside)
{
    CBuilder builder(setup, inside);
    const CPolyline placement = Moved(outline, setup.dPlaceOffset);
    // Only the three tack-down kinds count; any other value sews none and adds no tack-down
    // frame-out.
    const bool bTackDown = setup.nTackDown >= TACK_RUN && setup.nTackDown <= TACK_ZIGZAG;
    const bool bTrim = setup.nMethod == METHOD_TRIM_IN_PLACE;
    builder.Stage(CRunStitcher::Stitch(placement, setup.dPlaceLength));
    // Trimmed in place without a tack-down, the placement run must end in a stop; with one, the
    // stop moves to the tack-down's frame-out.
    builder.FrameOut(setup.nPlaceFrameOut, bTrim && !bTackDown);
    switch (setup.nTackDown)
    {
    case TACK_RUN:
        builder.Stage(CRunStitcher::Stitch(Moved(outline, setup.dRunOffset), setup.dRunLength));
        break;
    case TACK_ECHAR:
        builder.Stage(Spikes(outline, setup.dEWidth, setup.dEOuter, setup.dESpacing, setup.nECount));
        break;
    case TACK_ZIGZAG:
        builder.Stage(CSatinOptions::Passes(
            Zigzag(outline, setup.dZWidth, setup.dZInner, setup.dZOuter, setup.dZSpacing), setup.nZCount, 0));
        break;
    default:
        break;
    }
    if (bTackDown)
        builder.FrameOut(setup.nTackFrameOut, bTrim);
    // The cover is the last stage and gets no frame-out.
    builder.Stage(
        setup.bCoverSatin
            ? Zigzag(outline, setup.dCoverWidth, setup.dCoverInward, setup.dCoverOutward, setup.dCoverSpacing)
            : Spikes(outline, setup.dCoverWidth, setup.dCoverOutward, setup.dCoverSpacing, setup.nCoverECount));
    return builder.Result();
}
