#include "CCenterPage.h"

#include "Localisation.h"
#include "RecordBounds.h"
#include "RecordBytes.h"
#include "SheetsIds.h"
#include "UnitScale.h"

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CCenterPage, CBasePage)

BEGIN_MESSAGE_MAP(CCenterPage, CBasePage)
    ON_EN_CHANGE(IDC_CENTER_WIDTH, &CCenterPage::OnEdit)
    ON_EN_CHANGE(IDC_CENTER_OFFSET, &CCenterPage::OnEdit)
    ON_EN_CHANGE(IDC_CENTER_CORNER, &CCenterPage::OnEdit)
    ON_EN_CHANGE(IDC_CENTER_TIP, &CCenterPage::OnEdit)
END_MESSAGE_MAP()

CCenterPage::CCenterPage(CWnd*) : CBasePage(IDD_CENTER)
{
    SetPara(DefaultRecord<DRAW_STATE>().center);
}

CCenterPage::~CCenterPage() = default;

void CCenterPage::SetPara(const CENTER_PARA& para)
{
    m_width.LoadLength(para.dWidth);
    m_offsetRatio.LoadPlain(para.dOffsetRatio);
    m_cornerFactor.LoadPlain(para.dCornerFactor);
    m_tipAngle.LoadPlain(para.dTipAngle);
}

void CCenterPage::GetPara(CENTER_PARA& para) const
{
    para.dWidth = m_width.StoreLength();
    para.dOffsetRatio = m_offsetRatio.StorePlain();
    para.dCornerFactor = m_cornerFactor.StorePlain();
    para.dTipAngle = m_tipAngle.StorePlain();
}

void CCenterPage::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_GeneralEdit(pDX, IDC_CENTER_WIDTH, m_editWidth, m_width.m_dShown);
    DDX_GeneralEdit(pDX, IDC_CENTER_OFFSET, m_editOffsetRatio, m_offsetRatio.m_dShown);
    DDX_GeneralEdit(pDX, IDC_CENTER_CORNER, m_editCornerFactor, m_cornerFactor.m_dShown);
    DDX_GeneralEdit(pDX, IDC_CENTER_TIP, m_editTipAngle, m_tipAngle.m_dShown);
}

BOOL CCenterPage::OnInitDialog()
{
    CBasePage::OnInitDialog();
    SetUpField(IDC_CENTER_WIDTH, m_editWidth, CShownValue::LengthRange(CENTER_WIDTH), 0.01, 2, m_width);
    SetUpField(IDC_CENTER_OFFSET, m_editOffsetRatio, FRACTION, 0.01, 2, m_offsetRatio);
    SetUpField(IDC_CENTER_CORNER, m_editCornerFactor, FRACTION, 0.01, 2, m_cornerFactor);
    SetUpField(IDC_CENTER_TIP, m_editTipAngle, CENTER_TIP_ANGLE, 0.01, 2, m_tipAngle);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_CENTER));
    return TRUE;
}

void CCenterPage::OnEdit()
{
    UpdateData(TRUE);
}
