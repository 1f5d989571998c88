/*
 * Keeps stitch pictures by engine index in a least-recently-used cache. The map holds each bitmap
 * together with an iterator into the order list, so a hit moves its entry to the front in constant
 * time, and a miss at CAPACITY evicts the back. Make fits the body stitches' bounding box into
 * SIZE x SIZE, scaling down only when the box is larger. It then draws consecutive stitches as
 * lines and changes pen at colour-change stitches.
 */
#include "CThumbnailCache.h"

#include "Basora.h"
#include "CBitmapDC.h"
#include "Needlora.h"
#include "OBJ_INFO.h"
#include "PaletteLookup.h"
#include "StitchFlags.h"

#include <algorithm>
#include <climits>

namespace
{
const COLORREF WHITE = RGB(255, 255, 255);

COLORREF Drawable(COLORREF crColor)
{
    return crColor == WHITE ? CThumbnailCache::WHITE_THREAD : crColor;
}
}  // namespace

CBitmap* CThumbnailCache::Get(int nIndex, const OBJ_INFO& record, MYCDC* pContext, CDC* pRefDC)
{
    auto found = m_bitmaps.find(nIndex);
    if (found != m_bitmaps.end())
    {
        // A hit moves the index to the front of m_order; splice keeps the iterator stored in the
        // map valid.
        m_order.splice(m_order.begin(), m_order, found->second.second);
        return found->second.first.get();
    }
    std::unique_ptr<CBitmap> bitmap = Make(record, pContext, pRefDC);
    // Nothing is kept for an object without stitches, so Make runs again on each request for it.
    if (bitmap == nullptr)
        return nullptr;
    // At CAPACITY the least recently used picture (the back of m_order) goes before the new one is
    // added, so the cache never holds more than CAPACITY bitmaps.
    if (m_bitmaps.size() >= CAPACITY)
    {
        m_bitmaps.erase(m_order.back());
        m_order.pop_back();
    }
    m_order.push_front(nIndex);
    CBitmap* pBitmap = bitmap.get();
    m_bitmaps.emplace(nIndex, std::make_pair(std::move(bitmap), m_order.begin()));
    return pBitmap;
}

void CThumbnailCache::Clear()
{
    m_bitmaps.clear();
    m_order.clear();
}

std::unique_ptr<CBitmap> CThumbnailCache::Make(const OBJ_INFO& record, MYCDC* pContext, CDC* pRefDC)
{
    const CList<STITCH_PT>* pBody = record.pStitches[OBJ_INFO::PART_BODY];
    if (pBody == nullptr || pBody->IsEmpty())
        return nullptr;
    long nLeft = LONG_MAX, nTop = LONG_MAX, nRight = LONG_MIN, nBottom = LONG_MIN;
    for (POSITION pos = pBody->GetHeadPosition(); pos != nullptr;)
    {
        POINT point;
        PointToPoint(pBody->GetNext(pos), point);
        nLeft = std::min(nLeft, point.x);
        nTop = std::min(nTop, point.y);
        nRight = std::max(nRight, point.x);
        nBottom = std::max(nBottom, point.y);
    }
    const double w = static_cast<double>(nRight - nLeft), h = static_cast<double>(nBottom - nTop);
    // Example: a box 100 wide and 50 high gives s = min(25/100, 25/50) = 0.25, drawn 25 x 12.5
    // pixels; a box of 20 x 10 keeps s = 1.
    const double s = w <= SIZE && h <= SIZE ? 1.0 : std::min(SIZE / w, SIZE / h);
    // These offsets centre the scaled box: for the 25 x 12.5 box above, ox = (25 - 25) / 2 - 1 =
    // -1 and oy = (25 - 12) / 2 - 1 = 5.
    const long ox = (SIZE - static_cast<long>(w * s)) / 2 - 1, oy = (SIZE - static_cast<long>(h * s)) / 2 - 1;

    CBitmapDC dc(SIZE, SIZE, pRefDC, WHITE);
    // The pen starts in the object's first colour, or in a default-constructed colour when the
    // list is empty.
    OBJ_COLOR current = record.lstColor.IsEmpty() ? OBJ_COLOR() : record.lstColor.GetHead();
    int nPenIndex = current.nColorIndex;
    CPen* pPen = new CPen(PS_SOLID, 1, Drawable(current.crColor));
    CPen* pOldPen = dc.SelectObject(pPen);
    CPoint previous;
    bool bFirst = true;
    for (POSITION pos = pBody->GetHeadPosition(); pos != nullptr;)
    {
        const STITCH_PT& stitch = pBody->GetNext(pos);
        // A colour-change stitch sets the colour for itself and the stitches after it; the pen is
        // remade below only when the index differs from the pen's.
        if (get_pos_big(stitch) == StitchFlags::BIG_COLOR_CHANGE)
        {
            current.nColorIndex = get_pos_color(stitch);
            GetColorByIndex(pContext, &current.crColor, current.nColorIndex);
        }
        POINT point;
        PointToPoint(stitch, point);
        // nLeft and nTop are added and taken away again, so the point lands at (x - left) x s + ox
        // + 1 and (y - top) x s + oy.
        const CPoint at(DoubleToLong(nLeft + (point.x - nLeft) * s + ox) + 1 - nLeft,
                        DoubleToLong(nTop + (point.y - nTop) * s + oy) - nTop);
        // The first stitch only sets the starting point; each later stitch draws a line from the
        // one before.
        if (!bFirst)
        {
            if (current.nColorIndex != nPenIndex)
            {
                dc.SelectObject(pOldPen);
                delete pPen;
                pPen = new CPen(PS_SOLID, 1, Drawable(current.crColor));
                dc.SelectObject(pPen);
                nPenIndex = current.nColorIndex;
            }
            dc.MoveTo(previous);
            dc.LineTo(at);
        }
        previous = at;
        bFirst = false;
    }
    // The old pen goes back before the last pen is deleted, because GDI does not delete a pen
    // while it is selected.
    dc.SelectObject(pOldPen);
    delete pPen;
    // The caller owns the detached bitmap.
    return std::unique_ptr<CBitmap>(dc.DetachBitmap());
}
