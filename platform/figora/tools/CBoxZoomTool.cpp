/*
 * Draws a rubber-band frame from the press point to the cursor while dragging, then, on release,
 * sets the zoom and origin so the dragged rectangle fills the client area. Cancel clears the frame
 * and the pressed state.
 */
#include "CBoxZoomTool.h"

#include "CSelectionTool.h"
#include "CViewMapping.h"
#include "EngineMessages.h"

#include <algorithm>
#include <cmath>

void CBoxZoomTool::OnButtonDown(MYCDC& context)
{
    // Clears any frame left from an earlier press before recording the new one.
    Cancel(context);
    m_bPressed = true;
    m_press = DPoint{context.ptCursor.x, context.ptCursor.y};
}

int CBoxZoomTool::OnMouseMove(MYCDC& context)
{
    if (!m_bPressed)
        return -1;
    m_feedback.Show(context, CXorFeedback::PEN_RUBBER,
                    {CXorFeedback::Frame(m_press.x, m_press.y, context.ptCursor.x, context.ptCursor.y)});
    return CSelectionTool::ScrollDirection(context, context.ptCursor);
}

void CBoxZoomTool::OnButtonUp(MYCDC& context)
{
    if (!m_bPressed)
        return;
    Cancel(context);
    const double dWidth = std::fabs(context.ptCursor.x - m_press.x), dHeight = std::fabs(context.ptCursor.y - m_press.y);
    const double nClientWidth = context.rcClient.right - context.rcClient.left;
    const double nClientHeight = context.rcClient.bottom - context.rcClient.top;
    const double dPixels = CViewMapping(context).Pixels(CSelectionTool::DRAG_PIXELS);
    // A drag no wider and no taller than the threshold counts as a click.
    if ((dWidth <= dPixels && dHeight <= dPixels) || nClientWidth <= 0 || nClientHeight <= 0)
        return;  // a click: the zoom stays
    // The smaller ratio fits the whole box: a 200 by 100 box in an 800 by 600 client gives min(4,
    // 6) = 4.
    const double dZoom = std::min(dWidth > 0 ? nClientWidth / dWidth : MAX_ZOOM,
                                  dHeight > 0 ? nClientHeight / dHeight : MAX_ZOOM);
    context.dZoom = std::min(MAX_ZOOM, std::max(MIN_ZOOM, dZoom));
    // Centres the box, since half the client width spans nClientWidth / 2 / dZoom logical units.
    context.ptOrigin.x = (context.ptCursor.x + m_press.x) / 2 - nClientWidth / 2 / context.dZoom;
    context.ptOrigin.y = (context.ptCursor.y + m_press.y) / 2 - nClientHeight / 2 / context.dZoom;
    RepaintViewWindow(context);
}

void CBoxZoomTool::Cancel(MYCDC& context)
{
    m_feedback.Hide(context);
    m_bPressed = false;
}
