#pragma once
// The click grammar of the insert tools: a left click adds a point (the other button a curve point, on the tools
// whose outline runs through the clicks; see CCurveOutline), Enter commits and keeps the tool (or
// moves on to the second outline of the two-outline tools, or to a new hole or branch of the fill and branch
// tools, where Enter on the empty new one commits), Backspace removes the last point, Esc drops the input,
// key 15 commits an input with enough points, drops any other, and ends the tool. The text tool takes its
// start point by a click and its characters by OnChar.
#include "CDesignObject.h"
#include "CXorFeedback.h"
#include "InputTool.h"
#include "MYCDC.h"

#include <memory>
#include <string>

class CDesign;

class CInsertTool
{
public:
    enum Key
    {
        KEY_BACKSPACE = 8,
        KEY_ENTER = 13,
        KEY_END_TOOL = 15,
        KEY_ESCAPE = 27
    };

    static bool IsActive(const MYCDC& context)
    {
        return InputTool::KindOf(context.nInsertType) != CDesignObject::TYPE_NONE;
    }
    // The stitch code of the tool that draws the object's type: run for lines and branches, satin for the
    // columns and applique, a fill code for regions.
    static void FitStitchCode(CDesignObject& object);

    void OnClick(MYCDC& context) { Place(context, false); }
    void OnCurveClick(MYCDC& context) { Place(context, true); }
    void OnKey(MYCDC& context, CDesign& design);
    void OnChar(MYCDC& context);
    // The rubber line from the last point to the cursor.
    void OnMouseMove(MYCDC& context);
    bool IsRunning() const { return !m_contours.empty(); }

    // What the tool shows over the design, drawn again after each repaint: the rubber line, and the input so far.
    const CXorFeedback& Feedback() const { return m_feedback; }
    const CXorFeedback& InputFeedback() const { return m_input; }

private:
    // Outlines through the clicks, which curve points can bend.
    static bool TakesCurves(int nType);
    void Place(MYCDC& context, bool bCurve);
    bool IsComplete(int nType) const;
    bool NextOutlineFollows(int nType) const;
    void Commit(MYCDC& context, CDesign& design);
    void Drop(MYCDC& context);
    void Prompt(MYCDC& context, int nType) const;
    void AddPoint(MYCDC& context, int nType, const su_dPOINT& point);
    bool RungCrosses() const;
    void Backspace(MYCDC& context);
    std::unique_ptr<CDesignObject> MakeObject(const MYCDC& context, int nType, int nColor) const;
    std::vector<std::vector<su_dPOINT>> Outline(const MYCDC& context, const CDesignObject& object) const;
    // The input as the object will join it: each outline through its clicks (open while it is drawn), the rungs
    // of a satin column by alternating clicks, the whole shape of the two-point tools, the text's letters.
    std::vector<std::vector<DPoint>> InputShapes(const MYCDC& context, int nType) const;
    std::vector<std::vector<DPoint>> TextShapes(const MYCDC& context) const;
    void ShowInput(MYCDC& context, int nType);

    std::vector<std::vector<su_dPOINT>> m_contours;  // the points clicked, per outline
    std::wstring m_text;                              // the text tool's characters
    CXorFeedback m_feedback;
    CXorFeedback m_input;
};
