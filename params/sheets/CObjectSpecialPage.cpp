/*
 * INPUT_TYPES pairs each input type, in enum order, with the object type that fixes it, its
 * template and its list text. OnInitDialog embeds the fixed type's page alone, or every page,
 * adding one list entry for each, and the list's selection picks the visible page. SetPara fills
 * every embedded page, while GetPara reads back only the fixed type's page, or all of them when
 * none is fixed. OnInitDialog, GetPara and OnApply all go by m_nObjType, so SetObjType comes
 * first.
 */
#include "CObjectSpecialPage.h"

#include "LetteringIds.h"
#include "Localisation.h"
#include "SheetsIds.h"

IMPLEMENT_DYNAMIC(CObjectSpecialPage, CBasePage)

BEGIN_MESSAGE_MAP(CObjectSpecialPage, CBasePage)
    ON_CBN_SELCHANGE(IDC_SPECIAL_KIND, &CObjectSpecialPage::OnSelchangeInputType)
END_MESSAGE_MAP()

namespace
{
struct InputType
{
    int nObjType;  // the object type that offers it alone
    UINT nTemplate;
    UINT nText;
};
// An index here is also an INPUT_* value, which PageOf relies on.
const InputType INPUT_TYPES[CObjectSpecialPage::INPUT_TYPES] = {
    {ObjectKind::TYPE_CENTRE_SATIN, IDD_CENTER, IDS_SPECIAL_CENTER},
    {ObjectKind::TYPE_FILL, IDD_SUNKEN, IDS_SPECIAL_SUNKEN},
    {ObjectKind::TYPE_APPLIQUE, IDD_ENCHASE, IDS_SPECIAL_ENCHASE},
    {ObjectKind::TYPE_STAR, IDD_STAR, IDS_SPECIAL_STAR},
    {ObjectKind::TYPE_TEXT, IDD_FONT, IDS_SPECIAL_TEXT},
};
}  // namespace

CObjectSpecialPage::CObjectSpecialPage()
    : CBasePage(IDD_SPECIAL, &m_fields), m_fields({}, {OptionSpec{IDC_SPECIAL_KIND, OptionKind::Choice, {}}})
{
    SetPageTitle(IDS_SPECIAL_TITLE);
}

CObjectSpecialPage::~CObjectSpecialPage() = default;

int& CObjectSpecialPage::Selected()
{
    return m_fields.State(IDC_SPECIAL_KIND);
}

int CObjectSpecialPage::FixedInputType(int nObjType)
{
    // The first match wins: TYPE_APPLIQUE gives 2, INPUT_ENCHASE, and a type not listed gives -1.
    for (int nType = 0; nType < INPUT_TYPES; ++nType)
        if (::INPUT_TYPES[nType].nObjType == nObjType)
            return nType;
    return -1;
}

CBasePage& CObjectSpecialPage::PageOf(int nInputType)
{
    switch (nInputType)
    {
    case INPUT_CENTER:
        return m_pageCenter;
    case INPUT_SUNKEN:
        return m_pageSunken;
    case INPUT_ENCHASE:
        return m_pageEnchase;
    case INPUT_TEXT:
        return m_pageFont;
    default:
        // INPUT_STAR and any other value land here.
        return m_pageStar;
    }
}

void CObjectSpecialPage::SetObjType(int nObjType)
{
    m_nObjType = nObjType;
}

void CObjectSpecialPage::SetPara(const DRAW_STATE& state)
{
    m_pageCenter.SetPara(state.center);
    m_pageSunken.SetPara(state.byCompoundDir);
    m_pageStar.SetPara(state.dStarSpacing);
    m_pageEnchase.SetPara(state.enchase);
    m_pageFont.SetFontInfo(&state.fontInfo);
}

void CObjectSpecialPage::GetPara(DRAW_STATE& state) const
{
    // For a star object only dStarSpacing is written, and the rest of state keeps what it held.
    const int nFixed = FixedInputType(m_nObjType);
    if (nFixed < 0 || nFixed == INPUT_CENTER)
        m_pageCenter.GetPara(state.center);
    if (nFixed < 0 || nFixed == INPUT_SUNKEN)
        m_pageSunken.GetPara(state.byCompoundDir);
    if (nFixed < 0 || nFixed == INPUT_ENCHASE)
        m_pageEnchase.GetPara(state.enchase);
    if (nFixed < 0 || nFixed == INPUT_STAR)
        m_pageStar.GetPara(state.dStarSpacing);
    if (nFixed < 0 || nFixed == INPUT_TEXT)
        m_pageFont.GetFontInfo(&state.fontInfo);
}

BOOL CObjectSpecialPage::OnApply()
{
    // Returning FALSE keeps the sheet open, and this page is brought forward so the message points
    // at it.
    if (m_bEditsObject && FixedInputType(m_nObjType) == INPUT_TEXT && m_pageFont.IsTextEmpty())
    {
        AfxMessageBox(LoadLanguageStringCopy(IDS_FONT_EMPTY_TEXT), MB_OK | MB_ICONEXCLAMATION);
        if (CPropertySheet* pSheet = GetSheet())
            pSheet->SetActivePage(this);
        return FALSE;
    }
    return CBasePage::OnApply();
}

void CObjectSpecialPage::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SPECIAL_KIND, m_listKind);
}

BOOL CObjectSpecialPage::OnInitDialog()
{
    CBasePage::OnInitDialog();
    m_listKind.ResetContent();
    const int nFixed = FixedInputType(m_nObjType);
    if (nFixed >= 0)
    {
        // The single entry is 0, which Selected takes below; the page is shown here because the
        // selection handler returns early for fixed types.
        CreateChildPage(::INPUT_TYPES[nFixed].nTemplate);
        PageOf(nFixed).ShowWindow(SW_SHOW);
    }
    else
    {
        // Entries are added in table order, so a list index equals the input type.
        for (const InputType& type : ::INPUT_TYPES)
            CreateChildPage(type.nTemplate);
    }
    // Selects the first entry, pushes it to the list and runs the handler to show its page.
    Selected() = 0;
    UpdateData(FALSE);
    OnSelchangeInputType();
    return TRUE;
}

void CObjectSpecialPage::CreateChildPage(UINT nIDTemplate)
{
    for (int nType = 0; nType < INPUT_TYPES; ++nType)
    {
        if (::INPUT_TYPES[nType].nTemplate != nIDTemplate)
            continue;
        m_listKind.AddString(LoadLanguageStringCopy(::INPUT_TYPES[nType].nText));
        EmbedPage(PageOf(nType), nIDTemplate, IDC_SPECIAL_FRAME);
    }
}

void CObjectSpecialPage::OnSelchangeInputType()
{
    if (FixedInputType(m_nObjType) >= 0)
        return;
    // Selected still holds the previous entry until UpdateData(TRUE) reads the list; the range
    // test skips a -1 selection.
    const int nOld = Selected();
    if (m_listKind.GetCurSel() != nOld && nOld >= 0 && nOld < INPUT_TYPES)
        PageOf(nOld).ShowWindow(SW_HIDE);
    UpdateData(TRUE);
    if (Selected() >= 0 && Selected() < INPUT_TYPES)
        PageOf(Selected()).ShowWindow(SW_SHOW);
}
