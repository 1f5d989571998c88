/*
 * Edits the engine's sequin scheme catalogue in a list control, one row per scheme, beside the
 * fields of the clicked row. OnInitDialog sets up the columns, builds each row's letters,
 * wrap-line picture and outline picture, loads the current row and fills the wrap-line box from
 * the SequinThread library. Every field handler goes through WriteCurrent, which takes the
 * controls into the members and writes the value into each catalogue scheme whose mask equals the
 * current row plus one. The wrap-line chooser can delete library items, so the box is refilled
 * after it closes.
 */
#include "CSequinSchemeDlg.h"

#include "BuiltInString.h"
#include "CSequinThreadDlg.h"
#include "DeviceLetters.h"
#include "Libora.h"
#include "Localisation.h"
#include "Needlora.h"
#include "RecordBounds.h"
#include "SchemeEditing.h"
#include "SequinsIds.h"
#include "SharedStringIds.h"
#include "UnitScale.h"

BEGIN_MESSAGE_MAP(CSequinSchemeDlg, CBaseDlg)
    ON_NOTIFY(NM_CLICK, IDC_SCHEME_LIST, &CSequinSchemeDlg::OnNMClickSchemeList)
    ON_CBN_SELCHANGE(IDC_SCHEME_WRAP_DIR, &CSequinSchemeDlg::OnSelChangeWrapDir)
    ON_CBN_SELCHANGE(IDC_SCHEME_WRAP_REPEAT, &CSequinSchemeDlg::OnSelChangeWrapRepeat)
    ON_EN_KILLFOCUS(IDC_SCHEME_WRAP_EXTEND, &CSequinSchemeDlg::OnKillFocusWrapExtend)
    ON_EN_KILLFOCUS(IDC_SCHEME_SPACING, &CSequinSchemeDlg::OnKillFocusSpacing)
    ON_EN_KILLFOCUS(IDC_SCHEME_OUT_ANGLE, &CSequinSchemeDlg::OnKillFocusOutAngle)
    ON_EN_KILLFOCUS(IDC_SCHEME_FLY_ANGLE, &CSequinSchemeDlg::OnKillFocusFlyAngle)
    ON_CBN_SELCHANGE(IDC_SCHEME_WRAP_LINE, &CSequinSchemeDlg::OnSelChangeWrapLine)
    ON_BN_CLICKED(IDC_SCHEME_CHOOSE_LINE, &CSequinSchemeDlg::OnChooseWrapLine)
END_MESSAGE_MAP()

namespace
{
// Column keys of the scheme list; the picture handlers address a column by these keys.
enum { KEY_ROW = 0, KEY_LETTERS = 1, KEY_WRAP_LINE = 2, KEY_SHAPE = 3 };
const int WRAP_REPEAT_MAX = 9;
using Fields = CFieldTable<CSequinSchemeDlg>;

std::vector<Fields::Row> Rows()
{
    Fields::Row repeat = Fields::Choice(IDC_SCHEME_WRAP_REPEAT, &CSequinSchemeDlg::m_nWrapRepeat);
    // The repeat box lists "0" to "9", so a selection's index is the repeat count itself.
    repeat.option.fill = [](CComboBox& list) {
        for (int n = 0; n <= WRAP_REPEAT_MAX; ++n)
        {
            CString strCount;
            strCount.Format(L"%d", n);
            list.AddString(strCount);
        }
    };
    return {Fields::Choice(IDC_SCHEME_WRAP_DIR, &CSequinSchemeDlg::m_nWrapDir,
                           {IDS_WRAP_NONE, IDS_WRAP_FORWARD, IDS_WRAP_REVERSE}),
            std::move(repeat),
            Fields::Member(IDC_SCHEME_WRAP_EXTEND, &CSequinSchemeDlg::m_dWrapExtend, FieldUnit::Length,
                           RecordBounds::SEQUIN_WRAP_EXTEND, 0.01, 2),
            Fields::Member(IDC_SCHEME_OUT_ANGLE, &CSequinSchemeDlg::m_dOutAngle, FieldUnit::Angle, ANY_VALUE, 1.0, 2),
            Fields::Member(IDC_SCHEME_FLY_ANGLE, &CSequinSchemeDlg::m_dFlyAngle, FieldUnit::Angle, ANY_VALUE, 1.0, 2)};
}
}  // namespace

// The field table is given the rows of Rows() and this dialog, whose members those rows read and
// write.
CSequinSchemeDlg::CSequinSchemeDlg() : CBaseDlg(IDD_SEQUIN_SCHEME, nullptr, &m_fields), m_fields(Rows(), this)
{
}

void CSequinSchemeDlg::FormatDeviceLetters(const int* pMask, CString* pText)
{
    *pText = DeviceLetters(*pMask, MYCDC::SEQUIN_DEVICES);
}

void CSequinSchemeDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SCHEME_LIST, m_listScheme);
    DDX_Control(pDX, IDC_SCHEME_WRAP_DIR, m_comboWrapDir);
    DDX_Control(pDX, IDC_SCHEME_WRAP_REPEAT, m_comboWrapRepeat);
    DDX_Control(pDX, IDC_SCHEME_WRAP_LINE, m_comboWrapLine);
    DDX_Text(pDX, IDC_SCHEME_LETTERS, m_strLetters);
    DDX_Text(pDX, IDC_SCHEME_SPACING, m_strSpacing);
    ExchangeNameBox(pDX, m_comboWrapLine, m_strWrapName);
}

BOOL CSequinSchemeDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    InitColumns();
    BuildRows();
    m_listScheme.BuildImageList();
    m_listScheme.FillRows();
    // m_nCurRow starts at 0, so the first catalogue scheme is shown when the dialog opens.
    LoadScheme(m_nCurRow);
    FillWrapLineBox();
    UpdateData(FALSE);
    return TRUE;
}

void CSequinSchemeDlg::InitColumns()
{
    m_listScheme.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES | LVS_EX_GRIDLINES);
    const CString strNumber = LoadLanguageStringCopy(IDS_SCHEME_NUMBER);
    // The row-number column has width 0; the visible columns are the letters and the two pictures.
    m_listScheme.AddColumn({LISTCTRL_COLUMN::ROW_NUMBER, KEY_ROW, strNumber, 0});
    m_listScheme.AddColumn({LISTCTRL_COLUMN::TEXT, KEY_LETTERS, strNumber, 45});
    m_listScheme.AddColumn({LISTCTRL_COLUMN::PICTURE, KEY_WRAP_LINE, LoadLanguageStringCopy(IDS_SCHEME_WRAP_LINE), 48});
    m_listScheme.AddColumn({LISTCTRL_COLUMN::PICTURE, KEY_SHAPE, LoadLanguageStringCopy(IDS_SCHEME_SHAPE), 52});
    m_listScheme.InsertColumns();
}

void CSequinSchemeDlg::BuildRows()
{
    if (m_pContext == nullptr || m_pContext->pSequinSchemes == nullptr)
        return;
    const CList<SEQUIN_SCHEME*>& schemes = *m_pContext->pSequinSchemes;
    for (POSITION pos = schemes.GetHeadPosition(); pos != nullptr;)
    {
        const SEQUIN_SCHEME& scheme = *schemes.GetNext(pos);
        CString strLetters;
        FormatDeviceLetters(&scheme.nDevices, &strLetters);
        m_listScheme.AddItemText(KEY_LETTERS, strLetters);
        m_listScheme.AddWrapLineBitmap(KEY_WRAP_LINE, &scheme.lineWrap.lstAngle);
        CList<su_dPOINT> points;
        CList<GROUP_INFO> groups;
        // The shape picture holds the outline of each device in the mask, centred: mask 5 appends
        // device A's outline and then device C's.
        for (int d = 0; d < MYCDC::SEQUIN_DEVICES; ++d)
            if (scheme.nDevices & (1 << d))
                AppendCentredDevice(m_pContext->SequinDevices[d], points, groups);
        m_listScheme.AddOutlineBitmap(KEY_SHAPE, &points, &groups);
    }
    // The row count equals the catalogue's count, one row added per scheme above.
    m_listScheme.SetRowCount(static_cast<int>(schemes.GetCount()));
}

void CSequinSchemeDlg::FillWrapLineBox()
{
    m_lstWrapNames.RemoveAll();
    // When the library lists no names, the box keeps its former entries and selection.
    if (GetSqThreadEnum_Export(BuiltInString(IDS_LIB_SEQUINTHREAD), m_lstWrapNames) <= 0)
        return;
    m_comboWrapLine.ResetContent();
    for (POSITION pos = m_lstWrapNames.GetHeadPosition(); pos != nullptr;)
        m_comboWrapLine.AddString(m_lstWrapNames.GetNext(pos));
    m_comboWrapLine.SetCurSel(0);
}

void CSequinSchemeDlg::LoadScheme(int nRow)
{
    POSITION pos = m_pContext != nullptr && m_pContext->pSequinSchemes != nullptr && nRow >= 0
                       ? m_pContext->pSequinSchemes->FindIndex(nRow)
                       : nullptr;
    if (pos == nullptr)
        return;
    const SEQUIN_SCHEME& scheme = *m_pContext->pSequinSchemes->GetAt(pos);
    m_nDevices = scheme.nDevices;
    FormatDeviceLetters(&m_nDevices, &m_strLetters);
    m_dWrapExtend = scheme.dWrapExtend;
    // The catalogue holds spacing in stored units; the member and its text are in the display
    // unit.
    m_dSpacing = ToUserUnit(scheme.dSpacing);
    m_strSpacing = SpacingText(m_dSpacing);
    m_nWrapDir = scheme.byWrapDir;
    m_nWrapRepeat = scheme.byWrapRepeat;
    m_dOutAngle = scheme.dOutAngle;
    m_dFlyAngle = scheme.dFlyAngle;
    m_strWrapName = scheme.lineWrap.strName;
    UpdateData(FALSE);
    Invalidate();
}

template <class Write>
void CSequinSchemeDlg::WriteCurrent(Write write)
{
    // Nothing is written unless ConfirmFields and UpdateData(TRUE) succeed and a catalogue exists,
    // so a rejected entry leaves the catalogue as it was.
    if (!ConfirmFields() || !UpdateData(TRUE) || m_pContext == nullptr || m_pContext->pSequinSchemes == nullptr)
        return;
    for (POSITION pos = m_pContext->pSequinSchemes->GetHeadPosition(); pos != nullptr;)
    {
        SEQUIN_SCHEME* pScheme = m_pContext->pSequinSchemes->GetNext(pos);
        // Row r is matched by mask r + 1: row 0 writes the scheme of mask 1 ("A"), row 4 that of
        // mask 5 ("AC"). Every scheme with that mask is written, not only the first.
        if (pScheme->nDevices == m_nCurRow + 1)
            write(*pScheme);
    }
}

void CSequinSchemeDlg::OnNMClickSchemeList(NMHDR* pNMHDR, LRESULT* pResult)
{
    // A click off any row gives -1; LoadScheme then leaves the fields unchanged.
    m_nCurRow = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem;
    LoadScheme(m_nCurRow);
    *pResult = 0;
}

void CSequinSchemeDlg::OnSelChangeWrapDir()
{
    WriteCurrent([&](SEQUIN_SCHEME& scheme) { scheme.byWrapDir = static_cast<BYTE>(m_nWrapDir); });
}

void CSequinSchemeDlg::OnSelChangeWrapRepeat()
{
    WriteCurrent([&](SEQUIN_SCHEME& scheme) { scheme.byWrapRepeat = static_cast<BYTE>(m_nWrapRepeat); });
}

void CSequinSchemeDlg::OnKillFocusWrapExtend()
{
    WriteCurrent([&](SEQUIN_SCHEME& scheme) { scheme.dWrapExtend = m_dWrapExtend; });
}

void CSequinSchemeDlg::OnKillFocusOutAngle()
{
    WriteCurrent([&](SEQUIN_SCHEME& scheme) { scheme.dOutAngle = m_dOutAngle; });
}

void CSequinSchemeDlg::OnKillFocusFlyAngle()
{
    WriteCurrent([&](SEQUIN_SCHEME& scheme) { scheme.dFlyAngle = m_dFlyAngle; });
}

void CSequinSchemeDlg::OnKillFocusSpacing()
{
    WriteCurrent([&](SEQUIN_SCHEME& scheme) {
        double dStored = 0.0;
        // The typed text is checked against the spacing bounds; only a value TakeSpacing accepts
        // is stored, and the member then shows it back in the display unit.
        if (TakeSpacing(m_strSpacing, scheme.dSpacing, RecordBounds::SEQUIN_SPACING, dStored))
        {
            scheme.dSpacing = dStored;
            m_dSpacing = ToUserUnit(dStored);
        }
    });
}

void CSequinSchemeDlg::OnSelChangeWrapLine()
{
    WriteCurrent([&](SEQUIN_SCHEME& scheme) {
        SEQUIN_LINE line;
        line.strName = m_strWrapName;
        // A line the library cannot read still takes the name, with no angles.
        ReadSqThread_Export(BuiltInString(IDS_LIB_SEQUINTHREAD), line);
        // The scheme keeps its own copy of the line read by name.
        COPY_STITCH_PARA(line, scheme.lineWrap);
        // The row's wrap-line picture is replaced and the image list rebuilt so the list shows the
        // new angles.
        m_listScheme.ReplaceWrapLineBitmap(m_nCurRow, KEY_WRAP_LINE, &line.lstAngle);
        m_listScheme.BuildImageList();
        m_listScheme.Invalidate();
    });
}

// An item of the library that cannot be read ends the command before the chooser shows.
void CSequinSchemeDlg::OnChooseWrapLine()
{
    const CString strLib = BuiltInString(IDS_LIB_SEQUINTHREAD);
    CClientDC dc(this);
    CSequinThreadDlg chooser;
    chooser.SetDrawContext(m_pContext);
    // The chooser's names come from the same enumeration as the wrap-line box, so the box's
    // selected index is also the chooser's cell index.
    GetSqThreadEnum_Export(strLib, chooser.m_lstNames);
    for (POSITION pos = chooser.m_lstNames.GetHeadPosition(); pos != nullptr;)
    {
        SEQUIN_LINE line;
        line.strName = chooser.m_lstNames.GetNext(pos);
        if (ReadSqThread_Export(strLib, line) == -1)
            return;
        chooser.SetThumbnailSize();
        chooser.AddThumbnail(&line.lstAngle, &dc);
    }
    chooser.m_strChosenName = m_strWrapName;
    chooser.SetInitialSel(m_comboWrapLine.GetCurSel());
    if (chooser.DoModal() != IDOK)
        return;
    // The library may have lost items in the chooser, so the box is rebuilt before the chosen name
    // is looked up.
    FillWrapLineBox();
    m_strWrapName = chooser.m_strChosenName;
    // FindString selects the first entry that begins with the name; when none does, the box keeps
    // the first entry selected by the refill.
    const int nFound = m_comboWrapLine.FindString(-1, m_strWrapName);
    if (nFound != CB_ERR)
        m_comboWrapLine.SetCurSel(nFound);
    // The chosen line is then read and written into the current row's schemes, as a box change
    // would be.
    OnSelChangeWrapLine();
}
