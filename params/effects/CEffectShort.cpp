/*
 * Shows short stitches through a field table: a switch, a method list and a ratio, followed by one
 * percentage per fraction of a triangle. A count combo sits outside the table and is kept in
 * m_nCount. SetPara and GetPara move the table and m_nCount to and from a record, OnInitDialog
 * fills the count list, and OnCountChosen makes a chosen count readable before reading it.
 */
#include "CEffectShort.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "EffectsIds.h"
#include "Localisation.h"

using namespace RecordBounds;

namespace
{
using Fields = CFieldTable<EFFECT_SHORT>;

std::vector<Fields::Row> Rows()
{
    std::vector<Fields::Row> rows = {
        Fields::Flag(IDC_SHORT_ON, &EFFECT_SHORT::bOn),
        Fields::Choice(IDC_SHORT_METHOD, &EFFECT_SHORT::byMethod, {IDS_SHORT_AUTOMATIC, IDS_SHORT_RANDOM}),
        Fields::Member(IDC_SHORT_RATIO, &EFFECT_SHORT::dRatio, FieldUnit::Plain, SHORT_RATIO, 0.01, 2)};
    // The fractions make a triangle: row n of the grid (ID n) holds the first n stitches.
    int k = 0;
    // k walks the fractions while nRow and nStitch name them: k = 0 is row 1 stitch 1, k = 1 and 2
    // are row 2, and k = 3 is row 3 stitch 1. The inner test stops partway through a row when
    // FRACTIONS runs out.
    for (int nRow = 1; k < EFFECT_SHORT::FRACTIONS; ++nRow)
        for (int nStitch = 1; nStitch <= nRow && k < EFFECT_SHORT::FRACTIONS; ++nStitch, ++k)
        {
            // k is captured by value, so each row reads and writes its own fraction after the loop
            // has moved on.
            auto fraction = [k](const EFFECT_SHORT& para) { return para.dFraction[k]; };
            auto setFraction = [k](EFFECT_SHORT& para, double dFraction) { para.dFraction[k] = dFraction; };
            rows.push_back(
                Fields::Value(IDC_SHORT_FIRST + k, fraction, setFraction, FieldUnit::Percent, SHORT_FRACTION, 1.0, 0)
                    .Named(LoadLanguageStringWith(IDS_SHORT_FRACTION_LABEL, nRow, nStitch)));
        }
    return rows;
}
}  // namespace

IMPLEMENT_DYNAMIC(CEffectShort, CBasePage)

BEGIN_MESSAGE_MAP(CEffectShort, CBasePage)
    ON_BN_CLICKED(IDC_SHORT_ON, &CEffectShort::OnSaveControls)
    ON_CBN_SELCHANGE(IDC_SHORT_METHOD, &CEffectShort::OnSaveControls)
    ON_CBN_SELCHANGE(IDC_SHORT_COUNT, &CEffectShort::OnCountChosen)
END_MESSAGE_MAP()

CEffectShort::CEffectShort() : CBasePage(IDD_EFFECT_SHORT, &m_fields), m_fields(Rows())
{
    SetPageTitle(IDS_EFFECT_TITLE_SHORT);
    SetPara(DefaultRecord<STITCH_EFFECT>().shortStitch);
}

CEffectShort::~CEffectShort() = default;

void CEffectShort::SetPara(const EFFECT_SHORT& para)
{
    m_fields.Load(para);
    m_nCount = para.byCount;
}

void CEffectShort::GetPara(EFFECT_SHORT& para) const
{
    m_fields.Store(para);
    // The count is passed to CountByte with COUNT_MIN and COUNT_MAX, which are 1 and 5.
    para.byCount = CountByte(m_nCount, COUNT_MIN, COUNT_MAX);
}

void CEffectShort::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SHORT_METHOD, m_listMethod);
    DDX_Control(pDX, IDC_SHORT_COUNT, m_listCount);
    DDX_Text(pDX, IDC_SHORT_COUNT, m_nCount);
}

BOOL CEffectShort::OnInitDialog()
{
    // m_listCount is attached to its control by DDX_Control during data exchange, which must have
    // run before AddString is called.
    CBasePage::OnInitDialog();
    for (int n = COUNT_MIN; n <= COUNT_MAX; ++n)
    {
        CString strCount;
        strCount.Format(L"%d", n);
        m_listCount.AddString(strCount);
    }
    return TRUE;
}

void CEffectShort::OnSaveControls()
{
    UpdateData(TRUE);
}

// The list's edit part shows a chosen entry only after this notification: it takes the entry's text first.
void CEffectShort::OnCountChosen()
{
    const int nChosen = m_listCount.GetCurSel();
    if (nChosen >= 0)
    {
        CString strCount;
        m_listCount.GetLBText(nChosen, strCount);
        m_listCount.SetWindowText(strCount);
    }
    UpdateData(TRUE);
}
