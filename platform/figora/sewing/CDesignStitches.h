#pragma once
// The design's stitches in sewing order without a copy of the list: the objects' own stitches are read where the
// objects keep them, and only what lies between them is made (the links, a first stitch that changes colour, the
// start and end points). CDesign::DesignStitches says which stitches these are; a paint reads them here.
#include "CDesign.h"

#include <memory>
#include <vector>

class CDesignStitches
{
public:
    // pBodyStarts receives, per object, the index of its first own stitch (-1 for none).
    explicit CDesignStitches(const CDesign& design, std::vector<int>* pBodyStarts = nullptr);
    CDesignStitches(const CDesignStitches&) = delete;
    CDesignStitches& operator=(const CDesignStitches&) = delete;

    size_t Size() const { return m_nSize; }
    bool Empty() const { return m_nSize == 0; }
    // One stitch; a walk over many takes ForEach.
    const STITCH_PT& operator[](size_t i) const;
    // visit(i, stitch) for the stitches nFrom to nTo - 1 in order.
    template <class TVisit>
    void ForEach(size_t nFrom, size_t nTo, TVisit visit) const
    {
        nTo = nTo < m_nSize ? nTo : m_nSize;
        for (const Span& span : m_spans)
        {
            const size_t nEnd = span.nStart + span.nCount;
            if (nEnd <= nFrom || span.nStart >= nTo)
                continue;
            for (size_t i = nFrom > span.nStart ? nFrom : span.nStart; i < nEnd && i < nTo; ++i)
                visit(i, span.pStitches[i - span.nStart]);
        }
    }
    std::vector<STITCH_PT> Copy() const;

private:
    struct Span
    {
        const STITCH_PT* pStitches;
        size_t nStart;  // the design index of its first stitch
        size_t nCount;
        size_t nMade;  // made stitches: where they start in m_made (pStitches is set once all are made)
    };
    // Ends the stitches made so far as a span.
    void EndMade(std::vector<STITCH_PT>& made);
    void Kept(const STITCH_PT* pStitches, size_t nCount);

    std::vector<STITCH_PT> m_made;
    std::vector<Span> m_spans;
    size_t m_nSize = 0;
};
