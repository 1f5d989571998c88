/*
 * The sequin device page keeps its own copies of the engine's four sequin devices; CDevicePage
 * edits them through Copy and writes them back one device at a time. Forms for a device are chosen
 * in the sequin form chooser.
 */
#include "CSequinSetDlg.h"

#include "CSequinChooseDlg.h"
#include "Figora.h"
#include "Needlora.h"
#include "SequinsIds.h"
#include "SharedStringIds.h"

BEGIN_MESSAGE_MAP(CSequinSetDlg, CDevicePage)
    ON_CBN_SELCHANGE(IDC_SEQUIN_SET_TYPE, &CSequinSetDlg::OnSelChangeType)
    ON_EN_CHANGE(IDC_SEQUIN_SET_SIZE, &CSequinSetDlg::OnChangeSize)
    ON_BN_CLICKED(IDC_SEQUIN_SET_CHOOSE_FORM, &CSequinSetDlg::OnChooseForm)
    ON_BN_CLICKED(IDC_SEQUIN_SET_CHOOSE_COLOR, &CSequinSetDlg::OnChooseColor)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CSequinSetDlg::CSequinSetDlg()
    : CDevicePage({IDD_SEQUIN_SET, IDS_PAGE_SEQUIN_DEVICES, IDS_CODE_SEQUIN, IDC_SEQUIN_SET_TYPE, IDC_SEQUIN_SET_NAME,
                   IDC_SEQUIN_SET_SIZE, IDC_SEQUIN_SET_COLOR, FormLibrary::SEQUINS, MYCDC::SEQUIN_DEVICES})
{
}

void CSequinSetDlg::TakeCopies()
{
    for (int i = 0; i < MYCDC::SEQUIN_DEVICES; ++i)
        COPY_STITCH_PARA(m_pDC->SequinDevices[i], m_devices[i]);
}

bool CSequinSetDlg::WriteBack(int nDevice)
{
    // When CMP_STITCH_PARA holds for the engine's device and the copy, nothing is written and
    // false is returned; otherwise the copy replaces the engine's device, InitSequinDraw is called
    // for it and true is returned.
    if (CMP_STITCH_PARA(m_pDC->SequinDevices[nDevice], m_devices[nDevice]))
        return false;
    COPY_STITCH_PARA(m_devices[nDevice], m_pDC->SequinDevices[nDevice]);
    InitSequinDraw(m_pDC, nDevice);
    return true;
}

bool CSequinSetDlg::ChooseFormName(CString& strChosen)
{
    CSequinChooseDlg chooser(NULL);
    return RunFormChooser(chooser, strChosen);
}
