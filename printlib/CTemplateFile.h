#pragma once
// A work-sheet template file: records back to back, each a type byte (1 line, 2 rectangle, 3 text) and the
// object's fields.
#include "ClassLib.h"

class CTemplateFile
{
public:
    enum Result
    {
        LOADED,
        MISSING,  // the file cannot be opened
        DAMAGED   // a record cut short or holding values no template can (CToolObject::IsWithinBounds)
    };

    // Appends the file's objects; other type bytes are skipped one at a time. A damaged file appends nothing:
    // no object of a half-read template is ever printed.
    static Result Load(const CString& path, CObList& objects);
    // Writes the template objects of the list in order; false when the file cannot be made.
    static bool Save(const CString& path, const CObList& objects);
};
