/*
 * Maps object types and stitch codes to the status bar's name numbers by a linear search of two
 * small tables.
 */
#include "ObjectNames.h"

namespace
{
const int OBJ_KINDS[][2] = {{0, 0}, {1, 1}, {2, 3},  {3, 2},   {4, 4},   {5, 7},   {6, 8},
                            {7, 5}, {8, 6}, {10, 10}, {12, 11}, {13, 13}, {14, 12}, {16, 16}};
const int NAMED_STITCH_CODES[] = {3, 4, 5, 7, 10, 11, 12, 13, 14};
}  // namespace

int ObjKindOf(int nObjectType)
{
    for (const auto& pair : OBJ_KINDS)
        if (pair[0] == nObjectType)
            return pair[1];
    return -1;
}

int StitchCodeNameOf(int nStitchCode)
{
    // The position in NAMED_STITCH_CODES is the name number, so stitch code 10 gives 4.
    for (int i = 0; i < static_cast<int>(sizeof(NAMED_STITCH_CODES) / sizeof(NAMED_STITCH_CODES[0])); ++i)
        if (NAMED_STITCH_CODES[i] == nStitchCode)
            return i;
    return -1;
}
