#pragma once
// Envelopes (tool modes 15, 16 and 17): the selection is bent between a top and a bottom edge over its box.
// Mode 15 has a handle at the middle of each edge, moving vertically, and each edge is the circular arc through
// its corners and its handle (at most a half circle); mode 16 has handles at a quarter and three quarters of
// each edge, moving vertically, and each edge is the cubic through its corners and handles; mode 17 has the four
// corners as handles, moving freely, and straight edges. A point at u across and v down the box goes to
// top(u) + v (bottom(u) - top(u)), with x unchanged in modes 15 and 16. Each handle release maps again from the
// objects as they were when the preset was chosen, as one undo step.
#include "CDesignObject.h"
#include "CXorFeedback.h"
#include "InputTool.h"
#include "MYCDC.h"

#include <vector>

class CDesign;

class CEnvelopeTool
{
public:
    enum {
        PICK_PIXELS = 5,
        HANDLE_HALF = 3,
        PIECES_PER_WIDTH = 64  // no piece of an outline spans more than this fraction of the width
    };

    static bool IsActive(const MYCDC& context)
    {
        return context.nInsertType == InputTool::INSERT_NONE && context.nToolMode >= InputTool::MODE_ENVELOPE_ARC &&
               context.nToolMode <= InputTool::MODE_ENVELOPE_CORNERS;
    }
    // The tool mode of a preset; -1 for an unknown preset.
    static int ModeOf(int nPreset);
    // Objects an envelope bends: not text (its letters come from its record), locked or hidden.
    static bool Bends(const CDesignObject& object);

    // Starts the preset on the box of the selection's bendable objects and applies it (one undo step). False,
    // with nothing changed, for an unknown preset, while an insert tool is active, when nothing selected bends
    // or the box has no width or height.
    bool Start(MYCDC& context, CDesign& design, int nPreset);
    // True when the press picked a handle.
    bool OnButtonDown(MYCDC& context);
    int OnMouseMove(MYCDC& context);
    void OnButtonUp(MYCDC& context, CDesign& design);
    // Drops a drag; End forgets the envelope (the shape stays).
    void Cancel(MYCDC& context);
    void End(MYCDC& context);
    bool IsDragging() const { return m_nDragged >= 0; }
    bool IsRunning() const { return !m_originals.empty(); }

    const std::vector<DPoint>& Handles() const { return m_handles; }
    // Where a point of the box goes under the handles given.
    DPoint Map(const DPoint& point, const std::vector<DPoint>& handles) const;
    // The top and bottom edges under the handles, as lines.
    std::vector<std::vector<DPoint>> Edges(const std::vector<DPoint>& handles) const;
    const CXorFeedback& Feedback() const { return m_feedback; }

private:
    struct Original
    {
        size_t nIndex;
        CDesignObject object;
    };
    double EdgeY(const std::vector<DPoint>& handles, bool bTop, double x) const;
    DPoint Dragged(const MYCDC& context) const;
    std::vector<DPoint> HandlesWith(const DPoint& at) const;
    // Whether the design still holds the objects the envelope started on, in their places.
    bool Holds(const CDesign& design) const;
    // The objects mapped again from the originals under the handles, one undo step; false, with nothing changed,
    // when a point would leave the files' reach.
    bool Apply(MYCDC& context, CDesign& design, const std::vector<DPoint>& handles);

    int m_nMode = 0;
    double m_dLeft = 0, m_dTop = 0, m_dRight = 0, m_dBottom = 0;
    std::vector<DPoint> m_handles;
    std::vector<Original> m_originals;
    int m_nDragged = -1;
    CXorFeedback m_feedback;
};
