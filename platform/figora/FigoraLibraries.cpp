/*
 * Connects the library dialogs to the engine's design. It encodes the selected objects as a
 * library item into a caller-held byte buffer and decodes such buffers back into point and group
 * lists. It edits motif buffers in place, either appending the selection or dropping one group,
 * and builds a round form from a diameter. It also records the current texture, motif and pattern
 * on the engine. Buffers come from CLibraryItem::HandOut and are replaced with delete[], so every
 * buffer passed back in must be one that delete[] can free. Encoding calls return the byte length,
 * or 0 when they refuse.
 */
#include "Figora.h"

#include "CFontCharacter.h"
#include "CLibraryItem.h"
#include "CShapeOutlines.h"
#include "EngineCall.h"
#include "ListHelpers.h"

namespace
{
// Pointers into the engine's own objects in design order; they stay valid only while those objects
// are not removed.
std::vector<const CDesignObject*> Selected(const CFigoraEngine& engine)
{
    std::vector<const CDesignObject*> selected;
    for (const std::unique_ptr<CDesignObject>& object : engine.Objects())
        if (object->bSelected)
            selected.push_back(object.get());
    return selected;
}

// The outputs are cleared first, so a refused call leaves the caller with no buffer and length 0.
// The result is the byte count, or 0 when the selection has no geometry or exceeds the caps.
int SelectionItem(MYCDC* pContext, BYTE** ppBuffer, long& nLength, bool bFontCharacter = false)
{
    if (ppBuffer != nullptr)
        *ppBuffer = nullptr;
    nLength = 0;
    if (ppBuffer == nullptr)
        return 0;
    return EngineCall(pContext, 0, [&](MYCDC&, CFigoraEngine& engine) {
        const CLibraryItem item = bFontCharacter ? CFontCharacter::FromSelection(Selected(engine))
                                                 : CLibraryItem::FromSelection(Selected(engine));
        if (!item.HasGeometry() || !item.IsWithinCaps())
            return 0;
        *ppBuffer = CLibraryItem::HandOut(item.Encode(), nLength);
        return int(nLength);
    });
}

// Replaces the caller's buffer by the item's bytes, freeing the old one.
void ReplaceBuffer(BYTE** ppBuffer, long& nLength, const CLibraryItem& item)
{
    BYTE* pNew = CLibraryItem::HandOut(item.Encode(), nLength);
    // The new buffer is built before the old one is freed, so the old buffer stays intact if
    // encoding throws.
    delete[] *ppBuffer;
    *ppBuffer = pNew;
}

void TakeOutline(CFigoraEngine::CurrentOutline& current, const CString& strName, const CList<su_dPOINT>& points,
                 const CList<GROUP_INDEX>& groups)
{
    current.strName = strName;
    CopyPointList(&current.points, &points);
    CopyGroupIndexList(&current.groups, &groups);
}
}  // namespace

int GetMotifLibData_Draw(MYCDC* pContext, BYTE** ppBuffer, long& nLength, int)
{
    return SelectionItem(pContext, ppBuffer, nLength);
}

int GetTextrueLibData_Draw(MYCDC* pContext, BYTE** ppBuffer, long& nLength)
{
    return SelectionItem(pContext, ppBuffer, nLength);
}

int GetSequinFormLibData_Draw(MYCDC* pContext, BYTE** ppBuffer, long& nLength)
{
    return SelectionItem(pContext, ppBuffer, nLength);
}

int GetRoundFormLibData_Draw(double dDiameter, BYTE** ppBuffer, long& nLength)
{
    nLength = 0;
    if (ppBuffer == nullptr)
        return 0;
    *ppBuffer = nullptr;
    // The diameter is converted to logical units and halved. If it converts to 100, r is 50 and
    // the ellipse spans (-50,-50) to (50,50).
    const double r = UserValueToLogic(dDiameter) / 2;
    CLibraryItem item;
    item.groups.push_back(
        {true, CShapeOutlines::Ellipse(CShapeOutlines::Point(-r, -r), CShapeOutlines::Point(r, r))});
    const std::vector<BYTE> bytes = item.Encode();
    if (!(r > 0.0) || !CLibraryItem().Decode(bytes.data(), long(bytes.size())))  // no size, or beyond the caps
        return 0;
    *ppBuffer = CLibraryItem::HandOut(bytes, nLength);
    return int(nLength);
}

int GetLibVectorData_Draw(MYCDC* pContext, BYTE* pBuffer, const long& nLength, CList<su_dPOINT>& points,
                          CList<GROUP_INDEX>& groups)
{
    points.RemoveAll();
    groups.RemoveAll();
    (void)pContext;  // decoding needs no design
    try
    {
        CLibraryItem item;
        if (!item.Decode(pBuffer, nLength))
            return -1;
        item.ToLists(points, groups);
        // At least 1, so a valid item with no groups still reports success, distinct from -1 for
        // failure.
        return std::max(1, int(item.groups.size()));
    }
    catch (...)
    {
        points.RemoveAll();
        groups.RemoveAll();
        return -1;
    }
}

int GetFontLibData_Draw(MYCDC* pContext, BYTE** ppBuffer, long& nLength)
{
    return SelectionItem(pContext, ppBuffer, nLength, true);
}

int GetFontLibVectorData_Draw(MYCDC* pContext, BYTE** ppBuffer, long& nLength, CList<su_dPOINT>& points,
                              CList<GROUP_INDEX>& groups)
{
    if (ppBuffer == nullptr)
    {
        points.RemoveAll();
        groups.RemoveAll();
        return -1;
    }
    return GetLibVectorData_Draw(pContext, *ppBuffer, nLength, points, groups);
}

void Onlayout_FontInsert_Draw(MYCDC* pContext, BYTE* pBuffer, const long& nLength)
{
    EngineCall(pContext, [&](MYCDC& context, CFigoraEngine& engine) {
        CLibraryItem item;
        if (item.Decode(pBuffer, nLength))
            CFontCharacter::Insert(context, engine, item);
    });
}

int AttachMotifToBuf_Draw(MYCDC* pContext, BYTE** ppBuffer, long& nLength)
{
    if (ppBuffer == nullptr)
        return 0;
    return EngineCall(pContext, 0, [&](MYCDC&, CFigoraEngine& engine) {
        CLibraryItem motif;
        const CLibraryItem added = CLibraryItem::FromSelection(Selected(engine));
        // The selection must add geometry and the buffer must decode before the selection's groups
        // are appended after the motif's own. The merged item must still fit the caps before the
        // buffer is replaced.
        if (!added.HasGeometry() || !motif.Decode(*ppBuffer, nLength))
            return 0;
        motif.groups.insert(motif.groups.end(), added.groups.begin(), added.groups.end());
        if (!motif.IsWithinCaps())
            return 0;
        ReplaceBuffer(ppBuffer, nLength, motif);
        return 1;
    });
}

int DelMotifItem_Draw(MYCDC* pContext, BYTE** ppBuffer, long& nLength, int nElement)
{
    if (ppBuffer == nullptr)
        return 0;
    return EngineCall(pContext, 0, [&](MYCDC&, CFigoraEngine&) {
        CLibraryItem motif;
        // A motif keeps at least one group: deletion needs two or more groups and an index in
        // range. With 3 groups, nElement 0 to 2 succeed and 3 returns 0.
        if (!motif.Decode(*ppBuffer, nLength) || motif.groups.size() < 2 || nElement < 0 ||
            size_t(nElement) >= motif.groups.size())
            return 0;
        motif.groups.erase(motif.groups.begin() + nElement);
        ReplaceBuffer(ppBuffer, nLength, motif);
        return 1;
    });
}

void InitTextrueInfo_Draw(MYCDC* pContext, CString& strName, CList<su_dPOINT>& points, CList<GROUP_INDEX>& groups,
                          bool)
{
    EngineCall(pContext, [&](MYCDC&, CFigoraEngine& engine) { TakeOutline(engine.currentTexture, strName, points, groups); });
}

void InitVectorMotifInfo_Draw(MYCDC* pContext, CString& strName, CList<su_dPOINT>& points,
                              CList<GROUP_INDEX>& groups, bool)
{
    EngineCall(pContext, [&](MYCDC&, CFigoraEngine& engine) { TakeOutline(engine.currentMotif, strName, points, groups); });
}

void InitPatternInfo_Draw(MYCDC* pContext, CString& strName, CList<double>& values, bool)
{
    EngineCall(pContext, [&](MYCDC&, CFigoraEngine& engine) {
        engine.currentPattern.strName = strName;
        engine.currentPattern.values.RemoveAll();
        // The list is emptied before copying, so no earlier value survives.
        for (POSITION pos = values.GetHeadPosition(); pos != nullptr;)
            engine.currentPattern.values.AddTail(values.GetNext(pos));
    });
}

