#pragma once
// The view tests with the real store in a program folder of the test's own and a fresh view: the library,
// sequin and rhinestone commands.
#include "CScratchFolder.h"
#include "ViewSheetsFixture.h"

#include <functional>
#include <vector>

class ViewStoreFixture : public ViewSheetsFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the command in m_pView; each modal dialog or sheet that comes up goes to the next driver, which closes
    // it (one that a driver opens goes to the driver after it).
    void RunWindows(UINT nCommand, const std::vector<std::function<void(CWnd&)>>& drivers);
    // The same for what a user action (a click, a key) brings up.
    void RunWindowsAfter(const std::function<void()>& action, const std::vector<std::function<void(CWnd&)>>& drivers);
    // Nothing selected, and the view told.
    void SelectNone();

    CScratchFolder m_store;
    CTessaloomView* m_pView = nullptr;
};
