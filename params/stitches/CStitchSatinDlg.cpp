/*
 * Edits a fill's satin sub-record, mostly through the field table. The auto-spacing switch is tied
 * to byCarried through m_nAutoSpacingByte, which its row reads by reference, so a loaded byte
 * survives a round trip while the switch is left as it was loaded. The auto-spacing table lives in
 * a separate dialog that SetPara feeds and GetPara reads. UpdateControls greys dependent fields by
 * the two switches and by the region flag.
 */
#include "CStitchSatinDlg.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "StitchesIds.h"

#include <string>

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CStitchSatinDlg, CBasePage)

BEGIN_MESSAGE_MAP(CStitchSatinDlg, CBasePage)
    ON_CBN_SELCHANGE(IDC_SATIN_REPEAT, &CStitchSatinDlg::OnSelchangeRepeat)
    ON_BN_CLICKED(IDC_SATIN_TABLE, &CStitchSatinDlg::OnTable)
    ON_BN_CLICKED(IDC_SATIN_AUTO_SPLIT, &CStitchSatinDlg::OnSwitch)
    ON_BN_CLICKED(IDC_SATIN_AUTO_SPACING, &CStitchSatinDlg::OnSwitch)
END_MESSAGE_MAP()

namespace
{
// The repeat counts 1, 3, 5, 7 and 9, each entry standing for its count.
const int REPEAT_ENTRIES = 5;

std::vector<ChoiceEntry> RepeatEntries()
{
    std::vector<ChoiceEntry> entries;
    for (int nEntry = 0; nEntry < REPEAT_ENTRIES; ++nEntry)
        entries.push_back({std::to_wstring(2 * nEntry + 1).c_str(), 2 * nEntry + 1});
    return entries;
}

using Fields = CFieldTable<STITCH_SATIN>;

// The switch shows whether the byte is set; the byte as loaded is kept while the switch still shows it.
Fields::Row AutoSpacing(const int& nLoadedByte)
{
    auto get = [](const STITCH_SATIN& para) { return para.byCarried != 0 ? 1.0 : 0.0; };
    auto set = [&nLoadedByte](STITCH_SATIN& para, double dOn) {
        // Example: a loaded byte of 2 with the switch on stores 2. Switched off, it stores
        // FlagByte(false). Switched on again, it stores 2 once more, because the loaded byte is
        // still held.
        const bool bAsLoaded = (dOn != 0.0) == (nLoadedByte != 0);
        para.byCarried = bAsLoaded ? ChoiceByte(nLoadedByte) : FlagByte(dOn != 0.0);
    };
    return Fields::Option(OptionKind::Flag, IDC_SATIN_AUTO_SPACING, get, set);
}

// A count keeps any byte it was loaded with.
Fields::Row ByteCount(UINT nID, BYTE STITCH_SATIN::*pCount, const ValueRange& range)
{
    auto get = [pCount](const STITCH_SATIN& para) { return static_cast<double>(para.*pCount); };
    // The count is narrowed by CountByte to 0 to 255 before it is stored.
    auto set = [pCount](STITCH_SATIN& para, double dCount) { para.*pCount = CountByte(dCount, 0, 255); };
    return Fields::Value(nID, get, set, FieldUnit::Count, range, 1.0, 0);
}

std::vector<Fields::Row> Rows(const int& nAutoSpacingByte)
{
    return {
        AutoSpacing(nAutoSpacingByte),
        Fields::Flag(IDC_SATIN_AUTO_SPLIT, &STITCH_SATIN::bAutoSplit),
        Fields::ChoiceData(IDC_SATIN_REPEAT, &STITCH_SATIN::byRepeat, RepeatEntries()),
        Fields::Radio(IDC_SATIN_TIP, &STITCH_SATIN::byTip),
        Fields::Member(IDC_SATIN_SPACING, &STITCH_SATIN::dSpacing, FieldUnit::Length, SATIN_SPACING, 0.01, 2),
        ByteCount(IDC_SATIN_OVERLAP, &STITCH_SATIN::byOverlap, SATIN_OVERLAP),
        ByteCount(IDC_SATIN_INTERVAL, &STITCH_SATIN::byInterval, SATIN_INTERVAL),
        Fields::Member(IDC_SATIN_SPLIT_LENGTH, &STITCH_SATIN::dSplitLength, FieldUnit::Length, SATIN_SPLIT_LENGTH, 0.01,
                       2),
        Fields::Member(IDC_SATIN_SPLIT_RANDOM, &STITCH_SATIN::dSplitRandom, FieldUnit::Percent, FRACTION, 1.0, 0),
    };
}
}  // namespace

// Rows captures m_nAutoSpacingByte by reference; it is declared before m_fields, so it is already
// initialised when the table is built.
CStitchSatinDlg::CStitchSatinDlg() : CBasePage(IDD_STITCH_SATIN, &m_fields), m_fields(Rows(m_nAutoSpacingByte))
{
    SetPara(DefaultRecord<STITCH_FILL>().satin);
    // The switch starts on after the defaults are loaded, whatever the default byte holds.
    m_fields.State(IDC_SATIN_AUTO_SPACING) = 1;
}

CStitchSatinDlg::~CStitchSatinDlg() = default;

void CStitchSatinDlg::SetPara(const STITCH_SATIN& para)
{
    m_fields.Load(para);
    // Set after Load; the switch's setter compares against this byte on every later Store.
    m_nAutoSpacingByte = para.byCarried;
    m_dCarried16 = para.dCarried16;
    m_dlgAutoSpace.SetTable(para);
}

void CStitchSatinDlg::GetPara(STITCH_SATIN& para) const
{
    m_fields.Store(para);
    para.dCarried16 = m_dCarried16;
    m_dlgAutoSpace.GetTable(para);
}

BOOL CStitchSatinDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    // DeleteObject lets LoadBitmap attach a fresh handle if the page is created again.
    m_bmpTip.DeleteObject();
    m_bmpTip.LoadBitmap(IDB_TIP_SATIN);
    m_bmpSharp.DeleteObject();
    m_bmpSharp.LoadBitmap(IDB_TIP_SHARP);
    SendDlgItemMessage(IDC_SATIN_TIP, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(HBITMAP(m_bmpTip)));
    SendDlgItemMessage(IDC_SATIN_SHARP, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(HBITMAP(m_bmpSharp)));
    UpdateControls();
    return TRUE;
}

void CStitchSatinDlg::UpdateControls()
{
    GetDlgItem(IDC_SATIN_TABLE)->EnableWindow(m_fields.State(IDC_SATIN_AUTO_SPACING) != 0);
    const bool bAutoSplit = m_fields.State(IDC_SATIN_AUTO_SPLIT) != 0;
    m_fields.Edit(IDC_SATIN_SPLIT_LENGTH).EnableWindow(bAutoSplit);
    m_fields.Edit(IDC_SATIN_SPLIT_RANDOM).EnableWindow(bAutoSplit);
    // m_bRegion is read only here, so a SetRegion call takes effect when UpdateControls next runs,
    // at creation or at the next switch click.
    m_fields.Edit(IDC_SATIN_INTERVAL).EnableWindow(!m_bRegion);
    for (int nID : {IDC_SATIN_REPEAT, IDC_SATIN_TIP_GROUP, IDC_SATIN_TIP, IDC_SATIN_SHARP})
        GetDlgItem(nID)->EnableWindow(!m_bRegion);
}

void CStitchSatinDlg::OnSwitch()
{
    UpdateData(TRUE);
    UpdateControls();
}

void CStitchSatinDlg::OnTable()
{
    // The result is not read here; GetPara picks the table up from m_dlgAutoSpace.
    m_dlgAutoSpace.DoModal();
}

void CStitchSatinDlg::OnSelchangeRepeat()
{
    UpdateData(TRUE);
}
