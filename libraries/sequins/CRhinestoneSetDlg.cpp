/*
 * Configures the device page for rhinestones: the rhinestone template and controls, the rhinestone
 * form library, and RHINESTONE_DEVICES devices. It holds its own copies of the context's
 * rhinestone devices, takes them when the page opens, and writes back only those that differ.
 */
#include "CRhinestoneSetDlg.h"

#include "CRhinestoneChooseDlg.h"
#include "Figora.h"
#include "Needlora.h"
#include "SequinsIds.h"
#include "SharedStringIds.h"

BEGIN_MESSAGE_MAP(CRhinestoneSetDlg, CDevicePage)
    ON_CBN_SELCHANGE(IDC_RHINESTONE_SET_TYPE, &CRhinestoneSetDlg::OnSelChangeType)
    ON_EN_CHANGE(IDC_RHINESTONE_SET_SIZE, &CRhinestoneSetDlg::OnChangeSize)
    ON_BN_CLICKED(IDC_RHINESTONE_SET_CHOOSE_FORM, &CRhinestoneSetDlg::OnChooseForm)
    ON_BN_CLICKED(IDC_RHINESTONE_SET_CHOOSE_COLOR, &CRhinestoneSetDlg::OnChooseColor)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CRhinestoneSetDlg::CRhinestoneSetDlg()
    : CDevicePage({IDD_RHINESTONE_SET, IDS_PAGE_RHINESTONE_DEVICES, IDS_CODE_RHINESTONE, IDC_RHINESTONE_SET_TYPE,
                   IDC_RHINESTONE_SET_NAME, IDC_RHINESTONE_SET_SIZE, IDC_RHINESTONE_SET_COLOR, FormLibrary::RHINESTONES,
                   MYCDC::RHINESTONE_DEVICES})
{
}

void CRhinestoneSetDlg::TakeCopies()
{
    for (int i = 0; i < MYCDC::RHINESTONE_DEVICES; ++i)
        COPY_STITCH_PARA(m_pDC->RhinestoneDevices[i], m_devices[i]);
}

bool CRhinestoneSetDlg::WriteBack(int nDevice)
{
    // An unchanged copy returns false, so HasChanged reports only devices that were really
    // written.
    if (CMP_STITCH_PARA(m_pDC->RhinestoneDevices[nDevice], m_devices[nDevice]))
        return false;
    COPY_STITCH_PARA(m_devices[nDevice], m_pDC->RhinestoneDevices[nDevice]);
    // After the copy, the context's device is taken into use again from the new record, so its
    // form, size and colour apply.
    InitRhinestoneDraw(m_pDC, nDevice);
    return true;
}

bool CRhinestoneSetDlg::ChooseFormName(CString& strChosen)
{
    // A fresh chooser each time, so its names and thumbnails reflect the library as it is at that
    // moment.
    CRhinestoneChooseDlg chooser(NULL);
    return RunFormChooser(chooser, strChosen);
}
