#pragma once
// The click grammar of the insert tools: a left click adds a point, Enter commits and keeps the tool (or
// moves on to the second outline of the two-outline tools), Backspace removes the last point, Esc drops the
// input, key 15 commits an input with enough points, drops any other, and ends the tool.
#include "CDesignObject.h"
#include "MYCDC.h"

#include <memory>

class CFigoraEngine;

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

    // The object type an insert type creates; -1 for insert types without a click tool yet.
    static int ObjectTypeOf(int nInsertType);

    void OnClick(MYCDC& context);
    void OnKey(MYCDC& context, CFigoraEngine& engine);
    bool IsRunning() const { return !m_contours.empty(); }

private:
    bool IsComplete(int nType) const;
    bool SecondOutlineFollows(int nType) const;
    void Commit(MYCDC& context, CFigoraEngine& engine);
    void Drop(MYCDC& context);
    std::unique_ptr<CDesignObject> MakeObject(const MYCDC& context, int nType, int nColor) const;
    std::vector<std::vector<su_dPOINT>> Outline(int nType) const;

    std::vector<std::vector<su_dPOINT>> m_contours;  // the points clicked, per outline
};
