/*
 * Keeps undo and redo stacks of design states. Record deep-copies the live objects together with
 * the images and the head and tail points, and empties redo. Undo and Redo move the live state
 * onto the opposite stack and move the stored state in, without copying.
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

void CUndoHistory::Record(const ObjectList& objects, const ImageList& images, const CHeadTailPoints& headTail)
{
    m_undo.push_back(Step{Copy(objects), images, headTail});
    // Once there are more than LIMIT steps, the oldest is dropped.
    if (m_undo.size() > LIMIT)
        m_undo.pop_front();
    // A new change makes the redo steps invalid.
    m_redo.clear();
}

bool CUndoHistory::Undo(ObjectList& objects, ImageList& images, CHeadTailPoints& headTail)
{
    if (m_undo.empty())
        return false;
    m_redo.push_back(Step{std::move(objects), std::move(images), headTail});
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
    m_undo.push_back(Step{std::move(objects), std::move(images), headTail});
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
    // Both stacks are visited, so every kept step receives the same renumbering.
    for (Step& step : m_undo)
        change(step.objects);
    for (Step& step : m_redo)
        change(step.objects);
}
