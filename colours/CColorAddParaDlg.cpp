/*
 * Implements the add-thread dialog: DDX carries code, type and thickness, while a CFieldTable
 * covers the six colour-channel fields. EN_CHANGE handlers copy each edit into its member as it is
 * typed. Two Swatch records tie a channel array to a static control, which OnCtlColor paints with
 * a cached brush and which is repainted on each channel change or colour-dialog choice. OnOK
 * validates the fields, then asks the owner window, through two messages, whether the code is free
 * and to store the thread. GetThreadPara copies the stored values into a THREAD_PARA record.
 */
#include "CColorAddParaDlg.h"

#include "AppMessages.h"
#include "Basora.h"
#include "Localisation.h"

#include <cmath>
#include <utility>

IMPLEMENT_DYNAMIC(CColorAddParaDlg, CDialog)

BEGIN_MESSAGE_MAP(CColorAddParaDlg, CBaseDlg)
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDC_COLORADD_CARD_BUTTON, &CColorAddParaDlg::OnCardColor)
    ON_EN_CHANGE(IDC_COLORADD_CODE, &CColorAddParaDlg::OnChangeCode)
    ON_EN_CHANGE(IDC_COLORADD_TYPE, &CColorAddParaDlg::OnChangeType)
    ON_EN_CHANGE(IDC_COLORADD_THICKNESS, &CColorAddParaDlg::OnChangeThickness)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_COLORADD_CARD_RED, IDC_COLORADD_CARD_BLUE, &CColorAddParaDlg::OnChangeCardChannel)
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_BN_CLICKED(IDC_COLORADD_DESIGN_BUTTON, &CColorAddParaDlg::OnDesignColor)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_COLORADD_DESIGN_RED, IDC_COLORADD_DESIGN_BLUE,
                     &CColorAddParaDlg::OnChangeDesignChannel)
END_MESSAGE_MAP()

namespace
{
// Top of the range each channel field accepts.
const int CHANNEL_MAX = 255;
const int TYPE_LENGTH = THREAD_PARA::TYPE_LENGTH;
using Fields = CFieldTable<CColorAddParaDlg>;

// Red, green and blue of both colours, 0-255 each.
std::vector<Fields::Row> ChannelRows()
{
    std::vector<Fields::Row> rows;
    // Each colour's first control id and its member array; the ids run red, green, blue, so id
    // first + i maps to element i, for example IDC_COLORADD_CARD_RED + 2 to m_nCardRGB[2].
    for (const auto& colour : {std::make_pair(IDC_COLORADD_CARD_RED, &CColorAddParaDlg::m_nCardRGB),
                               std::make_pair(IDC_COLORADD_DESIGN_RED, &CColorAddParaDlg::m_nDesignRGB)})
        for (int i = 0; i < 3; ++i)
        {
            const auto pChannels = colour.second;
            // pChannels and i are captured by value, so each row keeps its own channel. Writes
            // round to the nearest integer, so 12.6 is stored as 13, and the pair {0, CHANNEL_MAX}
            // bounds the value.
            rows.push_back(Fields::Value(
                colour.first + i, [=](const CColorAddParaDlg& dlg) { return (dlg.*pChannels)[i]; },
                [=](CColorAddParaDlg& dlg, double dValue) {
                    (dlg.*pChannels)[i] = static_cast<int>(std::lround(dValue));
                },
                FieldUnit::Count, {0.0, CHANNEL_MAX}, 1.0, 0));
        }
    return rows;
}
}  // namespace

CColorAddParaDlg::CColorAddParaDlg(CWnd* pParent)
    : CBaseDlg(IDD, pParent, &m_fields),
      m_nCode(0),
      m_dThickness(0.0),
      m_nCardRGB{},
      m_nDesignRGB{},
      m_fields(ChannelRows(), this)
{
    // Each swatch points into its channel array, so changes to m_nCardRGB or m_nDesignRGB reach
    // the swatch without copying.
    m_card.nID = IDC_COLORADD_CARD;
    m_card.pRGB = m_nCardRGB;
    m_design.nID = IDC_COLORADD_DESIGN;
    m_design.pRGB = m_nDesignRGB;
}

CColorAddParaDlg::~CColorAddParaDlg() = default;

void CColorAddParaDlg::GetThreadPara(THREAD_PARA* pThread) const
{
    pThread->nCode = m_nCode;
    // The type is written into the fixed szType buffer, bounded by TYPE_LENGTH.
    StringToChar(m_strType, TYPE_LENGTH, pThread->szType);
    pThread->dThickness = m_dThickness;
    pThread->nRed = m_nCardRGB[0];
    pThread->nGreen = m_nCardRGB[1];
    pThread->nBlue = m_nCardRGB[2];
}

// Only code, type and thickness go through DDX; the channel fields belong to the field table.
void CColorAddParaDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_COLORADD_CODE, m_nCode);
    DDX_Text(pDX, IDC_COLORADD_TYPE, m_strType);
    DDX_Text(pDX, IDC_COLORADD_THICKNESS, m_dThickness);
}

// Returns the parent given at construction while its window exists, otherwise the dialog's actual
// parent, which may be NULL.
CWnd* CColorAddParaDlg::Owner() const
{
    return m_pParentWnd != NULL && m_pParentWnd->GetSafeHwnd() != NULL ? m_pParentWnd : GetParent();
}

// Shows the localised message, moves focus to the offending field if it exists, and returns false.
bool CColorAddParaDlg::Refuse(UINT nMessage, UINT nField)
{
    AfxMessageBox(LoadLanguageStringCopy(nMessage), MB_OK | MB_ICONEXCLAMATION);
    if (CWnd* pField = GetDlgItem(nField))
        GotoDlgCtrl(pField);
    return false;
}

void CColorAddParaDlg::OnOK()
{
    // Every field first: nothing is stored while one of them is wrong.
    if (!ConfirmFields() || !UpdateData(TRUE))
        return;
    // The checks run in order; the first failure shows one message and leaves the dialog open with
    // its entries.
    if (m_nCode < 0)
    {
        Refuse(IDS_THREAD_CODE_NEGATIVE, IDC_COLORADD_CODE);
        return;
    }
    if (m_strType.IsEmpty())
    {
        Refuse(IDS_THREAD_TYPE_EMPTY, IDC_COLORADD_TYPE);
        return;
    }
    // Written as a negated comparison so that a NaN thickness is refused as well.
    if (!(m_dThickness > 0.0))
    {
        Refuse(IDS_THREAD_THICKNESS_NOT_POSITIVE, IDC_COLORADD_THICKNESS);
        return;
    }
    CWnd* pOwner = Owner();
    // The code travels in wParam. A zero reply means the code is taken, and a missing owner is
    // treated the same way.
    if (pOwner == NULL || pOwner->SendMessage(WM_COLORWAY_CHECKCODE, static_cast<WPARAM>(m_nCode), 0) == 0)
    {
        Refuse(IDS_THREAD_CODE_EXISTS, IDC_COLORADD_CODE);
        return;
    }
    // The message carries no data; a zero reply means the store failed, and the dialog stays open.
    if (pOwner->SendMessage(WM_COLORWAY_ADDTHREAD, 0, 0) == 0)
    {
        AfxMessageBox(LoadLanguageStringCopy(IDS_THREAD_ADD_FAILED), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // EndDialog is called directly, since CDialog::OnOK would run UpdateData a second time.
    EndDialog(IDOK);
}

// BYTE keeps only the low 8 bits of each channel: 300 gives 44.
COLORREF CColorAddParaDlg::ColorOf(const int* pRGB)
{
    return RGB(BYTE(pRGB[0]), BYTE(pRGB[1]), BYTE(pRGB[2]));
}

// The brush is remade only when the colour changed or none exists, so repeated WM_CTLCOLOR
// messages reuse one GDI brush; a crBrush of CLR_INVALID forces a new one.
HBRUSH CColorAddParaDlg::SwatchBrush(Swatch& swatch)
{
    const COLORREF crColor = ColorOf(swatch.pRGB);
    if (swatch.crBrush != crColor || swatch.brush.GetSafeHandle() == NULL)
    {
        swatch.brush.DeleteObject();
        swatch.brush.CreateSolidBrush(crColor);
        swatch.crBrush = crColor;
    }
    return static_cast<HBRUSH>(swatch.brush.GetSafeHandle());
}

// A swatch control gets its colour both as text background and as the returned brush; every other
// control keeps the default answer.
HBRUSH CColorAddParaDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hBrush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    for (Swatch* pSwatch : {&m_card, &m_design})
    {
        if (pWnd != NULL && pWnd->GetDlgCtrlID() == static_cast<int>(pSwatch->nID))
        {
            pDC->SetBkColor(ColorOf(pSwatch->pRGB));
            return SwatchBrush(*pSwatch);
        }
    }
    return hBrush;
}

// Invalidating makes the next paint send WM_CTLCOLOR again, which picks up the new colour.
void CColorAddParaDlg::RepaintSwatch(const Swatch& swatch)
{
    if (CWnd* pSwatch = GetDlgItem(swatch.nID))
        pSwatch->Invalidate(TRUE);
}

void CColorAddParaDlg::OnDestroy()
{
    m_card.brush.DeleteObject();
    m_design.brush.DeleteObject();
    // Resetting crBrush makes the next opening of this same instance create fresh brushes.
    m_card.crBrush = m_design.crBrush = CLR_INVALID;
    CDialog::OnDestroy();
}

void CColorAddParaDlg::OnClose()
{
    // The close box starts the next add afresh; Cancel keeps the entries.
    for (UINT nID : {IDC_COLORADD_CODE, IDC_COLORADD_THICKNESS, IDC_COLORADD_CARD_RED, IDC_COLORADD_CARD_GREEN,
                     IDC_COLORADD_CARD_BLUE})
        SetDlgItemText(nID, L"0");
    // Setting the texts fires the EN_CHANGE handlers, so the members also reset to 0 and to empty.
    SetDlgItemText(IDC_COLORADD_TYPE, L"");
    CDialog::OnClose();
}

void CColorAddParaDlg::ChooseColor(Swatch& swatch, UINT nFirstField)
{
    // Opens on black with the custom colour panel expanded; Cancel leaves channels and fields
    // unchanged.
    CColorDialog dialog(RGB(0, 0, 0), CC_FULLOPEN | CC_RGBINIT, this);
    if (dialog.DoModal() != IDOK)
        return;
    const COLORREF crChosen = dialog.GetColor();
    const int channels[3] = {GetRValue(crChosen), GetGValue(crChosen), GetBValue(crChosen)};
    for (int i = 0; i < 3; ++i)
    {
        swatch.pRGB[i] = channels[i];
        CString strValue;
        strValue.Format(L"%d", channels[i]);
        // The field's EN_CHANGE handler then stores the same value again and repaints.
        SetDlgItemText(nFirstField + i, strValue);
    }
    RepaintSwatch(swatch);
}

void CColorAddParaDlg::OnCardColor()
{
    ChooseColor(m_card, IDC_COLORADD_CARD_RED);
}

void CColorAddParaDlg::OnDesignColor()
{
    ChooseColor(m_design, IDC_COLORADD_DESIGN_RED);
}

// Runs on every keystroke, so the member follows the text even before OK is pressed.
void CColorAddParaDlg::OnChangeCode()
{
    CString strText;
    GetDlgItemText(IDC_COLORADD_CODE, strText);
    m_nCode = static_cast<int>(StringToLong(strText));
}

void CColorAddParaDlg::OnChangeType()
{
    GetDlgItemText(IDC_COLORADD_TYPE, m_strType);
}

void CColorAddParaDlg::OnChangeThickness()
{
    CString strText;
    GetDlgItemText(IDC_COLORADD_THICKNESS, strText);
    m_dThickness = StringToDouble(strText);
}

void CColorAddParaDlg::OnChangeCardChannel(UINT nID)
{
    CString strText;
    GetDlgItemText(nID, strText);
    // Subtracting the red id gives the channel index: the green field's id gives 1.
    m_nCardRGB[nID - IDC_COLORADD_CARD_RED] = StringToInt(strText);
    RepaintSwatch(m_card);
}

void CColorAddParaDlg::OnChangeDesignChannel(UINT nID)
{
    CString strText;
    GetDlgItemText(nID, strText);
    m_nDesignRGB[nID - IDC_COLORADD_DESIGN_RED] = StringToInt(strText);
    RepaintSwatch(m_design);
}
