#include "CAMessageBoxEx.h"
#include "CPaintDC.h"
#include "Localisation.h"
#include "MessageBoxIds.h"
#include <algorithm>

const UINT CAMessageBoxEx::s_nWorkingButtons[3] = {IDYES, IDNO, IDCANCEL};

namespace
{
const int BUTTON_WIDTH = 80;
const int BUTTON_HEIGHT = 22;
const int ICON_SIZE = 32;
const int TEXT_RIGHT_MARGIN = 16;  // the frame's borders and a small gap
const int TEXT_AFTER_ICON = 60;
const int TEXT_NO_ICON = 10;
const int SCREEN_MARGIN = 20;  // left free on either side of the widest box
// As the text control draws: tabs expanded, '&' shown as it is (SS_NOPREFIX), and a word longer than the line (a
// path, a design name) broken where the line ends (SS_EDITCONTROL), not measured whole and then cut.
const UINT TEXT_FORMAT = DT_EXPANDTABS | DT_NOPREFIX | DT_EDITCONTROL;

struct ButtonSetup
{
    int nSet;
    BOOL bUse6, bUse7, bUse2;
};

// Indexed by the type code's low four bits (MB_OK .. MB_CANCELTRYCONTINUE).
const ButtonSetup s_buttonSetups[] = {
    {CAMessageBoxEx::SET_OK, TRUE, FALSE, FALSE},
    {CAMessageBoxEx::SET_OK, TRUE, FALSE, TRUE},
    {CAMessageBoxEx::SET_ABORTRETRYIGNORE, TRUE, TRUE, TRUE},
    {CAMessageBoxEx::SET_YESNO, TRUE, TRUE, TRUE},
    {CAMessageBoxEx::SET_YESNO, TRUE, TRUE, FALSE},
    {CAMessageBoxEx::SET_CANCELTRYCONTINUE, TRUE, TRUE, FALSE},
    {CAMessageBoxEx::SET_CANCELTRYCONTINUE, TRUE, TRUE, TRUE},
};

// Indexed by the type code's second four bits (none, MB_ICONHAND .. MB_ICONASTERISK).
const int s_iconKinds[] = {CAMessageBoxEx::ICON_WARNING, CAMessageBoxEx::ICON_ERROR,
                           CAMessageBoxEx::ICON_QUESTION, CAMessageBoxEx::ICON_WARNING,
                           CAMessageBoxEx::ICON_INFORMATION};

// Per button set: the template button whose text each working button (6, 7, 2) takes, and the result
// it returns.
const UINT s_textSources[4][3] = {{IDOK, IDCANCEL, IDCANCEL},
                                  {IDYES, IDNO, IDCANCEL},
                                  {IDCANCEL, IDRETRY, IDCONTINUE},
                                  {IDABORT, IDRETRY, IDIGNORE}};
const int s_results[4][3] = {{IDOK, IDCANCEL, IDCANCEL},
                             {IDYES, IDNO, IDCANCEL},
                             {IDCANCEL, IDTRYAGAIN, IDCONTINUE},
                             {IDABORT, IDRETRY, IDIGNORE}};

LPCWSTR SystemIcon(int nIconKind)
{
    switch (nIconKind)
    {
    case CAMessageBoxEx::ICON_QUESTION:
        return IDI_QUESTION;
    case CAMessageBoxEx::ICON_INFORMATION:
        return IDI_INFORMATION;
    case CAMessageBoxEx::ICON_ERROR:
        return IDI_ERROR;
    default:
        return IDI_WARNING;
    }
}
}  // namespace

BEGIN_MESSAGE_MAP(CAMessageBoxEx, CDialog)
    ON_COMMAND(IDYES, OnButton6)
    ON_COMMAND(IDNO, OnButton7)
    ON_COMMAND(IDCANCEL, OnButton2)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CAMessageBoxEx::CAMessageBoxEx(LPCTSTR lpszText, UINT nType)
    : CDialog(IDD_MESSAGEBOX),
      m_strText(lpszText != NULL ? lpszText : L""),
      m_nButtonSet(SET_OK),
      m_bUseButton6(TRUE),
      m_bUseButton7(FALSE),
      m_bUseButton2(FALSE),
      m_bShowIcon(TRUE),
      m_nWidth(280),
      m_nHeight(120),
      m_nTextWidth(0),
      m_nTextHeight(0),
      m_nButtonCount(1),
      m_nResult(IDCANCEL),
      m_placement(),
      m_nIconKind(ICON_INFORMATION)
{
    ChooseButtons(nType);
}

CAMessageBoxEx::~CAMessageBoxEx()
{
}

// Only the 35 plain combinations are known; any other bit (default button, modality) gives one OK
// button with the information icon.
void CAMessageBoxEx::ChooseButtons(UINT nType)
{
    const UINT nButtons = nType & 0x0F;
    const UINT nIcon = (nType >> 4) & 0x0F;
    if ((nType & ~0xFFu) != 0 || nButtons > MB_CANCELTRYCONTINUE || nIcon > 4)
        return;
    const ButtonSetup& setup = s_buttonSetups[nButtons];
    m_nButtonSet = setup.nSet;
    m_bUseButton6 = setup.bUse6;
    m_bUseButton7 = setup.bUse7;
    m_bUseButton2 = setup.bUse2;
    m_nButtonCount = (setup.bUse6 ? 1 : 0) + (setup.bUse7 ? 1 : 0) + (setup.bUse2 ? 1 : 0);
    m_nIconKind = s_iconKinds[nIcon];
}

// The text area is as measured (a prompt too wide for the screen comes wrapped); the box grows from its standard
// width to hold it right of the icon, and by the lines after the first.
CAMessageBoxEx::Layout CAMessageBoxEx::ComputeLayout(CSize sizeText, int nLineHeight) const
{
    Layout layout = {};
    layout.nWidth = m_nButtonCount >= 2 ? m_nButtonCount * 100 + (m_bShowIcon ? 50 : 20) : 280;
    layout.nWidth = std::max<int>(layout.nWidth, TextLeft() + sizeText.cx + TEXT_RIGHT_MARGIN);
    layout.nHeight = 120 + sizeText.cy - nLineHeight;
    layout.rcIcon = CRect(25, 15, 25 + ICON_SIZE, 15 + ICON_SIZE);
    layout.rcText = CRect(CPoint(TextLeft(), 25), sizeText);

    const BOOL bUsed[3] = {m_bUseButton6, m_bUseButton7, m_bUseButton2};
    const int y = layout.nHeight - 57;
    // First button's left edge and the distance between buttons, by button count 1, 2, 3.
    const int xFirst[3] = {(layout.nWidth - BUTTON_WIDTH) / 2, (layout.nWidth - 2 * BUTTON_WIDTH) / 2 - 10,
                           (layout.nWidth - 260) / 2 - 2};
    const int nSteps[3] = {0, 100, 90};
    int x = xFirst[m_nButtonCount - 1];
    const int nStep = nSteps[m_nButtonCount - 1];
    for (int i = 0; i < 3; ++i)
    {
        layout.bShowButtons[i] = bUsed[i];
        if (!bUsed[i])
            continue;
        layout.rcButtons[i] = CRect(x, y, x + BUTTON_WIDTH, y + BUTTON_HEIGHT);
        x += nStep;
    }
    return layout;
}

// Next to the icon, whatever the text's length, as a system message box places it.
int CAMessageBoxEx::TextLeft() const
{
    return m_bShowIcon ? TEXT_AFTER_ICON : TEXT_NO_ICON;
}

// The widest text area a box as wide as the screen allows holds.
int CAMessageBoxEx::MaxTextWidth() const
{
    const int nWidestBox = ::GetSystemMetrics(SM_CXFULLSCREEN) - 2 * SCREEN_MARGIN;
    return std::max(nWidestBox - TextLeft() - TEXT_RIGHT_MARGIN, 1);
}

BOOL CAMessageBoxEx::OnInitDialog()
{
    CDialog::OnInitDialog();
    LocalizeDialog(m_hWnd, MAKEINTRESOURCEW(IDD_MESSAGEBOX));
    for (UINT nId : {IDOK, IDRETRY, IDABORT, IDIGNORE, IDCONTINUE})
        ::ShowWindow(::GetDlgItem(m_hWnd, nId), SW_HIDE);

    int nLineHeight = 0;
    const Layout layout = ComputeLayout(MeasureText(nLineHeight), nLineHeight);
    m_nWidth = layout.nWidth;
    m_nHeight = layout.nHeight;
    m_nTextWidth = layout.rcText.Width();
    m_nTextHeight = layout.rcText.Height();
    PlaceControls(layout);
    SetButtonTexts();

    m_strCaption = LoadLanguageStringCopy(m_nButtonSet == SET_ABORTRETRYIGNORE ? IDS_MESSAGEBOX_WARNING
                                                                               : IDS_MESSAGEBOX_NOTE);
    SetWindowText(m_strCaption);
    SetDlgItemText(IDC_MESSAGEBOX_TEXT, m_strText);
    PlaceBox();
    return TRUE;
}

void CAMessageBoxEx::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

// Measured in the font the text control draws with: the widest line and the height of all lines; a line wider than
// the screen allows is wrapped there, as the control breaks it.
CSize CAMessageBoxEx::MeasureText(int& nLineHeight)
{
    const HWND hText = ::GetDlgItem(m_hWnd, IDC_MESSAGEBOX_TEXT);
    const HDC hDC = ::GetDC(hText);
    const HGDIOBJ hOldFont = ::SelectObject(hDC, reinterpret_cast<HFONT>(::SendMessageW(hText, WM_GETFONT, 0, 0)));
    TEXTMETRICW tm = {};
    ::GetTextMetricsW(hDC, &tm);
    RECT rc = {0, 0, 0, 0};
    ::DrawTextW(hDC, m_strText, m_strText.GetLength(), &rc, DT_CALCRECT | TEXT_FORMAT);
    if (rc.right > MaxTextWidth())
    {
        rc = {0, 0, MaxTextWidth(), 0};
        ::DrawTextW(hDC, m_strText, m_strText.GetLength(), &rc, DT_CALCRECT | DT_WORDBREAK | TEXT_FORMAT);
        rc.right = MaxTextWidth();
    }
    ::SelectObject(hDC, hOldFont);
    ::ReleaseDC(hText, hDC);
    nLineHeight = tm.tmHeight;
    return CSize(rc.right - rc.left, std::max<int>(rc.bottom - rc.top, tm.tmHeight));
}

void CAMessageBoxEx::PlaceControls(const Layout& layout)
{
    HWND hIcon = ::GetDlgItem(m_hWnd, IDC_MESSAGEBOX_ICON);
    if (m_bShowIcon)
    {
        ::SendMessageW(hIcon, STM_SETICON, (WPARAM)::LoadIconW(NULL, SystemIcon(m_nIconKind)), 0);
        ::MoveWindow(hIcon, layout.rcIcon.left, layout.rcIcon.top, ICON_SIZE, ICON_SIZE, FALSE);
    }
    else
        ::ShowWindow(hIcon, SW_HIDE);

    const CRect& rcText = layout.rcText;
    ::MoveWindow(::GetDlgItem(m_hWnd, IDC_MESSAGEBOX_TEXT), rcText.left, rcText.top, rcText.Width(),
                 rcText.Height(), FALSE);
    for (int i = 0; i < 3; ++i)
    {
        HWND hButton = ::GetDlgItem(m_hWnd, s_nWorkingButtons[i]);
        if (!layout.bShowButtons[i])
        {
            ::ShowWindow(hButton, SW_HIDE);
            continue;
        }
        const CRect& rc = layout.rcButtons[i];
        ::MoveWindow(hButton, rc.left, rc.top, rc.Width(), rc.Height(), FALSE);
    }
}

// All source texts are read before any is written: set 2 gives button 2's own text to button 6.
void CAMessageBoxEx::SetButtonTexts()
{
    CString strTexts[3];
    for (int i = 0; i < 3; ++i)
        GetDlgItemText(s_textSources[m_nButtonSet][i], strTexts[i]);
    for (int i = 0; i < 3; ++i)
        SetDlgItemText(s_nWorkingButtons[i], strTexts[i]);
}

void CAMessageBoxEx::PlaceBox()
{
    const int cxScreen = ::GetSystemMetrics(SM_CXFULLSCREEN);
    const int cyScreen = ::GetSystemMetrics(SM_CYFULLSCREEN);
    const int nLeft = (cxScreen - m_nWidth) / 2;
    const int nTop = (cyScreen - m_nHeight) / 2;
    m_placement.length = sizeof(m_placement);
    ::GetWindowPlacement(m_hWnd, &m_placement);
    m_placement.showCmd = SW_SHOWNORMAL;
    m_placement.rcNormalPosition = CRect(nLeft, nTop, nLeft + m_nWidth, nTop + m_nHeight);
    ::SetWindowPlacement(m_hWnd, &m_placement);
}

void CAMessageBoxEx::Finish(int nResult)
{
    m_nResult = nResult;
    EndDialog(nResult);
}

void CAMessageBoxEx::OnButton6()
{
    Finish(s_results[m_nButtonSet][0]);
}

void CAMessageBoxEx::OnButton7()
{
    Finish(s_results[m_nButtonSet][1]);
}

void CAMessageBoxEx::OnButton2()
{
    Finish(s_results[m_nButtonSet][2]);
}

void CAMessageBoxEx::OnPaint()
{
    CPaintDC dc(this);
}
