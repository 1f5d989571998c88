#include "CFontConvert.h"

#include "LetteringIds.h"
#include "Localisation.h"
#include "RecordBounds.h"

using namespace RecordBounds;

BEGIN_MESSAGE_MAP(CFontConvert, CBaseDlg)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CONVERT_BOLD, IDC_CONVERT_UNDERLINE, &CFontConvert::OnStyle)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CONVERT_ROTATING, IDC_CONVERT_COMPOUND, &CFontConvert::OnFillType)
    ON_BN_CLICKED(IDC_CONVERT_RECOMMENDED, &CFontConvert::OnRecommended)
END_MESSAGE_MAP()

namespace
{
const UINT STYLE_PICTURES[] = {IDB_STYLE_BOLD, IDB_STYLE_ITALIC, IDB_STYLE_UNDERLINE};
using Fields = CFieldTable<FONT_INFO>;

std::vector<Fields::Row> Rows()
{
    const FieldUnit ANGLE = FieldUnit::Angle;
    return {
        Fields::Member(IDC_CONVERT_CORNER_ANGLE, &FONT_INFO::dCornerAngle, ANGLE, FONT_CONVERT_ANGLE, 1.0, 0),
        Fields::Member(IDC_CONVERT_CORNER_FACTOR, &FONT_INFO::dCornerFactor, FieldUnit::Plain, FRACTION, 0.01, 2),
        Fields::Member(IDC_CONVERT_BREAK_ANGLE, &FONT_INFO::dBreakAngle, ANGLE, FONT_CONVERT_ANGLE, 1.0, 0)
            .Named(LoadLanguageStringCopy(IDS_CONVERT_BREAK_ANGLE_LABEL)),
        Fields::Member(IDC_CONVERT_JOIN_T, &FONT_INFO::dJoinT, FieldUnit::Length, FONT_JOIN, 0.01, 2),
        Fields::Member(IDC_CONVERT_JOIN_O, &FONT_INFO::dJoinO, FieldUnit::Length, FONT_JOIN, 0.01, 2),
        Fields::Member(IDC_CONVERT_FILL_ANGLE, &FONT_INFO::dFillAngle, ANGLE, ANGLE_180, 1.0, 0),
    };
}
}  // namespace

CFontConvert::CFontConvert(CWnd* pParent) : CBaseDlg(IDD_FONT_CONVERT, pParent), m_fields(Rows())
{
    SetRecommended();
}

void CFontConvert::SetRecommended()
{
    FONT_INFO recommended;
    recommended.bBreakOn = 1;
    recommended.bOverlap = 1;
    recommended.dBreakAngle = 87.0;
    recommended.dCornerAngle = 120.0;
    recommended.dCornerFactor = 0.6;
    recommended.dJoinT = 0.3;
    recommended.dJoinO = 0.1;
    SetFontInfo(&recommended);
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
    m_fields.Load(*pInfo);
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
    m_fields.Store(*pInfo);
}

void CFontConvert::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_CONVERT_MATCH_ENDS, m_bMatchEnds);
    DDX_Check(pDX, IDC_CONVERT_SPLIT_SERIF, m_bSplitSerif);
    DDX_Check(pDX, IDC_CONVERT_BREAK_ON, m_bBreakOn);
    DDX_Check(pDX, IDC_CONVERT_OVERLAP, m_bOverlap);
    m_fields.Exchange(pDX);
}

BOOL CFontConvert::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    for (int i = 0; i < STYLES; ++i)
    {
        m_bmpStyle[i].LoadBitmap(STYLE_PICTURES[i]);
        SendDlgItemMessage(IDC_CONVERT_BOLD + i, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(HBITMAP(m_bmpStyle[i])));
    }
    m_fields.SetUp(*this);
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
