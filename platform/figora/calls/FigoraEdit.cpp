// The clipboard, deleting and copying the selection: the clipboard block travels between open designs; every
// change is one undo step and the new objects become the selection.
#include "Figora.h"

#include "CClipboardBlock.h"
#include "CObjectCopies.h"
#include "CObjectUnits.h"
#include "CSelection.h"
#include "CStitchEditTool.h"
#include "DesignArea.h"
#include "EngineCall.h"
#include "InputTool.h"
#include "Needlora.h"

#include <algorithm>
#include <cmath>

namespace
{
// An offset paste multiplies this by the count of same-block pastes in a row, so the third lands
// 60 units right and 60 down of the copied place.
const double COPY_SHIFT = 20.0;  // logical units (2 mm) right and down of a duplicate or an offset paste
// MatrixCopy refuses more, so one matrix copy adds at most 30 x 30 - 1 = 899 copies of the
// selection in a single step.
const int MAX_MATRIX = 30;  // rows or columns of a matrix copy

// The window handle given to the clipboard block calls; null when the context has no window.
HWND Owner(const MYCDC& context)
{
    return context.pWnd != nullptr ? context.pWnd->GetSafeHwnd() : nullptr;
}

// Encodes the selected objects into one block and puts it on the clipboard. An empty selection
// returns false without touching the clipboard, and Cut relies on that to delete nothing.
bool Copy(MYCDC& context, CFigoraEngine& engine)
{
    const std::vector<CDesignObject*> selected = CSelection::Selected(engine);
    return !selected.empty() && CClipboardBlock::Put(Owner(context), CClipboardBlock::Encode(context, selected));
}

// Locked and hidden objects keep their place: they stay.
void Delete(MYCDC& context, CFigoraEngine& engine)
{
    // The same test decides whether anything goes and what is erased, so the check and the erase
    // always agree.
    const auto doomed = [](const std::unique_ptr<CDesignObject>& object) {
        return object->bSelected && !object->IsFixed();
    };
    const auto& objects = engine.Objects();
    // Nothing removable: returning here keeps an empty undo step from being recorded.
    if (std::none_of(objects.begin(), objects.end(), doomed))
        return;
    // The step is recorded before the list changes, so undo brings the erased objects back.
    engine.RecordStep();
    ObjectList& list = engine.MutableObjects();
    // remove_if keeps the remaining objects in their sewing order; the erased unique_ptrs free
    // their objects.
    list.erase(std::remove_if(list.begin(), list.end(), doomed), list.end());
    CObjectCopies::Changed(context, engine);
}

// A pasted object takes the first thread of this design with its colour, else keeps its index within the
// palette.
void AdoptThreads(const MYCDC& context, ObjectList& objects, const std::vector<COLORREF>& threads)
{
    // threads holds one colour per pasted object, in the same order, and CLR_INVALID marks an
    // object with no colour to match.
    const CList<COLOR_SELPAL>* pPalette = context.pSelPalList;
    const int nEntries = pPalette != nullptr ? static_cast<int>(pPalette->GetCount()) : 0;
    for (size_t i = 0; i < objects.size(); ++i)
    {
        int& nIndex = objects[i]->state.nColorIndex;
        bool bFound = false;
        // The first palette entry with the same RGB wins, and its byPosIndex becomes the object's
        // index; the walk stops there.
        for (POSITION pos = nEntries > 0 ? pPalette->GetHeadPosition() : nullptr; pos != nullptr && !bFound;)
        {
            const COLOR_SELPAL& entry = pPalette->GetNext(pos);
            bFound = threads[i] != CLR_INVALID && RGB(entry.byRed, entry.byGreen, entry.byBlue) == threads[i];
            if (bFound)
                nIndex = entry.byPosIndex;
        }
        // Without a match, an index past the palette wraps around: with 5 entries, index 7 becomes
        // 2. An index inside the palette stays as it is.
        if (!bFound && nEntries > 0 && nIndex >= nEntries)
            nIndex %= nEntries;
    }
}

// COPIED keeps the copied positions, OFFSET moves by growing steps, STITCH_CENTRE puts the box
// centre on the current stitch and STITCH_START puts the first stitch there.
enum class Place
{
    COPIED,
    OFFSET,
    STITCH_CENTRE,
    STITCH_START
};

// Where a paste at the current stitch goes: the shift that brings the objects' anchor onto the stitch and the
// place after the object sewing it. False in a design without stitches.
bool AtCurrentStitch(const MYCDC& context, const CFigoraEngine& engine, const ObjectList& pasted, Place place,
                     DPoint& shift, size_t& nAt)
{
    // starts[i] is read as the design index of object i's first stitch; negative entries are
    // skipped.
    std::vector<int> starts;
    const std::vector<STITCH_PT> stitches = engine.DesignStitches(&starts);
    if (stitches.empty())
        return false;
    // An out-of-range current stitch is clamped: -3 becomes 0, and 500 in a 200-stitch design
    // becomes 199.
    const int nCurrent = std::clamp(context.nCurStitch, 0, static_cast<int>(stitches.size()) - 1);
    const STITCH_PT& target = stitches[static_cast<size_t>(nCurrent)];
    DPoint anchor;
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    // The centre of the pasted box is the anchor unless STITCH_START finds a better one below.
    CObjectCopies::Box(pasted, dLeft, dTop, dRight, dBottom);
    anchor = DPoint{(dLeft + dRight) / 2, (dTop + dBottom) / 2};
    // STITCH_START uses the first stitch of the first pasted object that has stitches, else the
    // first contour point of the first object, else the box centre.
    if (place == Place::STITCH_START)
    {
        const auto stitched = std::find_if(pasted.begin(), pasted.end(), [](const auto& p) { return !p->stitches.empty(); });
        if (stitched != pasted.end())
            anchor = DPoint{(*stitched)->stitches.front().x, (*stitched)->stitches.front().y};
        else if (!pasted.front()->contours.empty() && !pasted.front()->contours.front().empty())
            anchor = DPoint{pasted.front()->contours.front().front().x, pasted.front()->contours.front().front().y};
    }
    // With the target at (100, 50) and the anchor at (30, 20), the shift is (70, 30).
    shift = DPoint{target.x - anchor.x, target.y - anchor.y};
    // The object sewing the stitch: the last one whose own stitches start at or before it (a link stitch
    // belongs to the object before it).
    size_t nHolder = 0;
    // Scanning in object order keeps the last match. With starts {0, -1, 40, 90} and current
    // stitch 60, nHolder is 2.
    for (size_t i = 0; i < starts.size(); ++i)
        if (starts[i] >= 0 && starts[i] <= nCurrent)
            nHolder = i;
    // The paste goes after the whole unit holding that object, so it never lands inside it.
    nAt = CObjectUnits::Around(engine.Objects(), nHolder).nEnd;
    return true;
}

void Paste(MYCDC& context, CFigoraEngine& engine, Place place)
{
    std::vector<BYTE> bytes;
    ObjectList pasted;
    std::vector<COLORREF> threads;
    // A failed read, a failed decode or an empty block leaves the design untouched.
    if (!CClipboardBlock::Get(Owner(context), bytes) || !CClipboardBlock::Decode(bytes, pasted, threads) ||
        pasted.empty())
        return;
    AdoptThreads(context, pasted, threads);
    DPoint shift;
    // By default the pasted objects are appended after every existing one.
    size_t nAt = engine.Objects().size();
    if (place == Place::OFFSET)
    {
        // The same bytes again count up and anything else restarts at 1: pasting A, A, A shifts
        // 20, 40 and 60, and then B shifts 20.
        engine.nOffsetPastes = bytes == engine.offsetPasted ? engine.nOffsetPastes + 1 : 1;
        // The move has to follow the comparison; bytes is not used after it.
        engine.offsetPasted = std::move(bytes);
        shift.x = shift.y = COPY_SHIFT * engine.nOffsetPastes;
    }
    else if (place != Place::COPIED && !AtCurrentStitch(context, engine, pasted, place, shift, nAt))
        nAt = engine.Objects().size();
    // The extent is taken before the shift, so Insert is told where the objects came from.
    const AreaBox copied = CObjectCopies::Extent(pasted);
    CObjectCopies::Shift(pasted, shift.x, shift.y);
    CObjectCopies::Insert(context, engine, std::move(pasted), nAt, copied);
}

// A needle point halfway between the current stitch and the one before, kept as a hand edit of the object
// sewing the current stitch; the current stitch stays the same stitch.
bool Divide(MYCDC& context, CFigoraEngine& engine)
{
    const std::vector<STITCH_PT> stitches = engine.DesignStitches();
    const int nCurrent = context.nCurStitch;
    size_t nObject = 0, nOffset = 0;
    // Stitch 0 has no stitch before it. A stitch past the end, one that Locate cannot place, or
    // one in a fixed object also refuses.
    if (nCurrent <= 0 || nCurrent >= static_cast<int>(stitches.size()) || !engine.Locate(nCurrent, nObject, nOffset) ||
        engine.Objects()[nObject]->IsFixed())
        return false;
    const STITCH_PT& before = stitches[static_cast<size_t>(nCurrent) - 1];
    const STITCH_PT& current = stitches[static_cast<size_t>(nCurrent)];
    STITCH_PT middle;
    // middle takes OffSetData's values before its coordinates are set.
    OffSetData(middle);
    // With the stitch before at (10, 4) and the current one at (20, 8), the new point is (15, 6).
    middle.x = (before.x + current.x) / 2;
    middle.y = (before.y + current.y) / 2;
    engine.RecordStep();
    CDesignObject& object = *engine.MutableObjects()[nObject];
    // Inserting at the current stitch's offset within its object puts the new point just before
    // that stitch.
    object.stitches.insert(object.stitches.begin() + static_cast<std::ptrdiff_t>(nOffset), middle);
    object.bStitchesKept = true;
    CSelection::DesignChanged(context, engine);
    // The inserted point pushed the current stitch one place later, so the index follows it:
    // stitch 12 becomes 13.
    context.nCurStitch = nCurrent + 1;
    CStitchEditTool::ShowCurrent(context, engine);  // the status pane and the stitch list follow
    return true;
}

void SelectAtCurrentStitch(MYCDC& context, CFigoraEngine& engine)
{
    size_t nObject = 0, nOffset = 0;
    if (!engine.Locate(context.nCurStitch, nObject, nOffset))
        return;
    const ObjectList& objects = engine.Objects();
    // The unit around the sewing object is selected, except its hidden members, and every other
    // object is deselected.
    const CObjectUnits::Unit unit = CObjectUnits::Around(objects, nObject);
    bool bChanged = false;
    for (size_t i = 0; i < objects.size(); ++i)
    {
        const bool bSelect = i >= unit.nFirst && i < unit.nEnd && !objects[i]->bHidden;
        bChanged = bChanged || objects[i]->bSelected != bSelect;
        objects[i]->bSelected = bSelect;
    }
    // The selection is announced only when some flag actually changed.
    if (bChanged)
        CSelection::Announce(context, engine);
}

bool Duplicate(MYCDC& context, CFigoraEngine& engine)
{
    // The copies go to the end of the list, 20 units right and down; this returns false when
    // nothing is selected or Insert refuses.
    ObjectList copies = CObjectCopies::OfSelection(engine);
    if (copies.empty())
        return false;
    const AreaBox source = CObjectCopies::Extent(copies);
    CObjectCopies::Shift(copies, COPY_SHIFT, COPY_SHIFT);
    return CObjectCopies::Insert(context, engine, std::move(copies), engine.Objects().size(), source);
}
// Rows x columns - 1 copies of the selection: columns to the right, rows downwards, the spacings (millimetres)
// being the gaps between neighbouring boxes.
bool MatrixCopy(MYCDC& context, CFigoraEngine& engine, int nRows, int nColumns, double dRowGap, double dColumnGap)
{
    double dLeft = 0, dTop = 0, dRight = 0, dBottom = 0;
    // Refuses counts outside 1 to 30, a 1 x 1 matrix (which would copy nothing), non-finite or
    // negative gaps, and an empty selection.
    if (nRows < 1 || nColumns < 1 || nRows > MAX_MATRIX || nColumns > MAX_MATRIX || nRows * nColumns < 2 ||
        !std::isfinite(dRowGap) || !std::isfinite(dColumnGap) || dRowGap < 0 || dColumnGap < 0 ||
        !CSelection::Box(engine, dLeft, dTop, dRight, dBottom))
        return false;
    // A pitch is a box extent plus the gap: with a box 100 wide and a gap converting to 20,
    // columns start 120 apart.
    const double dColumnPitch = dRight - dLeft + UserValueToLogic(dColumnGap);
    const double dRowPitch = dBottom - dTop + UserValueToLogic(dRowGap);
    ObjectList copies;
    for (int r = 0; r < nRows; ++r)
        for (int c = 0; c < nColumns; ++c)
        {
            // Cell (0, 0) is the selection itself.
            if (r == 0 && c == 0)
                continue;
            // Each cell gets a fresh copy, because that copy's objects are moved into the result.
            ObjectList one = CObjectCopies::OfSelection(engine);
            CObjectCopies::Shift(one, dColumnPitch * c, dRowPitch * r);
            copies.insert(copies.end(), std::make_move_iterator(one.begin()), std::make_move_iterator(one.end()));
        }
    // The source extent comes from one more copy of the selection, because the cell copies have
    // already been shifted.
    return CObjectCopies::Insert(context, engine, std::move(copies), engine.Objects().size(),
                                 CObjectCopies::Extent(CObjectCopies::OfSelection(engine)));
}
}  // namespace

// Returns whether the clipboard received a block.
bool OnEdit_Copy_Draw(MYCDC* pContext)
{
    return EngineCall(pContext, false, [](MYCDC& context, CFigoraEngine& engine) { return Copy(context, engine); });
}

void OnEdit_Cut_Draw(MYCDC* pContext)
{
    // Deleting happens only after a successful copy, so a failed clipboard write loses nothing.
    // Fixed objects are copied but stay in the design.
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) {
        if (Copy(context, engine))
            Delete(context, engine);
    });
}

void OnEdit_Paste_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) { Paste(context, engine, Place::COPIED); });
}

void OnEdit_OffsetPaste_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) { Paste(context, engine, Place::OFFSET); });
}

// Centres the pasted box on the current stitch and inserts it after the unit sewing that stitch.
void OnEdit_PalettePaste_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) { Paste(context, engine, Place::STITCH_CENTRE); });
}

// Puts the pasted first stitch on the current stitch.
void OnEdit_StitchPaste_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) { Paste(context, engine, Place::STITCH_START); });
}

void OnEdit_Delete_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) {
        // While the stitch edit tool is active, delete removes the current stitch instead of
        // objects.
        if (CStitchEditTool::IsActive(context))
            CStitchEditTool::DeleteCurrent(context, engine);
        else
            Delete(context, engine);
    });
}

bool OnEdit_Duplicate_Draw(MYCDC* pContext)
{
    return EngineCall(pContext, false, [](MYCDC& context, CFigoraEngine& engine) { return Duplicate(context, engine); });
}

void SelObjsAtCurRun_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) { SelectAtCurrentStitch(context, engine); });
}

bool DividedStitch_Draw(MYCDC* pContext)
{
    return EngineCall(pContext, false, [](MYCDC& context, CFigoraEngine& engine) { return Divide(context, engine); });
}

bool OnEdit_XCopy_Draw(MYCDC* pContext, const int& nRows, const int& nColumns, const double& dRowSpacing,
                       const double& dColumnSpacing)
{
    // The captured references stay valid because the lambda's result is returned from within this
    // call.
    return EngineCall(pContext, false, [&](MYCDC& context, CFigoraEngine& engine) {
        return MatrixCopy(context, engine, nRows, nColumns, dRowSpacing, dColumnSpacing);
    });
}

void UninitACPointList_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) { engine.input.multiCopy.Uninit(context); });
}

void InitACFirstMove_Draw(MYCDC* pContext, int nRows, int nColumns)
{
    // The counts go to the interactive multi copy held in engine.input.
    EngineCall(pContext, [&](MYCDC&, CFigoraEngine& engine) { engine.input.multiCopy.Init(nRows, nColumns); });
}

void OnEdit_EdgeCopy_Draw(MYCDC* pContext)
{
    EngineCall(pContext, [](MYCDC& context, CFigoraEngine& engine) { engine.input.multiCopy.Cancel(context); });
}

// Only the clipboard is asked, so the context is not needed.
bool IsCopyObj(MYCDC*)
{
    return CClipboardBlock::IsOnClipboard();
}
