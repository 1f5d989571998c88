/*
 * Works out the design's figures and pictures from its stitch list. StatisticsPass splits the
 * stitches into colour blocks at each colour change. For each block it adds a picture, a number, a
 * thread length and a stitch count to parallel Print_Para lists, and it also adds the block's
 * stitches to one combined list for the design picture. Render draws the stitch lines, switching
 * to a pen of the block's colour, and appends one colour entry per call. ReadPrintData runs a
 * lighter pass that makes no pictures and takes runs of stops out of the upper-thread length.
 * ClearBlocks and ResetFigures empty these results between jobs.
 */
#include "CWorkSheetStats.h"
#include "Basora.h"
#include "CBitmapDC.h"
#include "Needlora.h"
#include "OBJ_INFO.h"
#include "StitchFlags.h"
#include <algorithm>
#include <cmath>

namespace
{
// The thread allowance is multiplied by this for each stop in a run that is taken off the upper
// thread.
const double kStopRunAllowances = 20.0;
// A run of at least this many stops is always taken off, whatever the context's threshold.
const int kDefaultStopRun = 3;

double Distance(const STITCH_PT& a, const STITCH_PT& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// The stitch that starts the next block also ends the closing block when its run type is sewn or
// empty stitch.
bool ClosesWithStitch(const STITCH_PT& stitch)
{
    const int nRun = get_pos_run(stitch);
    return nRun == StitchFlags::RUN_SEWN || nRun == StitchFlags::RUN_EMPTY_STITCH;
}

// Jump runs draw no line.
bool IsJumpRun(const STITCH_PT& stitch)
{
    const int nRun = get_pos_run(stitch);
    return nRun == StitchFlags::RUN_JUMP || nRun == StitchFlags::RUN_EMPTY_JUMP;
}

// The trims draw no line after them.
bool SkipsLineAfter(const STITCH_PT& stitch)
{
    const int nSmall = get_pos_small(stitch);
    return nSmall == StitchFlags::SMALL_TRIM || nSmall == StitchFlags::SMALL_TRIM_UPPER;
}

// A metafile records no bitmaps of its own format, so pictures for it take the screen's.
CDC* PictureReference(CDC* pRefDC)
{
    if (pRefDC == nullptr || pRefDC->GetSafeHdc() == nullptr)
        return nullptr;
    const DWORD type = ::GetObjectType(pRefDC->GetSafeHdc());
    return type == OBJ_ENHMETADC || type == OBJ_METADC ? nullptr : pRefDC;
}

// The pen of one colour index; an index the palette does not hold keeps the current colour.
class CStitchPen
{
public:
    // Nothing is selected into the DC until the first Use.
    CStitchPen(CDC* pDC, MYCDC* pContext) : m_pDC(pDC), m_pContext(pContext) {}
    ~CStitchPen()
    {
        if (m_pOldPen != nullptr)
            m_pDC->SelectObject(m_pOldPen);
    }
    CStitchPen(const CStitchPen&) = delete;
    CStitchPen& operator=(const CStitchPen&) = delete;

    // A failed palette lookup keeps the current pen. If no pen was selected yet, it selects one in
    // the current colour, which starts as black. The DC's original pen is saved only on the first
    // selection, so Release and the destructor restore it. The previous pen is deleted only after
    // the new one is selected, so a selected pen is never deleted.
    void Use(int nIndex)
    {
        COLORREF crColor = m_crColor;
        if (!GetColorByIndex(m_pContext, &crColor, nIndex) && m_bSelected)
            return;
        m_crColor = crColor;
        CPen* pPen = new CPen(PS_SOLID, 1, m_crColor);
        CPen* pPrevious = m_pDC->SelectObject(pPen);
        if (!m_bSelected)
            m_pOldPen = pPrevious;
        delete m_pPen;
        m_pPen = pPen;
        m_bSelected = true;
    }
    COLORREF Color() const { return m_crColor; }
    void Release()
    {
        if (m_pOldPen != nullptr)
            m_pDC->SelectObject(m_pOldPen);
        m_pOldPen = nullptr;
        delete m_pPen;
        m_pPen = nullptr;
    }

private:
    CDC* m_pDC;
    MYCDC* m_pContext;
    CPen* m_pPen = nullptr;
    CPen* m_pOldPen = nullptr;
    COLORREF m_crColor = RGB(0, 0, 0);
    bool m_bSelected = false;
};
}  // namespace

// Sums the distances between consecutive stitches, converts them to user units, and adds two
// allowances per stitch. For example, stitches at (0,0), (3,4) and (3,10) give a path of 5+6=11
// logic units, plus 6 allowances. When the list is as long as the whole design, the bare path also
// becomes the down thread.
double CWorkSheetStats::ThreadLength(Print_Para& para, const CList<STITCH_PT>& stitches)
{
    double dPath = 0.0;
    POSITION pos = stitches.GetHeadPosition();
    const STITCH_PT* pPrevious = nullptr;
    while (pos != nullptr)
    {
        const STITCH_PT& stitch = stitches.GetNext(pos);
        if (pPrevious != nullptr)
            dPath += Distance(*pPrevious, stitch);
        pPrevious = &stitch;
    }
    const int nCount = static_cast<int>(stitches.GetCount());
    if (nCount == para.m_nStitches)
        para.m_dDownThread = LogicValueToUser(dPath);
    return LogicValueToUser(dPath) + 2.0 * para.m_dThreadAllowance * nCount;
}

// The first stitch sets both corners, so no starting value can widen the box. An empty list leaves
// the box as OffSetData left it.
void CWorkSheetStats::BoundingBox(const CList<STITCH_PT>& stitches, su_dRECT& box)
{
    OffSetData(box);
    bool bFirst = true;
    for (POSITION pos = stitches.GetHeadPosition(); pos != nullptr;)
    {
        const STITCH_PT& stitch = stitches.GetNext(pos);
        if (bFirst)
        {
            box.ptLow.x = box.ptHigh.x = stitch.x;
            box.ptLow.y = box.ptHigh.y = stitch.y;
            bFirst = false;
            continue;
        }
        box.ptLow.x = std::min(box.ptLow.x, stitch.x);
        box.ptHigh.x = std::max(box.ptHigh.x, stitch.x);
        box.ptLow.y = std::min(box.ptLow.y, stitch.y);
        box.ptHigh.y = std::max(box.ptHigh.y, stitch.y);
    }
}

// Only shrinks, never enlarges. Both axes use the smaller ratio, and points are scaled toward the
// low corner, so that corner stays in place. For example, a 200 by 50 design fitted into 100 by
// 100 gets a factor of 0.5 and becomes 100 by 25.
void CWorkSheetStats::FitInto(CList<STITCH_PT>& stitches, double dBoxWidth, double dBoxHeight)
{
    su_dRECT box;
    BoundingBox(stitches, box);
    const double dWidth = box.ptHigh.x - box.ptLow.x;
    const double dHeight = box.ptHigh.y - box.ptLow.y;
    double dFactor = 1.0;
    if (dWidth > dBoxWidth)
        dFactor = std::min(dFactor, dBoxWidth / dWidth);
    if (dHeight > dBoxHeight)
        dFactor = std::min(dFactor, dBoxHeight / dHeight);
    if (dFactor == 1.0)
        return;
    for (POSITION pos = stitches.GetHeadPosition(); pos != nullptr;)
    {
        STITCH_PT& stitch = stitches.GetNext(pos);
        stitch.x = box.ptLow.x + (stitch.x - box.ptLow.x) * dFactor;
        stitch.y = box.ptLow.y + (stitch.y - box.ptLow.y) * dFactor;
    }
}

// The first colour is the first stitch's colour when that stitch is a colour change; otherwise it
// is nStartColor. A jump does not advance pPrevious unless it changes colour or trims, so the next
// line runs from the last sewn stitch. A segment starting at a colour change only switches the
// pen, and a segment after a trim is not drawn. Only the first colour is recorded, and it is
// appended after drawing.
void CWorkSheetStats::Render(Print_Para& para, CDC* pDC, const CList<STITCH_PT>& stitches, int nOffsetX,
                             int nOffsetY, int nStartColor)
{
    POSITION pos = stitches.GetHeadPosition();
    if (pos == nullptr)
        return;
    const STITCH_PT* pPrevious = &stitches.GetNext(pos);
    const int nFirstColor =
        get_pos_big(*pPrevious) == StitchFlags::BIG_COLOR_CHANGE ? get_pos_color(*pPrevious) : nStartColor;
    CStitchPen pen(pDC, para.m_pCDC);
    pen.Use(nFirstColor);
    OBJ_COLOR entry;
    entry.nColorIndex = nFirstColor;
    entry.crColor = pen.Color();
    while (pos != nullptr)
    {
        const STITCH_PT& next = stitches.GetNext(pos);
        if (IsJumpRun(next))
        {
            if (get_pos_big(next) == StitchFlags::BIG_COLOR_CHANGE || SkipsLineAfter(next))
                pPrevious = &next;
            continue;
        }
        if (get_pos_big(*pPrevious) == StitchFlags::BIG_COLOR_CHANGE)
            pen.Use(get_pos_color(*pPrevious));
        else if (!SkipsLineAfter(*pPrevious))
        {
            POINT from = {};
            POINT to = {};
            PointToPoint(*pPrevious, from);
            PointToPoint(next, to);
            pDC->MoveTo(from.x + nOffsetX, from.y + nOffsetY);
            pDC->LineTo(to.x + nOffsetX, to.y + nOffsetY);
        }
        pPrevious = &next;
    }
    pen.Release();
    para.m_listBlockColors.AddTail(entry);
}

// Works on a copy, so the caller's block keeps its coordinates.
CBitmap* CWorkSheetStats::BlockPicture(Print_Para& para, CDC* pRefDC, const CList<STITCH_PT>& block, int nColor)
{
    CBitmapDC picture(BLOCK_PICTURE, BLOCK_PICTURE, PictureReference(pRefDC), RGB(255, 255, 255));
    CList<STITCH_PT> copy;
    CopyStitchList(&copy, &block);
    FitInto(copy, BLOCK_BOX, BLOCK_BOX);
    su_dRECT box;
    BoundingBox(copy, box);
    // In the middle of the picture: a flat block (a run or sequin line) at its top edge would lie under the cell's
    // frame on the sheet.
    const long nLeft = (BLOCK_BOX - DoubleToLong(box.ptHigh.x - box.ptLow.x)) / 2;
    // The offset moves the low corner to the margin. A block of width w is left (BLOCK_BOX-w)/2
    // from the left edge.
    const long nTop = (BLOCK_BOX - DoubleToLong(box.ptHigh.y - box.ptLow.y)) / 2;
    Render(para, &picture, copy, nLeft - DoubleToLong(box.ptLow.x), nTop - DoubleToLong(box.ptLow.y), nColor);
    return picture.DetachBitmap();
}

// The box is taken before FitInto. Because FitInto keeps the low corner fixed, the offsets still
// line up with it. The fitted stitches replace para's list in place. The 1-unit shift in x
// together with the 2-unit smaller box keeps lines off the edge. Render appends one more colour
// entry.
void CWorkSheetStats::BuildDesignPicture(Print_Para& para, CDC* pRefDC)
{
    if (para.m_listStitches.IsEmpty())
        return;
    CBitmapDC picture(DESIGN_WIDTH, DESIGN_HEIGHT, PictureReference(pRefDC), RGB(255, 255, 255));
    su_dRECT box;
    BoundingBox(para.m_listStitches, box);
    FitInto(para.m_listStitches, DESIGN_WIDTH - 2, DESIGN_HEIGHT - 2);
    const int nColor = para.m_listBlockColors.IsEmpty() ? 0 : para.m_listBlockColors.GetHead().nColorIndex;
    Render(para, &picture, para.m_listStitches, -DoubleToLong(box.ptLow.x) + 1, -DoubleToLong(box.ptLow.y), nColor);
    delete para.m_pDesignBitmap;
    para.m_pDesignBitmap = picture.DetachBitmap();
}

// Only the bitmaps are owned and deleted. The other lists hold values.
void CWorkSheetStats::ClearBlocks(Print_Para& para)
{
    for (POSITION pos = para.m_listBlockBitmaps.GetHeadPosition(); pos != nullptr;)
        delete para.m_listBlockBitmaps.GetNext(pos);
    para.m_listBlockBitmaps.RemoveAll();
    para.m_listBlockStitches.RemoveAll();
    para.m_listBlockColors.RemoveAll();
    para.m_listBlockLengths.RemoveAll();
    para.m_listStitches.RemoveAll();
    para.m_listBlockIndexes.RemoveAll();
}

void CWorkSheetStats::ResetFigures(Print_Para& para)
{
    ClearBlocks(para);
    para.m_nStitches = 0;
    para.m_nSequins = 0;
    para.m_nStops = 0;
    para.m_nCSum = 0;
    para.m_nColorBlocks = 0;
    para.m_dWidth = para.m_dHeight = 0.0;
    para.m_dUpThread = para.m_dDownThread = 0.0;
    para.m_dOrgX = para.m_dOrgY = para.m_dEndX = para.m_dEndY = 0.0;
}

// The caller must pass a non-empty list. The y values are taken as origin minus stitch, so upward
// is positive.
void CWorkSheetStats::StartAndEnd(Print_Para& para, const CList<STITCH_PT>& stitches)
{
    const POINT origin = para.m_pCDC->ptDesignZero;
    const STITCH_PT& first = stitches.GetHead();
    const STITCH_PT& last = stitches.GetTail();
    para.m_dOrgX = LogicValueToUser(first.x - origin.x);
    para.m_dOrgY = LogicValueToUser(origin.y - first.y);
    para.m_dEndX = LogicValueToUser(last.x - origin.x);
    para.m_dEndY = LogicValueToUser(origin.y - last.y);
}

void CWorkSheetStats::SizeFrom(Print_Para& para, const CList<STITCH_PT>& stitches)
{
    su_dRECT box;
    BoundingBox(stitches, box);
    para.m_dWidth = LogicValueToUser(box.ptHigh.x - box.ptLow.x);
    para.m_dHeight = LogicValueToUser(box.ptHigh.y - box.ptLow.y);
}

// The four lists grow together, so index k names the same block in each of them. m_nCSum is the
// block count so far.
void CWorkSheetStats::CloseBlock(Print_Para& para, CDC* pRefDC, const CList<STITCH_PT>& block, int nColor,
                                 int nBlock)
{
    para.m_listBlockBitmaps.AddTail(BlockPicture(para, pRefDC, block, nColor));
    para.m_listBlockIndexes.AddTail(nBlock);
    para.m_listBlockLengths.AddTail(ThreadLength(para, block));
    para.m_listBlockStitches.AddTail(static_cast<int>(block.GetCount()));
    for (POSITION pos = block.GetHeadPosition(); pos != nullptr;)
        para.m_listStitches.AddTail(block.GetNext(pos));
    para.m_nCSum = static_cast<int>(para.m_listBlockBitmaps.GetCount());
}

// The figures are reset before the empty check, so an empty design leaves zeros. The last stitch
// ends the loop before its own checks.
void CWorkSheetStats::StatisticsPass(Print_Para& para, CDC* pRefDC)
{
    const CList<STITCH_PT>* pList = para.m_pCDC != nullptr ? para.m_pCDC->pStitchList : nullptr;
    ResetFigures(para);
    if (pList == nullptr || pList->IsEmpty())
        return;
    const CList<STITCH_PT>& stitches = *pList;
    para.m_nStitches = static_cast<int>(stitches.GetCount());
    para.m_dUpThread = ThreadLength(para, stitches);
    StartAndEnd(para, stitches);
    int nColor = get_pos_color(stitches.GetHead());
    int nBlocks = 0;
    int nStops = 0;
    CList<STITCH_PT> block;
    for (POSITION pos = stitches.GetHeadPosition(); pos != nullptr;)
    {
        const STITCH_PT& stitch = stitches.GetNext(pos);
        block.AddTail(stitch);
        if (pos == nullptr)
            break;
        if (get_pos_small(stitch) == StitchFlags::SMALL_SEQUIN)
            ++para.m_nSequins;
        const STITCH_PT& next = stitches.GetAt(pos);
        const bool bNextIsLast = stitches.GetTailPosition() == pos;
        // A block closes when the next stitch changes colour or is the last one. The next stitch
        // is added again on the next iteration, so it also opens the following block. Blocks are
        // numbered from 1.
        if (get_pos_big(next) == StitchFlags::BIG_COLOR_CHANGE || bNextIsLast)
        {
            if (ClosesWithStitch(next))
                block.AddTail(next);
            CloseBlock(para, pRefDC, block, nColor, ++nBlocks);
            block.RemoveAll();
            nColor = get_pos_color(next);
        }
        else if (get_pos_big(next) == StitchFlags::BIG_STOP)
            ++nStops;
    }
    SizeFrom(para, stitches);
    para.m_nColorBlocks = nBlocks;
    para.m_nStops = nStops;
}

// Joins every part of every object in list order, skipping null parts, and then runs the list
// pass.
void CWorkSheetStats::ReadPrintData(Print_Para& para)
{
    CList<STITCH_PT> stitches;
    const CObList* pObjects = para.m_pCDC != nullptr ? para.m_pCDC->pObjList : nullptr;
    for (POSITION pos = pObjects != nullptr ? pObjects->GetHeadPosition() : nullptr; pos != nullptr;)
    {
        const auto* pObject = reinterpret_cast<const OBJ_INFO*>(pObjects->GetNext(pos));
        for (const CList<STITCH_PT>* pPart : pObject->pStitches)
        {
            for (POSITION p = pPart != nullptr ? pPart->GetHeadPosition() : nullptr; p != nullptr;)
                stitches.AddTail(pPart->GetNext(p));
        }
    }
    ReadPrintData(para, stitches);
}

// Only the index, length and count lists are rebuilt here. The pictures and colours stay as they
// are.
void CWorkSheetStats::ReadPrintData(Print_Para& para, const CList<STITCH_PT>& stitches)
{
    para.m_listBlockIndexes.RemoveAll();
    para.m_listBlockLengths.RemoveAll();
    para.m_listBlockStitches.RemoveAll();
    if (stitches.IsEmpty() || para.m_pCDC == nullptr)
    {
        ResetFigures(para);
        return;
    }
    para.m_nSequins = 0;
    para.m_nStitches = static_cast<int>(stitches.GetCount());
    para.m_dUpThread = ThreadLength(para, stitches);
    StartAndEnd(para, stitches);
    const int nThreshold = para.m_pCDC->nStopRun;
    int nBlocks = 0;
    int nRun = 0;
    int nStops = 0;
    CList<STITCH_PT> block;
    const POSITION posFirst = stitches.GetHeadPosition();
    const POSITION posLast = stitches.GetTailPosition();
    for (POSITION pos = posFirst; pos != nullptr;)
    {
        const POSITION posStitch = pos;
        const STITCH_PT& stitch = stitches.GetNext(pos);
        const STITCH_PT& next = pos != nullptr ? stitches.GetAt(pos) : stitch;
        block.AddTail(stitch);
        if (get_pos_small(stitch) == StitchFlags::SMALL_SEQUIN)
            ++para.m_nSequins;
        // Consecutive stops build up nRun. A stop at the first or last position is not counted as
        // a stop.
        if (get_pos_big(stitch) == StitchFlags::BIG_STOP)
        {
            ++nRun;
            if (posStitch != posFirst && posStitch != posLast)
                ++nStops;
        }
        else
        {
            // A run ends at a stitch that has a successor. If the run reached the positive
            // threshold or 3 stops, each stop costs the distance to the next stitch plus 20
            // allowances. For example, 3 stops, 2 mm and allowance 0.5 give 2+10=12 each, so 36 is
            // taken off.
            if (pos != nullptr && ((nRun >= nThreshold && nThreshold > 0) || nRun >= kDefaultStopRun))
            {
                const double dRun = LogicValueToUser(Distance(stitch, next)) +
                                    kStopRunAllowances * para.m_dThreadAllowance;
                para.m_dUpThread -= dRun * nRun;
            }
            nRun = 0;
        }
        if (get_pos_big(next) == StitchFlags::BIG_COLOR_CHANGE || pos == posLast)
        {
            para.m_listBlockIndexes.AddTail(++nBlocks);
            para.m_listBlockLengths.AddTail(ThreadLength(para, block));
            para.m_listBlockStitches.AddTail(static_cast<int>(block.GetCount()));
            para.m_nCSum = static_cast<int>(para.m_listBlockBitmaps.GetCount());
            block.RemoveAll();
        }
    }
    SizeFrom(para, stitches);
    para.m_nColorBlocks = nBlocks;
    para.m_nStops = nStops;
}
