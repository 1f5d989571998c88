/*
 * Builds a test design context that points at the fixture's own three-colour palette and stitch
 * list, links the print record to that context, and ends any print job when the fixture is
 * destroyed.
 */
#include "WorkSheetFixture.h"
#include "Pagora.h"

WorkSheetFixture::WorkSheetFixture()
{
    const COLORREF colors[] = {RGB(200, 0, 0), RGB(0, 160, 0), RGB(0, 0, 220)};
    for (int i = 0; i < 3; ++i)
    {
        COLOR_SELPAL entry;
        entry.byPosIndex = static_cast<BYTE>(i);
        entry.byRed = GetRValue(colors[i]);
        entry.byGreen = GetGValue(colors[i]);
        entry.byBlue = GetBValue(colors[i]);
        m_palette.AddTail(entry);
    }
    // The context and print record hold only pointers to the fixture's own lists, so they are
    // valid only while the fixture lives.
    m_context.pSelPalList = &m_palette;
    m_context.pStitchList = &m_stitches;
    m_para.m_pCDC = &m_context;
    m_para.m_dThreadAllowance = 1.85;
}

WorkSheetFixture::~WorkSheetFixture()
{
    MyEndPrinting(&m_para);
}

void WorkSheetFixture::AddBlocks(int nBlocks, double dWidth, double dHeight)
{
    for (int b = 0; b < nBlocks; ++b)
    {
        // Blocks are spread so the last one's second column at x + 10 reaches dWidth: three blocks
        // at width 800 start at 0, 395 and 790. One block divides by 1 instead of 0.
        const double x = (dWidth - 10) * b / (nBlocks > 1 ? nBlocks - 1 : 1);
        // b % 3 cycles the blocks through the three palette entries.
        Add(PagoraTest::Stitch(x, 0, b == 0 ? -1 : 3, -1, 2, b % 3));
        Add(PagoraTest::Stitch(x + 10, dHeight, -1, -1, 2, b % 3));
        Add(PagoraTest::Stitch(x, dHeight / 2, -1, -1, 2, b % 3));
        Add(PagoraTest::Stitch(x + 10, 1, -1, -1, 2, b % 3));
    }
    // A final stitch with run code 0, which the stats tests show makes a block keep its last
    // stitch.
    Add(PagoraTest::Stitch(0, 0, -1, -1, 0, 0));
}
