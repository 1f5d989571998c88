// Stitch styles of the 针迹 menu: the parameters for new objects saved under a name, applied from the library,
// or the default style put back.
#include "CTessaloomView.h"

#include "BuiltInString.h"
#include "CApplyStyleDlg.h"
#include "CDefineStyleDlg.h"
#include "Figora.h"
#include "Libora.h"
#include "Localisation.h"
#include "MYCDC.h"
#include "MotifsIds.h"
#include "Needlora.h"
#include "SharedStringIds.h"

void CTessaloomView::OnStitchSaveStyle()
{
    if (m_pMyCDC == nullptr)
        return;
    const CString strLib = BuiltInString(IDS_LIB_STYLE);
    if (CreateStyleLib_Export(strLib) != -1)
        return;
    CDefineStyleDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    if (m_pMyCDC->nDefaultSource == 1)
    {
        AddStyleToLib_Export(m_pMyCDC, strLib, L"default");
        return;
    }
    if (AddStyleToLib_Export(m_pMyCDC, strLib, dialog.m_strName) == 0)
        ShowDone(IDS_STYLE_ADDED);
    else
        ShowFailure(IDS_STYLE_ADD_FAILED, IDS_LIBRARY_NOT_WRITTEN);
}

void CTessaloomView::OnStitchApplyStyle()
{
    if (m_pMyCDC == nullptr)
        return;
    CApplyStyleDlg dialog(this);
    if (dialog.DoModal() != IDOK || dialog.m_strName.IsEmpty())
        return;
    ReadStyleFromLib_Export(m_pMyCDC, BuiltInString(IDS_LIB_STYLE), dialog.m_strName);
    TakeStyleDefaults();
}

void CTessaloomView::OnStitchDefaultStyle()
{
    if (m_pMyCDC == nullptr)
        return;
    if (AfxMessageBox(LoadLanguageStringCopy(IDS_STYLE_DEFAULT_ASK), MB_OKCANCEL) != IDOK)
        return;
    const CString strLib = BuiltInString(IDS_LIB_STYLE);
    ReadStyleFromLib_Export(m_pMyCDC, strLib, L"default");
    SetCurrentStyle_Export(strLib, L"default");
    TakeStyleDefaults();
}

// With nothing selected the working records follow the style just read; the devices and the bars show it.
void CTessaloomView::TakeStyleDefaults()
{
    if (!m_bObjSelected)
    {
        if (m_pMyCDC->pDefDrawState != nullptr)
            COPY_STITCH_PARA(*m_pMyCDC->pDefDrawState, m_DrawState);
        if (m_pMyCDC->pDefStitchFill != nullptr)
            COPY_STITCH_PARA(*m_pMyCDC->pDefStitchFill, m_StitchFill);
        if (m_pMyCDC->pDefStitchEffect != nullptr)
            COPY_STITCH_PARA(*m_pMyCDC->pDefStitchEffect, m_StitchEffect);
    }
    for (int nDevice = 0; nDevice < MYCDC::SEQUIN_DEVICES; ++nDevice)
        InitSequinDraw(m_pMyCDC, nDevice);
    RefreshPropertyBar();
    UpdateToolChecks();
}
