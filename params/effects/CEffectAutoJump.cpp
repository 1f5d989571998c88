/*
 * Shows the automatic-jump settings through a field table: a switch, a two-button direction group
 * stored as byDirection, and two lengths. SetPara and GetPara move a record into and out of the
 * table, and OnInitDialog puts a picture on each direction button.
 */
#include "CEffectAutoJump.h"

#include "RecordBounds.h"
#include "RecordBytes.h"
#include "EffectsIds.h"

using namespace RecordBounds;

namespace
{
using Fields = CFieldTable<EFFECT_AUTOJUMP>;

std::vector<Fields::Row> Rows()
{
    return {
        Fields::Flag(IDC_AUTOJUMP_ON, &EFFECT_AUTOJUMP::bOn),
        Fields::Radio(IDC_AUTOJUMP_SLANT, &EFFECT_AUTOJUMP::byDirection),  // slant, straight
        Fields::Member(IDC_AUTOJUMP_JUMP, &EFFECT_AUTOJUMP::dJumpLength, FieldUnit::Length, AUTOJUMP_JUMP, 0.01, 2),
        Fields::Member(IDC_AUTOJUMP_MAX, &EFFECT_AUTOJUMP::dMaxLength, FieldUnit::Length, AUTOJUMP_MAX, 0.01, 2),
    };
}
}  // namespace

IMPLEMENT_DYNAMIC(CEffectAutoJump, CBasePage)

CEffectAutoJump::CEffectAutoJump() : CBasePage(IDD_EFFECT_AUTOJUMP, &m_fields), m_fields(Rows())
{
    SetPageTitle(IDS_EFFECT_TITLE_AUTOJUMP);
    SetPara(DefaultRecord<STITCH_EFFECT>().autoJump);
}

CEffectAutoJump::~CEffectAutoJump() = default;

void CEffectAutoJump::SetPara(const EFFECT_AUTOJUMP& para)
{
    m_fields.Load(para);
}

void CEffectAutoJump::GetPara(EFFECT_AUTOJUMP& para) const
{
    m_fields.Store(para);
}

BOOL CEffectAutoJump::OnInitDialog()
{
    CBasePage::OnInitDialog();
    // DeleteObject first frees any bitmap left from an earlier opening of the page, because a
    // CBitmap holds one handle and LoadBitmap fails on one that is already filled. The bitmaps are
    // members because the buttons keep showing them after this returns.
    m_bmpSlant.DeleteObject();
    m_bmpSlant.LoadBitmap(IDB_JUMP_SLANT);
    m_bmpStraight.DeleteObject();
    m_bmpStraight.LoadBitmap(IDB_JUMP_STRAIGHT);
    SendDlgItemMessage(IDC_AUTOJUMP_SLANT, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(HBITMAP(m_bmpSlant)));
    SendDlgItemMessage(IDC_AUTOJUMP_STRAIGHT, BM_SETIMAGE, IMAGE_BITMAP,
                       reinterpret_cast<LPARAM>(HBITMAP(m_bmpStraight)));
    return TRUE;
}
