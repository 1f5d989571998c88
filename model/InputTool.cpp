/*
 * Maps insert tools to the object kinds they draw, and back, through one table searched linearly
 * in both directions. Each of the fourteen insert types and kinds occurs there once, so each
 * lookup undoes the other on the table's entries.
 */
#include "InputTool.h"

#include "ObjectKind.h"

namespace
{
struct TOOL_KIND
{
    int nInsertType;
    int nKind;
};
// Insert types absent here, such as the negative ones, and the OTHER kinds fall through to the
// none values.
const TOOL_KIND TOOL_KINDS[] = {
    {InputTool::INSERT_MANUAL_STITCH, ObjectKind::TYPE_MANUAL},
    {InputTool::INSERT_RUN_LINE, ObjectKind::TYPE_RUN_LINE},
    {InputTool::INSERT_SATIN_ALTERNATE, ObjectKind::TYPE_SATIN_ALTERNATE},
    {InputTool::INSERT_SATIN_RAILS, ObjectKind::TYPE_SATIN_RAILS},
    {InputTool::INSERT_CENTRE_SATIN, ObjectKind::TYPE_CENTRE_SATIN},
    {InputTool::INSERT_FILL, ObjectKind::TYPE_FILL},
    {InputTool::INSERT_FILL_INNER, ObjectKind::TYPE_FILL_INNER},
    {InputTool::INSERT_BRANCH, ObjectKind::TYPE_BRANCH},
    {InputTool::INSERT_STAR, ObjectKind::TYPE_STAR},
    {InputTool::INSERT_TEXT, ObjectKind::TYPE_TEXT},
    {InputTool::INSERT_APPLIQUE, ObjectKind::TYPE_APPLIQUE},
    {InputTool::INSERT_RECTANGLE, ObjectKind::TYPE_RECTANGLE},
    {InputTool::INSERT_ELLIPSE, ObjectKind::TYPE_ELLIPSE},
    {InputTool::INSERT_POLYLINE, ObjectKind::TYPE_POLYLINE},
};
}  // namespace

// The first match wins; for example INSERT_FILL (13) yields TYPE_FILL (5).
int InputTool::KindOf(int nInsertType)
{
    for (const TOOL_KIND& tool : TOOL_KINDS)
        if (tool.nInsertType == nInsertType)
            return tool.nKind;
    return ObjectKind::TYPE_NONE;
}

int InputTool::InsertOf(int nKind)
{
    for (const TOOL_KIND& tool : TOOL_KINDS)
        if (tool.nKind == nKind)
            return tool.nInsertType;
    return INSERT_NONE;
}
