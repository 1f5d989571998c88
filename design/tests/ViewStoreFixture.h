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

    // RunModals for a command of m_pView; every driver must be used.
    void RunWindows(UINT nCommand, const std::vector<std::function<void(CWnd&)>>& drivers);
    // Nothing selected, and the view told.
    void SelectNone();

    CScratchFolder m_store;
    CTessaloomView* m_pView = nullptr;
};
