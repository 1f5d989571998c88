/*
 * Rows places each control at the page's first id plus its Control offset, so one table layout
 * serves both embedded pages with their own ids and bounds. SetPara and GetPara load and store the
 * LINK_LINE_PARA through the table, and the constructor loads a default so the fields hold values
 * before SetPara. A selection change in any of the lists reruns UpdateControls, which enables the
 * lengths and lock shapes that the chosen entries use.
 */
#include "CLinkLinePage.h"

#include "Localisation.h"
#include "RecordBytes.h"
#include "SheetsIds.h"

IMPLEMENT_DYNAMIC(CLinkLinePage, CBasePage)

namespace
{
using Fields = CFieldTable<LINK_LINE_PARA>;

// Every length uses the display length unit, a step of 0.01 and two decimals.
std::vector<Fields::Row> Rows(UINT nFirstID, const RecordBounds::LinkBounds& bounds)
{
    auto length = [nFirstID](CLinkLinePage::Control control, double LINK_LINE_PARA::*pMember,
                             const ValueRange& range) {
        return Fields::Member(nFirstID + control, pMember, FieldUnit::Length, range, 0.01, 2);
    };
    auto choice = [nFirstID](CLinkLinePage::Control control, BYTE LINK_LINE_PARA::*pMember,
                             std::initializer_list<UINT> strings) {
        return Fields::Choice(nFirstID + control, pMember, strings);
    };
    // Each pair of radio buttons shows one shape: 标准 for 0, 直线 for any other.
    auto shape = [nFirstID](CLinkLinePage::Control first, BYTE LINK_LINE_PARA::*pMember) {
        // A stored 2 shows as straight and goes back as FlagByte(true).
        return Fields::Option(
            OptionKind::Radio, nFirstID + first,
            [pMember](const LINK_LINE_PARA& para) { return para.*pMember != 0 ? 1.0 : 0.0; },
            [pMember](LINK_LINE_PARA& para, double dShape) { para.*pMember = FlagByte(dShape != 0.0); });
    };
    // The start and end lock lists share these three entries.
    const std::initializer_list<UINT> LOCKS = {IDS_LINK_OFF, IDS_LINK_LOCK, IDS_LINK_AFTER_TRIM};
    // The lock lengths' labels repeat; the trim length's is only "长度>".
    return {choice(CLinkLinePage::MODE, &LINK_LINE_PARA::byMode, {IDS_LINK_JUMPS, IDS_LINK_RUN}),
            choice(CLinkLinePage::TRIM, &LINK_LINE_PARA::byTrim, {IDS_LINK_OFF, IDS_LINK_ALWAYS, IDS_LINK_DEFINED}),
            choice(CLinkLinePage::START, &LINK_LINE_PARA::byStartLock, LOCKS),
            choice(CLinkLinePage::END, &LINK_LINE_PARA::byEndLock, LOCKS),
            shape(CLinkLinePage::START_STANDARD, &LINK_LINE_PARA::byStartLockShape),
            shape(CLinkLinePage::END_STANDARD, &LINK_LINE_PARA::byEndLockShape),
            length(CLinkLinePage::RUN_LENGTH, &LINK_LINE_PARA::dRunLength, bounds.run),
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
END_MESSAGE_MAP()

CLinkLinePage::CLinkLinePage(UINT nIDTemplate, UINT nFirstID, const RecordBounds::LinkBounds& bounds)
    : CBasePage(nIDTemplate, &m_fields), m_fields(Rows(nFirstID, bounds)), m_nFirstID(nFirstID)
{
    // Both pages, the inside one as well, start from the after-object default record.
    SetPara(DefaultRecord<STITCH_FILL>().linkAfter);
}

CLinkLinePage::~CLinkLinePage() = default;

void CLinkLinePage::SetPara(const LINK_LINE_PARA& para)
{
    m_fields.Load(para);
}

void CLinkLinePage::GetPara(LINK_LINE_PARA& para) const
{
    m_fields.Store(para);
}

void CLinkLinePage::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    // ControlId maps each list to this page's own id.
    DDX_Control(pDX, ControlId(MODE), m_listMode);
    DDX_Control(pDX, ControlId(TRIM), m_listTrim);
    DDX_Control(pDX, ControlId(START), m_listStartLock);
    DDX_Control(pDX, ControlId(END), m_listEndLock);
}

BOOL CLinkLinePage::OnInitDialog()
{
    CBasePage::OnInitDialog();
    UpdateControls();
    return TRUE;
}

void CLinkLinePage::UpdateControls()
{
    // Mode entry 0 is jumps: the run length is enabled only for the running-stitch entry, and the
    // jump length only for jumps.
    Edit(RUN_LENGTH).EnableWindow(State(MODE) != 0);
    Edit(JUMP_LENGTH).EnableWindow(State(MODE) == 0);
    // Each of these lengths is enabled whenever its list is past entry 0, the off entry.
    Edit(TRIM_LENGTH).EnableWindow(State(TRIM) != 0);
    Edit(START_LENGTH).EnableWindow(State(START) != 0);
    Edit(END_LENGTH).EnableWindow(State(END) != 0);
    // The shape radios follow their lock list the same way.
    for (Control radio : {START_STANDARD, START_STRAIGHT})
        GetDlgItem(ControlId(radio))->EnableWindow(State(START) != 0);
    for (Control radio : {END_STANDARD, END_STRAIGHT})
        GetDlgItem(ControlId(radio))->EnableWindow(State(END) != 0);
}

void CLinkLinePage::OnSelchangeList(UINT)
{
    // Any list in the id range lands here, so the id is not needed; UpdateData(TRUE) lets State
    // see the new entry.
    UpdateData(TRUE);
    UpdateControls();
}
