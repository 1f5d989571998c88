#pragma once
// The engine's state behind a design context: the objects in sewing order and the switches that govern
// them. The context's lists are refreshed from here after every change.
#include "CDesignObject.h"
#include "CHeadTailPoints.h"
#include "CInputTools.h"
#include "CObjectInfoList.h"
#include "CUndoHistory.h"
#include "MYCDC.h"
#include "GROUP_INDEX.h"

#include <memory>
#include <vector>

class CFigoraEngine
{
public:
    // Null when the context was never initialised.
    static CFigoraEngine* Of(MYCDC* pContext);

    // All stitches in sewing order; an object whose colour differs from the thread sewing before it starts
    // with a colour change carrying its colour index. Between objects lie the links after them (CLinkLine).
    // pBodyStarts receives, per object, the index of its first own stitch (-1 for none).
    std::vector<STITCH_PT> DesignStitches(std::vector<int>* pBodyStarts = nullptr) const;
    // The colour index the design starts sewing with (that of the first object with stitches, else 0).
    int FirstColor() const;
    // The object holding stitch nStitch of the design and the stitch's place in it; false for a link stitch
    // or a number outside the design.
    bool Locate(int nStitch, size_t& nObject, size_t& nOffset) const;
    // Replaces the design by the stitches of a machine file: one manual-stitch object per colour block, or
    // with bToOutlines one run line per run between jumps.
    void LoadStitches(const std::vector<STITCH_PT>& stitches, bool bToOutlines, const MYCDC& context);
    // Regenerates the object's stitches (hand edits included) unless the switch is off or it is manual. An
    // object sewn with the motif or texture code without an outline of its own first takes a copy of the
    // current motif or texture, a tatami of pattern offsets without a pattern the current pattern.
    void Restitch(CDesignObject& object) const;
    // The rectangle around all outlines and stitches; false for an empty design.
    bool Bounds(double& dLeft, double& dTop, double& dRight, double& dBottom) const;
    // Index in the design's stitch list of each object's first own stitch (objects without stitches left out),
    // and of each colour block's first stitch.
    std::vector<int> ObjectStarts() const;
    std::vector<int> ColorStarts() const;
    // Copies the design's stitches into the context's stitch list and count.
    void Publish(MYCDC& context) const;
    // A new design: the objects and image objects go and so does the undo history.
    void Clear() { Replace(ObjectList()); }
    void Replace(ObjectList objects, ImageList images = ImageList());
    // Every change is one step: call before changing the objects. A change ends the stepping view.
    void RecordStep();
    bool Undo();
    bool Redo();
    size_t UndoCount() const { return m_history.UndoCount(); }
    CUndoHistory& History() { return m_history; }

    const std::vector<std::unique_ptr<CDesignObject>>& Objects() const { return m_objects; }
    void Append(std::unique_ptr<CDesignObject> object) { m_objects.push_back(std::move(object)); }
    // The backdrop pictures, painted in this order under the design.
    const ImageList& Images() const { return m_images; }
    ImageList& Images() { return m_images; }

    bool bCreateStitch = true;
    int nThreadColor = 0;  // colour index of new objects
    CInputTools input;
    CHeadTailPoints headTail;      // the design's start and end points around its stitches
    CObjectInfoList objectInfo;    // the context's object and colour-block lists
    bool bSlowShowEndPosted = false;
    bool bModified = false;
    bool bTrueView = false;  // stitches at thread thickness; the context's bTrueView1 picks view 1 or 2
    // Set by the stepping calls: the stitches after the current one show dimmed and the current one marked,
    // until the next tool command or change of the design.
    bool bStepping = false;

    // The current library items (the context's first-item pointers point here): new objects sewn with the
    // motif or texture code take these outlines, tatami rows this pattern.
    struct CurrentOutline
    {
        CString strName;
        CList<su_dPOINT> points;
        CList<GROUP_INDEX> groups;
    };
    struct CurrentPattern
    {
        CString strName;
        CList<double> values;
    };
    CurrentOutline currentTexture;
    CurrentOutline currentMotif;
    CurrentPattern currentPattern;

private:
    void TakeCurrentItems(CDesignObject& object) const;
    void AppendBlock(std::vector<STITCH_PT> block, int nColorIndex, bool bToOutlines, const MYCDC& context);

    ObjectList m_objects;
    ImageList m_images;
    CUndoHistory m_history;
};
