#include "CFontConvert.h"

#include "LetteringIds.h"
#include "Localisation.h"
#include "RecordBounds.h"
#include "UnitScale.h"

using namespace RecordBounds;

BEGIN_MESSAGE_MAP(CFontConvert, CBaseDlg)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CONVERT_BOLD, IDC_CONVERT_UNDERLINE, &CFontConvert::OnStyle)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CONVERT_ROTATING, IDC_CONVERT_COMPOUND, &CFontConvert::OnFillType)
    ON_BN_CLICKED(IDC_CONVERT_RECOMMENDED, &CFontConvert::OnRecommended)
END_MESSAGE_MAP()

namespace
{
const UINT STYLE_PICTURES[] = {IDB_STYLE_BOLD, IDB_STYLE_ITALIC, IDB_STYLE_UNDERLINE};
}  // namespace

CFontConvert::CFontConvert(CWnd* pParent) : CBaseDlg(IDD_FONT_CONVERT, pParent)
{
    SetRecommended();
}

void CFontConvert::SetRecommended()
{
    for (int& nStyle : m_nStyle)
        nStyle = 0;
    m_bMatchEnds = 0;
    m_bSplitSerif = 0;
    m_bBreakOn = 1;
    m_bOverlap = 1;
    m_byFillType = 0;
    m_breakAngle.LoadPlain(87.0);
    m_cornerAngle.LoadPlain(120.0);
    m_cornerFactor.LoadPlain(0.6);
    m_joinT.LoadLength(0.3);
    m_joinO.LoadLength(0.1);
    m_fillAngle.LoadPlain(0.0);
}

void CFontConvert::SetFontInfo(const FONT_INFO* pInfo)
{
    for (int i = 0; i < STYLES; ++i)
        m_nStyle[i] = (pInfo->byStyle >> i) & 1;
    m_bMatchEnds = pInfo->bMatchEnds != 0 ? 1 : 0;
    m_bSplitSerif = pInfo->bSplitSerif != 0 ? 1 : 0;
    m_bBreakOn = pInfo->bBreakOn != 0 ? 1 : 0;
    m_bOverlap = pInfo->bOverlap != 0 ? 1 : 0;
    m_byFillType = pInfo->byFillType;
    m_breakAngle.LoadPlain(pInfo->dBreakAngle);
    m_cornerAngle.LoadPlain(pInfo->dCornerAngle);
    m_cornerFactor.LoadPlain(pInfo->dCornerFactor);
    m_joinT.LoadLength(pInfo->dJoinT);
    m_joinO.LoadLength(pInfo->dJoinO);
    m_fillAngle.LoadPlain(pInfo->dFillAngle);
}

void CFontConvert::GetFontInfo(FONT_INFO* pInfo) const
{
    pInfo->byStyle = static_cast<BYTE>((m_nStyle[STYLE_BOLD] != 0 ? 1 : 0) | (m_nStyle[STYLE_ITALIC] != 0 ? 2 : 0) |
                                       (m_nStyle[STYLE_UNDERLINE] != 0 ? 4 : 0));
    pInfo->bMatchEnds = m_bMatchEnds != 0 ? 1 : 0;
    pInfo->bSplitSerif = m_bSplitSerif != 0 ? 1 : 0;
    pInfo->bBreakOn = m_bBreakOn != 0 ? 1 : 0;
    pInfo->bOverlap = m_bOverlap != 0 ? 1 : 0;
    pInfo->byFillType = m_byFillType;
    pInfo->dBreakAngle = m_breakAngle.StorePlain();
    pInfo->dCornerAngle = m_cornerAngle.StorePlain();
    pInfo->dCornerFactor = m_cornerFactor.StorePlain();
    pInfo->dJoinT = m_joinT.StoreLength();
    pInfo->dJoinO = m_joinO.StoreLength();
    pInfo->dFillAngle = m_fillAngle.StorePlain();
}

void CFontConvert::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_CONVERT_MATCH_ENDS, m_bMatchEnds);
    DDX_Check(pDX, IDC_CONVERT_SPLIT_SERIF, m_bSplitSerif);
    DDX_Check(pDX, IDC_CONVERT_BREAK_ON, m_bBreakOn);
    DDX_Check(pDX, IDC_CONVERT_OVERLAP, m_bOverlap);
    DDX_GeneralEdit(pDX, IDC_CONVERT_CORNER_ANGLE, m_editCornerAngle, m_cornerAngle.m_dShown);
    DDX_GeneralEdit(pDX, IDC_CONVERT_CORNER_FACTOR, m_editCornerFactor, m_cornerFactor.m_dShown);
    DDX_GeneralEdit(pDX, IDC_CONVERT_BREAK_ANGLE, m_editBreakAngle, m_breakAngle.m_dShown);
    DDX_GeneralEdit(pDX, IDC_CONVERT_JOIN_T, m_editJoinT, m_joinT.m_dShown);
    DDX_GeneralEdit(pDX, IDC_CONVERT_JOIN_O, m_editJoinO, m_joinO.m_dShown);
    DDX_GeneralEdit(pDX, IDC_CONVERT_FILL_ANGLE, m_editFillAngle, m_fillAngle.m_dShown);
}

BOOL CFontConvert::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    for (int i = 0; i < STYLES; ++i)
    {
        m_bmpStyle[i].LoadBitmap(STYLE_PICTURES[i]);
        SendDlgItemMessage(IDC_CONVERT_BOLD + i, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(HBITMAP(m_bmpStyle[i])));
    }
    SetUpField(IDC_CONVERT_CORNER_ANGLE, m_editCornerAngle, FONT_CONVERT_ANGLE, 1.0, 0, m_cornerAngle);
    SetUpField(IDC_CONVERT_CORNER_FACTOR, m_editCornerFactor, FRACTION, 0.01, 2, m_cornerFactor);
    SetUpField(IDC_CONVERT_BREAK_ANGLE, m_editBreakAngle, FONT_CONVERT_ANGLE, 1.0, 0, m_breakAngle);
    SetUpField(IDC_CONVERT_JOIN_T, m_editJoinT, CShownValue::LengthRange(FONT_JOIN), 0.01, 2, m_joinT);
    SetUpField(IDC_CONVERT_JOIN_O, m_editJoinO, CShownValue::LengthRange(FONT_JOIN), 0.01, 2, m_joinO);
    SetUpField(IDC_CONVERT_FILL_ANGLE, m_editFillAngle, ANGLE_180, 1.0, 0, m_fillAngle);
    UpdateData(FALSE);
    ShowChoices();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_FONT_CONVERT));
    return TRUE;
}

void CFontConvert::ShowChoices()
{
    for (int i = 0; i < STYLES; ++i)
        CheckDlgButton(IDC_CONVERT_BOLD + i, m_nStyle[i] != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CONVERT_ROTATING, m_byFillType == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CONVERT_COMPOUND, m_byFillType == 1 ? BST_CHECKED : BST_UNCHECKED);
}

void CFontConvert::OnStyle(UINT nID)
{
    int& nStyle = m_nStyle[nID - IDC_CONVERT_BOLD];
    nStyle = nStyle != 0 ? 0 : 1;
    CheckDlgButton(nID, nStyle != 0 ? BST_CHECKED : BST_UNCHECKED);
}

void CFontConvert::OnFillType(UINT nID)
{
    m_byFillType = static_cast<BYTE>(nID - IDC_CONVERT_ROTATING);
    ShowChoices();
}

void CFontConvert::OnRecommended()
{
    SetRecommended();
    UpdateData(FALSE);
    ShowChoices();
}
