/*
 * Keeps whole copies of the design for undo and redo. Record copies the design before a change and
 * drops the redo steps. Undo and Redo move the current design onto the other list and take the
 * saved one back, so only Record copies. Each step's size is estimated, and the oldest undo steps
 * are dropped while the total passes BUDGET.
 */
#include "CUndoHistory.h"

ObjectList CUndoHistory::Copy(const ObjectList& objects)
{
    ObjectList copy;
    copy.reserve(objects.size());
    for (const std::unique_ptr<CDesignObject>& object : objects)
        copy.push_back(std::make_unique<CDesignObject>(*object));
    return copy;
}

size_t CUndoHistory::BytesOf(const ObjectList& objects, const CHeadTailPoints& headTail)
{
    // An estimate: the head and tail stitches, plus each object's own size, stitches and contour
    // points; images are not counted.
    size_t nBytes = (headTail.LeadIn().size() + headTail.Tail().size()) * sizeof(STITCH_PT);
    for (const std::unique_ptr<CDesignObject>& object : objects)
    {
        nBytes += sizeof(CDesignObject) + object->stitches.size() * sizeof(STITCH_PT);
        for (const std::vector<su_dPOINT>& contour : object->contours)
            nBytes += contour.size() * sizeof(su_dPOINT);
    }
    return nBytes;
}

void CUndoHistory::KeepWithinBudget()
{
    size_t nTotal = 0;
    for (const Step& step : m_undo)
        nTotal += step.nBytes;
    for (const Step& step : m_redo)
        nTotal += step.nBytes;
    // Redo steps count toward the total, but only undo steps are dropped, and the newest undo step
    // always stays.
    while (m_undo.size() > 1 && nTotal > BUDGET)
    {
        nTotal -= m_undo.front().nBytes;
        m_undo.pop_front();
    }
}

void CUndoHistory::Record(const ObjectList& objects, const ImageList& images, const CHeadTailPoints& headTail)
{
    m_undo.push_back(Step{Copy(objects), images, headTail, BytesOf(objects, headTail)});
    // The 101st step pushes out the oldest, as LIMIT is 100.
    if (m_undo.size() > LIMIT)
        m_undo.pop_front();
    // Cleared before the budget check, so the dropped redo steps no longer count.
    m_redo.clear();
    KeepWithinBudget();
}

bool CUndoHistory::Undo(ObjectList& objects, ImageList& images, CHeadTailPoints& headTail)
{
    if (m_undo.empty())
        return false;
    m_redo.push_back(Step{std::move(objects), std::move(images), headTail, 0});
    // Sized from the moved list, since objects no longer holds them after the move.
    m_redo.back().nBytes = BytesOf(m_redo.back().objects, headTail);
    objects = std::move(m_undo.back().objects);
    images = std::move(m_undo.back().images);
    headTail = m_undo.back().headTail;
    m_undo.pop_back();
    return true;
}

bool CUndoHistory::Redo(ObjectList& objects, ImageList& images, CHeadTailPoints& headTail)
{
    if (m_redo.empty())
        return false;
    m_undo.push_back(Step{std::move(objects), std::move(images), headTail, 0});
    m_undo.back().nBytes = BytesOf(m_undo.back().objects, headTail);
    objects = std::move(m_redo.back().objects);
    images = std::move(m_redo.back().images);
    headTail = m_redo.back().headTail;
    m_redo.pop_back();
    return true;
}

void CUndoHistory::Clear()
{
    m_undo.clear();
    m_redo.clear();
}

void CUndoHistory::ForEachStep(const std::function<void(ObjectList&)>& change)
{
    for (Step& step : m_undo)
        change(step.objects);
    for (Step& step : m_redo)
        change(step.objects);
}
