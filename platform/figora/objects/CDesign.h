#pragma once
// The design as the folders below the engine see it: the objects in sewing order, the backdrop pictures, the start
// and end points and the switches the tools, files and painter read. What takes the layers above (sewing an object,
// an undo step, the stitches with the links between objects, publishing a change into the context, painting) the
// engine (CFigoraEngine) does behind these calls, so no folder below it includes the engine.
#include "CDesignObject.h"
#include "CHeadTailPoints.h"
#include "CImageObject.h"
#include "MYCDC.h"

#include <memory>
#include <vector>

class CDesign
{
public:
    virtual ~CDesign() = default;

    const ObjectList& Objects() const { return m_objects; }
    // For changes of the order: call RecordStep first.
    ObjectList& MutableObjects() { return m_objects; }
    void Append(std::unique_ptr<CDesignObject> object) { m_objects.push_back(std::move(object)); }
    // The backdrop pictures, painted in this order under the design.
    const ImageList& Images() const { return m_images; }
    ImageList& Images() { return m_images; }
    // The colour index the design starts sewing with (that of the first object with stitches, else 0).
    int FirstColor() const;
    // The rectangle around all outlines and stitches; false for an empty design.
    bool Bounds(double& dLeft, double& dTop, double& dRight, double& dBottom) const;
    // The object holding stitch nStitch of the design and the stitch's place in it; false for a link stitch
    // or a number outside the design.
    bool Locate(int nStitch, size_t& nObject, size_t& nOffset) const;

    // All stitches in sewing order; an object whose colour differs from the thread sewing before it starts
    // with a colour change carrying its colour index. Between objects lie the links after them (CLinkLine).
    // pBodyStarts receives, per object, the index of its first own stitch (-1 for none).
    virtual std::vector<STITCH_PT> DesignStitches(std::vector<int>* pBodyStarts = nullptr) const = 0;
    // Per stitch of DesignStitches: 1 where it belongs to a hidden object's own stitches or to the links into and out
    // of it; empty when none is hidden.
    virtual std::vector<char> HiddenStitches() const = 0;
    // Regenerates the object's stitches as its outline and records say.
    virtual void Restitch(CDesignObject& object) const = 0;
    // Every change is one step: call before changing the objects. A change ends the stepping view.
    virtual void RecordStep() = 0;
    // Brings the context's stitch list and count to the design's stitches and raises the context's revision.
    virtual void Publish(MYCDC& context) = 0;
    // Shows the design again: the view's window repaints, or, without one, the context's DC is painted at once.
    virtual void Repaint(MYCDC& context) const = 0;

    int nThreadColor = 0;      // colour index of new objects
    CHeadTailPoints headTail;  // the design's start and end points around its stitches
    bool bModified = false;
    bool bTrueView = false;  // stitches at thread thickness; the context's bTrueView1 picks view 1 or 2
    // Set by the stepping calls: the stitches after the current one show dimmed and the current one marked,
    // until the next tool command or change of the design.
    bool bStepping = false;

protected:
    ObjectList m_objects;
    ImageList m_images;
};
