#include "COptionSysDlg.h"

#include "Basora.h"
#include "OptionsIds.h"

IMPLEMENT_DYNAMIC(COptionSysDlg, CBasePage)

BEGIN_MESSAGE_MAP(COptionSysDlg, CBasePage)
    ON_WM_PAINT()
    ON_COMMAND_RANGE(IDC_OPTSYS_PICK_FIRST, IDC_OPTSYS_PICK_LAST, &COptionSysDlg::OnPickColour)
    ON_COMMAND_RANGE(IDC_OPTSYS_SQUARE, IDC_OPTSYS_CROSS, &COptionSysDlg::OnRadio)
    ON_COMMAND_RANGE(IDC_OPTSYS_MILLIMETRE, IDC_OPTSYS_INCH, &COptionSysDlg::OnRadio)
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
    // The shape's buttons: 方形 for 1, 十字 for 0; a shape without a button keeps its value.
    auto shownShape = [](const OPTIONSYS_DATA& options) {
        return options.nPointShape == 1 ? 0.0 : options.nPointShape == 0 ? 1.0 : -1.0;
    };
    auto storeShape = [](OPTIONSYS_DATA& options, double dButton) {
        if (dButton == 0.0 || dButton == 1.0)
            options.nPointShape = dButton == 0.0 ? 1 : 0;
    };
    return {Fields::Option(OptionKind::Radio, IDC_OPTSYS_SQUARE, shownShape, storeShape),
            Fields::Radio(IDC_OPTSYS_MILLIMETRE, &OPTIONSYS_DATA::nUnit),
            Fields::Flag(IDC_OPTSYS_SWAP_BUTTONS, &OPTIONSYS_DATA::bSwapButtons),
            Fields::Flag(IDC_OPTSYS_SNAP_GRID, &OPTIONSYS_DATA::bSnapGrid),
            Fields::Own(OptionKind::Flag, IDC_OPTSYS_SYNC),
            Fields::Member(IDC_OPTSYS_RESOLUTION, &OPTIONSYS_DATA::dResolution, FieldUnit::Plain, resolutions, 1.0, 0)};
}
}  // namespace

COptionSysDlg::COptionSysDlg() : CBasePage(IDD_OPTION_SYSTEM, &m_fields), m_fields(Rows())
{
    SetPageTitle(IDS_OPTION_SYSTEM_TITLE);
    m_fields.Load(OPTIONSYS_DATA());
    m_fields.State(IDC_OPTSYS_SYNC) = 1;
}

COptionSysDlg::~COptionSysDlg() = default;

void COptionSysDlg::SetOptionData(const OPTIONSYS_DATA& options)
{
    for (int i = 0; i < COLOURS; ++i)
        m_crColours[i] = options.Colors()[i];
    m_fields.Load(options);
}

void COptionSysDlg::GetOptionData(OPTIONSYS_DATA& options) const
{
    for (int i = 0; i < COLOURS; ++i)
        options.Colors()[i] = m_crColours[i];
    options.crSixth = m_crColours[CONTROL];
    options.crSeventh = m_crColours[SEL_CONTROL];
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
    UpdateData(TRUE);
    const bool bSync = m_fields.State(IDC_OPTSYS_SYNC) != 0;
    PickColour(m_crColours, static_cast<int>(nID - IDC_OPTSYS_PICK_FIRST), dialog.GetColor(), bSync);
    PaintSwatches();
}

void COptionSysDlg::OnRadio(UINT)
{
    UpdateData(TRUE);
}

// 同步 stays as the box stands.
void COptionSysDlg::OnRecommended()
{
    UpdateData(TRUE);
    SetOptionData(OPTIONSYS_DATA());
    PaintSwatches();
    UpdateData(FALSE);
}
