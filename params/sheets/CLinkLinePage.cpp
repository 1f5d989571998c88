#include "CLinkLinePage.h"

#include "Localisation.h"
#include "RecordBytes.h"
#include "SheetsIds.h"
#include "UnitScale.h"

IMPLEMENT_DYNAMIC(CLinkLinePage, CBasePage)

// Both pages' ids: inside the object 1525-1537, after it 1555-1567.
BEGIN_MESSAGE_MAP(CLinkLinePage, CBasePage)
    ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_INNER_RUN_LENGTH, IDC_OUTER_END_STRAIGHT, &CLinkLinePage::OnSelchangeList)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_INNER_RUN_LENGTH, IDC_OUTER_END_STRAIGHT, &CLinkLinePage::OnShape)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CLinkLinePage::CLinkLinePage(UINT nIDTemplate, UINT nFirstID, const RecordBounds::LinkBounds& bounds)
    : CBasePage(nIDTemplate), m_nFirstID(nFirstID), m_bounds(bounds)
{
    SetPara(DefaultRecord<STITCH_FILL>().linkAfter);
}

CLinkLinePage::~CLinkLinePage() = default;

void CLinkLinePage::SetPara(const LINK_LINE_PARA& para)
{
    m_nMode = para.byMode;
    m_runLength.LoadLength(para.dRunLength);
    m_jumpLength.LoadLength(para.dJumpLength);
    m_nTrim = para.byTrim;
    m_trimLength.LoadLength(para.dTrimLength);
    m_nStartLock = para.byStartLock;
    m_startLockLength.LoadLength(para.dStartLockLength);
    m_nStartShape = para.byStartLockShape;
    m_nEndLock = para.byEndLock;
    m_endLockLength.LoadLength(para.dEndLockLength);
    m_nEndShape = para.byEndLockShape;
}

void CLinkLinePage::GetPara(LINK_LINE_PARA& para) const
{
    para.byMode = ChoiceByte(m_nMode);
    para.dRunLength = m_runLength.StoreLength();
    para.dJumpLength = m_jumpLength.StoreLength();
    para.byTrim = ChoiceByte(m_nTrim);
    para.dTrimLength = m_trimLength.StoreLength();
    para.byStartLock = ChoiceByte(m_nStartLock);
    para.dStartLockLength = m_startLockLength.StoreLength();
    para.byStartLockShape = FlagByte(m_nStartShape);
    para.byEndLock = ChoiceByte(m_nEndLock);
    para.dEndLockLength = m_endLockLength.StoreLength();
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
    DDX_GeneralEdit(pDX, ControlId(RUN_LENGTH), m_editRun, m_runLength.m_dShown);
    DDX_GeneralEdit(pDX, ControlId(JUMP_LENGTH), m_editJump, m_jumpLength.m_dShown);
    DDX_GeneralEdit(pDX, ControlId(TRIM_LENGTH), m_editTrim, m_trimLength.m_dShown);
    DDX_GeneralEdit(pDX, ControlId(START_LENGTH), m_editStartLock, m_startLockLength.m_dShown);
    DDX_GeneralEdit(pDX, ControlId(END_LENGTH), m_editEndLock, m_endLockLength.m_dShown);
}

BOOL CLinkLinePage::OnInitDialog()
{
    CBasePage::OnInitDialog();
    FillList(m_listMode, {IDS_LINK_JUMPS, IDS_LINK_RUN}, m_nMode);
    FillList(m_listTrim, {IDS_LINK_OFF, IDS_LINK_ALWAYS, IDS_LINK_DEFINED}, m_nTrim);
    FillList(m_listStartLock, {IDS_LINK_OFF, IDS_LINK_LOCK, IDS_LINK_AFTER_TRIM}, m_nStartLock);
    FillList(m_listEndLock, {IDS_LINK_OFF, IDS_LINK_LOCK, IDS_LINK_AFTER_TRIM}, m_nEndLock);
    struct Field
    {
        Control control;
        CGeneralEdit& edit;
        const ValueRange& range;
        CShownValue& value;
    } fields[] = {{RUN_LENGTH, m_editRun, m_bounds.run, m_runLength},
                  {JUMP_LENGTH, m_editJump, m_bounds.jump, m_jumpLength},
                  {TRIM_LENGTH, m_editTrim, m_bounds.trim, m_trimLength},
                  {START_LENGTH, m_editStartLock, m_bounds.startLock, m_startLockLength},
                  {END_LENGTH, m_editEndLock, m_bounds.endLock, m_endLockLength}};
    for (Field& field : fields)
        SetUpField(ControlId(field.control), field.edit, CShownValue::LengthRange(field.range), 0.01, 2, field.value);
    UpdateControls();
    ShowShapes();
    LocalizeDialog(m_hWnd, m_lpszTemplateName);
    return TRUE;
}

void CLinkLinePage::UpdateControls()
{
    m_editRun.EnableWindow(m_nMode != 0);
    m_editJump.EnableWindow(m_nMode == 0);
    m_editTrim.EnableWindow(m_nTrim != 0);
    m_editStartLock.EnableWindow(m_nStartLock != 0);
    m_editEndLock.EnableWindow(m_nEndLock != 0);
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

void CLinkLinePage::OnDestroy()
{
    SaveControlsOnDestroy();
    CBasePage::OnDestroy();
}
