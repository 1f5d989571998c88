#include "CEffectAutoJump.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "EffectsIds.h"
#include "Localisation.h"
#include "UnitScale.h"

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CEffectAutoJump, CBasePage)

BEGIN_MESSAGE_MAP(CEffectAutoJump, CBasePage)
    ON_BN_CLICKED(IDC_AUTOJUMP_SLANT, &CEffectAutoJump::OnSlant)
    ON_BN_CLICKED(IDC_AUTOJUMP_STRAIGHT, &CEffectAutoJump::OnStraight)
END_MESSAGE_MAP()

CEffectAutoJump::CEffectAutoJump() : CBasePage(IDD_EFFECT_AUTOJUMP)
{
    SetPageTitle(IDS_EFFECT_TITLE_AUTOJUMP);
    SetPara(DefaultRecord<STITCH_EFFECT>().autoJump);
}

CEffectAutoJump::~CEffectAutoJump() = default;

void CEffectAutoJump::SetPara(const EFFECT_AUTOJUMP& para)
{
    m_bOn = para.bOn;
    m_maxLength.LoadLength(para.dMaxLength);
    m_jumpLength.LoadLength(para.dJumpLength);
    m_nDirection = para.byDirection;
}

void CEffectAutoJump::GetPara(EFFECT_AUTOJUMP& para) const
{
    para.bOn = FlagByte(m_bOn);
    para.dMaxLength = m_maxLength.StoreLength();
    para.dJumpLength = m_jumpLength.StoreLength();
    para.byDirection = ChoiceByte(m_nDirection);
}

void CEffectAutoJump::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_AUTOJUMP_ON, m_bOn);
    DDX_GeneralEdit(pDX, IDC_AUTOJUMP_JUMP, m_editJump, m_jumpLength.m_dShown);
    DDX_GeneralEdit(pDX, IDC_AUTOJUMP_MAX, m_editMax, m_maxLength.m_dShown);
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
    SetUpField(IDC_AUTOJUMP_JUMP, m_editJump, CShownValue::LengthRange(AUTOJUMP_JUMP), 0.01, 2, m_jumpLength.m_dShown);
    SetUpField(IDC_AUTOJUMP_MAX, m_editMax, CShownValue::LengthRange(AUTOJUMP_MAX), 0.01, 2, m_maxLength.m_dShown);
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
