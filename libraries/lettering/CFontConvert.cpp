/*
 * Edits a FONT_INFO's conversion settings through a field table whose rows each tie one control to
 * the record. SetFontInfo loads a record into the rows, and GetFontInfo stores them back into a
 * caller's record. The three style buttons share the style byte, one bit each. The recommended
 * button reloads the recommended values and then refreshes the break angle's state, which follows
 * its check box.
 */
#include "CFontConvert.h"

#include "LetteringIds.h"
#include "Localisation.h"
#include "RecordBounds.h"

using namespace RecordBounds;

BEGIN_MESSAGE_MAP(CFontConvert, CBaseDlg)
    ON_BN_CLICKED(IDC_CONVERT_RECOMMENDED, &CFontConvert::OnRecommended)
    ON_BN_CLICKED(IDC_CONVERT_BREAK_ON, &CFontConvert::OnBreakClicked)
END_MESSAGE_MAP()

namespace
{
// Set on the consecutive buttons from IDC_CONVERT_BOLD, in the STYLE_ order.
const UINT STYLE_PICTURES[] = {IDB_STYLE_BOLD, IDB_STYLE_ITALIC, IDB_STYLE_UNDERLINE};
using Fields = CFieldTable<FONT_INFO>;

// Style button nStyle shows bit nStyle of the style byte. The rows store in order, bold first: bold's row writes
// the byte afresh, the others their own bits.
Fields::Row Style(int nStyle)
{
    // The bit is 1, 2 and 4 for bold, italic and underline.
    const BYTE byBit = static_cast<BYTE>(1 << nStyle);
    return Fields::Option(
        OptionKind::Flag, IDC_CONVERT_BOLD + nStyle,
        [byBit](const FONT_INFO& info) { return (info.byStyle & byBit) != 0 ? 1.0 : 0.0; },
        [byBit, nStyle](FONT_INFO& info, double dOn) {
            // Example: with bold and underline ticked and italic not, bold writes 1, italic keeps
            // 1, and underline writes 1 | 4 = 5. Any bit above these three is cleared by bold's
            // row.
            const BYTE byKept = nStyle == 0 ? 0 : static_cast<BYTE>(info.byStyle & ~byBit);
            info.byStyle = static_cast<BYTE>(byKept | (dOn != 0.0 ? byBit : 0));
        });
}

std::vector<Fields::Row> Rows()
{
    const FieldUnit ANGLE = FieldUnit::Angle;
    return {
        Style(CFontConvert::STYLE_BOLD),
        Style(CFontConvert::STYLE_ITALIC),
        Style(CFontConvert::STYLE_UNDERLINE),
        Fields::Radio(IDC_CONVERT_ROTATING, &FONT_INFO::byFillType),
        Fields::Flag(IDC_CONVERT_MATCH_ENDS, &FONT_INFO::bMatchEnds),
        Fields::Flag(IDC_CONVERT_SPLIT_SERIF, &FONT_INFO::bSplitSerif),
        Fields::Flag(IDC_CONVERT_BREAK_ON, &FONT_INFO::bBreakOn),
        Fields::Flag(IDC_CONVERT_OVERLAP, &FONT_INFO::bOverlap),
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

CFontConvert::CFontConvert(CWnd* pParent) : CBaseDlg(IDD_FONT_CONVERT, pParent, &m_fields), m_fields(Rows())
{
    // A new dialog shows the recommended values until SetFontInfo loads a record.
    SetRecommended();
}

void CFontConvert::SetRecommended()
{
    // Members not set here keep what FONT_INFO's constructor gives them.
    FONT_INFO recommended;
    recommended.bBreakOn = 1;
    recommended.bOverlap = 1;
    recommended.dBreakAngle = 87.0;
    recommended.dCornerAngle = 120.0;
    recommended.dCornerFactor = 0.6;
    recommended.dJoinT = 0.3;
    recommended.dJoinO = 0.1;
    // This loads only the rows; no caller's record changes until GetFontInfo.
    SetFontInfo(&recommended);
}

void CFontConvert::SetFontInfo(const FONT_INFO* pInfo)
{
    m_fields.Load(*pInfo);
}

void CFontConvert::GetFontInfo(FONT_INFO* pInfo) const
{
    m_fields.Store(*pInfo);
}

BOOL CFontConvert::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    for (int i = 0; i < STYLES; ++i)
    {
        m_bmpStyle[i].LoadBitmap(STYLE_PICTURES[i]);
        SendDlgItemMessage(IDC_CONVERT_BOLD + i, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(HBITMAP(m_bmpStyle[i])));
    }
    // Runs after the base class has set up the controls, so the check box already shows the loaded
    // value.
    EnableBreakAngle();
    return TRUE;
}

void CFontConvert::OnRecommended()
{
    SetRecommended();
    // Pushes the reloaded values to the controls, ticking the break box, before the angle's state
    // is read from it.
    UpdateData(FALSE);
    EnableBreakAngle();
}

void CFontConvert::OnBreakClicked()
{
    EnableBreakAngle();
}

// The field greys its spin button with it.
void CFontConvert::EnableBreakAngle()
{
    // Reads the check box itself rather than the record, so the state follows a click before any
    // values are stored.
    m_fields.Edit(IDC_CONVERT_BREAK_ANGLE).EnableWindow(IsDlgButtonChecked(IDC_CONVERT_BREAK_ON) == BST_CHECKED);
}
