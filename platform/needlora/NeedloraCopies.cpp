/*
 * Each COPY_STITCH_PARA overload copies a record by plain assignment, replacing everything in the
 * destination. How deep the copy goes (lists, schemes, strings and link records) is therefore
 * decided by each record type's own assignment operator.
 */
#include "Needlora.h"

// The records copy whole: their lists copy their elements and the scheme lists copy their schemes.
void COPY_STITCH_PARA(const DRAW_STATE& src, DRAW_STATE& dst)
{
    dst = src;
}

void COPY_STITCH_PARA(const STITCH_FILL& src, STITCH_FILL& dst)
{
    dst = src;
}

void COPY_STITCH_PARA(const STITCH_EFFECT& src, STITCH_EFFECT& dst)
{
    dst = src;
}

void COPY_STITCH_PARA(const STITCH_MOTIF& src, STITCH_MOTIF& dst)
{
    dst = src;
}

void COPY_STITCH_PARA(const GROUP_INDEX& src, GROUP_INDEX& dst)
{
    // The link record comes along only as far as GROUP_INDEX's assignment takes it.
    dst = src;
}

void COPY_STITCH_PARA(const FILL_PARA_SEQUIN& src, FILL_PARA_SEQUIN& dst)
{
    // The scheme list is copied by its own assignment; ReleaseSequinPara later empties it through
    // ReleaseAll.
    dst = src;
}

void COPY_STITCH_PARA(const FILL_PARA_RHINESTONE& src, FILL_PARA_RHINESTONE& dst)
{
    dst = src;
}

void COPY_STITCH_PARA(const SEQUIN_SCHEME& src, SEQUIN_SCHEME& dst)
{
    dst = src;
}

void COPY_STITCH_PARA(const RHINESTONE_SCHEME& src, RHINESTONE_SCHEME& dst)
{
    dst = src;
}

void COPY_STITCH_PARA(const SEQUIN_LINE& src, SEQUIN_LINE& dst)
{
    dst = src;
}

void COPY_STITCH_PARA(const SEQUIN_DRAW& src, SEQUIN_DRAW& dst)
{
    dst = src;
}

void COPY_STITCH_PARA(const RHINESTONE_DRAW& src, RHINESTONE_DRAW& dst)
{
    dst = src;
}

void COPY_STITCH_PARA(const FONT_INFO& src, FONT_INFO& dst)
{
    dst = src;
}
