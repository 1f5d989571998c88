/*
 * The lettering page. m_fields edits the height, width, italic and spacings, and m_choices the
 * alignment and baseline type, while m_font holds the record that the conversion, layout and order
 * dialogs edit in place. Each spacing is shown both as a share of the height and as a length; Sync
 * keeps the two in step while the user types, and the record keeps only the share. The text is
 * shown with a line break after each stored carriage return. It is written back as one list entry
 * per character, and only when it was changed. The font list holds the library families first,
 * then the system TrueType faces, with m_nLibraryFonts marking the border.
 */
#include "CFontDlg.h"

#include "CFaceList.h"
#include "CFontBaseLine.h"
#include "CFontConvert.h"
#include "CFontOrderDlg.h"
#include "ImageStrip.h"
#include "LetteringIds.h"
#include "Libora.h"
#include "Localisation.h"
#include "Needlora.h"
#include "RecordBounds.h"
#include "RecordBytes.h"
#include "UnitScale.h"

#include <cmath>

using namespace RecordBounds;

IMPLEMENT_DYNAMIC(CFontDlg, CBasePage)

BEGIN_MESSAGE_MAP(CFontDlg, CBasePage)
    ON_CBN_SELCHANGE(IDC_FONT_NAME, &CFontDlg::OnSelchangeFont)
    ON_EN_CHANGE(IDC_FONT_HEIGHT, &CFontDlg::OnChangeHeight)
    ON_EN_CHANGE(IDC_FONT_WIDTH, &CFontDlg::OnChangePlain)
    ON_EN_CHANGE(IDC_FONT_ITALIC, &CFontDlg::OnChangePlain)
    ON_EN_CHANGE(IDC_FONT_CHAR_PERCENT, &CFontDlg::OnChangeCharPercent)
    ON_EN_CHANGE(IDC_FONT_CHAR_LENGTH, &CFontDlg::OnChangeCharLength)
    ON_EN_CHANGE(IDC_FONT_LINE_PERCENT, &CFontDlg::OnChangeLinePercent)
    ON_EN_CHANGE(IDC_FONT_LINE_LENGTH, &CFontDlg::OnChangeLineLength)
    ON_EN_CHANGE(IDC_FONT_TEXT, &CFontDlg::OnChangeText)
    ON_BN_CLICKED(IDC_FONT_CONVERT, &CFontDlg::OnConvert)
    ON_BN_CLICKED(IDC_FONT_LAYOUT, &CFontDlg::OnLayout)
    ON_BN_CLICKED(IDC_FONT_ORDER, &CFontDlg::OnOrder)
END_MESSAGE_MAP()

namespace
{
const double PER_CENT = 100.0;
const int BASELINE_PICTURE = 32;
const int BASELINE_TYPES = 9;
const COLORREF WHITE = RGB(255, 255, 255);
const UINT ALIGN_PICTURES[] = {IDB_ALIGN_LEFT, IDB_ALIGN_CENTRE, IDB_ALIGN_RIGHT, IDB_ALIGN_JUSTIFY};

// Characters the record keeps: every one from the space up, and the carriage return that ends a line.
bool IsKept(wchar_t ch)
{
    // This drops the '\n' that the page adds after each '\r' for display, so a stored "\r\n" comes
    // back as "\r".
    return ch >= L' ' || ch == L'\r';
}

using Fields = CFieldTable<FONT_INFO>;

// A spacing as a length: a share of the height as shown; the record keeps only the share.
Fields::Row SpacingLength(UINT nID, double FONT_INFO::*pPercent)
{
    // Example: a height of 10 display units and a share of 25 shows 2.5.
    auto get = [pPercent](const FONT_INFO& font) { return ToUserUnit(font.dHeight) * (font.*pPercent) / PER_CENT; };
    // Storing does nothing: Sync turns an edited length into its share, and the share's own row
    // stores it.
    auto kept = [](FONT_INFO&, double) {};
    return Fields::Value(nID, get, kept, FieldUnit::Plain, {-HUGE_VAL, HUGE_VAL}, 0.01, 2);
}

// The lengths' bounds follow the height as shown.
std::vector<Fields::Row> Rows(CFontDlg& page)
{
    // Reads the shown height each time the bounds are asked for, so they move with the height.
    auto height = [&page] { return page.m_fields.Shown(IDC_FONT_HEIGHT); };
    return {
        Fields::Member(IDC_FONT_HEIGHT, &FONT_INFO::dHeight, FieldUnit::Length, FONT_HEIGHT, 0.01, 2),
        Fields::Member(IDC_FONT_WIDTH, &FONT_INFO::dWidth, FieldUnit::Plain, FONT_WIDTH, 1.0, 0),
        Fields::Member(IDC_FONT_ITALIC, &FONT_INFO::dItalic, FieldUnit::Angle, FONT_ITALIC, 1.0, 0),
        Fields::Member(IDC_FONT_CHAR_PERCENT, &FONT_INFO::dCharSpace, FieldUnit::Plain, FONT_CHAR_SPACE, 1.0, 0)
            .Named(LoadLanguageStringCopy(IDS_FONT_CHAR_PERCENT_LABEL)),
        SpacingLength(IDC_FONT_CHAR_LENGTH, &FONT_INFO::dCharSpace)
            .ShownWithin([height] {
                // Example: a height of 20 allows a character spacing from -20 to 200 and a line
                // spacing from 0.2 to 200.
                return ValueRange{-height(), 10.0 * height()};
            })
            .Named(LoadLanguageStringCopy(IDS_FONT_CHAR_LENGTH_LABEL)),
        Fields::Member(IDC_FONT_LINE_PERCENT, &FONT_INFO::dLineSpace, FieldUnit::Plain, FONT_LINE_SPACE, 1.0, 0)
            .Named(LoadLanguageStringCopy(IDS_FONT_LINE_PERCENT_LABEL)),
        SpacingLength(IDC_FONT_LINE_LENGTH, &FONT_INFO::dLineSpace)
            .ShownWithin([height] {
                return ValueRange{0.01 * height(), 10.0 * height()};
            })
            .Named(LoadLanguageStringCopy(IDS_FONT_LINE_LENGTH_LABEL)),
    };
}

// The baseline list is filled with the types' pictures by the page.
std::vector<Fields::Row> ChoiceRows()
{
    return {Fields::Radio(IDC_FONT_ALIGN_LEFT, &FONT_INFO::byAlign),
            Fields::Choice(IDC_FONT_BASELINE, &FONT_INFO::byBaseLine)};
}
}  // namespace

CFontDlg::CFontDlg(CWnd*)
    : CBasePage(IDD_FONT, {&m_fields, &m_choices}), m_fields(Rows(*this)), m_choices(ChoiceRows(), &m_font)
{
    // The page starts from the default record's lettering values.
    const DRAW_STATE defaults = DefaultRecord<DRAW_STATE>();
    SetFontInfo(&defaults.fontInfo);
}

CFontDlg::~CFontDlg() = default;

void CFontDlg::SetFontInfo(const FONT_INFO* pInfo)
{
    COPY_STITCH_PARA(*pInfo, m_font);
    m_fields.Load(*pInfo);
    // Both strings are empty and equal, so GetFontInfo leaves the record's characters alone unless
    // the text is edited after OnInitDialog.
    m_strText.Empty();
    m_strLoaded.Empty();
}

void CFontDlg::GetFontInfo(FONT_INFO* pInfo) const
{
    COPY_STITCH_PARA(m_font, *pInfo);
    // Unchanged text keeps the record's entries as they are; changed text replaces them with one
    // entry per kept character.
    if (m_strText != m_strLoaded)
    {
        pInfo->lstChar.RemoveAll();
        for (int i = 0; i < m_strText.GetLength(); ++i)
            if (IsKept(m_strText[i]))
                pInfo->lstChar.AddTail(CString(m_strText[i]));
    }
    m_fields.Store(*pInfo);
}

bool CFontDlg::IsTextEmpty() const
{
    // Text counts as empty when it has no character from the space up, so line breaks alone count
    // as empty.
    if (m_strText == m_strLoaded)
    {
        for (POSITION pos = m_font.lstChar.GetHeadPosition(); pos != nullptr;)
        {
            const CString& entry = m_font.lstChar.GetNext(pos);
            if (!entry.IsEmpty() && entry[0] >= L' ')
                return false;
        }
        return true;
    }
    for (int i = 0; i < m_strText.GetLength(); ++i)
        if (m_strText[i] >= L' ')
            return false;
    return true;
}

void CFontDlg::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FONT_NAME, m_listFont);
    DDX_Control(pDX, IDC_FONT_BASELINE, m_listBaseLine);
    DDX_Control(pDX, IDC_FONT_TEXT, m_editText);
}

BOOL CFontDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    FillFontList();
    FillBaseLineList();
    for (int i = 0; i < 4; ++i)
    {
        m_bmpAlign[i].LoadBitmap(ALIGN_PICTURES[i]);
        SendDlgItemMessage(IDC_FONT_ALIGN_LEFT + i, BM_SETIMAGE, IMAGE_BITMAP,
                           reinterpret_cast<LPARAM>(HBITMAP(m_bmpAlign[i])));
    }
    m_choices.Show();  // the type among the entries just made
    m_strText.Empty();
    for (POSITION pos = m_font.lstChar.GetHeadPosition(); pos != nullptr;)
    {
        const CString& entry = m_font.lstChar.GetNext(pos);
        m_strText += entry;
        // The edit control needs "\r\n" for a line break, while the record holds only '\r'.
        if (!entry.IsEmpty() && entry[0] == L'\r')
            m_strText += L'\n';
    }
    // Remembered so that GetFontInfo and IsTextEmpty can tell whether the user changed the text.
    m_strLoaded = m_strText;
    m_editText.SetWindowText(m_strText);
    return TRUE;
}

void CFontDlg::FillFontList()
{
    m_listFont.ResetContent();
    m_nLibraryFonts = 0;
    CStringList families;
    // A non-zero result leaves the library part empty and m_nLibraryFonts at 0.
    if (GetFontsLibEnum_Export(families) == 0)
    {
        for (POSITION pos = families.GetHeadPosition(); pos != nullptr;)
        {
            const CString& strFamily = families.GetNext(pos);
            // A family name already in the list is appended at the end rather than dropped, so
            // every library family keeps an entry.
            if (!CFaceList::Insert(m_listFont, strFamily, CFaceList::NO_PICTURE, 0))
                CFaceList::InsertAt(m_listFont, m_listFont.GetCount(), strFamily, CFaceList::NO_PICTURE);
        }
        m_nLibraryFonts = m_listFont.GetCount();
    }
    // System faces are sorted only among themselves, after the library part.
    CFaceList::Fill(*this, m_listFont, m_imagesFont, m_nLibraryFonts);
    SelectFont();
}

void CFontDlg::SelectFont()
{
    int nSelect = -1;
    // TrueType names are looked for only among the system faces, and other names only among the
    // library families.
    if (m_font.bTrueType != 0)
    {
        // Exact, as the face names are compared everywhere else.
        for (int i = m_nLibraryFonts; i < m_listFont.GetCount() && nSelect < 0; ++i)
        {
            CString strItem;
            m_listFont.GetLBText(i, strItem);
            if (strItem == m_font.strFontName)
                nSelect = i;
        }
    }
    else
    {
        for (int i = 0; i < m_nLibraryFonts && nSelect < 0; ++i)
        {
            CString strItem;
            m_listFont.GetLBText(i, strItem);
            if (strItem == m_font.strFontName)
                nSelect = i;
        }
        // An unknown library name falls back to the first system face if there is one; otherwise
        // -1 leaves nothing selected.
        if (nSelect < 0 && m_nLibraryFonts < m_listFont.GetCount())
            nSelect = m_nLibraryFonts;
    }
    m_listFont.SetCurSel(nSelect);
}

void CFontDlg::FillBaseLineList()
{
    // The old strip is removed so that a refill builds a fresh one.
    m_imagesBaseLine.DeleteImageList();
    LoadImageStrip(m_imagesBaseLine, IDB_BASELINE_TYPES, BASELINE_PICTURE, WHITE);
    m_listBaseLine.SetImageList(&m_imagesBaseLine);
    m_listBaseLine.ResetContent();
    // Nine items with no text and picture i, so an item's index is its baseline type.
    for (int i = 0; i < BASELINE_TYPES; ++i)
        CFaceList::InsertAt(m_listBaseLine, i, CString(), i);
}

void CFontDlg::OnSelchangeFont()
{
    const int nIndex = m_listFont.GetCurSel();
    if (nIndex < 0)
        return;
    // The position in the list decides the kind: below m_nLibraryFonts it is a library family,
    // otherwise a system TrueType face.
    m_font.bTrueType = nIndex >= m_nLibraryFonts ? 1 : 0;
    m_listFont.GetLBText(nIndex, m_font.strFontName);
}

void CFontDlg::SetLengthBounds()
{
    for (UINT nID : {IDC_FONT_CHAR_LENGTH, IDC_FONT_LINE_LENGTH})
    {
        const ValueRange bounds = m_fields.ShownRange(nID);
        m_fields.Edit(nID).SetMin(bounds.dMin);
        m_fields.Edit(nID).SetMax(bounds.dMax);
    }
}

void CFontDlg::Sync(Edited edited, CGeneralEdit& field)
{
    // Rewriting the other boxes raises their change notices, and the flag stops those from syncing
    // again. Nothing is done while m_fields reports IsSettingUp.
    if (m_bSyncing || m_fields.IsSettingUp())
        return;
    m_bSyncing = true;
    UpdateData(TRUE);
    CString strText;
    field.GetWindowText(strText);
    const double dHeight = m_fields.Shown(IDC_FONT_HEIGHT);
    // Shown returns references, so the assignments below change the values the boxes will show.
    double& dCharPercent = m_fields.Shown(IDC_FONT_CHAR_PERCENT);
    double& dCharLength = m_fields.Shown(IDC_FONT_CHAR_LENGTH);
    double& dLinePercent = m_fields.Shown(IDC_FONT_LINE_PERCENT);
    double& dLineLength = m_fields.Shown(IDC_FONT_LINE_LENGTH);
    // An empty box, or a zero, negative or non-finite height, would make the division meaningless,
    // so nothing is derived then.
    if (!strText.IsEmpty() && dHeight > 0.0 && std::isfinite(dHeight))
    {
        switch (edited)
        {
        case HEIGHT:
            SetLengthBounds();
            // Example: a height of 10 and a character share of 20 give a character length of 2;
            // typing a length of 3 instead gives a share of 30.
            dCharLength = dHeight * dCharPercent / PER_CENT;
            dLineLength = dHeight * dLinePercent / PER_CENT;
            break;
        case CHAR_PERCENT: dCharLength = dHeight * dCharPercent / PER_CENT; break;
        case CHAR_LENGTH: dCharPercent = dCharLength / dHeight * PER_CENT; break;
        case LINE_PERCENT: dLineLength = dHeight * dLinePercent / PER_CENT; break;
        case LINE_LENGTH: dLinePercent = dLineLength / dHeight * PER_CENT; break;
        }
        // While the typed text ends in a decimal point, the other boxes are left as they are.
        if (strText[strText.GetLength() - 1] != L'.')
            RewriteFieldsBut(field);
    }
    m_bSyncing = false;
}

void CFontDlg::OnChangeHeight()
{
    Sync(HEIGHT, m_fields.Edit(IDC_FONT_HEIGHT));
}

void CFontDlg::OnChangePlain()
{
    // Width and italic have no partner box, so their text is only read into the shown values.
    if (!m_bSyncing && !m_fields.IsSettingUp())
        UpdateData(TRUE);
}

void CFontDlg::OnChangeCharPercent()
{
    Sync(CHAR_PERCENT, m_fields.Edit(IDC_FONT_CHAR_PERCENT));
}

void CFontDlg::OnChangeCharLength()
{
    Sync(CHAR_LENGTH, m_fields.Edit(IDC_FONT_CHAR_LENGTH));
}

void CFontDlg::OnChangeLinePercent()
{
    Sync(LINE_PERCENT, m_fields.Edit(IDC_FONT_LINE_PERCENT));
}

void CFontDlg::OnChangeLineLength()
{
    Sync(LINE_LENGTH, m_fields.Edit(IDC_FONT_LINE_LENGTH));
}

void CFontDlg::OnChangeText()
{
    // Only m_strText changes here; the record changes in GetFontInfo.
    m_editText.GetWindowText(m_strText);
}

void CFontDlg::OnConvert()
{
    CFontConvert dialog(this);
    dialog.SetFontInfo(&m_font);
    // Cancelling leaves m_font unchanged.
    if (dialog.DoModal() == IDOK)
        dialog.GetFontInfo(&m_font);
}

// The dialog edits the whole working copy: the choices shown go into it first and come back from it.
void CFontDlg::OnLayout()
{
    UpdateData(TRUE);
    CFontBaseLine dialog(this);
    dialog.SetFontInfo(&m_font);
    if (dialog.DoModal() != IDOK)
        return;
    dialog.GetFontInfo(&m_font);
    // Load, then Show, puts the type and alignment that the layout dialog returned back into the
    // page's controls.
    m_choices.Load(m_font);
    m_choices.Show();
}

void CFontDlg::OnOrder()
{
    CFontOrderDlg dialog(this);
    dialog.SetFontInfo(&m_font);
    if (dialog.DoModal() == IDOK)
        dialog.GetFontInfo(&m_font);
}
