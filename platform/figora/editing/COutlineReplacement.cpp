/*
 * Swaps objects in the design for polylines made from shape rings, in one undo step. Replace and
 * Add mark an index and queue its new objects. Commit then rebuilds the list in order, each marked
 * object giving way to its queued ones.
 */
#include "COutlineReplacement.h"

#include "CObjectUnits.h"
#include "CSelection.h"

#include <algorithm>

std::unique_ptr<CDesignObject> COutlineReplacement::Polyline(const CDesignObject& model,
                                                             const std::vector<CShapeBoolean::Ring>& rings, bool bClosed)
{
    auto object = std::make_unique<CDesignObject>(CDesignObject::TYPE_POLYLINE, model.state, model.fill, model.effect);
    for (const CShapeBoolean::Ring& ring : rings)
    {
        std::vector<su_dPOINT> contour(ring.size());
        for (size_t i = 0; i < ring.size(); ++i)
        {
            contour[i].x = ring[i].x;
            contour[i].y = ring[i].y;
        }
        object->contours.push_back(std::move(contour));
    }
    object->bClosed = bClosed;
    object->bSelected = true;
    object->nGroup = model.nGroup;
    object->nCombine = model.nCombine;
    object->dFillAngle = model.dFillAngle;
    // An open polyline is never filled, whatever the model says.
    object->bFilled = model.bFilled && bClosed;
    object->crFill = model.crFill;
    return object;
}

void COutlineReplacement::Add(size_t nIndex, std::unique_ptr<CDesignObject> object)
{
    m_replaced[nIndex] = true;
    m_news[nIndex].push_back(std::move(object));
}

bool COutlineReplacement::Any() const
{
    return std::find(m_replaced.begin(), m_replaced.end(), true) != m_replaced.end();
}

void COutlineReplacement::Commit(MYCDC& context, CDesign& design)
{
    // Recorded before any object is moved out, so the undo step holds the old list.
    design.RecordStep();
    ObjectList& objects = design.MutableObjects();
    ObjectList out;
    for (size_t i = 0; i < objects.size(); ++i)
    {
        // Unmarked objects are kept, and so are any past the count taken at construction; a marked
        // object with nothing queued simply goes.
        if (i >= m_replaced.size() || !m_replaced[i])
        {
            out.push_back(std::move(objects[i]));
            continue;
        }
        for (std::unique_ptr<CDesignObject>& object : m_news[i])
        {
            // Only the new objects are stitched again.
            design.Restitch(*object);
            out.push_back(std::move(object));
        }
    }
    objects = std::move(out);
    CObjectUnits::Normalise(design.Objects());
    CSelection::DesignChanged(context, design);
    CSelection::Announce(context, design);
}
