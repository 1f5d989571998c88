#include "COptionSysDlg.h"

#include "Basora.h"
#include "Localisation.h"
#include "OptionsIds.h"

IMPLEMENT_DYNAMIC(COptionSysDlg, CBasePage)

BEGIN_MESSAGE_MAP(COptionSysDlg, CBasePage)
    ON_WM_PAINT()
    ON_COMMAND_RANGE(IDC_OPTSYS_PICK_FIRST, IDC_OPTSYS_PICK_LAST, &COptionSysDlg::OnPickColour)
    ON_BN_CLICKED(IDC_OPTSYS_SQUARE, &COptionSysDlg::OnSquare)
    ON_BN_CLICKED(IDC_OPTSYS_CROSS, &COptionSysDlg::OnCross)
    ON_COMMAND_RANGE(IDC_OPTSYS_MILLIMETRE, IDC_OPTSYS_INCH, &COptionSysDlg::OnUnit)
    ON_BN_CLICKED(IDC_OPTSYS_RECOMMENDED, &COptionSysDlg::OnRecommended)
END_MESSAGE_MAP()

namespace
{
// The two luminances the other colours take, by the band of the picked colour's luminance: first for a picked
// background, second for any other picked colour.
struct LUMINANCE_BAND
{
    int nTop;
    BYTE byBackground[2];
    BYTE byOther[2];
};
const LUMINANCE_BAND kBands[] = {
    {20, {240, 120}, {120, 240}},
    {120, {240, 0}, {0, 240}},
    {220, {0, 240}, {240, 0}},
    {255, {0, 120}, {120, 0}},
};

// Which colours the luminances A and B make, by the picked colour.
struct SYNC_ROLE
{
    int nFromA;
    int nFromB;
};
const SYNC_ROLE kRoles[COptionSysDlg::COLOURS] = {
    {COptionSysDlg::OUTLINE, COptionSysDlg::SEL_OUTLINE},     // background
    {COptionSysDlg::BACKGROUND, COptionSysDlg::SEL_OUTLINE},  // outline
    {COptionSysDlg::BACKGROUND, COptionSysDlg::OUTLINE},      // selected outline
    {COptionSysDlg::BACKGROUND, COptionSysDlg::SEL_OUTLINE},  // control point
    {COptionSysDlg::BACKGROUND, COptionSysDlg::OUTLINE},      // selected control point
};

using Fields = CFieldTable<OPTIONSYS_DATA>;

std::vector<Fields::Row> Rows()
{
    const ValueRange resolutions = {COptionSysDlg::MIN_RESOLUTION, COptionSysDlg::MAX_RESOLUTION};
    return {Fields::Member(IDC_OPTSYS_RESOLUTION, &OPTIONSYS_DATA::dResolution, FieldUnit::Plain, resolutions, 1.0, 0)};
}
}  // namespace

COptionSysDlg::COptionSysDlg() : CBasePage(IDD_OPTION_SYSTEM), m_fields(Rows())
{
    SetPageTitle(IDS_OPTION_SYSTEM_TITLE);
    m_fields.Load(OPTIONSYS_DATA());
}

COptionSysDlg::~COptionSysDlg() = default;

void COptionSysDlg::SetOptionData(const OPTIONSYS_DATA& options)
{
    for (int i = 0; i < COLOURS; ++i)
        m_crColours[i] = options.Colors()[i];
    m_nPointShape = options.nPointShape;
    m_bSwapButtons = options.bSwapButtons;
    m_bSnapGrid = options.bSnapGrid;
    m_nUnit = options.nUnit;
    m_fields.Load(options);
}

void COptionSysDlg::GetOptionData(OPTIONSYS_DATA& options) const
{
    for (int i = 0; i < COLOURS; ++i)
        options.Colors()[i] = m_crColours[i];
    options.crSixth = m_crColours[CONTROL];
    options.crSeventh = m_crColours[SEL_CONTROL];
    options.nPointShape = m_nPointShape;
    options.bSwapButtons = m_bSwapButtons;
    options.bSnapGrid = m_bSnapGrid;
    options.nUnit = m_nUnit;
    m_fields.Store(options);
}

void COptionSysDlg::PickColour(COLORREF (&colours)[COLOURS], int nPicked, COLORREF crPicked, bool bSync)
{
    colours[nPicked] = crPicked;
    if (!bSync)
        return;
    BYTE byHue = 0, bySaturation = 0, byLuminance = 0;
    GetHSL(crPicked, byHue, bySaturation, byLuminance);
    const LUMINANCE_BAND* pBand = kBands;
    while (byLuminance > pBand->nTop)
        ++pBand;
    const BYTE* pLuminance = nPicked == BACKGROUND ? pBand->byBackground : pBand->byOther;
    GetColorFromHSL(byHue, bySaturation, pLuminance[0], colours[kRoles[nPicked].nFromA]);
    GetColorFromHSL(byHue, bySaturation, pLuminance[1], colours[kRoles[nPicked].nFromB]);
    // The control points follow the outlines, except where a control point was picked.
    if (nPicked == CONTROL)
        colours[OUTLINE] = colours[CONTROL];
    else
        colours[CONTROL] = colours[OUTLINE];
    if (nPicked == SEL_CONTROL)
        colours[SEL_OUTLINE] = colours[SEL_CONTROL];
    else
        colours[SEL_CONTROL] = colours[SEL_OUTLINE];
}

void COptionSysDlg::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    for (int i = 0; i < COLOURS; ++i)
        DDX_Control(pDX, IDC_OPTSYS_SWATCH_FIRST + i, m_swatches[i]);
    DDX_Check(pDX, IDC_OPTSYS_SYNC, m_bSync);
    DDX_Check(pDX, IDC_OPTSYS_SWAP_BUTTONS, m_bSwapButtons);
    DDX_Check(pDX, IDC_OPTSYS_SNAP_GRID, m_bSnapGrid);
    m_fields.Exchange(pDX);
}

BOOL COptionSysDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    m_fields.SetUp(*this);
    ShowShapeAndUnit();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_OPTION_SYSTEM));
    return TRUE;
}

void COptionSysDlg::ShowShapeAndUnit()
{
    if (m_nPointShape == 0 || m_nPointShape == 1)
        CheckRadioButton(IDC_OPTSYS_SQUARE, IDC_OPTSYS_CROSS, m_nPointShape == 1 ? IDC_OPTSYS_SQUARE : IDC_OPTSYS_CROSS);
    if (m_nUnit >= OPTIONSYS_DATA::UNIT_MILLIMETRE && m_nUnit <= OPTIONSYS_DATA::UNIT_INCH)
        CheckRadioButton(IDC_OPTSYS_MILLIMETRE, IDC_OPTSYS_INCH, IDC_OPTSYS_MILLIMETRE + m_nUnit);
}

// A one-pixel frame keeps a white swatch visible on the white page.
void COptionSysDlg::OnPaint()
{
    CPaintDC dc(this);
    const COLORREF crFrame = ::GetSysColor(COLOR_WINDOWFRAME);
    for (int i = 0; i < COLOURS; ++i)
    {
        CRect rect;
        m_swatches[i].GetWindowRect(&rect);
        ScreenToClient(&rect);
        dc.FillSolidRect(&rect, m_crColours[i]);
        dc.Draw3dRect(&rect, crFrame, crFrame);
    }
}

void COptionSysDlg::PaintSwatches()
{
    for (CStatic& swatch : m_swatches)
    {
        CRect rect;
        swatch.GetWindowRect(&rect);
        ScreenToClient(&rect);
        InvalidateRect(&rect, FALSE);
    }
    UpdateWindow();
}

// The box is read as it stands, not as the last data exchange left the member.
void COptionSysDlg::OnPickColour(UINT nID)
{
    CColorDialog dialog;
    if (dialog.DoModal() != IDOK)
        return;
    m_bSync = IsDlgButtonChecked(IDC_OPTSYS_SYNC) == BST_CHECKED ? 1 : 0;
    PickColour(m_crColours, static_cast<int>(nID - IDC_OPTSYS_PICK_FIRST), dialog.GetColor(), m_bSync != 0);
    PaintSwatches();
}

void COptionSysDlg::OnSquare()
{
    m_nPointShape = 1;
}

void COptionSysDlg::OnCross()
{
    m_nPointShape = 0;
}

void COptionSysDlg::OnUnit(UINT nID)
{
    m_nUnit = static_cast<int>(nID - IDC_OPTSYS_MILLIMETRE);
}

void COptionSysDlg::OnRecommended()
{
    const OPTIONSYS_DATA recommended;
    SetOptionData(recommended);
    m_bSync = IsDlgButtonChecked(IDC_OPTSYS_SYNC) == BST_CHECKED ? 1 : 0;
    ShowShapeAndUnit();
    PaintSwatches();
    UpdateData(FALSE);
}
