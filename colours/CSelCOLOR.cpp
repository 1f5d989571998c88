/*
 * Paints twenty fixed colour cells, frames the selected one and shows its one-based number in a
 * label. A left click selects the cell under the pointer and repaints, and OK copies the selection
 * into m_nColorCode. Each paint fills every cell first, then frames the current cell, then
 * refreshes the number text.
 */
#include "CSelCOLOR.h"


IMPLEMENT_DYNAMIC(CSelCOLOR, CDialog)

BEGIN_MESSAGE_MAP(CSelCOLOR, CBaseDlg)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace
{
const int CELL_LEFT = 20;
const int CELL_TOP = 25;
const int CELL_WIDTH = 50;
const int CELL_HEIGHT = 30;
const int CELL_PITCH_X = 60;
const int CELL_PITCH_Y = 40;
const int FRAME_GAP = 2;
const int FRAME_PEN = 2;

const COLORREF CELL_COLORS[CSelCOLOR::CELLS] = {
    RGB(0, 255, 0),     RGB(0, 0, 255),     RGB(255, 0, 0),   RGB(255, 255, 0),   RGB(255, 0, 255),
    RGB(0, 255, 255),   RGB(51, 204, 102),  RGB(180, 125, 51), RGB(0, 102, 51),   RGB(204, 51, 102),
    RGB(255, 153, 51),  RGB(153, 0, 204),   RGB(0, 51, 153),  RGB(0, 0, 0),       RGB(255, 255, 255),
    RGB(255, 126, 204), RGB(126, 126, 255), RGB(0, 0, 255),   RGB(204, 204, 51),  RGB(204, 102, 51),
};
}  // namespace

CSelCOLOR::CSelCOLOR(CWnd* pParent) : CBaseDlg(IDD, pParent), m_nCurSel(0), m_nColorCode(0)
{
}

CSelCOLOR::~CSelCOLOR() = default;

CRect CSelCOLOR::CellRect(int nCell)
{
    // Example: cell 7 is column 7 % 5 = 2 and row 7 / 5 = 1, so left = 20 + 120 = 140 and top = 25
    // + 40 = 65, giving the rect (140, 65, 190, 95).
    const int nLeft = CELL_LEFT + CELL_PITCH_X * (nCell % COLUMNS);
    const int nTop = CELL_TOP + CELL_PITCH_Y * (nCell / COLUMNS);
    return CRect(nLeft, nTop, nLeft + CELL_WIDTH, nTop + CELL_HEIGHT);
}

COLORREF CSelCOLOR::CellColor(int nCell)
{
    // An index outside 0-19 paints black instead of reading past the table.
    return nCell >= 0 && nCell < CELLS ? CELL_COLORS[nCell] : RGB(0, 0, 0);
}

void CSelCOLOR::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
}

BOOL CSelCOLOR::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ShowNumber();
    return TRUE;
}

void CSelCOLOR::OnOK()
{
    // The result is the zero-based cell index, while the label shows that index plus one.
    m_nColorCode = m_nCurSel;
    CBaseDlg::OnOK();
}

void CSelCOLOR::OnPaint()
{
    CPaintDC dc(this);
    DrawCells(dc);
}

void CSelCOLOR::DrawCells(CDC& dc)
{
    for (int nCell = 0; nCell < CELLS; ++nCell)
        FillCell(dc, nCell);
    DrawFrame(dc, m_nCurSel);
    ShowNumber();
}

void CSelCOLOR::FillCell(CDC& dc, int nCell)
{
    CRect rect = CellRect(nCell);
    // The fill is one pixel inside the cell on every side, so a 50 x 30 cell gets a 48 x 28 fill.
    rect.DeflateRect(1, 1);
    dc.FillSolidRect(&rect, CellColor(nCell));
}

void CSelCOLOR::DrawFrame(CDC& dc, int nCell)
{
    CRect rect = CellRect(nCell);
    // The frame sits 2 pixels outside the cell, clear of the filled area.
    rect.InflateRect(FRAME_GAP, FRAME_GAP);
    CPen pen(PS_SOLID, FRAME_PEN, RGB(0, 0, 0));
    CPen* pOld = dc.SelectObject(&pen);
    dc.MoveTo(rect.left, rect.top);
    dc.LineTo(rect.right, rect.top);
    dc.LineTo(rect.right, rect.bottom);
    dc.LineTo(rect.left, rect.bottom);
    // The line ends one pixel above its start so the closing corner gets filled, because LineTo
    // leaves out its end point.
    dc.LineTo(rect.left, rect.top - 1);
    dc.SelectObject(pOld);
}

void CSelCOLOR::ShowNumber()
{
    CString strNumber;
    strNumber.Format(L"#%d", m_nCurSel + 1);
    CString strShown;
    GetDlgItemText(IDC_SELCOLOR_NUMBER, strShown);
    // The text is set only when it differs, because this runs on every paint.
    if (strShown != strNumber)
        SetDlgItemText(IDC_SELCOLOR_NUMBER, strNumber);
}

void CSelCOLOR::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A click outside every cell keeps the previous selection.
    for (int nCell = 0; nCell < CELLS; ++nCell)
    {
        if (CellRect(nCell).PtInRect(point))
        {
            m_nCurSel = nCell;
            break;
        }
    }
    // The window repaints even when no cell was hit.
    Invalidate(TRUE);
    CDialog::OnLButtonDown(nFlags, point);
}
