/*
 * Implements a report list whose columns each keep per-row data: texts, image indexes, or bitmaps
 * drawn here from outlines, stitches, wrap-line angles or solid colours. The Add methods only
 * append to a column's lists and do nothing when the column with that key has another kind.
 * BuildImageList copies all picture bitmaps into one image list and gives each picture column its
 * first and last image index, and FillRows inserts m_nRowCount rows and sets every cell from those
 * lists; both run again after the data changes. Bitmaps are drawn off screen through Render, owned
 * by their column and deleted in ClearColumn.
 */
#include "CTessaloomListCtrl.h"

#include "CBitmapDC.h"
#include "GeometryHelpers.h"
#include "ListHelpers.h"
#include "Needlora.h"
#include "StitchFlags.h"

#include <cmath>
#include <vector>

namespace
{
const COLORREF WHITE = RGB(255, 255, 255);
const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF RED = RGB(255, 0, 0);
const double PI = 3.14159265358979323846;

// Creates the list on first use, with 10 as the CList block size, and returns it, so callers can
// append through a null pointer.
template <class T>
T* NewList(T*& pList)
{
    if (pList == nullptr)
        pList = new T(10);
    return pList;
}

template <class TList>
void RemoveEntry(TList* pList, int nIndex)
{
    // A missing list, or a row past its end, is ignored.
    if (pList == nullptr)
        return;
    POSITION pos = pList->FindIndex(nIndex);
    if (pos != nullptr)
        pList->RemoveAt(pos);
}

// A group's points in a scaled copy of the caller's outline, by index.
struct Picture
{
    std::vector<su_dPOINT> points;
    CList<GROUP_INDEX> groups;
    // Pixel shift that ToPixels adds after conversion; FitInto sets it.
    CPoint offset;
};

// Copies x and y into an su_dPOINT, so any point type with those members can be drawn; the result
// is converted with PointToPoint and then shifted by the offset.
template <class TPoint>
void ToPixels(const TPoint& point, const CPoint& offset, POINT& pixel)
{
    su_dPOINT p;
    p.x = point.x;
    p.y = point.y;
    PointToPoint(p, pixel);
    pixel.x += offset.x;
    pixel.y += offset.y;
}

// The outline's box over its groups, Bezier pieces by their curves, in integers.
CRect OutlineBounds(const CList<su_dPOINT>& points, const CList<GROUP_INDEX>& groups)
{
    su_dRECT total;
    OffSetData(total);
    for (POSITION pos = groups.GetHeadPosition(); pos != nullptr;)
    {
        CList<su_dPOINT> group;
        // Each group is extracted into its own list, so its box covers only that group's points.
        ExtractGroupByIndex(&points, groups.GetNext(pos), &group);
        su_dRECT box;
        GetPointListBoundRect(&group, &box);
        UnionDRect(total, box, total);
    }
    CRect bounds;
    RectToRect(total, bounds);
    return bounds;
}

// The union of the groups' stitch boxes, each stitch taken in integers first.
CRect StitchBounds(const CList<su_dPOINT>& points, const CList<GROUP_INDEX>& groups)
{
    CRect total(0, 0, 0, 0);
    for (POSITION pos = groups.GetHeadPosition(); pos != nullptr;)
    {
        CList<su_dPOINT> group;
        ExtractGroupByIndex(&points, groups.GetNext(pos), &group);
        CRect box;
        bool bFirst = true;
        for (POSITION p = group.GetHeadPosition(); p != nullptr;)
        {
            POINT pixel;
            PointToPoint(group.GetNext(p), pixel);
            // The first pixel seeds the box, which the min and max lines then leave unchanged;
            // later pixels only widen it.
            if (bFirst)
                box.SetRect(pixel.x, pixel.y, pixel.x, pixel.y);
            box.left = std::min(box.left, pixel.x);
            box.top = std::min(box.top, pixel.y);
            box.right = std::max(box.right, pixel.x);
            box.bottom = std::max(box.bottom, pixel.y);
            bFirst = false;
        }
        // A group with no points adds nothing.
        if (!bFirst)
            UnionIntRect(total, box, total);
    }
    return total;
}

// Shrinks the outline about the box's corner to fit the picture, never enlarging it; the corner lands on
// pixel (1, 0).
void FitInto(Picture& picture, const CRect& bounds, const CSize& size)
{
    const int w = bounds.Width(), h = bounds.Height();
    double s = 1.0;
    // The smaller ratio makes the whole box fit: a 200 by 100 box in a 50 by 50 picture gives s =
    // min(0.25, 0.5) = 0.25. A box that already fits keeps s = 1, and a zero width or height
    // counts as ratio 1.
    if (w > size.cx || h > size.cy)
        s = std::min(w > 0 ? double(size.cx) / w : 1.0, h > 0 ? double(size.cy) / h : 1.0);
    for (su_dPOINT& point : picture.points)
    {
        // Scaling is about the box's top-left corner, so that corner keeps its place and the
        // offset alone moves it.
        point.x = bounds.left + (point.x - bounds.left) * s;
        point.y = bounds.top + (point.y - bounds.top) * s;
    }
    picture.offset = CPoint(-bounds.left + 1, -bounds.top);
}

// The picture gets its own vector copy of the points to scale, and its groups become first and
// last index ranges over that copy.
void MakePicture(const CList<su_dPOINT>& points, const CList<GROUP_INFO>& groups, Picture& picture)
{
    for (POSITION pos = points.GetHeadPosition(); pos != nullptr;)
        picture.points.push_back(points.GetNext(pos));
    ExchToGroupIndex(points, groups, picture.groups);
}

bool IsIn(const GROUP_INDEX& group, int nCount)
{
    // Groups with a negative start, reversed ends or an end past the last point are skipped by
    // every drawing pass.
    return group.nFirst >= 0 && group.nLast >= group.nFirst && group.nLast < nCount;
}

// Each point joins what follows by its kind: a line, or a Bezier through the next two points to the one after.
// A closed group goes on to its first point; a piece that needs a point beyond an open group's end is left out.
void DrawOutline(CDC& dc, const Picture& picture)
{
    CPen pen(PS_SOLID, 1, BLACK);
    CPen* pOld = dc.SelectObject(&pen);
    const int nCount = static_cast<int>(picture.points.size());
    for (POSITION pos = picture.groups.GetHeadPosition(); pos != nullptr;)
    {
        const GROUP_INDEX& group = picture.groups.GetNext(pos);
        if (!IsIn(group, nCount))
            continue;
        // Steps forward within the group; past the last point it wraps to the first only for a
        // closed group, otherwise it returns -1, which stops the group.
        auto next = [&](int i) { return i < group.nLast ? i + 1 : group.byClosed == 1 ? group.nFirst : -1; };
        auto pixel = [&](int i) {
            POINT p;
            ToPixels(picture.points[i], picture.offset, p);
            return p;
        };
        // Counts points, so a closed group of 4 draws 4 segments back to its start, while an open
        // one stops after 3, when next gives -1.
        const int nSteps = group.nLast - group.nFirst + 1;
        dc.MoveTo(pixel(group.nFirst));
        int i = group.nFirst;
        for (int nDone = 0; nDone < nSteps;)
        {
            // A Bezier point takes the next three points as two control points and an end point,
            // counting three steps.
            if (picture.points[i].StartsBezier())
            {
                const int a = next(i), b = a >= 0 ? next(a) : -1, c = b >= 0 ? next(b) : -1;
                // An incomplete curve ends the drawing of this group.
                if (c < 0)
                    break;
                const POINT piece[3] = {pixel(a), pixel(b), pixel(c)};
                dc.PolyBezierTo(piece, 3);
                i = c;
                nDone += 3;
            }
            else
            {
                const int a = next(i);
                if (a < 0)
                    break;
                dc.LineTo(pixel(a));
                i = a;
                ++nDone;
            }
        }
    }
    // The old pen goes back before the local pen is destroyed.
    dc.SelectObject(pOld);
}

void Circle(CDC& dc, POINT centre, int nRadius)
{
    const CRect square(centre.x - nRadius, centre.y - nRadius, centre.x + nRadius, centre.y + nRadius);
    // Two half arcs between diagonally opposite corners of the square make a full circle of radius
    // nRadius.
    dc.Arc(&square, square.TopLeft(), square.BottomRight());
    dc.Arc(&square, square.BottomRight(), square.TopLeft());
}

// Two red circles around every sequin drop, sized by the first drop's distance to the stitch before it.
void DrawSequinCircles(CDC& dc, const Picture& picture, const std::vector<bool>& drops)
{
    const int nCount = static_cast<int>(picture.points.size());
    std::vector<POINT> centres;
    // d stays negative until the first drop. It then becomes a fixed 30 if that drop opens its
    // group, otherwise its distance to the point before. Later drops reuse it, so all circles
    // share one size.
    double d = -1.0;
    for (POSITION pos = picture.groups.GetHeadPosition(); pos != nullptr;)
    {
        const GROUP_INDEX& group = picture.groups.GetNext(pos);
        if (!IsIn(group, nCount))
            continue;
        for (int i = group.nFirst; i <= group.nLast; ++i)
        {
            // drops is indexed like picture.points, one flag per stitch.
            if (!drops[i])
                continue;
            POINT centre;
            ToPixels(picture.points[i], picture.offset, centre);
            centres.push_back(centre);
            if (d < 0.0 && i == group.nFirst)
                d = 30.0;
            else if (d < 0.0)
                CalcDistance(picture.points[i].x, picture.points[i].y, picture.points[i - 1].x,
                             picture.points[i - 1].y, d);
        }
    }
    CPen pen(PS_SOLID, 1, RED);
    CPen* pOld = dc.SelectObject(&pen);
    for (const POINT& centre : centres)
    {
        // With d at 30 the radii are 21 and 6; without any drop nothing is drawn.
        Circle(dc, centre, static_cast<int>(0.7 * d));
        Circle(dc, centre, static_cast<int>(0.2 * d));
    }
    dc.SelectObject(pOld);
}

void DrawStitches(CDC& dc, const Picture& picture)
{
    CPen pen(PS_SOLID, 1, BLACK);
    CPen* pOld = dc.SelectObject(&pen);
    const int nCount = static_cast<int>(picture.points.size());
    for (POSITION pos = picture.groups.GetHeadPosition(); pos != nullptr;)
    {
        const GROUP_INDEX& group = picture.groups.GetNext(pos);
        if (!IsIn(group, nCount))
            continue;
        // A plain polyline per group with no closing segment; Bezier flags are not looked at here.
        POINT p;
        ToPixels(picture.points[group.nFirst], picture.offset, p);
        dc.MoveTo(p);
        for (int i = group.nFirst + 1; i <= group.nLast; ++i)
        {
            ToPixels(picture.points[i], picture.offset, p);
            dc.LineTo(p);
        }
    }
    dc.SelectObject(pOld);
}

// Two red circles and one black spoke per angle, counter-clockwise from the right with y pointing down.
void DrawWrapLine(CDC& dc, const CSize& size, const CList<double>* pAngles)
{
    const double cx = size.cx / 2.0, cy = size.cy / 2.0;
    // Half the larger side, so on a non-square bitmap the circles and spokes reach past the
    // shorter side.
    const double R = std::max(cx, cy);
    const POINT centre = {static_cast<LONG>(cx), static_cast<LONG>(cy)};
    CPen red(PS_SOLID, 1, RED);
    CPen* pOld = dc.SelectObject(&red);
    // The radius is at least 1, even for tiny bitmaps.
    Circle(dc, centre, std::max(1, static_cast<int>(0.7 * R)));
    Circle(dc, centre, std::max(1, static_cast<int>(0.2 * R)));
    CPen black(PS_SOLID, 1, BLACK);
    dc.SelectObject(&black);
    for (POSITION pos = pAngles != nullptr ? pAngles->GetHeadPosition() : nullptr; pos != nullptr;)
    {
        // Angles are in degrees. 360 minus the angle turns the other way, so with y growing
        // downward, 90 points up: cos 270° = 0 and sin 270° = -1 give (cx, cy - R).
        const double t = (360.0 - pAngles->GetNext(pos)) * PI / 180.0;
        su_dPOINT from, to;
        from.x = cx, from.y = cy;
        to.x = cx + R * std::cos(t), to.y = cy + R * std::sin(t);
        POINT a, b;
        // Both ends go through PointToPoint without any offset, unlike the pictures.
        PointToPoint(from, a);
        PointToPoint(to, b);
        dc.MoveTo(a);
        dc.LineTo(b);
    }
    dc.SelectObject(pOld);
}
}  // namespace

CTessaloomListCtrl::CTessaloomListCtrl() = default;

CTessaloomListCtrl::~CTessaloomListCtrl()
{
    // Deletes every column with its data; the image list is destroyed separately, since
    // LVS_SHAREIMAGELISTS leaves it to this object.
    DeleteAllColumns();
    m_imageList.DeleteImageList();
}

void CTessaloomListCtrl::AddColumn(LISTCTRL_COLUMN column)
{
    // Any column with the same key is removed first, with its data, so keys stay unique.
    for (POSITION pos = m_Columns.GetHeadPosition(); pos != nullptr;)
    {
        const POSITION at = pos;
        LISTCTRL_COLUMN* pOld = m_Columns.GetNext(pos);
        if (pOld->nKey != column.nKey)
            continue;
        ClearColumn(*pOld);
        delete pOld;
        m_Columns.RemoveAt(at);
    }
    // The new column starts empty whatever the caller's struct held, and a heap copy of it is
    // stored.
    column.nFirstImage = column.nLastImage = -1;
    column.pTexts = nullptr;
    column.pIndexes = nullptr;
    column.pBitmaps = nullptr;
    m_Columns.AddTail(new LISTCTRL_COLUMN(column));
}

void CTessaloomListCtrl::InsertColumns()
{
    for (POSITION pos = m_Columns.GetHeadPosition(); pos != nullptr;)
    {
        const LISTCTRL_COLUMN* pColumn = m_Columns.GetNext(pos);
        // The key serves as the list view column index here and as the subitem index in FillRows.
        InsertColumn(pColumn->nKey, pColumn->strTitle, LVCFMT_CENTER, pColumn->nWidth);
    }
}

LISTCTRL_COLUMN* CTessaloomListCtrl::FindColumn(int nKey, int nKind) const
{
    for (POSITION pos = m_Columns.GetHeadPosition(); pos != nullptr;)
    {
        LISTCTRL_COLUMN* pColumn = m_Columns.GetNext(pos);
        // The first column with the key is returned only if it has the requested kind, so an Add
        // call for the wrong kind does nothing.
        if (pColumn->nKey == nKey)
            return pColumn->nKind == nKind ? pColumn : nullptr;
    }
    return nullptr;
}

void CTessaloomListCtrl::AppendBitmap(LISTCTRL_COLUMN& column, CBitmap* pBitmap)
{
    NewList(column.pBitmaps)->AddTail(pBitmap);
}

void CTessaloomListCtrl::AddItemText(int nKey, const CString& strText)
{
    if (LISTCTRL_COLUMN* pColumn = FindColumn(nKey, LISTCTRL_COLUMN::TEXT))
        NewList(pColumn->pTexts)->AddTail(strText);
}

void CTessaloomListCtrl::AddOutlineBitmap(int nKey, const CList<su_dPOINT>* pPoints,
                                          const CList<GROUP_INFO>* pGroups)
{
    // The bitmap is built even before a window exists; Render then draws without a window DC.
    if (LISTCTRL_COLUMN* pColumn = FindColumn(nKey, LISTCTRL_COLUMN::PICTURE))
        AppendBitmap(*pColumn, BuildOutlineBitmap(pPoints, pGroups));
}

void CTessaloomListCtrl::AddStitchBitmap(int nKey, const CList<STITCH_PT>* pStitches,
                                         const CList<GROUP_INFO>* pGroups)
{
    if (LISTCTRL_COLUMN* pColumn = FindColumn(nKey, LISTCTRL_COLUMN::PICTURE))
        AppendBitmap(*pColumn, BuildStitchBitmap(pStitches, pGroups));
}

void CTessaloomListCtrl::AddWrapLineBitmap(int nKey, const CList<double>* pAngles)
{
    if (LISTCTRL_COLUMN* pColumn = FindColumn(nKey, LISTCTRL_COLUMN::PICTURE))
        AppendBitmap(*pColumn, BuildWrapLineBitmap(pAngles));
}

void CTessaloomListCtrl::ReplaceWrapLineBitmap(int nRow, int nKey, const CList<double>* pAngles)
{
    LISTCTRL_COLUMN* pColumn = FindColumn(nKey, LISTCTRL_COLUMN::PICTURE);
    // A missing column, no bitmaps yet, a negative row or a row past the end leaves everything
    // unchanged.
    POSITION pos = pColumn != nullptr && pColumn->pBitmaps != nullptr && nRow >= 0
                       ? pColumn->pBitmaps->FindIndex(nRow)
                       : nullptr;
    if (pos == nullptr)
        return;
    // The old bitmap is deleted and the new one takes its place; the image list keeps the old
    // image until BuildImageList runs again.
    delete pColumn->pBitmaps->GetAt(pos);
    pColumn->pBitmaps->SetAt(pos, BuildWrapLineBitmap(pAngles));
}

void CTessaloomListCtrl::AddColorBitmap(int nKey, COLORREF crColor)
{
    // The whole bitmap is filled with the colour.
    if (LISTCTRL_COLUMN* pColumn = FindColumn(nKey, LISTCTRL_COLUMN::PICTURE))
        AppendBitmap(*pColumn,
                     Render([&](CDC& dc) { dc.FillSolidRect(0, 0, m_sizeBitmap.cx, m_sizeBitmap.cy, crColor); }));
}

void CTessaloomListCtrl::AddImageBitmap(int nKey, CBitmap* pBitmap)
{
    // Takes ownership: the bitmap goes to the column, or is deleted at once when there is no
    // matching column.
    if (pBitmap == nullptr)
        return;
    if (LISTCTRL_COLUMN* pColumn = FindColumn(nKey, LISTCTRL_COLUMN::CHOSEN_PICTURE))
        AppendBitmap(*pColumn, pBitmap);
    else
        delete pBitmap;
}

void CTessaloomListCtrl::AddImageIndexes(int nKey, const CList<int>* pIndexes)
{
    LISTCTRL_COLUMN* pColumn = FindColumn(nKey, LISTCTRL_COLUMN::CHOSEN_PICTURE);
    if (pColumn == nullptr || pIndexes == nullptr)
        return;
    for (POSITION pos = pIndexes->GetHeadPosition(); pos != nullptr;)
        NewList(pColumn->pIndexes)->AddTail(pIndexes->GetNext(pos) + pColumn->nFirstImage);
}

// 32-bit images without a mask colour: a picture keeps every colour, green too.
void CTessaloomListCtrl::BuildImageList()
{
    // The view lets go of the old list before it is deleted.
    if (m_hWnd != nullptr)
        SetImageList(nullptr, LVSIL_SMALL);
    m_imageList.DeleteImageList();
    int nCount = 0;
    // The first pass counts every bitmap of picture kinds, to size the list.
    for (POSITION pos = m_Columns.GetHeadPosition(); pos != nullptr;)
    {
        const LISTCTRL_COLUMN* pColumn = m_Columns.GetNext(pos);
        if (pColumn->nKind >= LISTCTRL_COLUMN::PICTURE && pColumn->pBitmaps != nullptr)
            nCount += static_cast<int>(pColumn->pBitmaps->GetCount());
    }
    // With no bitmaps the view is left without an image list.
    if (nCount == 0)
        return;
    m_imageList.Create(m_sizeBitmap.cx, m_sizeBitmap.cy, ILC_COLOR32, nCount, 2);
    int nImage = 0;
    for (POSITION pos = m_Columns.GetHeadPosition(); pos != nullptr;)
    {
        LISTCTRL_COLUMN* pColumn = m_Columns.GetNext(pos);
        if (pColumn->nKind < LISTCTRL_COLUMN::PICTURE)
            continue;
        // Each picture column gets a contiguous range: columns with 3 and 2 bitmaps get 0-2 and
        // 3-4.
        pColumn->nFirstImage = pColumn->nLastImage = -1;
        if (pColumn->pBitmaps == nullptr || pColumn->pBitmaps->IsEmpty())
            continue;
        pColumn->nFirstImage = nImage;
        for (POSITION p = pColumn->pBitmaps->GetHeadPosition(); p != nullptr;)
        {
            m_imageList.Add(pColumn->pBitmaps->GetNext(p), static_cast<CBitmap*>(nullptr));
            pColumn->nLastImage = nImage++;
        }
    }
    if (m_hWnd == nullptr)
        return;
    // The list stays ours: the list view must not destroy it with itself.
    ModifyStyle(0, LVS_SHAREIMAGELISTS);
    SetImageList(&m_imageList, LVSIL_SMALL);
}

void CTessaloomListCtrl::FillRows()
{
    // All rows are rebuilt from scratch; the first column's cells start with empty text and no
    // image.
    DeleteAllItems();
    for (int r = 0; r < m_nRowCount; ++r)
    {
        LVITEM item = {};
        item.mask = LVIF_TEXT | LVIF_IMAGE;
        item.iItem = r;
        item.pszText = const_cast<LPWSTR>(L"");
        item.iImage = -1;
        InsertItem(&item);
    }
    for (POSITION pos = m_Columns.GetHeadPosition(); pos != nullptr;)
    {
        const LISTCTRL_COLUMN* pColumn = m_Columns.GetNext(pos);
        LVITEM item = {};
        item.iSubItem = pColumn->nKey;
        for (int r = 0; r < m_nRowCount; ++r)
        {
            item.iItem = r;
            CString strText;
            switch (pColumn->nKind)
            {
            case LISTCTRL_COLUMN::ROW_NUMBER:
                // Row numbers start at 1 and end with two spaces.
                strText.Format(L"%d  ", r + 1);
                item.mask = LVIF_TEXT;
                item.pszText = const_cast<LPWSTR>(strText.GetString());
                break;
            case LISTCTRL_COLUMN::TEXT:
            {
                POSITION at = pColumn->pTexts != nullptr ? pColumn->pTexts->FindIndex(r) : nullptr;
                // A row past the column's data keeps its empty cell.
                if (at == nullptr)
                    continue;
                strText = pColumn->pTexts->GetAt(at);
                item.mask = LVIF_TEXT;
                item.pszText = const_cast<LPWSTR>(strText.GetString());
                break;
            }
            case LISTCTRL_COLUMN::PICTURE:
                // Row r shows image nFirstImage + r while that stays within the column's range.
                if (pColumn->nFirstImage + r > pColumn->nLastImage)
                    continue;
                item.mask = LVIF_IMAGE;
                item.iImage = pColumn->nFirstImage + r;
                break;
            default:
            {
                // Other kinds take their image index for each row from pIndexes.
                POSITION at = pColumn->pIndexes != nullptr ? pColumn->pIndexes->FindIndex(r) : nullptr;
                if (at == nullptr)
                    continue;
                item.mask = LVIF_IMAGE;
                item.iImage = pColumn->pIndexes->GetAt(at);
                break;
            }
            }
            // strText lives until after SetItem, so pszText still points at it here.
            SetItem(&item);
        }
    }
}

void CTessaloomListCtrl::DeleteRow(int nRow)
{
    // Removes the row's entry from each column's lists and deletes its bitmap. The image list is
    // not rebuilt here, so picture cells keep using the old images until BuildImageList runs.
    for (POSITION pos = m_Columns.GetHeadPosition(); pos != nullptr;)
    {
        LISTCTRL_COLUMN* pColumn = m_Columns.GetNext(pos);
        RemoveEntry(pColumn->pTexts, nRow);
        RemoveEntry(pColumn->pIndexes, nRow);
        POSITION at = pColumn->pBitmaps != nullptr ? pColumn->pBitmaps->FindIndex(nRow) : nullptr;
        if (at != nullptr)
        {
            delete pColumn->pBitmaps->GetAt(at);
            pColumn->pBitmaps->RemoveAt(at);
        }
    }
    FillRows();
}

void CTessaloomListCtrl::ClearColumn(LISTCTRL_COLUMN& column)
{
    // The column owns its bitmaps and deletes them one by one before the list. Every pointer is
    // reset, so a second call does nothing.
    if (column.pBitmaps != nullptr)
        for (POSITION pos = column.pBitmaps->GetHeadPosition(); pos != nullptr;)
            delete column.pBitmaps->GetNext(pos);
    delete column.pBitmaps;
    delete column.pTexts;
    delete column.pIndexes;
    column.pBitmaps = nullptr;
    column.pTexts = nullptr;
    column.pIndexes = nullptr;
}

void CTessaloomListCtrl::ClearAllColumns()
{
    for (POSITION pos = m_Columns.GetHeadPosition(); pos != nullptr;)
        ClearColumn(*m_Columns.GetNext(pos));
}

void CTessaloomListCtrl::DeleteAllColumns()
{
    // Data first, then the column structs themselves.
    ClearAllColumns();
    for (POSITION pos = m_Columns.GetHeadPosition(); pos != nullptr;)
        delete m_Columns.GetNext(pos);
    m_Columns.RemoveAll();
}

template <class Paint>
CBitmap* CTessaloomListCtrl::Render(Paint paint)
{
    // With a window, its DC is attached for the drawing and handed to CBitmapDC; without one, null
    // is passed.
    HDC hWindowDC = m_hWnd != nullptr ? ::GetDC(m_hWnd) : nullptr;
    CDC window;
    if (hWindowDC != nullptr)
        window.Attach(hWindowDC);
    CBitmap* pBitmap;
    {
        // The inner scope ends the CBitmapDC before the window DC is released. DetachBitmap hands
        // the bitmap to the caller, which then owns it.
        CBitmapDC dc(m_sizeBitmap.cx, m_sizeBitmap.cy, hWindowDC != nullptr ? &window : nullptr, WHITE);
        paint(dc);
        pBitmap = dc.DetachBitmap();
    }
    if (hWindowDC != nullptr)
        ::ReleaseDC(m_hWnd, window.Detach());
    return pBitmap;
}

CBitmap* CTessaloomListCtrl::BuildOutlineBitmap(const CList<su_dPOINT>* pPoints, const CList<GROUP_INFO>* pGroups)
{
    return Render([&](CDC& dc) {
        // Missing data still yields a bitmap, left as CBitmapDC made it.
        if (pPoints == nullptr || pGroups == nullptr)
            return;
        Picture picture;
        MakePicture(*pPoints, *pGroups, picture);
        // The bounds come from a CList copy of the caller's points, measured before FitInto scales
        // the picture's own vector.
        CList<su_dPOINT> copy;
        CopyPointList(&copy, pPoints);
        FitInto(picture, OutlineBounds(copy, picture.groups), m_sizeBitmap);
        DrawOutline(dc, picture);
    });
}

CBitmap* CTessaloomListCtrl::BuildStitchBitmap(const CList<STITCH_PT>* pStitches, const CList<GROUP_INFO>* pGroups)
{
    return Render([&](CDC& dc) {
        if (pStitches == nullptr || pGroups == nullptr)
            return;
        Picture picture;
        CList<su_dPOINT> points;
        std::vector<bool> drops;
        for (POSITION pos = pStitches->GetHeadPosition(); pos != nullptr;)
        {
            // Each stitch is converted once and kept twice: in a CList for StitchBounds and in the
            // picture for drawing. drops flags sequin stitches by the same index.
            const STITCH_PT& stitch = pStitches->GetNext(pos);
            su_dPOINT point;
            PointToPoint(stitch, point);
            points.AddTail(point);
            picture.points.push_back(point);
            drops.push_back(get_pos_small(stitch) == StitchFlags::SMALL_SEQUIN);
        }
        ExchToGroupIndex(*pStitches, *pGroups, picture.groups);
        FitInto(picture, StitchBounds(points, picture.groups), m_sizeBitmap);
        // Circles are drawn first, so the stitch lines lie over them.
        DrawSequinCircles(dc, picture, drops);
        DrawStitches(dc, picture);
    });
}

CBitmap* CTessaloomListCtrl::BuildWrapLineBitmap(const CList<double>* pAngles)
{
    return Render([&](CDC& dc) { DrawWrapLine(dc, m_sizeBitmap, pAngles); });
}

void CTessaloomListCtrl::DrawBitmap(CBitmap* pBitmap, CDC* pDC, CRect rect, BYTE bStretch)
{
    if (pBitmap == nullptr || pDC == nullptr)
        return;
    BITMAP info = {};
    // The source size is read from the bitmap object itself.
    pBitmap->GetObject(sizeof(info), &info);
    CDC memory;
    memory.CreateCompatibleDC(pDC);
    // The memory DC takes the target's map mode, so their coordinates match.
    memory.SetMapMode(pDC->GetMapMode());
    CBitmap* pOld = memory.SelectObject(pBitmap);
    if (bStretch)
    {
        // HALFTONE gives smoother scaled images; the old mode is restored afterwards.
        const int nOldMode = pDC->SetStretchBltMode(HALFTONE);
        pDC->StretchBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, 0, 0, info.bmWidth,
                        info.bmHeight, SRCCOPY);
        pDC->SetStretchBltMode(nOldMode);
    }
    else
    {
        // Without stretching, the bitmap is centred: 32 wide in a 100 wide rect starts at left +
        // 50 - 16 = left + 34. A larger bitmap spills past the rect.
        pDC->BitBlt(rect.left + rect.Width() / 2 - info.bmWidth / 2, rect.top + rect.Height() / 2 - info.bmHeight / 2,
                    info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
    }
    // The bitmap is deselected before the memory DC is destroyed, so its owner can still use and
    // delete it.
    memory.SelectObject(pOld);
}
