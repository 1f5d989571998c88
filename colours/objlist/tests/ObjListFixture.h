#pragma once
// The colour-object window over a test design, the list driven with the mouse, and readers of what it painted.
#include "CObjColorDlg.h"
#include "ClassLib.h"
#include "TestDesign.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ObjListFixture : public ::testing::Test, public TestDesign
{
public:
    void SetUp() override;
    void TearDown() override;

    // The window shown over the design, painted.
    CEmbView& Open();
    CEmbView& List() { return m_dlg.List(); }
    // The window repainted now.
    void Paint();
    // The list rebuilt as the design view has it rebuilt after a change of the selection.
    void Refresh();

    // Mouse and keys as the system sends them to the list, at list points (the list's own coordinates).
    void Press(CPoint point, UINT nFlags = MK_LBUTTON);
    void Release(CPoint point, UINT nFlags = 0);
    void MoveTo(CPoint point, UINT nFlags = MK_LBUTTON);
    void Click(CPoint point, UINT nFlags = MK_LBUTTON);
    static CPoint CellOf(int nLine) { return CPoint(58, nLine * 36 + 43); }
    static CPoint SwatchOf(int nLine) { return CPoint(27, nLine * 36 + 43); }

    // The texts the list paints, with their places and colours, recorded from one paint into a metafile.
    struct Text
    {
        int x, y;
        std::wstring text;
        COLORREF crColor;
    };
    std::vector<Text> PaintedTexts();
    const Text* FindText(const std::vector<Text>& texts, const std::wstring& text, int y = -1);

    CObjColorDlg m_dlg;
};
