#pragma once
// The design's start and end points as the start-and-end settings of the context place them: a lead-in
// stitch before the first object's stitches and a final move after the last one's. Positions are fixed when
// the settings are applied and kept until they are applied again.
#include "MYCDC.h"
#include "STITCH_PT.h"

#include <utility>
#include <vector>

class CHeadTailPoints
{
public:
    struct Bounds
    {
        double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    };

    // The settings (HeadTailTwo, HeadPos, TailPos, the user points and the offsets in millimetres) applied
    // to the design's stitches as they are without start and end points.
    void Resolve(const MYCDC& context, const std::vector<STITCH_PT>& stitches, const Bounds& bounds);
    void Clear() { m_leadIn.clear(); m_tail.clear(); }
    // Points placed before, as a design file kept them.
    void Set(std::vector<STITCH_PT> leadIn, std::vector<STITCH_PT> tail)
    {
        m_leadIn = std::move(leadIn);
        m_tail = std::move(tail);
    }
    // Puts the lead-in before and the tail after the stitches.
    void Frame(std::vector<STITCH_PT>& stitches) const;
    const std::vector<STITCH_PT>& LeadIn() const { return m_leadIn; }
    const std::vector<STITCH_PT>& Tail() const { return m_tail; }

private:
    static bool Place(int nPos, const su_dPOINT& user, const STITCH_PT& stitch, const Bounds& bounds, double& x,
                      double& y);

    std::vector<STITCH_PT> m_leadIn;
    std::vector<STITCH_PT> m_tail;
};
