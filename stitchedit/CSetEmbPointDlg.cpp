/*
 * A dialog that sets a design's start and end points in an MYCDC context. The point is either one
 * position (first stitch, last stitch, a user point or one of nine design grid cells) or a
 * head/tail pair, and each has signed X/Y offsets. LoadHeadTail turns the context's coded
 * positions and millimetre offsets into mode and choice radios, grid indices, magnitudes in the
 * display unit and sign flags. The field table that Rows() builds binds those members to the
 * controls, and SaveHeadTail codes them back. Every radio click re-reads the fields, enables only
 * the active mode's controls and repaints the arrows and sample pictures.
 */
#include "CSetEmbPointDlg.h"

#include "MYCDC.h"
#include "Needlora.h"
#include "StitchEditIds.h"
#include "UnitScale.h"

#include <cmath>
#include <utility>

// Every radio of the dialog, from the mode radios to the last tail grid cell, goes to OnRadio.
BEGIN_MESSAGE_MAP(CSetEmbPointDlg, CBaseDlg)
    ON_WM_PAINT()
    ON_MESSAGE(WM_PRINTCLIENT, &CSetEmbPointDlg::OnPrintClient)
    ON_WM_CTLCOLOR()
    ON_COMMAND_RANGE(IDC_SEP_ONE, IDC_SEP_TAIL_GRID_BR, &CSetEmbPointDlg::OnRadio)
END_MESSAGE_MAP()

namespace
{
// The coding of HeadPos and TailPos: negative values name stitches, 0 a user point, and 1 to 9 a
// grid cell as grid index + 1.
const int FIRST_STITCH = -1, LAST_STITCH = -2, FIRST_AND_LAST = -3, USER_POINT = 0;
const COLORREF kMask = RGB(192, 192, 192);
// Indexes into m_ArrowImages, in the order OnInitDialog adds the bitmaps.
enum Arrow { ARROW_UP, ARROW_DOWN, ARROW_LEFT, ARROW_RIGHT };
const int SAMPLE_MARGIN = 6;  // between the sample picture and its frame, all round
// Grid index of each radio of a grid, in id order (rows of three from the top-left).
const int kIndexOfOffset[CSetEmbPointDlg::GRID_CELLS] = {0, 1, 2, 7, 8, 3, 6, 5, 4};

// A signed offset in millimetres as a magnitude in the display unit and its sign flag.
void LoadOffset(double dMillimetres, double& dShown, int& bPlus)
{
    dShown = ToUserUnit(std::fabs(dMillimetres));
    bPlus = dMillimetres >= 0 ? 1 : 0;  // -0 counts as positive
}

double StoredOffset(double dShown, int bPlus)
{
    // The sign is applied before the unit conversion. For example, a shown 2.5 with bPlus 0 is
    // stored as FromUserUnit(-2.5).
    return FromUserUnit((bPlus ? 1.0 : -1.0) * dShown);
}

bool IsGridPosition(int nPos)
{
    return nPos >= 1 && nPos <= CSetEmbPointDlg::GRID_CELLS;
}

using Fields = CFieldTable<CSetEmbPointDlg>;

// A grid's nine radios over its grid index.
Fields::Row Grid(UINT nFirstID, int CSetEmbPointDlg::*pIndex)
{
    // The value exchanged with the radios is the checked radio's offset from nFirstID. For
    // example, m_nHeadGrid 3 checks IDC_SEP_HEAD_GRID_TL + 5.
    return Fields::Option(
        OptionKind::Radio, nFirstID,
        [pIndex](const CSetEmbPointDlg& dlg) { return double(CSetEmbPointDlg::OffsetOfGridIndex(dlg.*pIndex)); },
        [pIndex](CSetEmbPointDlg& dlg, double dOffset) {
            dlg.*pIndex = CSetEmbPointDlg::GridIndexOfOffset(static_cast<int>(dOffset));
        });
}

// The offsets' magnitudes, already in the display unit, their signs (each an arrow pair, left or up first), the
// choices and the grids.
std::vector<Fields::Row> Rows()
{
    using D = CSetEmbPointDlg;
    std::vector<Fields::Row> rows;
    for (const auto& offset :
         {std::make_pair(IDC_SEP_ONE_X, &D::m_dOneX), std::make_pair(IDC_SEP_ONE_Y, &D::m_dOneY),
          std::make_pair(IDC_SEP_HEAD_X, &D::m_dHeadX), std::make_pair(IDC_SEP_HEAD_Y, &D::m_dHeadY),
          std::make_pair(IDC_SEP_TAIL_X, &D::m_dTailX), std::make_pair(IDC_SEP_TAIL_Y, &D::m_dTailY)})
        rows.push_back(Fields::Member(offset.first, offset.second, FieldUnit::Plain, {0.0, D::MAX_OFFSET}, 0.1, 2));
    // Each group's value is the checked radio's place from its first id. The sign groups start at
    // their minus arrow, so 0 means negative and 1 positive, which matches LoadOffset's flags.
    for (const auto& radios :
         {std::make_pair(IDC_SEP_ONE, &D::m_bTwoPositions), std::make_pair(IDC_SEP_ONE_FIRST, &D::m_nOneChoice),
          std::make_pair(IDC_SEP_TWO_FIRST_LAST, &D::m_nTwoChoice),
          std::make_pair(IDC_SEP_ONE_X_MINUS, &D::m_bOneXPlus), std::make_pair(IDC_SEP_ONE_Y_MINUS, &D::m_bOneYPlus),
          std::make_pair(IDC_SEP_HEAD_X_MINUS, &D::m_bHeadXPlus),
          std::make_pair(IDC_SEP_HEAD_Y_MINUS, &D::m_bHeadYPlus),
          std::make_pair(IDC_SEP_TAIL_X_MINUS, &D::m_bTailXPlus),
          std::make_pair(IDC_SEP_TAIL_Y_MINUS, &D::m_bTailYPlus)})
        rows.push_back(Fields::Radio(radios.first, radios.second));
    rows.push_back(Grid(IDC_SEP_ONE_GRID_TL, &D::m_nOneGrid));
    rows.push_back(Grid(IDC_SEP_HEAD_GRID_TL, &D::m_nHeadGrid));
    rows.push_back(Grid(IDC_SEP_TAIL_GRID_TL, &D::m_nTailGrid));
    return rows;
}
}  // namespace

CSetEmbPointDlg::CSetEmbPointDlg(CWnd* pParent) : CBaseDlg(IDD, pParent, &m_fields), m_fields(Rows(), this)
{
}

int CSetEmbPointDlg::GridIndexOfOffset(int nOffset)
{
    // An offset outside 0 to 8 falls back to grid index 0, the top-left.
    return nOffset >= 0 && nOffset < GRID_CELLS ? kIndexOfOffset[nOffset] : 0;
}

int CSetEmbPointDlg::OffsetOfGridIndex(int nIndex)
{
    // The inverse of the table, found by search. For example, index 7 gives offset 3, and an
    // unknown index gives offset 0.
    for (int k = 0; k < GRID_CELLS; ++k)
        if (kIndexOfOffset[k] == nIndex)
            return k;
    return 0;
}

void CSetEmbPointDlg::LoadHeadTail()
{
    // Without a context the members keep their values.
    if (m_pContext == nullptr)
        return;
    MYCDC& dc = *m_pContext;
    OffSetData(dc.HeadPoint);
    OffSetData(dc.TailPoint);
    if (dc.HeadTailTwo != 0)
    {
        m_bTwoPositions = 1;
        // HeadPos alone picks the two-position choice, and any code other than FIRST_AND_LAST or
        // USER_POINT counts as the design's. The grids change only for codes 1 to 9, so other
        // codes leave the previous cells checked.
        m_nTwoChoice =
            dc.HeadPos == FIRST_AND_LAST ? TWO_FIRST_LAST : (dc.HeadPos == USER_POINT ? TWO_USER : TWO_DESIGN);
        if (IsGridPosition(dc.HeadPos))
            m_nHeadGrid = dc.HeadPos - 1;
        if (IsGridPosition(dc.TailPos))
            m_nTailGrid = dc.TailPos - 1;
        LoadOffset(dc.HeadOffsetX, m_dHeadX, m_bHeadXPlus);
        LoadOffset(dc.HeadOffsetY, m_dHeadY, m_bHeadYPlus);
        LoadOffset(dc.TailOffsetX, m_dTailX, m_bTailXPlus);
        LoadOffset(dc.TailOffsetY, m_dTailY, m_bTailYPlus);
        return;
    }
    m_bTwoPositions = 0;
    // The one-position members are loaded only in this mode, and the two-position members only in
    // the other. For example, HeadPos 5 gives ONE_DESIGN with m_nOneGrid 4, the bottom-right.
    switch (dc.HeadPos)
    {
    case FIRST_STITCH:
        m_nOneChoice = ONE_FIRST;
        break;
    case LAST_STITCH:
        m_nOneChoice = ONE_LAST;
        break;
    case USER_POINT:
        m_nOneChoice = ONE_USER;
        break;
    default:
        m_nOneChoice = ONE_DESIGN;
        if (IsGridPosition(dc.HeadPos))
            m_nOneGrid = dc.HeadPos - 1;
        break;
    }
    LoadOffset(dc.HeadOffsetX, m_dOneX, m_bOneXPlus);
    LoadOffset(dc.HeadOffsetY, m_dOneY, m_bOneYPlus);
}

void CSetEmbPointDlg::SaveHeadTail()
{
    // Only the active mode's fields are written back. In one-position mode, TailPos and the tail
    // offsets keep whatever the context held.
    if (m_pContext == nullptr)
        return;
    MYCDC& dc = *m_pContext;
    if (m_bTwoPositions)
    {
        dc.HeadTailTwo = 1;
        // By two-position choice.
        const int positions[][2] = {{FIRST_AND_LAST, FIRST_AND_LAST}, {USER_POINT, USER_POINT},
                                    {m_nHeadGrid + 1, m_nTailGrid + 1}};
        // A choice out of range is saved as first and last.
        const int nChoice =
            m_nTwoChoice >= TWO_FIRST_LAST && m_nTwoChoice <= TWO_DESIGN ? m_nTwoChoice : TWO_FIRST_LAST;
        dc.HeadPos = positions[nChoice][0];
        dc.TailPos = positions[nChoice][1];
        dc.HeadOffsetX = StoredOffset(m_dHeadX, m_bHeadXPlus);
        dc.HeadOffsetY = StoredOffset(m_dHeadY, m_bHeadYPlus);
        dc.TailOffsetX = StoredOffset(m_dTailX, m_bTailXPlus);
        dc.TailOffsetY = StoredOffset(m_dTailY, m_bTailYPlus);
        return;
    }
    dc.HeadTailTwo = 0;
    const int choices[] = {FIRST_STITCH, LAST_STITCH, USER_POINT};  // by one-position choice before the design's
    // For example, ONE_LAST stores -2, and ONE_DESIGN with m_nOneGrid 3 stores 4. Any choice
    // outside ONE_FIRST to ONE_DESIGN - 1 is saved as a grid cell.
    dc.HeadPos = m_nOneChoice >= ONE_FIRST && m_nOneChoice < ONE_DESIGN ? choices[m_nOneChoice] : m_nOneGrid + 1;
    dc.HeadOffsetX = StoredOffset(m_dOneX, m_bOneXPlus);
    dc.HeadOffsetY = StoredOffset(m_dOneY, m_bOneYPlus);
}

BOOL CSetEmbPointDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    // IDB_ARROW_UP seeds the list at 16 pixels wide, and the list grows for the three bitmaps
    // added next. m_pArrowImages is set only on success, so without it DrawArrowIcons draws
    // nothing.
    if (m_ArrowImages.Create(IDB_ARROW_UP, 16, 3, kMask))
    {
        for (UINT nID : {IDB_ARROW_DOWN, IDB_ARROW_LEFT, IDB_ARROW_RIGHT})
        {
            CBitmap bitmap;
            if (bitmap.LoadBitmap(nID))
                m_ArrowImages.Add(&bitmap, kMask);
        }
        m_pArrowImages = &m_ArrowImages;
    }
    // The radios are moved over the sample picture before the first paint, and then only the
    // active mode's controls are enabled.
    FitGridsToSample();
    UpdateControls();
    return TRUE;
}

// The sample is drawn in pixels and the template is laid out in dialog units: each grid's nine radios are put on
// the picture's corners, edge middles and centre, inside it, and its frame closes round it, whatever the font.
void CSetEmbPointDlg::FitGridsToSample()
{
    CBitmap bitmap;
    // Without the sample bitmap, the frames and radios keep the template's layout.
    if (!bitmap.LoadBitmap(IDB_STARTEND_SAMPLE))
        return;
    BITMAP info = {};
    bitmap.GetBitmap(&info);
    const struct
    {
        UINT nFrameID;
        UINT nFirstID;
    } grids[] = {{IDC_SEP_ONE_FRAME, IDC_SEP_ONE_GRID_TL},
                 {IDC_SEP_HEAD_FRAME, IDC_SEP_HEAD_GRID_TL},
                 {IDC_SEP_TAIL_FRAME, IDC_SEP_TAIL_GRID_TL}};
    for (const auto& grid : grids)
    {
        CWnd* pFrame = GetDlgItem(static_cast<int>(grid.nFrameID));
        if (pFrame == nullptr)
            continue;
        CRect frame;
        pFrame->GetWindowRect(&frame);
        ScreenToClient(&frame);
        // The frame is resized to the bitmap plus SAMPLE_MARGIN on each side. For example, a 100 x
        // 80 picture gives a 112 x 92 frame.
        pFrame->MoveWindow(frame.left, frame.top, info.bmWidth + 2 * SAMPLE_MARGIN, info.bmHeight + 2 * SAMPLE_MARGIN);
        const CPoint sample(frame.left + SAMPLE_MARGIN, frame.top + SAMPLE_MARGIN);
        for (int k = 0; k < GRID_CELLS; ++k)
        {
            // A grid's radio ids are consecutive, row by row from its top-left.
            CWnd* pRadio = GetDlgItem(static_cast<int>(grid.nFirstID) + k);
            CRect radio;
            pRadio->GetWindowRect(&radio);
            // Columns and rows sit at 0, the half and the whole of the free width or height. For
            // example, a 100 x 80 picture with 13 x 13 radios puts offset 5 at x + 87, y + 33.
            const int x = sample.x + (k % 3) * (info.bmWidth - radio.Width()) / 2;
            const int y = sample.y + (k / 3) * (info.bmHeight - radio.Height()) / 2;
            pRadio->MoveWindow(x, y, radio.Width(), radio.Height());
        }
    }
}

void CSetEmbPointDlg::EnableRange(UINT nFirst, UINT nLast, BOOL bEnable)
{
    // The range includes both ends, and ids without a control are skipped.
    for (UINT nID = nFirst; nID <= nLast; ++nID)
        if (CWnd* pItem = GetDlgItem(static_cast<int>(nID)))
            pItem->EnableWindow(bEnable);
}

// Only the controls of the chosen mode are enabled, a grid only while its design position is chosen.
void CSetEmbPointDlg::UpdateControls()
{
    // Each range assumes that the ids between its ends belong to the same mode.
    const BOOL bOne = !m_bTwoPositions;
    EnableRange(IDC_SEP_ONE_X, IDC_SEP_ONE_Y, bOne);
    EnableRange(IDC_SEP_ONE_FIRST, IDC_SEP_ONE_Y_PLUS, bOne);
    EnableRange(IDC_SEP_TWO_FIRST_LAST, IDC_SEP_TWO_DESIGN, !bOne);
    EnableRange(IDC_SEP_HEAD_X, IDC_SEP_TAIL_Y, !bOne);
    EnableRange(IDC_SEP_HEAD_X_MINUS, IDC_SEP_TAIL_Y_PLUS, !bOne);
    EnableRange(IDC_SEP_ONE_GRID_TL, IDC_SEP_ONE_GRID_BR, bOne && m_nOneChoice == ONE_DESIGN);
    EnableRange(IDC_SEP_HEAD_GRID_TL, IDC_SEP_TAIL_GRID_BR, !bOne && m_nTwoChoice == TWO_DESIGN);
}

// The click has checked its radio: the choices are taken in, the controls and the pictures follow them.
void CSetEmbPointDlg::OnRadio(UINT)
{
    // Reads every field, so typed offsets are taken in along with the radios.
    UpdateData(TRUE);
    UpdateControls();
    // The repaint switches the samples between colour and grey and redraws the arrows' active
    // state.
    Invalidate();
}

void CSetEmbPointDlg::DrawArrowIcons(CDC& dc)
{
    if (m_pArrowImages == nullptr)
        return;
    // The twelve icon frames have consecutive ids in three groups of four (left, right, up, down):
    // the single position's, then the head's and the tail's. Only the first group is active in
    // one-position mode. An inactive icon is drawn as its mask.
    const int arrows[] = {ARROW_LEFT, ARROW_RIGHT, ARROW_UP, ARROW_DOWN};
    for (int i = 0; i < 12; ++i)
    {
        CWnd* pFrame = GetDlgItem(IDC_SEP_ICON_ONE_LEFT + i);
        if (pFrame == nullptr)
            continue;
        CRect rect;
        pFrame->GetWindowRect(&rect);
        ScreenToClient(&rect);
        const bool bActive = (i < 4) == (m_bTwoPositions == 0);
        m_pArrowImages->Draw(&dc, arrows[i % 4], rect.TopLeft(), bActive ? ILD_TRANSPARENT : ILD_TRANSPARENT | ILD_MASK);
    }
}

void CSetEmbPointDlg::DrawSample(CDC& dc, UINT nFrameID, bool bActive)
{
    CWnd* pFrame = GetDlgItem(static_cast<int>(nFrameID));
    CBitmap bitmap;
    // An inactive sample is drawn with the grey bitmap.
    if (pFrame == nullptr || !bitmap.LoadBitmap(bActive ? IDB_STARTEND_SAMPLE : IDB_STARTEND_SAMPLE_GREY))
        return;
    BITMAP info = {};
    bitmap.GetBitmap(&info);
    CRect rect;
    pFrame->GetWindowRect(&rect);
    ScreenToClient(&rect);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* pOld = memory.SelectObject(&bitmap);
    // The same SAMPLE_MARGIN as in FitGridsToSample keeps the picture under its grid's radios.
    dc.BitBlt(rect.left + SAMPLE_MARGIN, rect.top + SAMPLE_MARGIN, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
    // The old bitmap goes back into the memory DC before the DC and the bitmap are destroyed.
    memory.SelectObject(pOld);
}

void CSetEmbPointDlg::OnPaint()
{
    CPaintDC dc(this);
    PaintPictures(dc);
}

// Themed radios over the pictures draw their parent's background through this message before themselves.
LRESULT CSetEmbPointDlg::OnPrintClient(WPARAM wParam, LPARAM)
{
    // wParam is the device context to paint into.
    PaintPictures(*CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    return 0;
}

void CSetEmbPointDlg::PaintPictures(CDC& dc)
{
    DrawArrowIcons(dc);
    // The single grid's picture is in colour only while the design position is chosen in
    // one-position mode. The head and tail pictures share one state.
    DrawSample(dc, IDC_SEP_ONE_FRAME, !m_bTwoPositions && m_nOneChoice == ONE_DESIGN);
    const bool bTwoActive = m_bTwoPositions && m_nTwoChoice == TWO_DESIGN;
    DrawSample(dc, IDC_SEP_HEAD_FRAME, bTwoActive);
    DrawSample(dc, IDC_SEP_TAIL_FRAME, bTwoActive);
}

HBRUSH CSetEmbPointDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    const int nID = pWnd != nullptr ? pWnd->GetDlgCtrlID() : 0;
    // The id range covers all three grids, since their radio ids run consecutively from the single
    // grid's top-left to the tail grid's bottom-right.
    if (nID >= IDC_SEP_ONE_GRID_TL && nID <= IDC_SEP_TAIL_GRID_BR)
    {
        // The picture shows through around the grid's radios.
        pDC->SetBkMode(TRANSPARENT);
        return static_cast<HBRUSH>(::GetStockObject(HOLLOW_BRUSH));
    }
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}
