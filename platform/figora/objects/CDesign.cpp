/*
 * Answers three questions about the design from its object list: the colour it starts with, the
 * rectangle around it, and which object a design stitch number falls in. The last asks the
 * engine's DesignStitches for each object's first own stitch.
 */
#include "CDesign.h"

int CDesign::FirstColor() const
{
    for (const std::unique_ptr<CDesignObject>& object : m_objects)
        if (!object->stitches.empty())
            return object->state.nColorIndex;
    return 0;
}

bool CDesign::Bounds(double& dLeft, double& dTop, double& dRight, double& dBottom) const
{
    bool bAny = false;
    for (const std::unique_ptr<CDesignObject>& object : m_objects)
        object->Widen(dLeft, dTop, dRight, dBottom, bAny);
    return bAny;
}

bool CDesign::Locate(int nStitch, size_t& nObject, size_t& nOffset) const
{
    std::vector<int> starts;
    DesignStitches(&starts);
    for (size_t i = 0; i < starts.size(); ++i)
    {
        // Links and colour changes lie between object ranges. For example, with starts {0, 12} and
        // object 0 holding 10 stitches, stitches 10 and 11 find no object and give false.
        if (starts[i] >= 0 && nStitch >= starts[i] &&
            static_cast<size_t>(nStitch - starts[i]) < m_objects[i]->stitches.size())
        {
            nObject = i;
            nOffset = static_cast<size_t>(nStitch - starts[i]);
            return true;
        }
    }
    return false;
}
