#include "CStitchSatinDlg.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "StitchesIds.h"

#include <string>

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CStitchSatinDlg, CBasePage)

BEGIN_MESSAGE_MAP(CStitchSatinDlg, CBasePage)
    ON_CBN_SELCHANGE(IDC_SATIN_REPEAT, &CStitchSatinDlg::OnSelchangeRepeat)
    ON_BN_CLICKED(IDC_SATIN_TIP, &CStitchSatinDlg::OnTip)
    ON_BN_CLICKED(IDC_SATIN_SHARP, &CStitchSatinDlg::OnSharp)
    ON_BN_CLICKED(IDC_SATIN_TABLE, &CStitchSatinDlg::OnTable)
    ON_BN_CLICKED(IDC_SATIN_AUTO_SPLIT, &CStitchSatinDlg::OnSwitch)
    ON_BN_CLICKED(IDC_SATIN_AUTO_SPACING, &CStitchSatinDlg::OnSwitch)
END_MESSAGE_MAP()

namespace
{
// The repeat counts of list 1616's entries: 2 × entry + 1.
const int REPEAT_ENTRIES = 5;

int RepeatEntry(int nRepeat)
{
    return nRepeat >= 1 && nRepeat <= 2 * REPEAT_ENTRIES - 1 && nRepeat % 2 == 1 ? nRepeat / 2 : -1;
}

using Fields = CFieldTable<STITCH_SATIN>;

// A count keeps any byte it was loaded with.
Fields::Row ByteCount(UINT nID, BYTE STITCH_SATIN::*pCount, const ValueRange& range)
{
    auto get = [pCount](const STITCH_SATIN& para) { return static_cast<double>(para.*pCount); };
    auto set = [pCount](STITCH_SATIN& para, double dCount) { para.*pCount = CountByte(dCount, 0, 255); };
    return Fields::Value(nID, get, set, FieldUnit::Count, range, 1.0, 0);
}

std::vector<Fields::Row> Rows()
{
    return {
        Fields::Member(IDC_SATIN_SPACING, &STITCH_SATIN::dSpacing, FieldUnit::Length, SATIN_SPACING, 0.01, 2),
        ByteCount(IDC_SATIN_OVERLAP, &STITCH_SATIN::byOverlap, SATIN_OVERLAP),
        ByteCount(IDC_SATIN_INTERVAL, &STITCH_SATIN::byInterval, SATIN_INTERVAL),
        Fields::Member(IDC_SATIN_SPLIT_LENGTH, &STITCH_SATIN::dSplitLength, FieldUnit::Length, SATIN_SPLIT_LENGTH, 0.01,
                       2),
        Fields::Member(IDC_SATIN_SPLIT_RANDOM, &STITCH_SATIN::dSplitRandom, FieldUnit::Percent, FRACTION, 1.0, 0),
    };
}
}  // namespace

CStitchSatinDlg::CStitchSatinDlg() : CBasePage(IDD_STITCH_SATIN, &m_fields), m_fields(Rows())
{
    SetPara(DefaultRecord<STITCH_FILL>().satin);
    m_bAutoSpacing = 1;
}

CStitchSatinDlg::~CStitchSatinDlg() = default;

void CStitchSatinDlg::SetPara(const STITCH_SATIN& para)
{
    m_fields.Load(para);
    m_nAutoSpacingByte = para.byCarried;
    m_bAutoSpacing = para.byCarried != 0 ? 1 : 0;
    m_dCarried16 = para.dCarried16;
    m_dlgAutoSpace.SetTable(para);
    m_nRepeat = para.byRepeat;
    m_nRepeatEntry = RepeatEntry(m_nRepeat);
    m_nTip = para.byTip;
    m_bAutoSplit = para.bAutoSplit;
}

void CStitchSatinDlg::GetPara(STITCH_SATIN& para) const
{
    const bool bAsLoaded = m_bAutoSpacing == (m_nAutoSpacingByte != 0 ? 1 : 0);
    para.byCarried = bAsLoaded ? ChoiceByte(m_nAutoSpacingByte) : FlagByte(m_bAutoSpacing);
    m_fields.Store(para);
    para.dCarried16 = m_dCarried16;
    m_dlgAutoSpace.GetTable(para);
    para.byRepeat = ChoiceByte(m_nRepeat);
    para.byTip = ChoiceByte(m_nTip);
    para.bAutoSplit = FlagByte(m_bAutoSplit);
}

void CStitchSatinDlg::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_CBIndex(pDX, IDC_SATIN_REPEAT, m_nRepeatEntry);
    DDX_Check(pDX, IDC_SATIN_AUTO_SPACING, m_bAutoSpacing);
    DDX_Check(pDX, IDC_SATIN_AUTO_SPLIT, m_bAutoSplit);
}

BOOL CStitchSatinDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    m_bmpTip.DeleteObject();
    m_bmpTip.LoadBitmap(IDB_TIP_SATIN);
    m_bmpSharp.DeleteObject();
    m_bmpSharp.LoadBitmap(IDB_TIP_SHARP);
    SendDlgItemMessage(IDC_SATIN_TIP, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(HBITMAP(m_bmpTip)));
    SendDlgItemMessage(IDC_SATIN_SHARP, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(HBITMAP(m_bmpSharp)));
    CComboBox* pRepeat = static_cast<CComboBox*>(GetDlgItem(IDC_SATIN_REPEAT));
    pRepeat->ResetContent();
    for (int nEntry = 0; nEntry < REPEAT_ENTRIES; ++nEntry)
        pRepeat->AddString(std::to_wstring(2 * nEntry + 1).c_str());
    pRepeat->SetCurSel(m_nRepeatEntry);
    UpdateControls();
    return TRUE;
}

void CStitchSatinDlg::UpdateControls()
{
    CheckRadioButton(IDC_SATIN_TIP, IDC_SATIN_SHARP, m_nTip == 0 ? IDC_SATIN_TIP : IDC_SATIN_SHARP);
    GetDlgItem(IDC_SATIN_TABLE)->EnableWindow(m_bAutoSpacing != 0);
    m_fields.Edit(IDC_SATIN_SPLIT_LENGTH).EnableWindow(m_bAutoSplit != 0);
    m_fields.Edit(IDC_SATIN_SPLIT_RANDOM).EnableWindow(m_bAutoSplit != 0);
    m_fields.Edit(IDC_SATIN_INTERVAL).EnableWindow(!m_bRegion);
    for (int nID : {IDC_SATIN_REPEAT, IDC_SATIN_TIP_GROUP, IDC_SATIN_TIP, IDC_SATIN_SHARP})
        GetDlgItem(nID)->EnableWindow(!m_bRegion);
}

void CStitchSatinDlg::OnTip()
{
    m_nTip = 0;
    UpdateControls();
}

void CStitchSatinDlg::OnSharp()
{
    m_nTip = 1;
    UpdateControls();
}

void CStitchSatinDlg::OnSwitch()
{
    UpdateData(TRUE);
    UpdateControls();
}

void CStitchSatinDlg::OnTable()
{
    m_dlgAutoSpace.DoModal();
}

void CStitchSatinDlg::OnSelchangeRepeat()
{
    UpdateData(TRUE);
    if (m_nRepeatEntry >= 0)
        m_nRepeat = 2 * m_nRepeatEntry + 1;
}
