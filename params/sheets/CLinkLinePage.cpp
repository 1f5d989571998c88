#include "CLinkLinePage.h"

#include "Localisation.h"
#include "RecordBytes.h"
#include "SheetsIds.h"

IMPLEMENT_DYNAMIC(CLinkLinePage, CBasePage)

namespace
{
using Fields = CFieldTable<LINK_LINE_PARA>;

std::vector<Fields::Row> Rows(UINT nFirstID, const RecordBounds::LinkBounds& bounds)
{
    auto length = [nFirstID](CLinkLinePage::Control control, double LINK_LINE_PARA::*pMember,
                             const ValueRange& range) {
        return Fields::Member(nFirstID + control, pMember, FieldUnit::Length, range, 0.01, 2);
    };
    // The lock lengths' labels repeat; the trim length's is only "长度>".
    return {length(CLinkLinePage::RUN_LENGTH, &LINK_LINE_PARA::dRunLength, bounds.run),
            length(CLinkLinePage::JUMP_LENGTH, &LINK_LINE_PARA::dJumpLength, bounds.jump),
            length(CLinkLinePage::TRIM_LENGTH, &LINK_LINE_PARA::dTrimLength, bounds.trim)
                .Named(LoadLanguageStringCopy(IDS_LINK_TRIM_LENGTH_LABEL)),
            length(CLinkLinePage::START_LENGTH, &LINK_LINE_PARA::dStartLockLength, bounds.startLock)
                .Named(LoadLanguageStringCopy(IDS_LINK_START_LENGTH_LABEL)),
            length(CLinkLinePage::END_LENGTH, &LINK_LINE_PARA::dEndLockLength, bounds.endLock)
                .Named(LoadLanguageStringCopy(IDS_LINK_END_LENGTH_LABEL))};
}
}  // namespace

// Both pages' ids: inside the object 1525-1537, after it 1555-1567.
BEGIN_MESSAGE_MAP(CLinkLinePage, CBasePage)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_INNER_RUN_LENGTH, IDC_OUTER_END_STRAIGHT, &CLinkLinePage::OnSelchangeList)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_INNER_RUN_LENGTH, IDC_OUTER_END_STRAIGHT, &CLinkLinePage::OnShape)
END_MESSAGE_MAP()

CLinkLinePage::CLinkLinePage(UINT nIDTemplate, UINT nFirstID, const RecordBounds::LinkBounds& bounds)
    : CBasePage(nIDTemplate), m_fields(Rows(nFirstID, bounds)), m_nFirstID(nFirstID)
{
    SetPara(DefaultRecord<STITCH_FILL>().linkAfter);
}

CLinkLinePage::~CLinkLinePage() = default;

void CLinkLinePage::SetPara(const LINK_LINE_PARA& para)
{
    m_fields.Load(para);
    m_nMode = para.byMode;
    m_nTrim = para.byTrim;
    m_nStartLock = para.byStartLock;
    m_nStartShape = para.byStartLockShape;
    m_nEndLock = para.byEndLock;
    m_nEndShape = para.byEndLockShape;
}

void CLinkLinePage::GetPara(LINK_LINE_PARA& para) const
{
    m_fields.Store(para);
    para.byMode = ChoiceByte(m_nMode);
    para.byTrim = ChoiceByte(m_nTrim);
    para.byStartLock = ChoiceByte(m_nStartLock);
    para.byStartLockShape = FlagByte(m_nStartShape);
    para.byEndLock = ChoiceByte(m_nEndLock);
    para.byEndLockShape = FlagByte(m_nEndShape);
}

void CLinkLinePage::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Control(pDX, ControlId(MODE), m_listMode);
    DDX_Control(pDX, ControlId(TRIM), m_listTrim);
    DDX_Control(pDX, ControlId(START), m_listStartLock);
    DDX_Control(pDX, ControlId(END), m_listEndLock);
    DDX_Choice(pDX, ControlId(MODE), m_nMode);
    DDX_Choice(pDX, ControlId(TRIM), m_nTrim);
    DDX_Choice(pDX, ControlId(START), m_nStartLock);
    DDX_Choice(pDX, ControlId(END), m_nEndLock);
    m_fields.Exchange(pDX);
}

BOOL CLinkLinePage::OnInitDialog()
{
    CBasePage::OnInitDialog();
    FillList(m_listMode, {IDS_LINK_JUMPS, IDS_LINK_RUN}, m_nMode);
    FillList(m_listTrim, {IDS_LINK_OFF, IDS_LINK_ALWAYS, IDS_LINK_DEFINED}, m_nTrim);
    FillList(m_listStartLock, {IDS_LINK_OFF, IDS_LINK_LOCK, IDS_LINK_AFTER_TRIM}, m_nStartLock);
    FillList(m_listEndLock, {IDS_LINK_OFF, IDS_LINK_LOCK, IDS_LINK_AFTER_TRIM}, m_nEndLock);
    m_fields.SetUp(*this);
    UpdateControls();
    ShowShapes();
    LocalizeDialog(m_hWnd, m_lpszTemplateName);
    return TRUE;
}

void CLinkLinePage::UpdateControls()
{
    Edit(RUN_LENGTH).EnableWindow(m_nMode != 0);
    Edit(JUMP_LENGTH).EnableWindow(m_nMode == 0);
    Edit(TRIM_LENGTH).EnableWindow(m_nTrim != 0);
    Edit(START_LENGTH).EnableWindow(m_nStartLock != 0);
    Edit(END_LENGTH).EnableWindow(m_nEndLock != 0);
    for (Control radio : {START_STANDARD, START_STRAIGHT})
        GetDlgItem(ControlId(radio))->EnableWindow(m_nStartLock != 0);
    for (Control radio : {END_STANDARD, END_STRAIGHT})
        GetDlgItem(ControlId(radio))->EnableWindow(m_nEndLock != 0);
}

// Each pair shows one shape: 标准 for 0, 直线 for any other.
void CLinkLinePage::ShowShapes()
{
    CheckRadioButton(ControlId(START_STANDARD), ControlId(START_STRAIGHT),
                     ControlId(m_nStartShape == 0 ? START_STANDARD : START_STRAIGHT));
    CheckRadioButton(ControlId(END_STANDARD), ControlId(END_STRAIGHT),
                     ControlId(m_nEndShape == 0 ? END_STANDARD : END_STRAIGHT));
}

void CLinkLinePage::OnSelchangeList(UINT)
{
    UpdateData(TRUE);
    UpdateControls();
}

void CLinkLinePage::OnShape(UINT nID)
{
    const int nControl = static_cast<int>(nID) - static_cast<int>(m_nFirstID);
    if (nControl == START_STANDARD || nControl == START_STRAIGHT)
        m_nStartShape = nControl == START_STRAIGHT ? 1 : 0;
    else if (nControl == END_STANDARD || nControl == END_STRAIGHT)
        m_nEndShape = nControl == END_STRAIGHT ? 1 : 0;
    else
        return;
    ShowShapes();
}
