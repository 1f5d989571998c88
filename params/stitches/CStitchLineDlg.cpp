#include "CStitchLineDlg.h"

#include "Localisation.h"
#include "RecordBounds.h"
#include "RecordBytes.h"
#include "StitchesIds.h"
#include "UnitScale.h"

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CStitchLineDlg, CBasePage)

BEGIN_MESSAGE_MAP(CStitchLineDlg, CBasePage)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CStitchLineDlg::CStitchLineDlg() : CBasePage(IDD_STITCH_LINE)
{
    SetPara(DefaultRecord<STITCH_FILL>().line);
}

CStitchLineDlg::~CStitchLineDlg() = default;

void CStitchLineDlg::SetPara(const STITCH_LINE& para)
{
    m_nCarried = para.byCarried;
    m_spacing.LoadLength(para.dSpacing);
    m_edge.LoadLength(para.dEdgeLength);
}

void CStitchLineDlg::GetPara(STITCH_LINE& para) const
{
    para.byCarried = ChoiceByte(m_nCarried);
    para.dSpacing = m_spacing.StoreLength();
    para.dEdgeLength = m_edge.StoreLength();
}

void CStitchLineDlg::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_GeneralEdit(pDX, IDC_LINE_SPACING, m_editSpacing, m_spacing.m_dShown);
    DDX_GeneralEdit(pDX, IDC_LINE_EDGE, m_editEdge, m_edge.m_dShown);
}

BOOL CStitchLineDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    SetUpField(IDC_LINE_EDGE, m_editEdge, CShownValue::LengthRange(LINE_EDGE), 0.01, 2, m_edge);
    SetUpField(IDC_LINE_SPACING, m_editSpacing, CShownValue::LengthRange(LINE_SPACING), 0.01, 2, m_spacing);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_STITCH_LINE));
    return TRUE;
}

void CStitchLineDlg::OnDestroy()
{
    SaveControlsOnDestroy();
    CBasePage::OnDestroy();
}
