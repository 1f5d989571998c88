/*
 * Builds the default work-sheet template as a list of heap-allocated line, rectangle and text tool
 * objects in page units. Build appends, in this order: the header, the first page's two columns of
 * labelled figures with the design area below them, and a prototype colour cell. Each object
 * carries a kind from Kind and a key string. Fixed labels have no key, while keyed texts start
 * with empty text.
 */
#include "CDefaultTemplate.h"
#include "CToolLine.h"
#include "CToolRect.h"
#include "CToolText.h"

namespace
{
// Face name used by every font in the template.
const wchar_t kFace[] = L"宋体";
// Edges of the full-width lines and rectangles, which leave 25 units on each side of the 707-wide
// page.
const int kLeft = 25;
const int kRight = 682;
const int kLabelFont = 8;
const int kCellFont = 6;
// The prototype cell's box is 165 wide and 130 high from y 725, so it ends at y 855.
const int kCellTop = 725;
const int kCellWidth = 165;
const int kCellHeight = 130;

// Kind codes passed to SetKind: the header uses EVERY_PAGE, the figures FIRST_PAGE and DESIGN, and
// the colour table PROTOTYPE and CELL_SIZE.
enum Kind
{
    FIRST_PAGE = 1,
    DESIGN = 2,
    PROTOTYPE = 3,
    EVERY_PAGE = 4,
    CELL_SIZE = 5
};

TOOL_FONT Font(int nHeight)
{
    TOOL_FONT font;
    font.nHeight = nHeight;
    font.strFace = kFace;
    return font;
}

// Every text gets a fixed 15 by 15 box at (x, y), a black solid pen of width 1, and the given kind
// and key. The caller's list takes ownership of the new object.
void AddText(CObList& objects, int x, int y, int nKind, const wchar_t* pszKey, const wchar_t* pszText, int nFont)
{
    auto* pText = new CToolText;
    pText->SetRect(CRect(x, y, x + 15, y + 15));
    pText->SetText(pszText);
    pText->SetFont(Font(nFont));
    pText->SetKind(nKind);
    pText->SetKey(pszKey);
    pText->SetPen(RGB(0, 0, 0), 1, PS_SOLID);
    objects.AddTail(pText);
}

void AddRect(CObList& objects, const CRect& rect, int nKind, const wchar_t* pszKey, int nFillStyle)
{
    auto* pRect = new CToolRect;
    pRect->SetRect(rect);
    pRect->SetFont(Font(kLabelFont));
    pRect->SetKind(nKind);
    pRect->SetKey(pszKey);
    pRect->SetFillStyle(nFillStyle);
    objects.AddTail(pRect);
}

void AddLine(CObList& objects, int y, int nKind)
{
    auto* pLine = new CToolLine;
    pLine->SetRect(CRect(kLeft, y, kRight, y));
    pLine->SetKind(nKind);
    objects.AddTail(pLine);
}

void AddHeader(CObList& objects)
{
    AddText(objects, 30, 12, EVERY_PAGE, L"COMPANY", L"", kLabelFont);
    AddText(objects, 300, 12, EVERY_PAGE, L"ADDRESS", L"", kLabelFont);
    AddText(objects, 30, 34, EVERY_PAGE, L"TEL", L"", kLabelFont);
    AddText(objects, 300, 34, EVERY_PAGE, L"WEB", L"", kLabelFont);
    // A fixed label with no key; the keyed field it labels follows at x 525.
    AddText(objects, 470, 34, EVERY_PAGE, L"", L"页码:", kLabelFont);
    AddText(objects, 525, 34, EVERY_PAGE, L"PAGE", L"", kLabelFont);
    AddRect(objects, CRect(600, 6, 680, 56), EVERY_PAGE, L"ICON", -1);
    AddLine(objects, 60, EVERY_PAGE);
}

void AddFigures(CObList& objects)
{
    // Sixteen label and key pairs, placed by the loop below.
    const struct
    {
        const wchar_t* pszLabel;
        const wchar_t* pszKey;
    } figures[] = {{L"设计人:", L"NAME"},         {L"设计部门:", L"DESINER"},  {L"机器:", L"MACHINE"},
                   {L"日期:", L"DATE"},           {L"尺寸:", L"RICUN"},        {L"针数:", L"TSUM"},
                   {L"亮片数:", L"LPSUM"},        {L"停针次数:", L"STOP_S"},   {L"颜色数:", L"CSUM"},
                   {L"换色次数:", L"HSUM"},       {L"面线(mm):", L"UPTHREAD"}, {L"底线(mm):", L"DOWNTHREAD"},
                   {L"起点X(mm):", L"ORG_X"},     {L"起点Y(mm):", L"ORG_Y"},   {L"终点X(mm):", L"END_X"},
                   {L"终点Y(mm):", L"END_Y"}};
    const int nRows = 8;
    // Entries 0 to 7 go in the left column at x 30 and entries 8 to 15 in the right column at x
    // 370, in rows 23 units apart from y 72. E.g. entry 9 lands at (370, 95), with its keyed field
    // at (480, 95). The last row is at y 233, above the line at 258.
    for (int i = 0; i < 16; ++i)
    {
        const int x = i < nRows ? 30 : 370;
        const int y = 72 + (i % nRows) * 23;
        AddText(objects, x, y, FIRST_PAGE, L"", figures[i].pszLabel, kLabelFont);
        AddText(objects, x + 110, y, FIRST_PAGE, figures[i].pszKey, L"", kLabelFont);
    }
    AddLine(objects, 258, FIRST_PAGE);
    AddRect(objects, CRect(kLeft, 265, kRight, 712), DESIGN, L"SINGLE0", 2);
}

void AddColorTable(CObList& objects)
{
    AddText(objects, 30, 728, PROTOTYPE, L"颜色", L"颜色", kCellFont);
    AddRect(objects, CRect(30, 746, 95, 811), PROTOTYPE, L"SINGLE1", 1);
    AddRect(objects, CRect(100, 746, 185, 766), PROTOTYPE, L"FILL", 4);
    AddText(objects, 100, 770, PROTOTYPE, L"CODE", L"", kCellFont);
    AddText(objects, 100, 790, PROTOTYPE, L"INDEX", L"", kCellFont);
    AddText(objects, 30, 815, PROTOTYPE, L"CSUM", L"", kCellFont);
    AddText(objects, 30, 835, PROTOTYPE, L"CTSUM", L"", kCellFont);
    // The CELL_SIZE rectangle encloses the whole colour table, from x 25 to 190 and from y 725 to
    // 855, around the prototype objects placed above.
    AddRect(objects, CRect(kLeft, kCellTop, kLeft + kCellWidth, kCellTop + kCellHeight), CELL_SIZE, L"CELL", -1);
}
}  // namespace

void CDefaultTemplate::Build(CObList& objects)
{
    AddHeader(objects);
    AddFigures(objects);
    AddColorTable(objects);
}
