// Sequins and rhinestones: new forms from the selection and wrap lines (menu 插入), the machine properties with the
// trim count and the devices (menu 针迹), a new sequence of schemes for the picked sequin objects (menu 编辑), and
// the loaders that give a new design's devices their forms.
#include "CTessaloomView.h"

#include "BuiltInString.h"
#include "CEngineCall.h"
#include "CMachineSheet.h"
#include "CNewNameDlg.h"
#include "CSequinModifyDlg.h"
#include "CThreadDefine.h"
#include "Figora.h"
#include "FormLibraries.h"
#include "InputTool.h"
#include "Libora.h"
#include "Localisation.h"
#include "MYCDC.h"
#include "MotifsIds.h"
#include "SequinsIds.h"
#include "SharedStringIds.h"

#include <memory>

namespace
{
const int CREATE_FAILED = -3;  // the store could not create the library
const COLORREF NEW_DEVICE_COLOR = RGB(0xDC, 0xDC, 0xDC);

FormLibrary LibraryOf(bool bStones)
{
    return bStones ? FormLibrary::RHINESTONES : FormLibrary::SEQUINS;
}

// The wrap line the sequin devices start with: the library's first, else one line at 0 degrees.
SEQUIN_LINE FirstWrapLine()
{
    SEQUIN_LINE line;
    if (ReadSqThread_Export(BuiltInString(IDS_LIB_SEQUINTHREAD), line) < 0)
    {
        line = SEQUIN_LINE();
        line.nNumber = 1;
        line.byType = 1;
        line.lstAngle.AddTail(0.0);
    }
    return line;
}
}  // namespace

// The name prompt refuses an empty or existing name; a library the store cannot create or write is told.
void CTessaloomView::SaveSelectionAsForm(bool bStones)
{
    if (m_pMyCDC == nullptr)
        return;
    const FormLibrary library = LibraryOf(bStones);
    CNewNameDlg dialog(this);
    dialog.m_strTitle = LoadLanguageStringCopy(bStones ? IDS_NEW_NAME_RHINESTONE : IDS_NEW_NAME_SEQUIN);
    GetSFormEnum_Export(FormLibraryName(library), dialog.m_TakenNames);
    if (dialog.DoModal() != IDOK)
        return;
    BYTE* pBytes = nullptr;
    long nLength = 0;
    const int nMade = GetSequinFormLibData_Draw(m_pMyCDC, &pBytes, nLength);
    const std::unique_ptr<BYTE[]> item(pBytes);
    if (nMade <= 0)
    {
        ShowMessage(IDS_LIB_NO_FORM_DATA);
        return;
    }
    if (CreateFormLibrary(library) <= CREATE_FAILED)
    {
        ShowFailure(IDS_LIB_ADD_FAILED, IDS_LIBRARY_NOT_WRITTEN);
        return;
    }
    const int nAdded = AddForm(library, dialog.m_strName, nLength, item.get());
    if (nAdded == 0)
        ShowDone(IDS_LIB_ADD_DONE);
    else if (nAdded == -1)
        ShowFailure(IDS_LIB_ADD_FAILED, IDS_LIBRARY_NOT_WRITTEN);
}

void CTessaloomView::OnSequinShapeNew() { SaveSelectionAsForm(false); }
void CTessaloomView::OnRhinestoneShapeNew() { SaveSelectionAsForm(true); }

// The dialog stores the lines itself.
void CTessaloomView::OnSequinThreadNew()
{
    CThreadDefine dialog;
    if (dialog.DoModal() == IDOK)
        CreateSqThread_Export(BuiltInString(IDS_LIB_SEQUINTHREAD));
}

// Device changes repaint (the engine re-stitches what uses them); a changed trim count repaints only when the
// context asks for it, and is kept with the design.
void CTessaloomView::OnStitchMachineProperties()
{
    if (m_pMyCDC == nullptr)
        return;
    CMachineSheet sheet(LoadLanguageStringCopy(IDS_MACHINE_SHEET), nullptr, 0);
    sheet.m_pageCut.SetTrimJumps(m_pMyCDC->nStopRun);
    sheet.m_pageSequins.SetDrawContext(m_pMyCDC);
    sheet.m_pageRhinestones.SetDrawContext(m_pMyCDC);
    if (sheet.DoModal() != IDOK)
        return;
    CEngineCall call(this, m_pMyCDC);
    sheet.m_pageCut.GetTrimJumps(&m_pMyCDC->nStopRun);
    sheet.m_pageSequins.OnBnClickedOk();
    sheet.m_pageRhinestones.OnBnClickedOk();
    if (sheet.m_pageCut.HasChanged())
        SetObjModifiedFlag(m_pMyCDC, 1);
    if ((m_pMyCDC->nCutRepaint != 0 && sheet.m_pageCut.HasChanged()) || sheet.m_pageSequins.HasChanged() ||
        sheet.m_pageRhinestones.HasChanged())
        Invalidate_Draw(m_pMyCDC);
}

// The dialog hands the sequence to the engine itself.
void CTessaloomView::OnModifySequin()
{
    if (m_pMyCDC == nullptr)
        return;
    CSequinModifyDlg dialog(nullptr);
    dialog.SetDrawContext(m_pMyCDC);
    dialog.DoModal();
}

void CTessaloomView::OnUpdateModifySequin(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pMyCDC != nullptr && m_pMyCDC->nToolMode == InputTool::MODE_EDIT_SEQUINS &&
                   IsSelSequinObj(m_pMyCDC));
}

void CTessaloomView::LoadSequinDevices() { LoadDevices(false); }
void CTessaloomView::LoadRhinestoneDevices() { LoadDevices(true); }

// Device i takes form i of the library, the last form once they run out; a device that holds a form (an opened
// design's) keeps it. The engine takes the devices as they are: nothing is marked modified.
void CTessaloomView::LoadDevices(bool bStones)
{
    if (m_pMyCDC == nullptr)
        return;
    const bool bCatalogue = bStones ? m_pMyCDC->pRhinestoneSchemes != nullptr : m_pMyCDC->pSequinSchemes != nullptr;
    if (!bCatalogue)
        return;
    const FormLibrary library = LibraryOf(bStones);
    CStringList names;
    EnumerateForms(library, names);
    if (names.IsEmpty() && AddDefaultForm(library))  // a new installation
        EnumerateForms(library, names);
    if (names.IsEmpty())
        return;
    CEngineCall call(this, m_pMyCDC);
    const int nDevices = bStones ? MYCDC::RHINESTONE_DEVICES : MYCDC::SEQUIN_DEVICES;
    POSITION pos = names.GetHeadPosition();
    CString strName;
    for (int i = 0; i < nDevices; ++i)
    {
        if (pos != nullptr)
            strName = names.GetNext(pos);
        DEVICE_DRAW& device = bStones ? static_cast<DEVICE_DRAW&>(m_pMyCDC->RhinestoneDevices[i])
                                      : static_cast<DEVICE_DRAW&>(m_pMyCDC->SequinDevices[i]);
        if (device.lstPoint.IsEmpty() && ReadFormIntoDevice(m_pMyCDC, library, strName, device))
            device.crColor = NEW_DEVICE_COLOR;
    }
    if (bStones)
        InitRhinestoneInfo_Draw(m_pMyCDC);
    else
        InitSequinInfo_Draw(m_pMyCDC, FirstWrapLine());
}
