#pragma once
// Undo and redo as whole copies of the design's objects, taken before each change; at most LIMIT steps back.
#include "CDesignObject.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

typedef std::vector<std::unique_ptr<CDesignObject>> ObjectList;

class CUndoHistory
{
public:
    enum { LIMIT = 100 };

    // Called before a change with the objects as they are; forgets what could be redone.
    void Record(const ObjectList& objects);
    // Swap the objects with the step before (or after); false when there is none.
    bool Undo(ObjectList& objects);
    bool Redo(ObjectList& objects);
    void Clear();
    size_t UndoCount() const { return m_undo.size(); }
    // Lets a change that renumbers the whole design (a palette renumbering) reach every kept step.
    void ForEachStep(const std::function<void(ObjectList&)>& change);

private:
    static ObjectList Copy(const ObjectList& objects);

    std::deque<ObjectList> m_undo;
    std::vector<ObjectList> m_redo;
};
