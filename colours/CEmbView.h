#pragma once
// The colour and object rows of the colour-object list window. Until the window's own commands arrive it
// only counts the rows a design change leaves and the scroll height they need.
#include "ClassLib.h"

struct MYCDC;

class CEmbView
{
public:
    enum { ROW_HEIGHT = 36, HEIGHT_MARGIN = 25 };

    // Rebuilds the rows from the context's colour-object list.
    void RefreshRows(MYCDC* pContext, int nMode);

    int GetRowCount() const { return m_nRows; }
    int GetScrollHeight() const { return m_nScrollHeight; }

private:
    int m_nRows = 0;
    int m_nScrollHeight = HEIGHT_MARGIN;
};
