#pragma once
// Undo and redo as whole copies of the design's objects, image objects and placed start and end points, taken
// before each change; at most LIMIT steps back, and the oldest steps go while the kept copies pass BUDGET bytes
// (the last step stays). The image objects share their pictures between the steps.
#include "CDesignObject.h"
#include "CHeadTailPoints.h"
#include "CImageObject.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class CUndoHistory
{
public:
    enum { LIMIT = 100 };
    static constexpr size_t BUDGET = size_t(256) << 20;

    // Called before a change with the design as it is; forgets what could be redone.
    void Record(const ObjectList& objects, const ImageList& images, const CHeadTailPoints& headTail);
    // Swap the design with the step before (or after); false when there is none.
    bool Undo(ObjectList& objects, ImageList& images, CHeadTailPoints& headTail);
    bool Redo(ObjectList& objects, ImageList& images, CHeadTailPoints& headTail);
    void Clear();
    size_t UndoCount() const { return m_undo.size(); }
    // Lets a change that renumbers the whole design (a palette renumbering) reach every kept step.
    void ForEachStep(const std::function<void(ObjectList&)>& change);

private:
    struct Step
    {
        ObjectList objects;
        ImageList images;
        CHeadTailPoints headTail;
        size_t nBytes = 0;  // what the copies hold, about
    };

    static ObjectList Copy(const ObjectList& objects);
    static size_t BytesOf(const ObjectList& objects, const CHeadTailPoints& headTail);
    // The oldest undo steps go while the kept copies pass the budget; the newest stays.
    void KeepWithinBudget();

    std::deque<Step> m_undo;
    std::vector<Step> m_redo;
};
