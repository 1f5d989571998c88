#pragma once
// A design context with a three-colour palette and a stitch list, and a print record pointing at it.
#include "PagoraTestSupport.h"

class WorkSheetFixture
{
public:
    WorkSheetFixture();
    ~WorkSheetFixture();
    WorkSheetFixture(const WorkSheetFixture&) = delete;
    WorkSheetFixture& operator=(const WorkSheetFixture&) = delete;

    void Add(const STITCH_PT& stitch) { m_stitches.AddTail(stitch); }
    // nBlocks colour blocks of four stitches each, the whole design nWidth x nHeight logical units.
    void AddBlocks(int nBlocks, double dWidth = 800.0, double dHeight = 525.0);

    MYCDC m_context;
    CList<STITCH_PT> m_stitches;
    CList<COLOR_SELPAL> m_palette;
    Print_Para m_para;
};
