#include "CViewSurface.h"

CPixelCanvas* CViewSurface::For(HDC hTarget, int nWidth, int nHeight)
{
    if (m_canvas == nullptr || m_canvas->Width() != nWidth || m_canvas->Height() != nHeight)
    {
        m_canvas.reset();  // the old bitmap goes before the new one takes its memory
        m_canvas = std::make_unique<CPixelCanvas>(hTarget, nWidth, nHeight);
    }
    if (m_canvas->IsValid())
        return m_canvas.get();
    m_canvas.reset();
    return nullptr;
}
