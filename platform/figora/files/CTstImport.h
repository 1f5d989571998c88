#pragma once
// Design objects from the records of a ".tst" pattern file, as EDD_STRUCT.h agrees them with the converter:
// word 1 of a record is the object type, word 2 its colour index, its point list the outline (split into
// contours by its groups). An object with an outline is stitched here from it and the record's stitch type
// (the converter's stitches only follow the outline); the stitches of a manual object, or of one without an
// outline, are kept as given. Records are copied and brought into the pages' ranges (one with a number that is not
// finite is damaged); the list stays the caller's.
#include "CDesignObject.h"
#include "EDD_STRUCT.h"
#include "MYCDC.h"

class CTstImport
{
public:
    enum { MAX_COLOR_INDEX = 0xFFFF };

    // False, with objects left empty, when the list is empty or any record is damaged.
    static bool ToObjects(const CList<EDD_STRUCT*>& records, MYCDC& context, ObjectList& objects);

private:
    static std::unique_ptr<CDesignObject> ToObject(const EDD_STRUCT& record, MYCDC& context);
    static bool Contours(const EDD_STRUCT& record, std::vector<std::vector<su_dPOINT>>& contours);
};
