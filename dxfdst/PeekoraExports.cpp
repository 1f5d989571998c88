/*
 * Exported entry points that stop every exception before it reaches the caller. After a failure,
 * the DXF import cuts the caller's lists back to their lengths at entry. The previews run inside
 * RunGuarded, which deletes a bitmap the failed call created; the stitch preview writes its
 * outputs only once the whole call has finished.
 */
#include "Peekora.h"

#include "CDxfPainter.h"
#include "CPreviewCanvas.h"
#include "CReadDXF.h"
#include "CReadDataFromDST.h"

namespace
{
// Runs one export: any exception ends it, and a bitmap it created is dropped again.
template <class Work>
void RunGuarded(CBitmap** ppBitmap, Work work)
{
    // True when there is no pointer, no object, or an object that already had a bitmap at entry.
    // So only a bitmap made during the call is deleted, and a null pointer is never dereferenced.
    const bool hadBitmap = ppBitmap == nullptr || *ppBitmap == nullptr || (*ppBitmap)->GetSafeHandle() != nullptr;
    try
    {
        work();
        return;
    }
    catch (CException* e)
    {
        e->Delete();
    }
    catch (...)
    {
    }
    if (!hadBitmap && (*ppBitmap)->GetSafeHandle() != nullptr)
        (*ppBitmap)->DeleteObject();
}

// Removes from the tail only, so the entries the caller had before the call stay.
void TrimToCount(CList<GROUP_INFO>* groups, INT_PTR groupCount, CList<su_dPOINT>* points, INT_PTR pointCount)
{
    while (groups->GetCount() > groupCount)
        groups->RemoveTail();
    while (points->GetCount() > pointCount)
        points->RemoveTail();
}
} // namespace

void GetInfoFromDxfFile(CString path, CList<GROUP_INFO>* groups, CList<su_dPOINT>* points)
{
    const INT_PTR groupCount = groups->GetCount(), pointCount = points->GetCount();
    try
    {
        CReadDXF reader;
        reader.ReadDxfFile(path, groups, points);
        CRect rect;
        reader.GetGroupsBoundRect(groups, points, &rect);
        CSize size(rect.Width(), rect.Height());
        reader.FitPointsToSize(groups, points, rect, &size);
        return;
    }
    catch (CException* e)
    {
        e->Delete();
    }
    catch (...)
    {
    }
    TrimToCount(groups, groupCount, points, pointCount);
}

void GetDxfInfoToBitmap(CDC* pDC, CString path, CSize size, CBitmap** ppBitmap, CRect& rect)
{
    RunGuarded(ppBitmap, [&] {
        CReadDXF reader;
        CList<GROUP_INFO> groups(10);
        CList<su_dPOINT> points(10);
        reader.ReadDxfFile(path, &groups, &points);
        // An empty drawing returns before any bitmap or rect is written.
        if (points.IsEmpty())
            return;
        CRect bounds;
        reader.GetGroupsBoundRect(&groups, &points, &bounds);
        {
            CPreviewCanvas canvas;
            if (canvas.Open(pDC, size.cx, size.cy, ppBitmap))
            {
                reader.FitPointsToSize(&groups, &points, bounds, &size);
                CDxfPainter(reader, canvas).DrawGroups(&groups, &points);
            }
        }
        // Written only after drawing finished, so a failure leaves rect as passed.
        rect = bounds;
    });
}

void GetFromFileToBitmap(CDC* pDC, CString path, CSize size, CBitmap** ppBitmap, CRect& rect, int& colours,
                         long& stitches)
{
    RunGuarded(ppBitmap, [&] {
        // Works on copies, so a throw partway through leaves the caller's rect, colours and
        // stitches as they were.
        CRect outRect = rect;
        int outColours = colours;
        long outStitches = stitches;
        CReadDataFromDST reader;
        reader.ReadAndDraw(pDC, path, size, ppBitmap, &outRect, &outColours, &outStitches);
        rect = outRect;
        colours = outColours;
        stitches = outStitches;
    });
}
