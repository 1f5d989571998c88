#pragma once
// The context's object list (pObjList: one OBJ_INFO per object in sewing order, a combination being one
// object) and colour-block list (pColorObjList: one OBJ_COLOR per colour block), built from the design on
// request and owned here. The records' stitch parts are copies; the stitch-list window finds a stitch in them by
// its design number.
#include "OBJ_COLOR.h"
#include "OBJ_INFO.h"

#include <memory>
#include <vector>

class CDesignObject;
class CFigoraEngine;
struct MYCDC;

class CObjectInfoList
{
public:
    // Refills both lists; false for a design without objects (the lists are then empty). While the design is as
    // it was at the last build (CFigoraEngine::nDesignRevision) only the selected bytes are written again.
    bool Build(MYCDC& context, const CFigoraEngine& engine);
    // The selected bytes of the records become the objects' selection; true when any object is selected.
    static bool TakeSelection(const MYCDC& context, CFigoraEngine& engine);
    // Finds stitch nNumber (1-based in the design) in a part list of the records: its list position.
    bool Find(const CList<STITCH_PT>& part, long nNumber, POSITION& pos) const;

    // The record's position value for an object index, and back (false for a value naming no object).
    static POSITION PositionOf(size_t nIndex);
    static bool IndexOf(POSITION pos, size_t nCount, size_t& nIndex);

private:
    struct PartStart
    {
        const CList<STITCH_PT>* pPart;
        int nFirst;  // 0-based design index of its first stitch
    };

    void Release(MYCDC& context);
    // The records' selected bytes from the objects; false when the records no longer match the design.
    bool RefreshSelection(MYCDC& context, const CFigoraEngine& engine);
    // The object's colours in sewing order after those already in the record, a colour repeated in a row once.
    static void AddColors(MYCDC& context, OBJ_INFO& record, const CDesignObject& object);
    void AddPart(OBJ_INFO& record, int nPart, const std::vector<STITCH_PT>& stitches, int nFirst, int nEnd);
    void AddColorBlocks(MYCDC& context, const std::vector<STITCH_PT>& stitches, int nFirstColor);

    std::vector<std::unique_ptr<OBJ_INFO>> m_records;
    std::vector<std::unique_ptr<OBJ_COLOR>> m_colors;
    std::vector<PartStart> m_partStarts;
    bool m_bBuilt = false;
    unsigned m_nDesignRevision = 0;
};
