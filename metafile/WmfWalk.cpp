#include "WmfWalk.h"

#include "EmfRecordView.h"

#include <algorithm>

namespace
{
const size_t kHeaderBytes = 18;  // METAHEADER: type, header size, version, size, objects, largest record, 0
const WORD kHeaderWords = 9;
const WORD kRecordWords = 3;     // size (two words) and function

enum Action
{
    KEEP,
    DROP,
    DROP_RASTER,
    REPLACE_OBJECT,      // an object-creating record the import has no use for
    REPLACE_RASTER_OBJECT
};

struct Rule
{
    WORD function;
    WORD minWords;  // the whole record, its three header words included
    Action action;
};

// Records kept have their size checked here; META_POLYGON, META_POLYLINE and META_POLYPOLYGON also by
// their counts. Every function not listed is dropped.
const Rule kRules[] = {
    {0x0000, 3, KEEP},  // META_EOF
    {0x001E, 3, KEEP},  // META_SAVEDC
    {0x0102, 4, KEEP},  // META_SETBKMODE
    {0x0103, 4, KEEP},  // META_SETMAPMODE
    {0x0104, 4, KEEP},  // META_SETROP2
    {0x0105, 4, KEEP},  // META_SETRELABS
    {0x0106, 4, KEEP},  // META_SETPOLYFILLMODE
    {0x0107, 4, KEEP},  // META_SETSTRETCHBLTMODE
    {0x0127, 4, KEEP},  // META_RESTOREDC
    {0x012D, 4, KEEP},  // META_SELECTOBJECT
    {0x01F0, 4, KEEP},  // META_DELETEOBJECT
    {0x0201, 5, KEEP},  // META_SETBKCOLOR
    {0x020B, 5, KEEP},  // META_SETWINDOWORG
    {0x020C, 5, KEEP},  // META_SETWINDOWEXT
    {0x020D, 5, KEEP},  // META_SETVIEWPORTORG
    {0x020E, 5, KEEP},  // META_SETVIEWPORTEXT
    {0x020F, 5, KEEP},  // META_OFFSETWINDOWORG
    {0x0211, 5, KEEP},  // META_OFFSETVIEWPORTORG
    {0x0213, 5, KEEP},  // META_LINETO
    {0x0214, 5, KEEP},  // META_MOVETO
    {0x02FA, 8, KEEP},  // META_CREATEPENINDIRECT
    {0x02FC, 7, KEEP},  // META_CREATEBRUSHINDIRECT
    {0x0324, 4, KEEP},  // META_POLYGON
    {0x0325, 4, KEEP},  // META_POLYLINE
    {0x0410, 7, KEEP},  // META_SCALEWINDOWEXT
    {0x0412, 7, KEEP},  // META_SCALEVIEWPORTEXT
    {0x0415, 7, KEEP},  // META_EXCLUDECLIPRECT
    {0x0416, 7, KEEP},  // META_INTERSECTCLIPRECT
    {0x0418, 7, KEEP},  // META_ELLIPSE
    {0x041B, 7, KEEP},  // META_RECTANGLE
    {0x0538, 4, KEEP},  // META_POLYPOLYGON
    {0x061C, 9, KEEP},  // META_ROUNDRECT
    {0x0817, 11, KEEP}, // META_ARC
    {0x081A, 11, KEEP}, // META_PIE
    {0x0830, 11, KEEP}, // META_CHORD
    {0x0922, 3, DROP_RASTER},  // META_BITBLT
    {0x0940, 3, DROP_RASTER},  // META_DIBBITBLT
    {0x0B23, 3, DROP_RASTER},  // META_STRETCHBLT
    {0x0B41, 3, DROP_RASTER},  // META_DIBSTRETCHBLT
    {0x0D33, 3, DROP_RASTER},  // META_SETDIBTODEV
    {0x0F43, 3, DROP_RASTER},  // META_STRETCHDIB
    {0x0142, 3, REPLACE_RASTER_OBJECT},  // META_DIBCREATEPATTERNBRUSH
    {0x01F9, 3, REPLACE_RASTER_OBJECT},  // META_CREATEPATTERNBRUSH
    {0x00F7, 3, REPLACE_OBJECT},         // META_CREATEPALETTE
    {0x02FB, 3, REPLACE_OBJECT},         // META_CREATEFONTINDIRECT
    {0x06FF, 3, REPLACE_OBJECT},         // META_CREATEREGION
};

const Rule* RuleOf(WORD function)
{
    for (const Rule& rule : kRules)
        if (rule.function == function)
            return &rule;
    return nullptr;
}

WORD Word(const BYTE* p, size_t nWord)
{
    return static_cast<WORD>(p[2 * nWord] | (p[2 * nWord + 1] << 8));
}

void PutWord(std::vector<BYTE>& out, WORD value)
{
    out.push_back(static_cast<BYTE>(value & 0xFF));
    out.push_back(static_cast<BYTE>(value >> 8));
}

void PutDword(std::vector<BYTE>& out, DWORD value)
{
    PutWord(out, static_cast<WORD>(value & 0xFFFF));
    PutWord(out, static_cast<WORD>(value >> 16));
}

// Parameters that GDI's player uses without checking: an object number must lie inside the declared
// object table, and the scaling records must not divide by zero.
bool ParametersFit(const BYTE* pRecord, WORD function, WORD nObjects)
{
    const BYTE* pParams = pRecord + 2 * kRecordWords;
    switch (function)
    {
    case 0x012D:  // META_SELECTOBJECT
    case 0x01F0:  // META_DELETEOBJECT
        return Word(pParams, 0) < nObjects;
    case 0x0410:  // META_SCALEWINDOWEXT: y denominator, y numerator, x denominator, x numerator
    case 0x0412:  // META_SCALEVIEWPORTEXT
        return Word(pParams, 0) != 0 && Word(pParams, 2) != 0;
    default:
        return true;
    }
}

// The words a poly record needs for its counts: polygons and polylines a count and its points,
// poly-polygons a polygon count, the counts and all points.
bool CountsFit(const BYTE* pRecord, DWORD nWords, WORD function)
{
    const BYTE* pParams = pRecord + 2 * kRecordWords;
    const DWORD nParams = nWords - kRecordWords;
    if (function != 0x0538)
        return 1 + 2ULL * Word(pParams, 0) <= nParams;
    const WORD nPolygons = Word(pParams, 0);
    if (1ULL + nPolygons > nParams)
        return false;
    unsigned long long nPoints = 0;
    for (WORD i = 0; i < nPolygons; ++i)
        nPoints += Word(pParams, 1 + i);
    return 1ULL + nPolygons + 2 * nPoints <= nParams;
}

// An empty font: the full 50-byte LOGFONT16 that GDI's player reads, height 0 and no face name.
void PutEmptyFont(std::vector<BYTE>& out)
{
    const WORD nWords = kRecordWords + 25;
    PutDword(out, nWords);
    PutWord(out, 0x02FB);
    out.insert(out.end(), 50, 0);
}
}  // namespace

bool CheckWmfRecords(const BYTE* pBytes, size_t nSize, std::vector<BYTE>& out, bool& bRasterDropped)
{
    bRasterDropped = false;
    out.clear();
    if (pBytes == nullptr || nSize < kHeaderBytes)
        return false;
    const WORD type = Word(pBytes, 0), headerWords = Word(pBytes, 1), version = Word(pBytes, 2);
    const DWORD declaredWords = ReadDwordAt(pBytes + 6);
    if ((type != 1 && type != 2) || headerWords != kHeaderWords || (version != 0x0100 && version != 0x0300) ||
        declaredWords < kHeaderWords + kRecordWords || 2ULL * declaredWords > nSize)
        return false;
    const size_t nEnd = 2 * static_cast<size_t>(declaredWords);
    const WORD nObjects = Word(pBytes, 5);
    std::vector<BYTE> records;
    DWORD nLargest = kRecordWords;
    bool bEnded = false;
    for (size_t offset = kHeaderBytes; !bEnded;)
    {
        if (offset + 2 * kRecordWords > nEnd)
            return false;  // the walk ran out before the end record
        const BYTE* pRecord = pBytes + offset;
        const DWORD nWords = ReadDwordAt(pRecord);
        const WORD function = Word(pRecord, 2);
        if (nWords < kRecordWords || 2ULL * nWords > nEnd - offset)
            return false;
        const Rule* pRule = RuleOf(function);
        const Action action = pRule != nullptr ? pRule->action : DROP;
        if (pRule != nullptr && nWords < pRule->minWords)
            return false;
        if (action == KEEP && (function == 0x0324 || function == 0x0325 || function == 0x0538) &&
            !CountsFit(pRecord, nWords, function))
            return false;
        if (action == KEEP && !ParametersFit(pRecord, function, nObjects))
            return false;
        bEnded = function == 0x0000;
        if (action == KEEP)
        {
            records.insert(records.end(), pRecord, pRecord + 2 * nWords);
            nLargest = std::max(nLargest, nWords);
        }
        else if (action == REPLACE_OBJECT || action == REPLACE_RASTER_OBJECT)
        {
            PutEmptyFont(records);
            nLargest = std::max<DWORD>(nLargest, kRecordWords + 25);
        }
        bRasterDropped = bRasterDropped || action == DROP_RASTER || action == REPLACE_RASTER_OBJECT;
        offset += 2 * nWords;
    }
    PutWord(out, type);
    PutWord(out, kHeaderWords);
    PutWord(out, version);
    PutDword(out, static_cast<DWORD>((kHeaderBytes + records.size()) / 2));
    PutWord(out, nObjects);
    PutDword(out, nLargest);
    PutWord(out, 0);
    out.insert(out.end(), records.begin(), records.end());
    return true;
}
