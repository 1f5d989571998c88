/*
 * Hosts one embedded sub-page per stitch type and a combo box that picks which one is visible. The
 * list offered, and the mapping from combo entry to stitch code, both come from
 * CodesOf(m_nObjType), so SetObjType has to run before OnInitDialog, SetPara and GetPara. The
 * selected entry index lives as the option state of m_fields on the combo. SetPara hands every
 * sub-page its part of the record; GetPara writes back the chosen page, or all pages for kinds
 * without their own list, and sets the stitch code byte.
 */
#include "CFillStitch.h"

#include "AppMessages.h"
#include "Localisation.h"
#include "StitchesIds.h"

#include <initializer_list>
#include <vector>

IMPLEMENT_DYNAMIC(CFillStitch, CBasePage)

BEGIN_MESSAGE_MAP(CFillStitch, CBasePage)
    ON_CBN_SELCHANGE(IDC_FILL_STITCH_TYPE, &CFillStitch::OnSelchangeStitchType)
    ON_BN_CLICKED(IDC_FILL_STITCH_EFFECTS, &CFillStitch::OnEffects)
END_MESSAGE_MAP()

namespace
{
const int RUN = STITCH_FILL::CODE_RUN;
const int SATIN = STITCH_FILL::CODE_SATIN;
const int TATAMI = STITCH_FILL::CODE_TATAMI;
const int ECHAR = STITCH_FILL::CODE_ECHAR;
const int GRID = STITCH_FILL::CODE_GRID;
const int MOTIF = STITCH_FILL::CODE_MOTIF;
const int TEXTURE = STITCH_FILL::CODE_TEXTURE;
const int LINE = STITCH_FILL::CODE_LINE;
const int CONTOUR = STITCH_FILL::CODE_CONTOUR;
const int TOWEL = STITCH_FILL::CODE_TOWEL;
using Kind = ObjectKind;

// The codes an object kind offers, in list order.
std::vector<int> CodesOf(int nKind)
{
    // The order is the combo order: an entry index is a position in this vector. For
    // TYPE_APPLIQUE, for example, entry 1 is ECHAR. Kinds not listed get all ten codes.
    switch (nKind)
    {
    case Kind::TYPE_RUN_LINE:
        return {RUN, MOTIF};
    case Kind::TYPE_CENTRE_SATIN:
    case Kind::TYPE_SATIN_RAILS:
    case Kind::TYPE_SATIN_ALTERNATE:
        return {SATIN, TATAMI, ECHAR, CONTOUR, TEXTURE, LINE};
    case Kind::TYPE_FILL:
    case Kind::TYPE_FILL_INNER:
        return {SATIN, TATAMI, ECHAR, MOTIF, TEXTURE, GRID, TOWEL};
    case Kind::TYPE_BRANCH:  // nothing but running stitches
        return {RUN};
    case Kind::TYPE_OTHER_TEXT:
    case Kind::TYPE_TEXT:
        return {RUN, SATIN, TATAMI, ECHAR, TEXTURE, LINE};
    case Kind::TYPE_APPLIQUE:
        return {SATIN, ECHAR};
    default:
        return {RUN, SATIN, TATAMI, ECHAR, CONTOUR, GRID, MOTIF, TEXTURE, LINE, TOWEL};
    }
}

// The object kinds with a list of their own store the chosen page alone.
bool HasOwnList(int nKind)
{
    // True for exactly the kinds that have their own case in CodesOf; every other kind falls to
    // that function's default list.
    switch (nKind)
    {
    case Kind::TYPE_RUN_LINE:
    case Kind::TYPE_CENTRE_SATIN:
    case Kind::TYPE_SATIN_RAILS:
    case Kind::TYPE_SATIN_ALTERNATE:
    case Kind::TYPE_FILL:
    case Kind::TYPE_FILL_INNER:
    case Kind::TYPE_BRANCH:
    case Kind::TYPE_OTHER_TEXT:
    case Kind::TYPE_TEXT:
    case Kind::TYPE_APPLIQUE:
        return true;
    default:
        return false;
    }
}

// Fills and fills with an inner outline: regions, which the satin page sews in rows.
bool IsRegion(int nKind)
{
    return nKind == Kind::TYPE_FILL || nKind == Kind::TYPE_FILL_INNER;
}

// The object kinds whose effects button follows the line page.
bool LineDisablesEffects(int nKind)
{
    switch (nKind)
    {
    case Kind::TYPE_CENTRE_SATIN:
    case Kind::TYPE_SATIN_RAILS:
    case Kind::TYPE_SATIN_ALTERNATE:
    case Kind::TYPE_OTHER_TEXT:
    case Kind::TYPE_TEXT:
        return true;
    default:
        return false;
    }
}

struct CodeTemplate
{
    int nCode;
    UINT nTemplate;
};
// Also serves as the list of all ten codes when GetPara stores every page.
const CodeTemplate TEMPLATES[] = {{RUN, IDD_STITCH_RUN},         {SATIN, IDD_STITCH_SATIN},
                                  {TATAMI, IDD_STITCH_TATAMI},   {ECHAR, IDD_STITCH_ECHAR},
                                  {CONTOUR, IDD_STITCH_CONTOUR}, {GRID, IDD_STITCH_GRID},
                                  {MOTIF, IDD_STITCH_MOTIF},     {TEXTURE, IDD_STITCH_TEXTURE},
                                  {LINE, IDD_STITCH_LINE},       {TOWEL, IDD_STITCH_TOWEL}};

UINT TemplateOf(int nCode)
{
    for (const CodeTemplate& entry : TEMPLATES)
        if (entry.nCode == nCode)
            return entry.nTemplate;
    // Returns 0 when the code is not in the table.
    return 0;
}

int IndexOf(const std::vector<int>& codes, int nCode)
{
    for (size_t i = 0; i < codes.size(); ++i)
        if (codes[i] == nCode)
            return static_cast<int>(i);
    // Returns -1 when the code is absent; SelectStitchType then falls back to entry 0.
    return -1;
}
}  // namespace

CFillStitch::CFillStitch()
    : CBasePage(IDD_FILL_STITCH, &m_fields), m_fields({}, {OptionSpec{IDC_FILL_STITCH_TYPE, OptionKind::Choice, {}}})
{
    SetPageTitle(IDS_FILL_STITCH_TITLE);
}

CFillStitch::~CFillStitch() = default;

int CFillStitch::GetSelectedEntry() const
{
    return m_fields.State(IDC_FILL_STITCH_TYPE);
}

int& CFillStitch::Selected()
{
    // Same state as GetSelectedEntry, returned as a writable reference.
    return m_fields.State(IDC_FILL_STITCH_TYPE);
}

BOOL CFillStitch::SetView(CWnd* pView)
{
    // The view is only used as the target of WM_OPEN_EFFECTS in OnEffects.
    m_pView = pView;
    return TRUE;
}

// The motif and texture pages decode library items with the context.
void CFillStitch::SetDrawContext(MYCDC* pContext)
{
    m_pContext = pContext;
    m_pageMotif.SetDrawContext(pContext);
    m_pageTexture.SetDrawContext(pContext);
}

void CFillStitch::SetObjType(int nObjType)
{
    // Stored before anything reads it, since CodesOf(m_nObjType) fixes the list and the
    // entry-to-code mapping. The satin page is told whether the object is a region.
    m_nObjType = nObjType;
    m_pageSatin.SetRegion(IsRegion(nObjType));
}

int CFillStitch::CodeOfEntry(int nEntry) const
{
    const std::vector<int> codes = CodesOf(m_nObjType);
    // Any index outside the list, including -1, gives -1.
    return nEntry >= 0 && nEntry < static_cast<int>(codes.size()) ? codes[nEntry] : -1;
}

CBasePage* CFillStitch::PageOfCode(int nCode)
{
    switch (nCode)
    {
    case RUN:
        return &m_pageRun;
    case SATIN:
        return &m_pageSatin;
    case TATAMI:
        return &m_pageTatami;
    case ECHAR:
        return &m_pageEChar;
    case CONTOUR:
        return &m_pageContour;
    case GRID:
        return &m_pageGrid;
    case MOTIF:
        return &m_pageMotif;
    case TEXTURE:
        return &m_pageTexture;
    case LINE:
        return &m_pageLine;
    case TOWEL:
        return &m_pageTowel;
    default:
        return nullptr;
    }
}

CBasePage* CFillStitch::PageOfEntry(int nEntry)
{
    return PageOfCode(CodeOfEntry(nEntry));
}

void CFillStitch::SelectStitchType(int nCode)
{
    // A branch offers only RUN. A RUN code selects entry 0, and any other code leaves the
    // selection as it was.
    if (m_nObjType == Kind::TYPE_BRANCH)
    {
        if (nCode == RUN)
            Selected() = 0;
        return;
    }
    const int nEntry = IndexOf(CodesOf(m_nObjType), nCode);
    // A code the kind does not offer selects entry 0. For example, a fill given RUN gets entry 0,
    // which is SATIN.
    Selected() = nEntry >= 0 ? nEntry : 0;
}

void CFillStitch::SetPara(const STITCH_FILL& fill)
{
    // Every sub-page gets its part of the record, whether or not its type is in the list.
    SelectStitchType(fill.byStitchType);
    m_pageRun.SetPara(fill.run);
    m_pageSatin.SetPara(fill.satin);
    m_pageTatami.SetPara(fill.tatami);
    m_pageEChar.SetPara(fill.eChar);
    m_pageContour.SetPara(fill.contour);
    m_pageGrid.SetPara(fill.grid);
    m_pageMotif.SetPara(fill.motif);
    m_pageTexture.SetPara(fill.texture);
    m_pageLine.SetPara(fill.line);
    m_pageTowel.SetPara(fill.towel);
}

void CFillStitch::StorePage(int nCode, STITCH_FILL& fill) const
{
    switch (nCode)
    {
    case RUN:
        m_pageRun.GetPara(fill.run);
        break;
    case SATIN:
        m_pageSatin.GetPara(fill.satin);
        break;
    case TATAMI:
        m_pageTatami.GetPara(fill.tatami);
        break;
    case ECHAR:
        m_pageEChar.GetPara(fill.eChar);
        break;
    case CONTOUR:
        m_pageContour.GetPara(fill.contour);
        break;
    case GRID:
        m_pageGrid.GetPara(fill.grid);
        break;
    case MOTIF:
        m_pageMotif.GetPara(fill.motif);
        break;
    case TEXTURE:
        m_pageTexture.GetPara(fill.texture);
        break;
    case LINE:
        m_pageLine.GetPara(fill.line);
        break;
    case TOWEL:
        m_pageTowel.GetPara(fill.towel);
        break;
    default:
        // An unknown code stores nothing.
        break;
    }
}

// Without a list of its own (the defaults when no tool names a type) every page stores; the code byte takes
// the chosen entry's code either way, so the choice counts.
void CFillStitch::GetPara(STITCH_FILL& fill)
{
    // A branch always stores RUN. An out-of-range selection gives -1, and the record is then left
    // untouched, code byte included.
    const int nCode = m_nObjType == Kind::TYPE_BRANCH ? RUN : CodeOfEntry(Selected());
    if (nCode < 0)
        return;
    if (HasOwnList(m_nObjType))
    {
        StorePage(nCode, fill);
    }
    else
    {
        for (const CodeTemplate& entry : TEMPLATES)
            StorePage(entry.nCode, fill);
    }
    fill.byStitchType = static_cast<BYTE>(nCode);
}

void CFillStitch::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    // Binds the combo so UpdateData moves its selection in and out of the option state.
    DDX_Control(pDX, IDC_FILL_STITCH_TYPE, m_listStitchType);
}

BOOL CFillStitch::OnInitDialog()
{
    CBasePage::OnInitDialog();
    m_listStitchType.ResetContent();
    // Entries are added in CodesOf order, so a combo index equals an index into that vector.
    for (int nCode : CodesOf(m_nObjType))
        AddStitchPage(TemplateOf(nCode));
    // Pushes the stored selection into the combo before the matching page is shown.
    UpdateData(FALSE);
    OnSelchangeStitchType();
    return TRUE;
}

// Every page's window is made whether or not it is ever chosen.
void CFillStitch::AddStitchPage(UINT nIDTemplate)
{
    // The label id is taken by offset, so the string ids must run parallel to the template ids;
    // IDD_STITCH_SATIN gives IDS_STITCH_RUN + (IDD_STITCH_SATIN - IDD_STITCH_RUN).
    m_listStitchType.AddString(LoadLanguageStringCopy(IDS_STITCH_RUN + (nIDTemplate - IDD_STITCH_RUN)));
    for (const CodeTemplate& entry : TEMPLATES)
        if (entry.nTemplate == nIDTemplate)
            if (CBasePage* pPage = PageOfCode(entry.nCode))
                EmbedPage(*pPage, nIDTemplate, IDC_FILL_STITCH_FRAME);
}

// 效果 follows the chosen stitch type: greyed for towel, which has no effect page, and for the line stitch
// while it is chosen for a column or a text.
void CFillStitch::OnSelchangeStitchType()
{
    // Before UpdateData(TRUE), Selected() still holds the previous entry, so its page is hidden
    // only when the combo now differs. On first show the two agree and nothing is hidden.
    if (m_listStitchType.GetCurSel() != Selected())
        if (CBasePage* pOld = PageOfEntry(Selected()))
            pOld->ShowWindow(SW_HIDE);
    UpdateData(TRUE);
    const int nCode = CodeOfEntry(Selected());
    if (CBasePage* pNew = PageOfEntry(Selected()))
        pNew->ShowWindow(SW_SHOW);
    // For example, LINE chosen for a text greys the button, while LINE chosen for a fill leaves it
    // enabled.
    const bool bLineGreys = LineDisablesEffects(m_nObjType) && nCode == LINE;
    GetDlgItem(IDC_FILL_STITCH_EFFECTS)->EnableWindow(nCode != TOWEL && !bLineGreys);
}

void CFillStitch::OnEffects()
{
    // Does nothing until SetView has given a view.
    if (m_pView == nullptr)
        return;
    // An out-of-range selection falls back to SATIN. The code goes to the view as the message's
    // lParam.
    int nCode = m_nObjType == Kind::TYPE_BRANCH && Selected() == 0 ? RUN : CodeOfEntry(Selected());
    if (nCode < 0)
        nCode = SATIN;
    m_pView->SendMessage(WM_OPEN_EFFECTS, 0, nCode);
}
