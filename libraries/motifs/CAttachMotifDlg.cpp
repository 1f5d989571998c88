/*
 * Fills a combo with the names of the vector motif library when the dialog opens; the combo's
 * text, picked or typed, is exchanged with m_strName.
 */
#include "CAttachMotifDlg.h"

#include "BuiltInString.h"
#include "Libora.h"
#include "MotifsIds.h"
#include "SharedStringIds.h"

CAttachMotifDlg::CAttachMotifDlg(CWnd* pParent) : CBaseDlg(IDD_ATTACH_MOTIF, pParent), m_NameList(10)
{
}

BOOL CAttachMotifDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    GetVMotifEnum_Export(BuiltInString(IDS_LIB_VECTOR), m_NameList);
    for (POSITION pos = m_NameList.GetHeadPosition(); pos != nullptr;)
        m_comboName.AddString(m_NameList.GetNext(pos));
    return TRUE;
}

void CAttachMotifDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ATTACH_MOTIF_NAME, m_comboName);
    // DDX_CBString reads the edit text, so a typed name missing from the list is kept too.
    DDX_CBString(pDX, IDC_ATTACH_MOTIF_NAME, m_strName);
}
