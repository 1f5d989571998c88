#include "CEffectAutoJump.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "EffectsIds.h"
#include "Localisation.h"

using namespace RecordBounds;

namespace
{
using Fields = CFieldTable<EFFECT_AUTOJUMP>;

std::vector<Fields::Row> Rows()
{
    return {
        Fields::Member(IDC_AUTOJUMP_JUMP, &EFFECT_AUTOJUMP::dJumpLength, FieldUnit::Length, AUTOJUMP_JUMP, 0.01, 2),
        Fields::Member(IDC_AUTOJUMP_MAX, &EFFECT_AUTOJUMP::dMaxLength, FieldUnit::Length, AUTOJUMP_MAX, 0.01, 2),
    };
}
}  // namespace

IMPLEMENT_DYNAMIC(CEffectAutoJump, CBasePage)

BEGIN_MESSAGE_MAP(CEffectAutoJump, CBasePage)
    ON_BN_CLICKED(IDC_AUTOJUMP_SLANT, &CEffectAutoJump::OnSlant)
    ON_BN_CLICKED(IDC_AUTOJUMP_STRAIGHT, &CEffectAutoJump::OnStraight)
END_MESSAGE_MAP()

CEffectAutoJump::CEffectAutoJump() : CBasePage(IDD_EFFECT_AUTOJUMP), m_fields(Rows())
{
    SetPageTitle(IDS_EFFECT_TITLE_AUTOJUMP);
    SetPara(DefaultRecord<STITCH_EFFECT>().autoJump);
}

CEffectAutoJump::~CEffectAutoJump() = default;

void CEffectAutoJump::SetPara(const EFFECT_AUTOJUMP& para)
{
    m_fields.Load(para);
    m_bOn = para.bOn;
    m_nDirection = para.byDirection;
}

void CEffectAutoJump::GetPara(EFFECT_AUTOJUMP& para) const
{
    m_fields.Store(para);
    para.bOn = FlagByte(m_bOn);
    para.byDirection = ChoiceByte(m_nDirection);
}

void CEffectAutoJump::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_AUTOJUMP_ON, m_bOn);
    m_fields.Exchange(pDX);
    DDX_Radio(pDX, IDC_AUTOJUMP_SLANT, m_nDirection);
}

BOOL CEffectAutoJump::OnInitDialog()
{
    CBasePage::OnInitDialog();
    m_bmpSlant.DeleteObject();
    m_bmpSlant.LoadBitmap(IDB_JUMP_SLANT);
    m_bmpStraight.DeleteObject();
    m_bmpStraight.LoadBitmap(IDB_JUMP_STRAIGHT);
    SendDlgItemMessage(IDC_AUTOJUMP_SLANT, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(HBITMAP(m_bmpSlant)));
    SendDlgItemMessage(IDC_AUTOJUMP_STRAIGHT, BM_SETIMAGE, IMAGE_BITMAP,
                       reinterpret_cast<LPARAM>(HBITMAP(m_bmpStraight)));
    m_fields.SetUp(*this);
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_EFFECT_AUTOJUMP));
    return TRUE;
}

void CEffectAutoJump::OnSlant()
{
    m_nDirection = 0;
    ShowDirection();
}

void CEffectAutoJump::OnStraight()
{
    m_nDirection = 1;
    ShowDirection();
}

void CEffectAutoJump::ShowDirection()
{
    CheckRadioButton(IDC_AUTOJUMP_SLANT, IDC_AUTOJUMP_STRAIGHT,
                     m_nDirection == 0 ? IDC_AUTOJUMP_SLANT : IDC_AUTOJUMP_STRAIGHT);
}
