/*
 * Edits the customer details a work sheet prints: eight texts, a logo picture and the material
 * thickness. OnInitDialog copies them from m_pPrintData into the members and shows them. StoreInto
 * later copies the members into a record. The logo path is turned into a bitmap by LoadLogo, which
 * invalidates the logo frame so that OnPaint stretches the bitmap into it. The thickness goes
 * through the field table, which accepts any value from the minimum up; ConfirmAllowed then
 * rejects a thickness outside the bounds.
 */
#include "CDesignerDlg.h"

#include "CPictureHeader.h"
#include "OptionsIds.h"
#include "RecordBounds.h"

IMPLEMENT_DYNAMIC(CDesignerDlg, CBasePage)

BEGIN_MESSAGE_MAP(CDesignerDlg, CBasePage)
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_DESIGNER_BROWSE, &CDesignerDlg::OnBrowse)
END_MESSAGE_MAP()

namespace
{
// The eighth text edit in DoDataExchange's order, the one bound to m_strLogo.
const UINT kLogoPathEdit = IDC_DESIGNER_FIRST + 7;
}  // namespace

// The field itself takes any thickness, so that typing a larger one is not cut short but refused with its reason.
std::vector<CFieldTable<CDesignerDlg>::Row> CDesignerDlg::Rows()
{
    return {CFieldTable<CDesignerDlg>::Member(IDC_DESIGNER_LAST, &CDesignerDlg::m_dThickness, FieldUnit::Length,
                                              {RecordBounds::MATERIAL_THICKNESS.dMin, HUGE_VAL}, 0.01, 2)};
}

CDesignerDlg::CDesignerDlg() : CBasePage(IDD_DESIGNER, &m_fields), m_fields(Rows(), this)
{
    SetPageTitle(IDS_DESIGNER_TITLE);
}

CDesignerDlg::~CDesignerDlg()
{
    // The page owns the loaded bitmap and releases it here, as LoadLogo does before each reload.
    if (m_hLogo != NULL)
        ::DeleteObject(m_hLogo);
}

void CDesignerDlg::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    CString* const texts[] = {&m_strDesigner, &m_strDepartment, &m_strMachine, &m_strCompany,
                              &m_strAddress,  &m_strTel,        &m_strWeb,     &m_strLogo};
    // The texts take IDC_DESIGNER_FIRST up to one before IDC_DESIGNER_LAST; the thickness edit at
    // IDC_DESIGNER_LAST is left to the field table.
    for (int i = 0; i < IDC_DESIGNER_LAST - IDC_DESIGNER_FIRST; ++i)
        DDX_Text(pDX, IDC_DESIGNER_FIRST + i, *texts[i]);
}

BOOL CDesignerDlg::OnInitDialog()
{
    CBasePage::OnInitDialog();
    if (m_pPrintData != nullptr)
    {
        m_strDesigner = m_pPrintData->strDesigner;
        m_strDepartment = m_pPrintData->strDepartment;
        m_strCompany = m_pPrintData->strCompany;
        m_strAddress = m_pPrintData->strAddress;
        m_strTel = m_pPrintData->strTel;
        m_strWeb = m_pPrintData->strWeb;
        m_strLogo = m_pPrintData->strLogo;
        m_strMachine = m_pPrintData->strMachine;
        m_dThickness = m_pPrintData->dThickness;
    }
    UpdateData(FALSE);
    LoadLogo();
    return TRUE;
}

void CDesignerDlg::StoreInto(OPTIONPRINT_DATA& record) const
{
    record.strDesigner = m_strDesigner;
    record.strDepartment = m_strDepartment;
    record.strCompany = m_strCompany;
    record.strAddress = m_strAddress;
    record.strTel = m_strTel;
    record.strWeb = m_strWeb;
    record.strLogo = m_strLogo;
    record.strMachine = m_strMachine;
    record.dThickness = m_dThickness;
}

bool CDesignerDlg::ConfirmAllowed()
{
    // The field itself takes any value, so the thickness bounds are enforced here, at
    // confirmation, reporting IDS_THICKNESS_BEYOND.
    return m_fields.ConfirmWithin(IDC_DESIGNER_LAST, CShownValue::LengthRange(RecordBounds::MATERIAL_THICKNESS),
                                  IDS_THICKNESS_BEYOND);
}

void CDesignerDlg::OnBrowse()
{
    CFileDialog dialog(TRUE, NULL, NULL, OFN_HIDEREADONLY, L"BMP文件(*.bmp)|*.bmp||", NULL, 0, TRUE);
    if (dialog.DoModal() == IDOK)
        m_strLogo = dialog.GetPathName();
    SetDlgItemText(kLogoPathEdit, m_strLogo);
    LoadLogo();
}

void CDesignerDlg::LoadLogo()
{
    if (m_hLogo != NULL)
        ::DeleteObject(m_hLogo);
    // An empty path gives no bitmap, so the frame is erased and nothing is drawn.
    m_hLogo = m_strLogo.IsEmpty() ? NULL : CPictureHeader::LoadBmpFile(static_cast<LPCWSTR>(m_strLogo));
    if (CWnd* pFrame = GetDlgItem(IDC_DESIGNER_LOGO))
    {
        CRect rect;
        pFrame->GetWindowRect(&rect);
        // Invalidating only the frame's rectangle, with erasing, clears an old picture without
        // repainting the whole page.
        ScreenToClient(&rect);
        InvalidateRect(&rect, TRUE);
    }
}

void CDesignerDlg::OnPaint()
{
    CPaintDC dc(this);
    DrawLogo(dc);
}

void CDesignerDlg::DrawLogo(CDC& dc)
{
    CWnd* pFrame = GetDlgItem(IDC_DESIGNER_LOGO);
    BITMAP bitmap = {};
    // A missing frame, no bitmap, or a bitmap whose size cannot be read draws nothing.
    if (m_hLogo == NULL || pFrame == NULL || !::GetObjectW(m_hLogo, sizeof(bitmap), &bitmap))
        return;
    CRect rect;
    pFrame->GetWindowRect(&rect);
    ScreenToClient(&rect);
    const HDC hMemory = ::CreateCompatibleDC(dc.GetSafeHdc());
    // The bitmap is selected into a memory DC for the stretch. HALFTONE smooths the scaling. The
    // old object is put back before the DC is deleted, so the bitmap is not left selected when it
    // is later deleted.
    const HGDIOBJ hOld = ::SelectObject(hMemory, m_hLogo);
    ::SetStretchBltMode(dc.GetSafeHdc(), HALFTONE);
    ::StretchBlt(dc.GetSafeHdc(), rect.left, rect.top, rect.Width(), rect.Height(), hMemory, 0, 0, bitmap.bmWidth,
                 bitmap.bmHeight, SRCCOPY);
    ::SelectObject(hMemory, hOld);
    ::DeleteDC(hMemory);
}
