#pragma once
// Outline objects made by shaping and cutting: polylines that take the place, records, colour and group of the
// object they come from, and the one undo step that puts them in.
#include "CDesign.h"
#include "CShapeBoolean.h"

#include <memory>
#include <vector>

class COutlineReplacement
{
public:
    explicit COutlineReplacement(const CDesign& design)
        : m_news(design.Objects().size()), m_replaced(design.Objects().size())
    {
    }

    // A selected polyline holding the rings, with the model's records, colour and group.
    static std::unique_ptr<CDesignObject> Polyline(const CDesignObject& model, const std::vector<CShapeBoolean::Ring>& rings,
                                                   bool bClosed);
    // Object nIndex goes; its new objects, if any, take its place in their order.
    void Replace(size_t nIndex) { m_replaced[nIndex] = true; }
    void Add(size_t nIndex, std::unique_ptr<CDesignObject> object);
    bool Any() const;
    // One undo step: the replacements made, the objects stitched, the view told of the design and the selection.
    void Commit(MYCDC& context, CDesign& design);

private:
    std::vector<std::vector<std::unique_ptr<CDesignObject>>> m_news;
    std::vector<bool> m_replaced;
};
