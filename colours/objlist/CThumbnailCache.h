#pragma once
// The 25 x 25 pictures of the objects' stitches, made when their line is first painted and kept for the most
// recently painted objects only, so a design of thousands of objects never holds thousands of bitmaps.
#include "ClassLib.h"

#include <list>
#include <memory>
#include <unordered_map>

struct MYCDC;
struct OBJ_INFO;

class CThumbnailCache
{
public:
    enum { SIZE = 25, CAPACITY = 256 };
    // White is the pictures' transparent colour; a white thread is drawn in this.
    static const COLORREF WHITE_THREAD = RGB(254, 254, 254);

    // The picture of the object at engine index nIndex, made from its own stitches when not kept; null for an
    // object without stitches.
    CBitmap* Get(int nIndex, const OBJ_INFO& record, MYCDC* pContext, CDC* pRefDC);
    void Clear();
    size_t Count() const { return m_bitmaps.size(); }

    // The object's own stitches fitted into a picture of SIZE x SIZE (unscaled when they fit), in their
    // thread colours on white.
    static std::unique_ptr<CBitmap> Make(const OBJ_INFO& record, MYCDC* pContext, CDC* pRefDC);

private:
    std::list<int> m_order;  // most recently used first
    std::unordered_map<int, std::pair<std::unique_ptr<CBitmap>, std::list<int>::iterator>> m_bitmaps;
};
