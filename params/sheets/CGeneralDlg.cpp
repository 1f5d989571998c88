#include "CGeneralDlg.h"

#include "Basora.h"
#include "Localisation.h"
#include "RecordBytes.h"
#include "SheetsIds.h"
#include "UnitScale.h"

IMPLEMENT_DYNAMIC(CGeneralDlg, CBasePage)

BEGIN_MESSAGE_MAP(CGeneralDlg, CBasePage)
    ON_EN_CHANGE(IDC_GENERAL_WIDTH, &CGeneralDlg::OnChangeWidth)
    ON_EN_CHANGE(IDC_GENERAL_WIDTH_PERCENT, &CGeneralDlg::OnChangeWidthPercent)
    ON_EN_CHANGE(IDC_GENERAL_HEIGHT, &CGeneralDlg::OnChangeHeight)
    ON_EN_CHANGE(IDC_GENERAL_HEIGHT_PERCENT, &CGeneralDlg::OnChangeHeightPercent)
    ON_CBN_SELCHANGE(IDC_GENERAL_TRANSFORM, &CGeneralDlg::OnSelchangeTransformType)
    ON_CBN_SELCHANGE(IDC_GENERAL_SKEW_AXIS, &CGeneralDlg::OnSelchangeSkewType)
    ON_BN_CLICKED(IDC_GENERAL_KEEP_RATIO, &CGeneralDlg::OnKeepRatio)
END_MESSAGE_MAP()

namespace
{
const double PER_CENT = 100.0;
const double SCALE_PER_CENT = 0.01;

double RD2(double dValue)
{
    return ReserveDecimal(dValue, 2);
}

double RD1(double dValue)
{
    return ReserveDecimal(dValue, 1);
}
}  // namespace

CGeneralDlg::CGeneralDlg() : CBasePage(IDD_GENERAL)
{
    SetPageTitle(IDS_GENERAL_TITLE);
    m_width.LoadPlain(0.01);
    m_height.LoadPlain(0.01);
    m_widthPercent.LoadPlain(PER_CENT);
    m_heightPercent.LoadPlain(PER_CENT);
    m_rotate.LoadPlain(90.0);
    m_mirror.LoadPlain(90.0);
    m_skew.LoadPlain(30.0);
}

CGeneralDlg::~CGeneralDlg() = default;

// The engine's Y grows downwards; the page shows and takes it as the rulers and the status bar do, upwards.
void CGeneralDlg::SetPara(const OBJ_COMMON& common)
{
    m_x.LoadLength(common.dX);
    m_y.Load(common.dY, ToUserUnit(-common.dY));
    m_width.LoadLength(common.dWidth);
    m_height.LoadLength(common.dHeight);
    m_widthPercent.LoadPercent(common.dScaleX);
    m_heightPercent.LoadPercent(common.dScaleY);
    m_nTransform = common.nTransform;
    m_rotate.LoadPlain(common.dRotate);
    m_mirror.LoadPlain(common.dMirror);
    m_skew.LoadPlain(common.dSkew);
    m_nSkewAxis = common.nSkewAxis;
    m_rcBound = common.rcBound;
    m_byFlag = common.byFlag;
    m_dReferenceWidth = m_width.m_dShown;
    m_dReferenceHeight = m_height.m_dShown;
}

void CGeneralDlg::GetPara(OBJ_COMMON& common) const
{
    common.dX = m_x.StoreLength();
    common.dY = m_y.Store(FromUserUnit(-m_y.m_dShown));
    common.dWidth = m_width.StoreLength();
    common.dHeight = m_height.StoreLength();
    common.dScaleX = m_widthPercent.Store(m_widthPercent.m_dShown * SCALE_PER_CENT);
    common.dScaleY = m_heightPercent.Store(m_heightPercent.m_dShown * SCALE_PER_CENT);
    common.nTransform = m_nTransform;
    common.dRotate = m_rotate.StorePlain();
    common.dMirror = m_mirror.StorePlain();
    common.dSkew = m_skew.StorePlain();
    common.nSkewAxis = m_nSkewAxis;
    common.rcBound = m_rcBound;
    common.byFlag = m_byFlag;
}

void CGeneralDlg::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GENERAL_TRANSFORM, m_listTransform);
    DDX_Control(pDX, IDC_GENERAL_SKEW_AXIS, m_listSkewAxis);
    DDX_GeneralEdit(pDX, IDC_GENERAL_WIDTH, m_editWidth, m_width.m_dShown);
    DDX_GeneralEdit(pDX, IDC_GENERAL_WIDTH_PERCENT, m_editWidthPercent, m_widthPercent.m_dShown);
    DDX_GeneralEdit(pDX, IDC_GENERAL_HEIGHT, m_editHeight, m_height.m_dShown);
    DDX_GeneralEdit(pDX, IDC_GENERAL_HEIGHT_PERCENT, m_editHeightPercent, m_heightPercent.m_dShown);
    DDX_GeneralEdit(pDX, IDC_GENERAL_X, m_editX, m_x.m_dShown);
    DDX_GeneralEdit(pDX, IDC_GENERAL_Y, m_editY, m_y.m_dShown);
    DDX_GeneralEdit(pDX, IDC_GENERAL_ROTATE, m_editRotate, m_rotate.m_dShown);
    DDX_GeneralEdit(pDX, IDC_GENERAL_MIRROR, m_editMirror, m_mirror.m_dShown);
    DDX_GeneralEdit(pDX, IDC_GENERAL_SKEW, m_editSkew, m_skew.m_dShown);
    DDX_Choice(pDX, IDC_GENERAL_TRANSFORM, m_nTransform);
    DDX_Choice(pDX, IDC_GENERAL_SKEW_AXIS, m_nSkewAxis);
    DDX_Check(pDX, IDC_GENERAL_KEEP_RATIO, m_bKeepRatio);
}

BOOL CGeneralDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    FillList(m_listTransform, {IDS_TRANSFORM_ROTATE, IDS_TRANSFORM_MIRROR, IDS_TRANSFORM_SKEW}, m_nTransform);
    FillList(m_listSkewAxis, {IDS_SKEW_X, IDS_SKEW_Y}, m_nSkewAxis);
    SetUpField(IDC_GENERAL_WIDTH, m_editWidth, ToUserUnit(0.01), ToUserUnit(2000.0), 0.01, 2, m_width);
    SetUpField(IDC_GENERAL_WIDTH_PERCENT, m_editWidthPercent, 1.0, 1000.0, 0.1, 1, m_widthPercent);
    SetUpField(IDC_GENERAL_HEIGHT, m_editHeight, ToUserUnit(0.01), ToUserUnit(2000.0), 0.01, 2, m_height);
    SetUpField(IDC_GENERAL_HEIGHT_PERCENT, m_editHeightPercent, 1.0, 1000.0, 0.1, 1, m_heightPercent);
    SetUpField(IDC_GENERAL_X, m_editX, ToUserUnit(-1000.0), ToUserUnit(1000.0), 0.01, 2, m_x);
    SetUpField(IDC_GENERAL_Y, m_editY, ToUserUnit(-1000.0), ToUserUnit(1000.0), 0.01, 2, m_y);
    SetUpField(IDC_GENERAL_ROTATE, m_editRotate, -360.0, 360.0, 1.0, 0, m_rotate);
    SetUpField(IDC_GENERAL_MIRROR, m_editMirror, -360.0, 360.0, 1.0, 0, m_mirror);
    SetUpField(IDC_GENERAL_SKEW, m_editSkew, 0.0, 180.0, 1.0, 0, m_skew);
    ApplyTransformType();
    GetDlgItem(IDC_GENERAL_KEEP_RATIO)->EnableWindow(HasArea());
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_GENERAL));
    return TRUE;
}

bool CGeneralDlg::HasArea() const
{
    return m_dReferenceWidth > 0.0 && m_dReferenceHeight > 0.0;
}

double CGeneralDlg::Percent(double dValue, double dReference)
{
    return dReference > 0.0 ? RD1(dValue / dReference * PER_CENT) : PER_CENT;
}

// The fields are read leniently: a text on its way to a number leaves its member as it was.
void CGeneralDlg::Sync(Edited edited, CGeneralEdit& field)
{
    UpdateData(TRUE);
    CString strText;
    field.GetWindowText(strText);
    if (strText.IsEmpty())
        return;
    double& dWidth = m_width.m_dShown;
    double& dHeight = m_height.m_dShown;
    double& dWidthPercent = m_widthPercent.m_dShown;
    double& dHeightPercent = m_heightPercent.m_dShown;
    const bool bKeep = m_bKeepRatio != 0 && HasArea();
    switch (edited)
    {
    case WIDTH:
        if (bKeep)
            dHeight = RD2(dWidth / m_dRatio);
        break;
    case HEIGHT:
        if (bKeep)
            dWidth = RD2(dHeight * m_dRatio);
        break;
    case WIDTH_PERCENT:
        dWidth = RD2(dWidthPercent / PER_CENT * m_dReferenceWidth);
        if (bKeep)
            dHeight = RD2(dWidth / m_dRatio);
        break;
    case HEIGHT_PERCENT:
        dHeight = RD2(dHeightPercent / PER_CENT * m_dReferenceHeight);
        if (bKeep)
            dWidth = RD2(dHeight * m_dRatio);
        break;
    }
    if (edited != WIDTH_PERCENT && (edited == WIDTH || bKeep))
        dWidthPercent = Percent(dWidth, m_dReferenceWidth);
    if (edited != HEIGHT_PERCENT && (edited == HEIGHT || bKeep))
        dHeightPercent = Percent(dHeight, m_dReferenceHeight);
    if (strText[strText.GetLength() - 1] != L'.')
        RewriteFieldsBut(field);
}

void CGeneralDlg::OnChangeWidth()
{
    Sync(WIDTH, m_editWidth);
}

void CGeneralDlg::OnChangeWidthPercent()
{
    Sync(WIDTH_PERCENT, m_editWidthPercent);
}

void CGeneralDlg::OnChangeHeight()
{
    Sync(HEIGHT, m_editHeight);
}

void CGeneralDlg::OnChangeHeightPercent()
{
    Sync(HEIGHT_PERCENT, m_editHeightPercent);
}

void CGeneralDlg::ApplyTransformType()
{
    m_listSkewAxis.EnableWindow(m_nTransform == OBJ_COMMON::TRANSFORM_SKEW);
    m_editRotate.EnableWindow(m_nTransform == OBJ_COMMON::TRANSFORM_ROTATE);
    m_editMirror.EnableWindow(m_nTransform == OBJ_COMMON::TRANSFORM_MIRROR);
    m_editSkew.EnableWindow(m_nTransform == OBJ_COMMON::TRANSFORM_SKEW);
}

void CGeneralDlg::OnSelchangeTransformType()
{
    UpdateData(TRUE);
    ApplyTransformType();
}

void CGeneralDlg::OnSelchangeSkewType()
{
    UpdateData(TRUE);
}

void CGeneralDlg::OnKeepRatio()
{
    UpdateData(TRUE);
    if (m_height.m_dShown > 0.0)
        m_dRatio = m_width.m_dShown / m_height.m_dShown;
    UpdateData(FALSE);
}
