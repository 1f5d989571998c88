/*
 * Edits one device at a time on copies of the context's devices. OnInitDialog takes the copies,
 * fills the type box with the device word plus one letter per device, and keeps each device's size
 * as text in m_strSizes. Switching device, choosing a form or leaving the page checks the typed
 * size through DoDataExchange, and a size that fails keeps the current device selected.
 * OnBnClickedOk later turns each changed size text into a scale of the copy's points, then has the
 * derived page write back every copy that differs. m_pDC must be set before the page is shown, or
 * the handlers do nothing.
 */
#include "CDevicePage.h"

#include "CFormChooser.h"
#include "Basora.h"
#include "GeometryHelpers.h"
#include "Localisation.h"
#include "UnitScale.h"

#include <cmath>

CDevicePage::CDevicePage(const Controls& controls) : CBasePage(controls.nTemplate), m_controls(controls)
{
    SetPageTitle(controls.nTitle);
}

CString CDevicePage::SizeText(double dMillimetres) const
{
    CString strText;
    // Two decimals in the user's unit. DoDataExchange and OnBnClickedOk compare field text against
    // this string to tell whether a size was typed, so both sides depend on this one format.
    strText.Format(L"%0.2f", ToUserUnit(dMillimetres));
    return strText;
}

BOOL CDevicePage::OnInitDialog()
{
    CBasePage::OnInitDialog();
    if (m_pDC == nullptr)
        return FALSE;
    // Marks the page as shown, so OnBnClickedOk writes back only for a page that was opened; a
    // page never initialised keeps 0 and OnBnClickedOk returns at once.
    m_bChanged = 1;
    TakeCopies();
    const CString strWord = LoadLanguageStringCopy(m_controls.nDeviceWord);
    m_boxType.ResetContent();
    for (int i = 0; i < m_controls.nDevices; ++i)
    {
        m_strSizes[i] = SizeText(Copy(i).dSize);
        CString strEntry;
        // Entries read as the device word followed by A, B and so on: device 1 gets 'B'.
        strEntry.Format(L"%s%c", strWord.GetString(), wchar_t(L'A' + i));
        m_boxType.AddString(strEntry);
    }
    m_boxType.SetCurSel(m_nDevice);
    ShowDevice();
    UpdateData(FALSE);
    return TRUE;
}

// A size typed for the device shown is checked when it is saved: leaving the page or the device, choosing a form.
void CDevicePage::DoDataExchange(CDataExchange* pDX)
{
    CBasePage::DoDataExchange(pDX);
    DDX_Control(pDX, m_controls.nType, m_boxType);
    DDX_Text(pDX, m_controls.nName, m_strName);
    DDX_Text(pDX, m_controls.nSize, m_strSize);
    // A size is checked only when saving with a context and when the field text differs from the
    // stored size's own text, so an untouched size never fails here.
    if (!pDX->m_bSaveAndValidate || m_pDC == nullptr || m_strSize == SizeText(Copy(m_nDevice).dSize))
        return;
    double dSize = 0.0;
    DDX_Text(pDX, m_controls.nSize, dSize);
    // The bounds as the field shows values, two decimals inside the millimetre bounds.
    DDV_MinMaxDouble(pDX, dSize, std::ceil(ToUserUnit(MIN_SIZE) * 100.0) / 100.0,
                     std::floor(ToUserUnit(MAX_SIZE) * 100.0) / 100.0);
}

void CDevicePage::ShowDevice()
{
    const DEVICE_DRAW& device = Copy(m_nDevice);
    m_crColor = device.crColor;
    m_strName = device.strName;
    m_strSize = m_strSizes[m_nDevice];
    RedrawSwatch();
}

void CDevicePage::OnSelChangeType()
{
    const int nSelected = m_boxType.GetCurSel();
    if (nSelected < 0 || m_pDC == nullptr)
        return;
    // A size that does not pass stays on its device to be mended.
    if (!UpdateData(TRUE))
    {
        // The failing exchange leaves the box on the new selection; putting back m_nDevice keeps
        // the box and the fields on the same device.
        m_boxType.SetCurSel(m_nDevice);
        return;
    }
    m_nDevice = nSelected;
    ShowDevice();
    UpdateData(FALSE);
}

void CDevicePage::OnChangeSize()
{
    if (m_boxType.GetSafeHwnd() == NULL || m_boxType.GetCurSel() < 0)
        return;
    GetDlgItemText(m_controls.nSize, m_strSize);
    // The typed text is kept per device, so switching away and back shows it again; ShowDevice
    // reads m_strSizes, not the copy.
    m_strSizes[m_nDevice] = m_strSize;
}

bool CDevicePage::RunFormChooser(CFormChooser& chooser, CString& strChosen)
{
    CWindowDC dc(this);
    // Fills the chooser's names and thumbnails for the page's library, measured against this
    // window's DC, then opens it on the first cell.
    FillFormChooser(m_pDC, m_controls.library, chooser, &dc);
    chooser.SetDrawContext(m_pDC);
    chooser.SetCurSel(0);
    if (chooser.DoModal() != IDOK)
        return false;
    strChosen = chooser.m_strChosenName;
    return true;
}

// The new form keeps the size in the size field: the write-back scales it there. A device without a size a user
// may give (a new one shows 0.00) takes the form's own, so that OK passes.
void CDevicePage::OnChooseForm()
{
    if (m_pDC == nullptr || m_boxType.GetCurSel() < 0 || !UpdateData(TRUE))
        return;
    CString strChosen;
    DEVICE_DRAW& device = Copy(m_nDevice);
    if (!ChooseFormName(strChosen) || strChosen == device.strName ||
        !ReadFormIntoDevice(m_pDC, m_controls.library, strChosen, device))
        return;
    m_strName = strChosen;
    const double dShownSize = FromUserUnit(StringToDouble(m_strSize));
    // Written negated, so a NaN also counts as outside. A shown size outside MIN_SIZE..MAX_SIZE,
    // such as a new device's 0.00, is replaced by the form's own size.
    if (!(dShownSize >= MIN_SIZE && dShownSize <= MAX_SIZE))
        m_strSize = m_strSizes[m_nDevice] = SizeText(device.dSize);
    UpdateData(FALSE);
}

void CDevicePage::OnChooseColor()
{
    if (m_pDC == nullptr || m_boxType.GetCurSel() < 0)
        return;
    CColorDialog dialog(0, 0, NULL);
    if (dialog.DoModal() != IDOK)
        return;
    m_crColor = dialog.GetColor();
    // The colour goes only into the copy; WriteBack brings it into the context later.
    Copy(m_nDevice).crColor = m_crColor;
    RedrawSwatch();
}

void CDevicePage::RedrawSwatch()
{
    // The previous brush is released first, because a CBrush can hold only one GDI object.
    m_brushSwatch.DeleteObject();
    m_brushSwatch.CreateSolidBrush(m_crColor);
    if (CWnd* pSwatch = GetDlgItem(m_controls.nColor))
        pSwatch->Invalidate();
}

// The colour field shows the device's colour.
HBRUSH CDevicePage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (pWnd != nullptr && pWnd->GetDlgCtrlID() == int(m_controls.nColor) && m_brushSwatch.GetSafeHandle() != NULL)
    {
        pDC->SetBkColor(m_crColor);
        // The page owns this brush, and it lives until the next RedrawSwatch replaces it.
        return static_cast<HBRUSH>(m_brushSwatch.GetSafeHandle());
    }
    return CBasePage::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CDevicePage::OnBnClickedOk()
{
    if (m_bChanged == 0)
        return;
    m_bChanged = 0;
    for (int i = 0; i < m_controls.nDevices; ++i)
    {
        DEVICE_DRAW& device = Copy(i);
        // Only a size text that differs from the copy's formatted size scales the copy. For
        // example, a copy of 2.00 mm with text converting to 3.00 mm scales points and groups by
        // 1.5 and sets dSize to 3. Out-of-bounds text, or a copy whose size is 0, leaves the copy
        // unscaled and avoids a division by zero.
        if (m_strSizes[i] != SizeText(device.dSize))
        {
            const double dNewSize = FromUserUnit(StringToDouble(m_strSizes[i]));
            if (dNewSize >= MIN_SIZE && dNewSize <= MAX_SIZE && device.dSize > 0.0)
            {
                ScalePointList(&device.lstPoint, &device.lstGroup, dNewSize / device.dSize);
                device.dSize = dNewSize;
            }
        }
        // WriteBack runs for every device, scaled or not, because a form or colour change also
        // makes a copy differ; m_bChanged records whether any device was written.
        if (WriteBack(i))
            m_bChanged = 1;
    }
    CBasePage::OnOK();
}
