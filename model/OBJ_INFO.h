#pragma once
// The engine's information record of one design object, held by pointer in the context's object list in
// sewing order. The engine fills and owns it; the object-colour list writes the selected byte and the engine
// takes the selection back from it.
#include "OBJ_COLOR.h"
#include "STITCH_PT.h"

struct OBJ_INFO
{
    enum Part
    {
        PART_LEAD_IN = 0,
        PART_BODY = 1,  // the object's own stitches, which the lists show
        PART_TAIL = 2,
        PARTS = 3
    };

    // The object's stitches in sewing order; any part may be absent. Over all objects, in order, they make
    // the design's stitch list. The record owns them.
    CList<STITCH_PT>* pStitches[PARTS] = {};
    int nInputType = -1;        // the insert tool that draws such an object
    int nStitchType = 0;        // stitch-type code
    BYTE byVisible = 1;         // 0: hidden
    BYTE byLocked = 0;
    BYTE bySelected = 0;
    POSITION posObject = nullptr;  // the object's place in the engine's own list
    CList<OBJ_COLOR> lstColor;     // its thread colours in sewing order

    OBJ_INFO() = default;
    OBJ_INFO(const OBJ_INFO&) = delete;
    OBJ_INFO& operator=(const OBJ_INFO&) = delete;
    ~OBJ_INFO()
    {
        for (CList<STITCH_PT>* pPart : pStitches)
            delete pPart;
    }
};
