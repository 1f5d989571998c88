#pragma once
// The stitch grid of the stitch-list window. Until the window's own commands arrive it only keeps its row
// count and the row that follows the context's current stitch.
#include "ClassLib.h"

struct MYCDC;

class CVirtCtrl
{
public:
    // Rows from the context's stitch list; false when the list is empty.
    bool SetRowsFrom(MYCDC* pContext);
    // The context's current stitch becomes the current row.
    void GotoCurrentStitch(MYCDC* pContext);

    int GetRowCount() const { return m_nRows; }
    int GetCurrentRow() const { return m_nCurrentRow; }

private:
    int m_nRows = 0;
    int m_nCurrentRow = -1;
};
