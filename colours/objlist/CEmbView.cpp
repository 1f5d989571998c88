// The colour-object list: its window, rows, painting and scrolling. Selection, dragging, the menu and the keys
// are in EmbViewSelection.cpp.
#include "CEmbView.h"

#include "CColorComboBox.h"
#include "Figora.h"
#include "InputTool.h"
#include "ObjListIds.h"
#include "ObjectInfoRecords.h"

#include <algorithm>
#include <climits>

IMPLEMENT_DYNCREATE(CEmbView, CScrollView)

BEGIN_MESSAGE_MAP(CEmbView, CScrollView)
    ON_WM_CREATE()
    ON_WM_MOUSEACTIVATE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
    ON_WM_RBUTTONUP()
    ON_WM_KEYDOWN()
    ON_COMMAND_RANGE(ID_OBJLIST_PROPERTIES, ID_OBJLIST_RESORT, &CEmbView::OnMenuCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_OBJLIST_PROPERTIES, ID_OBJLIST_RESORT, &CEmbView::OnUpdateMenuCommand)
END_MESSAGE_MAP()

namespace
{
const wchar_t WINDOW_CLASS[] = L"TessaloomEmbView";
const COLORREF RULE = RGB(180, 180, 180);
const COLORREF CONNECTOR = RGB(128, 128, 128);
const COLORREF BLACK = RGB(0, 0, 0);
const COLORREF WHITE = RGB(255, 255, 255);
const int GRID_WIDTH = 500;
const int GRID_HEIGHT = 500;
// These are the x positions of the column rules. The thumbnail cell spans 40-76, and the icon
// cells span 116-156 and 156-192, as CellRect and DrawIcons use them.
const int COLUMN_RULES[] = {40, 76, 116, 156, 192, 242};
const int SWATCH = 22;
const int BOX = 9;
const int HEADER_Y = 5;
const int TEXT_HEIGHT = 16;
// This is the scroll height before the first paint; OnDraw then sets one from the rows.
const int INITIAL_HEIGHT = 420;

// Image of an input type in the input-type strips; any other type shows image 0, the colour wheel.
int InputTypeImage(int nInputType)
{
    // Each pair holds an input type and its image index within every input-type strip.
    static const int IMAGES[][2] = {{InputTool::INSERT_MANUAL_STITCH, 1},
                                    {InputTool::INSERT_RUN_LINE, 2},
                                    {InputTool::INSERT_BRANCH, 3},
                                    {InputTool::INSERT_CENTRE_SATIN, 4},
                                    {InputTool::INSERT_SATIN_ALTERNATE, 5},
                                    {InputTool::INSERT_SATIN_RAILS, 6},
                                    {InputTool::INSERT_FILL, 7},
                                    {InputTool::INSERT_STAR, 8},
                                    {InputTool::INSERT_FILL_INNER, 9}};
    for (const auto& image : IMAGES)
        if (image[0] == nInputType)
            return image[1];
    return 0;
}

// Sums the stitch lists of all the record's parts, and a null part counts as zero.
long StitchCount(const OBJ_INFO& record)
{
    long nCount = 0;
    for (const CList<STITCH_PT>* pPart : record.pStitches)
        nCount += pPart != nullptr ? static_cast<long>(pPart->GetCount()) : 0;
    return nCount;
}

int LineTop(int nLine)
{
    return nLine * CEmbView::LINE + CEmbView::HEADER;
}

int LineMiddle(int nLine)
{
    return LineTop(nLine) + 18;
}

// These three rects are both where a row's parts are painted and the hit areas that PlaceHits
// records, so drawing and clicking use the same geometry.
CRect SwatchRect(int nLine)
{
    return CRect(16, LineTop(nLine) + 7, 16 + SWATCH, LineTop(nLine) + 7 + SWATCH);
}

CRect BoxRect(int nLine)
{
    return CRect(2, LineTop(nLine) + 14, 2 + BOX, LineTop(nLine) + 14 + BOX);
}

CRect CellRect(int nLine)
{
    return CRect(40, LineTop(nLine), 76, LineTop(nLine) + CEmbView::LINE);
}

// Two values are always passed, and a format with one conversion ignores the second.
CString Number(LPCWSTR pszFormat, long nFirst, long nSecond = 0)
{
    CString strText;
    strText.Format(pszFormat, nFirst, nSecond);
    return strText;
}
}  // namespace

// One paint: the device context, the band of list coordinates it shows, the engine's records when a picture is
// needed, and the counters that run over the rows.
struct CEmbView::Painter
{
    // Creates a memory DC to hold thumbnails for TransparentBlt and the dotted connector pen, each
    // made once per paint.
    Painter(CDC* pTarget, const CRect& shown, MYCDC* pDesign) : pDC(pTarget), band(shown), pContext(pDesign)
    {
        pictures.CreateCompatibleDC(pTarget);
        dotted.CreatePen(PS_DOT, 1, CONNECTOR);
    }

    CDC* pDC;
    CRect band;
    MYCDC* pContext;
    std::vector<OBJ_INFO*> records;
    bool bRecords = false;
    // Marks where the vertical connector to the next row starts. It begins at 43, and each drawn
    // row moves it to that row's middle plus 4.
    int nPreviousY = 43;
    CDC pictures;  // the thumbnails are copied from it
    CPen dotted;

    // Compares only the vertical extent with the painted band and ignores x, so the drawing
    // helpers skip rows scrolled out of view.
    bool Shows(const CRect& rect) const { return rect.bottom >= band.top && rect.top <= band.bottom; }
    bool ShowsText(int y) const { return Shows(CRect(0, y, 1, y + TEXT_HEIGHT)); }
    // The engine's records are fetched the first time a thumbnail needs one and then reused for
    // the rest of the paint; an index out of range gives null.
    const OBJ_INFO* Record(int nEngineIndex)
    {
        if (!bRecords)
            records = ObjectInfoRecords(pContext);
        bRecords = true;
        return nEngineIndex >= 0 && nEngineIndex < static_cast<int>(records.size()) ? records[nEngineIndex] : nullptr;
    }
    void Text(int x, int y, const CString& strText) const
    {
        if (ShowsText(y))
            pDC->TextOut(x, y, strText);
    }
    void Connector(int x0, int y0, int x1, int y1) const
    {
        // Skips a line whose bounding box misses the band. The +1 keeps a horizontal or vertical
        // line from having an empty box.
        if (!Shows(CRect(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1)))
            return;
        // The const_cast is needed because this method is const, while SelectObject takes a
        // non-const pen.
        CPen* pOld = pDC->SelectObject(const_cast<CPen*>(&dotted));
        pDC->MoveTo(x0, y0);
        pDC->LineTo(x1, y1);
        pDC->SelectObject(pOld);
    }
};

CEmbView::CEmbView()
{
    // The strips are indexed the way DrawIcons picks them: 0 plain, 1 locked, 2 hidden, 3 locked
    // and hidden.
    const UINT inputStrips[STRIPS] = {IDB_OBJLIST_INPUT_TYPES, IDB_OBJLIST_INPUT_LOCKED, IDB_OBJLIST_INPUT_HIDDEN,
                                      IDB_OBJLIST_INPUT_LOCKED_HIDDEN};
    for (int i = 0; i < STRIPS; ++i)
        m_inputIcons[i].Load(inputStrips[i]);
    m_stitchIcons.Load(IDB_OBJLIST_STITCH_TYPES);
    // The class must be registered before Create can name it.
    RegisterWindowClass();
}

CEmbView::~CEmbView()
{
    // Frees the rows and also empties the selection, released, locked and hidden lists.
    ClearRows(true);
}

void CEmbView::RegisterWindowClass()
{
    WNDCLASSW wc = {};
    // A class that is already registered is kept, because registering it again would fail.
    if (::GetClassInfoW(AfxGetInstanceHandle(), WINDOW_CLASS, &wc))
        return;
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    // MFC's window-creation hook subclasses the window with its own procedure, so messages still
    // reach the message map.
    wc.lpfnWndProc = ::DefWindowProcW;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    // COLOR_BTNFACE + 1 is the system-colour form that a class background brush takes.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = WINDOW_CLASS;
    // If registration fails the constructor throws, because Create could never make the window.
    if (!::RegisterClassW(&wc))
        AfxThrowResourceException();
}

BOOL CEmbView::Create(MYCDC* pContext, const RECT& rect, CWnd* pParent, UINT nID, DWORD dwStyle)
{
    // The parent is stored even when creation fails; OnDraw takes the text font from it.
    m_pParent = pParent;
    if (!CWnd::Create(WINDOW_CLASS, nullptr, dwStyle, rect, pParent, nID))
        return FALSE;
    // OnCreate runs inside CWnd::Create, before the context is stored here, so the initial update
    // does not use the context.
    m_pContext = pContext;
    return TRUE;
}

BOOL CEmbView::PreCreateWindow(CREATESTRUCT& cs)
{
    return CWnd::PreCreateWindow(cs);  // its own class and its plain border, not a frame's view
}

// Leaving this empty keeps the view from deleting itself after its window is destroyed, which a
// frame's view would do.
void CEmbView::PostNcDestroy()
{
    // A member of its window object, not made on the heap.
}

int CEmbView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CScrollView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // No frame sends the initial update, so the view sends its own before any paint to set the
    // scroll sizes.
    OnInitialUpdate();
    return 0;
}

void CEmbView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    SetScrollSizes(MM_TEXT, CSize(WIDTH, INITIAL_HEIGHT), CSize(PAGE, PAGE), CSize(LINE, LINE));
}

int CEmbView::OnMouseActivate(CWnd*, UINT, UINT)
{
    return MA_ACTIVATE;  // never the active view of a frame
}

BOOL CEmbView::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    // Returning TRUE after filling the client keeps the class brush from being painted as well.
    pDC->FillSolidRect(&rect, BACKGROUND);
    return TRUE;
}

// --- rows ---------------------------------------------------------------------------------------

bool CEmbView::IsStale() const
{
    // Without a context the rows are never stale. With one, they are stale until built and again
    // whenever the design's revision differs from the built one.
    return m_pContext != nullptr && (!m_bBuilt || m_pContext->nRevision != m_nBuiltRevision);
}

// Adds one entry to each of the row's parallel lists, so the k-th entry of every list belongs to
// the same object. It also gathers the selected, hidden and locked engine indices for the whole
// list.
void CEmbView::AppendObject(VIEW_ROW_DATA1& row, const OBJ_INFO& record, int nEngineIndex)
{
    row.lstSelected.AddTail(record.bySelected != 0);
    row.lstInputTypes.AddTail(record.nInputType);
    row.lstStitchTypes.AddTail(record.nStitchType);
    row.lstStitchCounts.AddTail(StitchCount(record));
    row.lstEngineIndices.AddTail(nEngineIndex);
    if (record.bySelected != 0)
        m_selectedIndices.AddTail(nEngineIndex);
    if (record.byVisible == 0)
        m_hiddenIndices.AddTail(nEngineIndex);
    if (record.byLocked != 0)
        m_lockedIndices.AddTail(nEngineIndex);
}

// Groups consecutive engine records into rows. A record with one colour joins the previous row
// when that row also has a single colour with the same index and colour value; any other record
// starts a new row, and a record with no colour is skipped. With no records it returns false and
// changes nothing.
bool CEmbView::BuildRows()
{
    const std::vector<OBJ_INFO*> records = ObjectInfoRecords(m_pContext);
    if (records.empty())
        return false;
    // These lists are cleared only once records exist, so an empty design keeps the old ones.
    m_selectedNumbers.RemoveAll();
    m_selectedIndices.RemoveAll();
    m_hiddenIndices.RemoveAll();
    m_lockedIndices.RemoveAll();
    for (int nIndex = 0; nIndex < static_cast<int>(records.size()); ++nIndex)
    {
        const OBJ_INFO& record = *records[nIndex];
        if (record.lstColor.IsEmpty())
            continue;
        VIEW_ROW_DATA1* pLast = m_rows.IsEmpty() ? nullptr : m_rows.GetTail();
        OBJ_COLOR color = record.lstColor.GetHead();
        // Colour indices are held one-based, so the engine's 0 becomes 1 and is compared against
        // the stored one-based value.
        color.nColorIndex += 1;
        // Example: records A and B, each with the single colour index 2 in red, share one row. A
        // record C with colours 2 and 5 starts its own row even though its first colour matches.
        const bool bJoins = record.lstColor.GetCount() == 1 && pLast != nullptr && pLast->ColorCount() == 1 &&
                            pLast->lstColors.GetHead().nColorIndex == color.nColorIndex &&
                            pLast->lstColors.GetHead().crColor == color.crColor;
        VIEW_ROW_DATA1* pRow = pLast;
        if (!bJoins)
        {
            pRow = new VIEW_ROW_DATA1;
            // A new single-colour row starts expanded, and the pass below collapses it again if no
            // other object joins it.
            pRow->byExpanded = record.lstColor.GetCount() == 1 ? 1 : 0;
            for (POSITION pos = record.lstColor.GetHeadPosition(); pos != nullptr;)
            {
                OBJ_COLOR part = record.lstColor.GetNext(pos);
                part.nColorIndex += 1;
                pRow->lstColors.AddTail(part);
            }
            m_rows.AddTail(pRow);
        }
        AppendObject(*pRow, record, nIndex);
    }
    // This second pass numbers the objects across all rows in list order. Each object records its
    // row, its position in lstSelected, its engine index and whether it has a body stitch part to
    // picture. m_selectedNumbers receives these list numbers, not engine indices.
    m_objects.clear();
    for (POSITION pos = m_rows.GetHeadPosition(); pos != nullptr;)
    {
        VIEW_ROW_DATA1* pRow = m_rows.GetNext(pos);
        if (pRow->ObjectCount() == 1)
            pRow->byExpanded = 0;
        POSITION posIndex = pRow->lstEngineIndices.GetHeadPosition();
        for (POSITION posFlag = pRow->lstSelected.GetHeadPosition(); posFlag != nullptr;)
        {
            // The position is saved before GetNext moves posFlag on to the next entry.
            const POSITION posThis = posFlag;
            if (pRow->lstSelected.GetNext(posFlag))
                m_selectedNumbers.AddTail(static_cast<int>(m_objects.size()));
            // posIndex walks lstEngineIndices in step, because AppendObject gave both lists one
            // entry per object.
            const int nIndex = pRow->lstEngineIndices.GetNext(posIndex);
            const bool bPictured = records[nIndex]->pStitches[OBJ_INFO::PART_BODY] != nullptr;
            m_objects.push_back(ObjectRef{pRow, posThis, nIndex, bPictured});
        }
    }
    // This only turns locating on; an empty selection leaves the setting as it was.
    if (!m_selectedIndices.IsEmpty())
        EnableLocate(true);
    m_nBuiltRevision = m_pContext->nRevision;
    m_bBuilt = true;
    // Line places and hit rects depend on the rows, so they are recomputed after every build.
    PlaceRows();
    return true;
}

// Deletes the rows it owns and empties every derived table. Only bAll also drops the selection,
// released, locked and hidden lists; without it they survive, so a BuildRows that finds no records
// leaves them in place.
void CEmbView::ClearRows(bool bAll)
{
    // Cached thumbnails are dropped too, because they were made from the old records.
    m_thumbnails.Clear();
    for (POSITION pos = m_rows.GetHeadPosition(); pos != nullptr;)
        delete m_rows.GetNext(pos);
    m_rows.RemoveAll();
    m_objects.clear();
    m_places.clear();
    m_objectLines.clear();
    m_lineObjects.clear();
    m_boxes.clear();
    m_cells.clear();
    m_swatches.clear();
    m_bBuilt = false;
    if (!bAll)
        return;
    m_selectedNumbers.RemoveAll();
    m_selectedIndices.RemoveAll();
    m_releasedIndices.RemoveAll();
    m_lockedIndices.RemoveAll();
    m_hiddenIndices.RemoveAll();
}

// Gives each row its first list line and first object number. A collapsed row takes one line per
// colour and an expanded row one line per object. When the previous row has two or more colours
// and its last colour equals this row's first, this row starts on the previous row's last line, so
// the shared colour takes one line. m_lineObjects maps each line to the object painted there (a
// collapsed row's first object), and m_objectLines maps back.
void CEmbView::PlaceRows()
{
    m_places.clear();
    m_objectLines.assign(m_objects.size(), -1);
    m_lineObjects.clear();
    int nLine = 0, nObject = 0;
    const VIEW_ROW_DATA1* pPrevious = nullptr;
    for (POSITION pos = m_rows.GetHeadPosition(); pos != nullptr;)
    {
        VIEW_ROW_DATA1* pRow = m_rows.GetNext(pos);
        const bool bShared = pPrevious != nullptr && pPrevious->ColorCount() >= 2 &&
                             pRow->lstColors.GetHead().crColor == pPrevious->lstColors.GetTail().crColor;
        nLine -= bShared ? 1 : 0;
        m_places.push_back(RowPlace{pRow, nLine, nObject, bShared});
        const int nObjects = pRow->ObjectCount();
        const int nLines = pRow->byExpanded ? nObjects : pRow->ColorCount();
        // The line table only ever grows here. A shared line's entry is overwritten by the later
        // row.
        m_lineObjects.resize(static_cast<size_t>(std::max<int>(static_cast<int>(m_lineObjects.size()), nLine + nLines)),
                             -1);
        for (int k = 0; k < nLines; ++k)
            m_lineObjects[nLine + k] = nObject + (pRow->byExpanded ? k : 0);
        for (int k = 0; k < nObjects; ++k)
            m_objectLines[nObject + k] = nLine + (pRow->byExpanded ? k : 0);
        nLine += nLines;
        nObject += nObjects;
        pPrevious = pRow;
    }
    PlaceHits();
}

// In the order the rows are painted: where a shared line's swatches lie on each other, the first one counts.
void CEmbView::PlaceHits()
{
    m_boxes.clear();
    m_cells.clear();
    m_swatches.clear();
    for (int nRow = 0; nRow < static_cast<int>(m_places.size()); ++nRow)
    {
        const RowPlace& place = m_places[nRow];
        const VIEW_ROW_DATA1& row = *place.pRow;
        const int a = place.nFirstLine, nObjects = row.ObjectCount();
        // An expanded row has one swatch and a minus box on its first line, plus a thumbnail cell
        // per object. Each Hit holds the row, the object number or -1, and the colour's position
        // in the row.
        if (row.byExpanded)
        {
            m_swatches.push_back(Hit{SwatchRect(a), nRow, -1, 0});
            m_boxes.push_back(Hit{BoxRect(a), nRow, -1, 0});
            for (int k = 0; k < nObjects; ++k)
                m_cells.push_back(Hit{CellRect(a + k), nRow, place.nFirstObject + k, 0});
            continue;
        }
        for (int k = 0; k < row.ColorCount(); ++k)
            m_swatches.push_back(Hit{SwatchRect(a + k), nRow, -1, k});
        // A collapsed block gets only its plus box. A lone object gets a cell only if it has a
        // body to picture, which matches what DrawCollapsedRow paints.
        if (nObjects > 1)
            m_boxes.push_back(Hit{BoxRect(a), nRow, -1, 0});
        else if (m_objects[place.nFirstObject].bPictured)
            m_cells.push_back(Hit{CellRect(a), nRow, place.nFirstObject, 0});
    }
}

// A negative line, or one past the list, gives -1.
int CEmbView::ObjectOnLine(int nLine) const
{
    return nLine >= 0 && nLine < LineCount() ? m_lineObjects[nLine] : -1;
}

// With bRebuild, it drops the selection numbers and released indices and rebuilds from the new
// context. In either case it finds the topmost line holding a selected object and scrolls there.
// With nothing selected, nLine stays at LineCount.
void CEmbView::RefreshRows(MYCDC* pContext, bool bRebuild)
{
    if (bRebuild)
    {
        m_selectedNumbers.RemoveAll();
        m_releasedIndices.RemoveAll();
        ClearRows(false);
        m_pContext = pContext;
        BuildRows();
    }
    int nLine = LineCount();
    for (POSITION pos = m_selectedNumbers.GetHeadPosition(); pos != nullptr;)
        nLine = std::min(nLine, m_objectLines[m_selectedNumbers.GetNext(pos)]);
    m_nFirstSelY = LineTop(nLine);
    ScrollToSelection();
}

// Runs from OnPaint when the rows are stale. Unlike RefreshRows, it keeps m_releasedIndices and
// does not scroll to the selection.
void CEmbView::Rebuild()
{
    if (m_pContext == nullptr)
        return;
    GetObjInfoToList_Draw(m_pContext);
    ClearRows(false);
    BuildRows();
    ShowExpandState();
    Invalidate();
}

// Scrolls only when the flag is set, something is selected and the first selected line is not
// wholly inside the client. The target leaves one LINE above the line: a first selection at y 500
// scrolls to 500 - LINE.
void CEmbView::ScrollToSelection()
{
    if (m_bScrollToSel && m_hWnd != nullptr)
    {
        CRect rect;
        GetClientRect(&rect);
        const int nTop = GetScrollPosition().y;
        const bool bShown = m_nFirstSelY >= nTop && m_nFirstSelY + LINE <= nTop + rect.Height();
        if (!m_selectedNumbers.IsEmpty() && !bShown)
        {
            // The range must reach past the list, by two spare lines, before ScrollToPosition,
            // which stays within the range.
            UpdateScrollHeight(std::max<int>(GetTotalSize().cy, LineTop(LineCount()) + 2 * LINE));
            ScrollToPosition(CPoint(0, std::max(m_nFirstSelY - LINE, 0)));
        }
        m_nFirstSelY = 0;
        if (!m_selectedNumbers.IsEmpty())
            EnableLocate(true);
    }
    // Repaints whether or not it scrolled.
    if (m_hWnd != nullptr)
        Invalidate();
}

// Collapsing touches every row, while expanding skips one-object rows, which BuildRows keeps
// collapsed. The layout is redone and the view returns to the top, because line positions change.
void CEmbView::ExpandCollapseAll(bool bCollapse)
{
    for (POSITION pos = m_rows.GetHeadPosition(); pos != nullptr;)
    {
        VIEW_ROW_DATA1* pRow = m_rows.GetNext(pos);
        if (bCollapse)
            pRow->byExpanded = 0;
        else if (pRow->ObjectCount() != 1)
            pRow->byExpanded = 1;
    }
    PlaceRows();
    ScrollToPosition(CPoint(0, 0));
    Invalidate();
}

// Also true when there are no rows.
bool CEmbView::IsAllCollapsed() const
{
    for (POSITION pos = m_rows.GetHeadPosition(); pos != nullptr;)
        if (m_rows.GetNext(pos)->byExpanded)
            return false;
    return true;
}

// --- painting ------------------------------------------------------------------------------------

void CEmbView::OnPaint()
{
    if (IsStale())
        Rebuild();  // the design changed since the rows were built
    // CScrollView::OnPaint moves the viewport to the scroll position before calling OnDraw, so
    // OnDraw works in list coordinates.
    CScrollView::OnPaint();
}

// Totals are summed over the placed rows, and a shared colour is counted once, for the earlier
// row. nLines does not subtract shared lines.
CEmbView::Totals CEmbView::Count() const
{
    Totals totals;
    for (const RowPlace& place : m_places)
    {
        const VIEW_ROW_DATA1& row = *place.pRow;
        totals.nColors += row.ColorCount() - (place.bShared ? 1 : 0);
        totals.nLines += row.byExpanded ? row.ObjectCount() : row.ColorCount();
        totals.nObjects += row.ObjectCount();
        for (POSITION pos = row.lstStitchCounts.GetHeadPosition(); pos != nullptr;)
            totals.nStitches += row.lstStitchCounts.GetNext(pos);
    }
    return totals;
}

// Scroll sizes are reset only when the height changes, because OnDraw calls this on every paint.
void CEmbView::UpdateScrollHeight(int nHeight)
{
    if (GetTotalSize().cy != nHeight)
        SetScrollSizes(MM_TEXT, CSize(WIDTH, nHeight), CSize(PAGE, PAGE), CSize(LINE, LINE));
}

// Draws the two header rules, the column rules across the band but no lower than nHeight, and a
// rule at the top of each line in view. nLast can equal nLines, so the bottom of the last line
// gets a rule too.
void CEmbView::DrawGrid(CDC* pDC, int nLines, int nHeight, const CRect& band) const
{
    CPen pen(PS_SOLID, 1, RULE);
    CPen* pOld = pDC->SelectObject(&pen);
    for (int y : {HEADER - 2, static_cast<int>(HEADER)})
    {
        pDC->MoveTo(0, y);
        pDC->LineTo(GRID_WIDTH, y);
    }
    for (int x : COLUMN_RULES)
    {
        pDC->MoveTo(x, std::max<int>(0, band.top));
        pDC->LineTo(x, std::min<int>(nHeight, band.bottom + 1));
    }
    const int nFirst = std::max<int>(0, (band.top - HEADER) / LINE);
    const int nLast = std::min<int>(nLines, (band.bottom - HEADER) / LINE + 1);
    for (int i = nFirst; i <= nLast; ++i)
    {
        pDC->MoveTo(0, LineTop(i));
        pDC->LineTo(GRID_WIDTH, LineTop(i));
    }
    pDC->SelectObject(pOld);
}

// The grid fills at least the lines that fit in the client, and a longer list makes it (lines + 2)
// LINE tall. Each paint recomputes the totals and stores the object count, then draws the grid and
// sets the scroll height. Next it paints the rows in order, each with a dotted connector from the
// previous row down to its middle, and ends with the header totals.
void CEmbView::OnDraw(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    const Totals totals = Count();
    m_nObjectCount = totals.nObjects;
    // nVisible is the number of whole lines that fit below the header.
    const int nVisible = (client.bottom - HEADER) / LINE;
    int nLines = nVisible, nHeight = GRID_HEIGHT;
    if (totals.nLines > nLines)
    {
        nLines = totals.nLines;
        nHeight = (totals.nLines + 2) * LINE;
    }
    // The parent's font is used when it has one; otherwise the DC keeps its font and there is
    // nothing to restore.
    CFont* pOldFont = m_pParent != nullptr && m_pParent->GetFont() != nullptr ? pDC->SelectObject(m_pParent->GetFont())
                                                                              : nullptr;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(BLACK);
    const CPoint scroll = GetScrollPosition();
    Painter painter(pDC, CRect(scroll.x, scroll.y, scroll.x + client.Width(), scroll.y + client.Height()), m_pContext);
    DrawGrid(pDC, nLines, nHeight, painter.band);
    // Example: 30 lines with 20 visible gives 30 LINE + 45, while 10 lines with 20 visible gives
    // 20 LINE + 25.
    UpdateScrollHeight(totals.nLines > nVisible ? nLines * LINE + 45 : nLines * LINE + 25);
    // An empty list shows zero for each header count.
    if (totals.nLines == 0)
    {
        for (int x : {16, 132, 213})
            painter.Text(x, HEADER_Y, L"0");
    }
    else
    {
        for (const RowPlace& place : m_places)
        {
            const int y = LineMiddle(place.nFirstLine);
            painter.Connector(6, painter.nPreviousY, 6, y);
            if (place.pRow->byExpanded)
                DrawExpandedRow(painter, place);
            else
                DrawCollapsedRow(painter, place);
            const VIEW_ROW_DATA1& row = *place.pRow;
            // A one-colour row whose objects are all selected gets its swatch framed.
            bool bAll = true;
            for (POSITION pos = row.lstSelected.GetHeadPosition(); pos != nullptr && bAll;)
                bAll = row.lstSelected.GetNext(pos);
            if (bAll && row.ColorCount() == 1)
                DrawFrame(painter, SwatchRect(place.nFirstLine));
            painter.nPreviousY = y + 4;
        }
        // The object count is centred in the 116-156 column at about 8 pixels a digit: 250 objects
        // have 3 digits, so x = (40 - 24) / 2 + 116 = 124.
        const int nDigits = totals.nObjects >= 1000 ? 4 : totals.nObjects >= 100 ? 3 : totals.nObjects >= 10 ? 2 : 1;
        painter.Text(16, HEADER_Y, Number(L"%ld", totals.nColors));
        painter.Text((40 - 8 * nDigits) / 2 + 116, HEADER_Y, Number(L"%ld", totals.nObjects));
        painter.Text(TEXT_COUNT_X, HEADER_Y, Number(L"%ld", totals.nStitches));
    }
    if (pOldFont != nullptr)
        pDC->SelectObject(pOldFont);
}

// The frame is drawn one pixel outside the rect with a hollow brush, so the swatch or thumbnail
// stays visible.
void CEmbView::DrawFrame(Painter& painter, const CRect& rect)
{
    if (!painter.Shows(rect))
        return;
    CDC* pDC = painter.pDC;
    CPen pen(PS_SOLID, 2, SELECTION);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = static_cast<CBrush*>(pDC->SelectStockObject(NULL_BRUSH));
    pDC->Rectangle(rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CEmbView::DrawSwatch(Painter& painter, int nLine, const OBJ_COLOR& color)
{
    const CRect rect = SwatchRect(nLine);
    if (!painter.Shows(rect))
        return;
    CDC* pDC = painter.pDC;
    const int x = rect.left, y = rect.top;
    CBrush brush(color.crColor);
    CPen pen(PS_SOLID, 1, BLACK);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    pDC->Rectangle(&rect);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    // The index is drawn in a colour that contrasts with the swatch. Two-digit numbers start at x
    // + 2 and single digits at x + 7, which keeps both near the centre.
    const COLORREF crOldText = pDC->SetTextColor(CColorComboBox::ContrastColor(color.crColor));
    pDC->TextOut(color.nColorIndex >= 10 ? x + 2 : x + 7, y + 3, Number(L"%ld", color.nColorIndex));
    pDC->SetTextColor(crOldText);
}

void CEmbView::DrawExpandBox(Painter& painter, int nLine, bool bPlus)
{
    const CRect rect = BoxRect(nLine);
    if (!painter.Shows(rect))
        return;
    const int x = rect.left, y = rect.top;
    CDC* pDC = painter.pDC;
    CPen border(PS_SOLID, 1, CONNECTOR);
    CBrush white(WHITE);
    CPen* pOldPen = pDC->SelectObject(&border);
    CBrush* pOldBrush = pDC->SelectObject(&white);
    pDC->Rectangle(&rect);
    CPen stroke(PS_SOLID, 1, BLACK);
    pDC->SelectObject(&stroke);
    // The horizontal stroke is always drawn; the plus adds a vertical stroke and marks a collapsed
    // block, while expanded rows show the minus.
    pDC->MoveTo(x + 2, y + 4);
    pDC->LineTo(x + 7, y + 4);
    if (bPlus)
    {
        pDC->MoveTo(x + 4, y + 2);
        pDC->LineTo(x + 4, y + 7);
    }
    // Restoring the original pen also deselects the stroke pen before the local pens are
    // destroyed.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

// Finds the object's engine record among the paint's records and asks the cache for its bitmap;
// with no record or no bitmap it draws nothing. The bitmap is centred in the cell, and its white
// pixels are left transparent.
void CEmbView::DrawThumbnail(Painter& painter, int nObject, const CRect& cell)
{
    const int nIndex = m_objects[nObject].nEngineIndex;
    const OBJ_INFO* pRecord = painter.Record(nIndex);
    CBitmap* pBitmap = pRecord != nullptr ? m_thumbnails.Get(nIndex, *pRecord, m_pContext, painter.pDC) : nullptr;
    if (pBitmap == nullptr)
        return;
    CBitmap* pOld = painter.pictures.SelectObject(pBitmap);
    const int nSize = CThumbnailCache::SIZE;
    painter.pDC->TransparentBlt(cell.left + (cell.Width() - nSize) / 2, cell.top + (cell.Height() - nSize) / 2, nSize,
                                nSize, &painter.pictures, 0, 0, nSize, nSize, WHITE);
    painter.pictures.SelectObject(pOld);
}

// Only the input cell is tested against the band, because both cells share the line. A negative
// engine index draws image 0 in both cells for a block. Otherwise the strip index is locked (+1)
// plus hidden (+2), so a locked, hidden object uses strip 3. Stitch images are offset by one, so
// stitch type 0 uses image 1.
void CEmbView::DrawIcons(Painter& painter, int nInputType, int nStitchType, int nEngineIndex, int nTop) const
{
    const CRect inputCell(116, nTop, 156, nTop + LINE), stitchCell(156, nTop, 192, nTop + LINE);
    if (!painter.Shows(inputCell))
        return;
    if (nEngineIndex < 0)  // a block of objects
    {
        m_inputIcons[0].DrawCentred(painter.pDC, 0, inputCell);
        m_stitchIcons.DrawCentred(painter.pDC, 0, stitchCell);
        return;
    }
    const bool bLocked = m_lockedIndices.Find(nEngineIndex) != nullptr;
    const bool bHidden = m_hiddenIndices.Find(nEngineIndex) != nullptr;
    m_inputIcons[(bLocked ? 1 : 0) + (bHidden ? 2 : 0)].DrawCentred(painter.pDC, InputTypeImage(nInputType), inputCell);
    m_stitchIcons.DrawCentred(painter.pDC, nStitchType + 1, stitchCell);
}

// Paints one swatch per colour on consecutive lines with connectors between them, and a plus box
// when the row holds several objects. Then, only if the first object has a body to picture, it
// draws that object's thumbnail, the number range, the icons and the row's stitch total.
void CEmbView::DrawCollapsedRow(Painter& painter, const RowPlace& place)
{
    VIEW_ROW_DATA1* pRow = place.pRow;
    const int a = place.nFirstLine;
    painter.Connector(6, LineMiddle(a), 16, LineMiddle(a));
    int nColor = 0;
    for (POSITION pos = pRow->lstColors.GetHeadPosition(); pos != nullptr; ++nColor)
    {
        const OBJ_COLOR& color = pRow->lstColors.GetNext(pos);
        const int nLine = a + nColor;
        if (nColor > 0)
        {
            painter.Connector(6, LineMiddle(nLine), 16, LineMiddle(nLine));
            painter.Connector(38, LineMiddle(nLine), 40, LineMiddle(nLine));
        }
        DrawSwatch(painter, nLine, color);
    }
    const int nColors = pRow->ColorCount();
    if (nColors > 1)
    {
        // For a multi-colour row these dotted lines join the lower swatches to the first line's
        // middle.
        painter.Connector(30, LineTop(a + 1) + 7, 58, LineMiddle(a));
        painter.Connector(40, LineMiddle(a + 1), 40, LineMiddle(a + nColors - 1));
    }
    const int nObjects = pRow->ObjectCount();
    if (nObjects > 1)
        DrawExpandBox(painter, a, true);
    const int nFirst = place.nFirstObject;
    if (!m_objects[nFirst].bPictured)
        return;  // nothing to picture, and so nothing more for the row
    const int nTop = LineTop(a);
    if (nObjects == 1)
    {
        const CRect cell = CellRect(a);
        if (painter.Shows(cell))
            DrawThumbnail(painter, nFirst, cell);
        painter.Connector(38, LineMiddle(a), 58, LineMiddle(a));
        if (pRow->lstSelected.GetHead())
        {
            DrawFrame(painter, cell);
            // A shared first swatch is skipped, because it belongs to the previous row's last
            // line.
            for (int k = place.bShared ? 1 : 0; k < nColors; ++k)
                DrawFrame(painter, SwatchRect(a + k));
        }
    }
    // nLastNumber is the one-based number of the row's last object. Example: first object 97
    // (zero-based) with 5 objects gives 98- and 102 on two lines at +2 and +18, because 102 is not
    // below 100.
    const long nLastNumber = nFirst + nObjects;
    if (nObjects == 1)
        painter.Text(TEXT_NUMBER_X, nTop + 10, Number(L"%ld", nLastNumber));
    else if (nLastNumber < 100)
        painter.Text(TEXT_NUMBER_X, nTop + 10, Number(L"%ld-%ld", nFirst + 1, nLastNumber));
    else
    {
        painter.Text(TEXT_NUMBER_X, nTop + 2, Number(L"%ld-", nFirst + 1));
        painter.Text(TEXT_NUMBER_X, nTop + 18, Number(L"%ld", nLastNumber));
    }
    if (nObjects == 1)
        DrawIcons(painter, pRow->lstInputTypes.GetHead(), pRow->lstStitchTypes.GetHead(), m_objects[nFirst].nEngineIndex,
                  nTop);
    else
        DrawIcons(painter, 0, 0, -1, nTop);
    // The row's stitch count is the sum over all of its objects.
    long nStitches = 0;
    for (POSITION pos = pRow->lstStitchCounts.GetHeadPosition(); pos != nullptr;)
        nStitches += pRow->lstStitchCounts.GetNext(pos);
    painter.Text(TEXT_COUNT_X, nTop + 10, Number(L"%ld", nStitches));
}

// Draws the row's one swatch and a minus box on its first line, then one line per object with its
// thumbnail (when it has stitches), number, icons and stitch count. The four per-object lists are
// walked in step, and GetNext runs before the band test so an object scrolled out of view still
// advances every position.
void CEmbView::DrawExpandedRow(Painter& painter, const RowPlace& place)
{
    VIEW_ROW_DATA1* pRow = place.pRow;
    const int a = place.nFirstLine;
    painter.Connector(3, LineMiddle(a), 16, LineMiddle(a));
    DrawSwatch(painter, a, pRow->lstColors.GetHead());
    DrawExpandBox(painter, a, false);
    POSITION posSelected = pRow->lstSelected.GetHeadPosition();
    POSITION posInput = pRow->lstInputTypes.GetHeadPosition();
    POSITION posStitch = pRow->lstStitchTypes.GetHeadPosition();
    POSITION posCount = pRow->lstStitchCounts.GetHeadPosition();
    bool bDrawn = false;
    for (int k = 0; k < pRow->ObjectCount(); ++k)
    {
        const int nObject = place.nFirstObject + k, nTop = LineTop(a + k);
        const bool bSelected = pRow->lstSelected.GetNext(posSelected);
        const int nInput = pRow->lstInputTypes.GetNext(posInput), nStitch = pRow->lstStitchTypes.GetNext(posStitch);
        const long nCount = pRow->lstStitchCounts.GetNext(posCount);
        const CRect cell = CellRect(a + k);
        if (!painter.Shows(cell))
            continue;
        if (nCount != 0)
            DrawThumbnail(painter, nObject, cell);
        // The first connector drawn starts at 38 and later ones at 40, the x of the vertical line
        // drawn after the loop.
        painter.Connector(bDrawn ? 40 : 38, LineMiddle(a + k), 58, LineMiddle(a + k));
        bDrawn = true;
        if (bSelected)
            DrawFrame(painter, cell);
        painter.Text(TEXT_NUMBER_X, nTop + 10, Number(L"%ld", nObject + 1));
        DrawIcons(painter, nInput, nStitch, m_objects[nObject].nEngineIndex, nTop);
        painter.Text(TEXT_COUNT_X, nTop + 10, Number(L"%ld", nCount));
    }
    // The vertical line is drawn only when at least one of the row's lines was in view.
    if (bDrawn)
        painter.Connector(40, LineMiddle(a), 40, LineMiddle(a + pRow->ObjectCount() - 1));
}

// --- scrolling -----------------------------------------------------------------------------------

BOOL CEmbView::OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll)
{
    // Works out the new position for each axis here. The low byte of nScrollCode is the horizontal
    // code and the high byte the vertical. Lines move by LINE, pages by PAGE, and thumb tracking
    // takes nPos. SB_BOTTOM asks for INT_MAX, which OnScrollBy limits to the range. Other codes,
    // including SB_THUMBPOSITION, leave the axis where it is.
    const CPoint old = GetScrollPosition();
    const auto to = [nPos](UINT nCode, int nNow) {
        switch (nCode)
        {
        case SB_LINEUP: return nNow - LINE;
        case SB_LINEDOWN: return nNow + LINE;
        case SB_PAGEUP: return nNow - PAGE;
        case SB_PAGEDOWN: return nNow + PAGE;
        case SB_THUMBTRACK: return static_cast<int>(nPos);
        case SB_TOP: return 0;
        case SB_BOTTOM: return INT_MAX;
        default: return nNow;
        }
    };
    const int x = to(LOBYTE(nScrollCode), old.x), y = to(HIBYTE(nScrollCode), old.y);
    const BOOL bScrolled = OnScrollBy(CSize(x - old.x, y - old.y), bDoScroll);
    // The whole view repaints after every scroll call, whether or not it moved.
    Invalidate();
    return bScrolled;
}
