// The option commands: 视图 > 选项 (the system options and keyboard shortcuts), 文件 > 花样设计属性 (the work sheet's
// customer texts beside the design's statistics) and the grid spacing from a right click on the grid button.
#include "CTessaloomView.h"

#include "CEngineCall.h"
#include "CGridSettingDlg.h"
#include "COptionSheet.h"
#include "CPrintSheet.h"
#include "CTessaloomDoc.h"
#include "GLOBE_PARA.h"
#include "Figora.h"
#include "Libora.h"
#include "Localisation.h"
#include "MYCDC.h"
#include "OptionsIds.h"
#include "Pagora.h"
#include "ViewIds.h"

namespace
{
const double DEFAULT_THICKNESS = 1.85;  // millimetres

// The print options as stored, or the defaults, stored first, when there are none yet: the texts the user gives
// start empty.
OPTIONPRINT_DATA ReadPrintOptions()
{
    OPTIONPRINT_DATA record;
    if (ReadOptionPrintData_Export(record) != -1)
        return record;
    CreateOptionFile_Export(1);
    record.strLogo = g_GlobePara.strProgramFolder + L"\\Sorvane.bmp";
    record.dThickness = DEFAULT_THICKNESS;
    WriteOptionPrintData_Export(record);
    return record;
}
}  // namespace

void CTessaloomView::OnViewOptions()
{
    CTessaloomDoc* pDoc = GetDocument();
    if (pDoc == nullptr || m_pMyCDC == nullptr)
        return;
    COptionSheet sheet(L"", nullptr, 0);
    sheet.m_pageSystem.SetOptionData(pDoc->m_OptionSys);
    sheet.SetTitle(LoadLanguageStringCopy(IDS_OPTION_SHEET));
    if (sheet.DoModal() != IDOK)
        return;
    sheet.m_pageSystem.GetOptionData(pDoc->m_OptionSys);
    sheet.m_pageAccelerator.SaveAccelerators();
    ApplySystemOptions(pDoc->m_OptionSys);
}

// Every value that differs from the context's goes there; a changed colour re-makes the pens and brushes (the mixed
// ones follow the background too).
void CTessaloomView::ApplySystemOptions(const OPTIONSYS_DATA& options)
{
    MYCDC& dc = *m_pMyCDC;
    bool bRepaint = false;
    bool bSave = false;
    bool bColours = false;
    for (int i = 0; i < COptionSysDlg::COLOURS; ++i)
        bColours = bColours || dc.crColor[i] != options.Colors()[i];
    if (bColours)
    {
        const bool bBackground = dc.crColor[0] != options.crBackground;
        for (int i = 0; i < MYCDC::COLORS; ++i)
            dc.crColor[i] = options.Colors()[i];
        GetDocument()->DeletePens();
        GetDocument()->CreatePens();
        if (bBackground)
            InitBackground();
        bRepaint = true;
    }
    if (dc.nPointShape != options.nPointShape)
    {
        dc.nPointShape = options.nPointShape;
        bRepaint = true;
    }
    if (dc.bSwapButtons != options.bSwapButtons || dc.bSnapGrid != options.bSnapGrid)
    {
        dc.bSwapButtons = options.bSwapButtons;
        dc.bSnapGrid = options.bSnapGrid;
        bSave = true;
    }
    if (m_nUnit != options.nUnit)
    {
        UpdateUnit();
        RefreshPropertyFields();
        bSave = true;
    }
    if (dc.dResolution != options.dResolution)
    {
        dc.dResolution = options.dResolution;
        bSave = true;
    }
    CEngineCall call(this, m_pMyCDC);
    if (bRepaint || bSave)
        WriteOptionSystemData_Export(GetDocument()->m_OptionSys);
    if (bRepaint)
        Invalidate_Draw(m_pMyCDC);
}

LRESULT CTessaloomView::OnGridSettings(WPARAM, LPARAM)
{
    CTessaloomDoc* pDoc = GetDocument();
    if (pDoc == nullptr || m_pMyCDC == nullptr)
        return 0;
    CGridSettingDlg dialog;
    dialog.SetGridSpacing(pDoc->m_OptionSys);
    if (dialog.DoModal() != IDOK)
        return 0;
    dialog.GetGridSpacing(pDoc->m_OptionSys);
    m_pMyCDC->dGridX = pDoc->m_OptionSys.dGridX;
    m_pMyCDC->dGridY = pDoc->m_OptionSys.dGridY;
    WriteOptionSystemData_Export(pDoc->m_OptionSys);
    CEngineCall call(this, m_pMyCDC);
    Invalidate_Draw(m_pMyCDC);
    return 0;
}

// An empty design (the engine builds no lists) still opens, with zero statistics: the texts can be edited any time.
void CTessaloomView::OnFileDesignProperties()
{
    if (m_pMyCDC == nullptr)
        return;
    CPrintSheet sheet(LoadLanguageStringCopy(IDS_DESIGN_SHEET), nullptr, 0);
    OPTIONPRINT_DATA record = ReadPrintOptions();
    sheet.m_pageDesigner.m_pPrintData = &record;
    bool bListed = false;
    {
        CEngineCall call(this, m_pMyCDC);
        bListed = GetObjInfoToList_Draw(m_pMyCDC);
    }
    if (bListed)
    {
        m_PrintPara.m_pCDC = m_pMyCDC;
        ReadPrintData(&m_PrintPara);
        sheet.m_pageInfo.SetPrintPara(m_PrintPara);
    }
    else
    {
        const Print_Para empty;
        sheet.m_pageInfo.SetPrintPara(empty);
    }
    if (sheet.DoModal() != IDOK)
        return;
    sheet.m_pageDesigner.StoreInto(record);
    m_PrintPara.m_strName = record.strDesigner;
    m_PrintPara.m_strDesigner = record.strDepartment;
    m_PrintPara.m_strCompany = record.strCompany;
    m_PrintPara.m_strAddress = record.strAddress;
    m_PrintPara.m_strTel = record.strTel;
    m_PrintPara.m_strWeb = record.strWeb;
    m_PrintPara.m_strIcon = record.strLogo;
    m_PrintPara.m_strMachine = record.strMachine;
    m_PrintPara.m_dThreadAllowance = record.dThickness;
    WriteOptionPrintData_Export(record);
}
