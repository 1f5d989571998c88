#pragma once
// The view tests of the object property sheet and the stitch-type buttons: the effects fixture (satin columns,
// the effect sheet, the bars' buttons) with the object sheet driven through the modal hook, a compound fill with
// a hole, and left clicks on the bars.
#include "CObjParaSheet.h"
#include "ViewEffectsFixture.h"

#include <functional>
#include <string>
#include <vector>

class ViewSheetsFixture : public ViewEffectsFixture
{
protected:
    // Runs command (33065 by default) and hands drive the object sheet once it is open; an effect sheet opened
    // from it goes to effects. drive closes the object sheet. False when no object sheet came up.
    bool RunObjectSheet(const std::function<void()>& command, const std::function<void(CObjParaSheet&)>& drive,
                        const std::function<void(CEffectSheet&)>& effects = nullptr);
    bool RunObjectSheet(CTessaloomView* pView, const std::function<void(CObjParaSheet&)>& drive);

    // Runs the action (a command, a click); each modal dialog or sheet that comes up goes to the next driver, which
    // closes it (one that a driver opens goes to the driver after it). Returns how many came up for a driver.
    size_t RunModals(const std::function<void()>& action, const std::vector<std::function<void(CWnd&)>>& drivers);
    // The same for a command of the view that brings up dialogs, the messages it posts handled after it.
    size_t RunDialogs(CTessaloomView* pView, UINT nCommand, const std::vector<std::function<void(CDialog&)>>& drivers);
    // A compound fill (insert type 13): the outline from corner with the size, a hole in the middle a third of
    // its size; the tool is ended afterwards and the fill is the selection.
    void DrawCompoundFill(CTessaloomView* pView, CPoint corner, CSize size);
    // A text with the text tool: a click at the point, the characters typed, Enter; the tool is ended afterwards
    // and the text is the selection.
    void TypeText(CTessaloomView* pView, CPoint point, const std::wstring& strText);
    // A left click on a button of a bar, as the mouse gives it.
    void LeftClickButton(UINT nBar, UINT nCommand);
};
