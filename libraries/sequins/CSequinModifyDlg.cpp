/*
 * Keeps a list of device-letter entries copied from the sequin catalogue combo, where Add appends
 * the combo's chosen letters and Delete removes the selected entry. On OK each entry's letters are
 * parsed back into a mask, the mask picks catalogue position mask - 1, and copies of those schemes
 * go to MakeSequinInfo_Draw in list order. Without SetDrawContext the combo stays empty and OK
 * does nothing.
 */
#include "CSequinModifyDlg.h"

#include "DeviceLetters.h"
#include "Figora.h"
#include "Needlora.h"
#include "SequinsIds.h"

BEGIN_MESSAGE_MAP(CSequinModifyDlg, CBaseDlg)
    ON_BN_CLICKED(IDC_SEQUIN_MODIFY_ADD, &CSequinModifyDlg::OnAddScheme)
    ON_BN_CLICKED(IDC_SEQUIN_MODIFY_DELETE, &CSequinModifyDlg::OnDeleteScheme)
    ON_BN_CLICKED(IDOK, &CSequinModifyDlg::OnBnClickedOk)
END_MESSAGE_MAP()

CSequinModifyDlg::CSequinModifyDlg(CWnd* pParent) : CBaseDlg(IDD_SEQUIN_MODIFY, pParent)
{
}

// Sets bit ch - 'A' for each letter from A through D, so "AC" gives 1 | 4 = 5; lower case and
// other characters add nothing.
int CSequinModifyDlg::ParseDeviceLetters(CString strText)
{
    int nMask = 0;
    for (int i = 0; i < strText.GetLength(); ++i)
    {
        const wchar_t ch = strText[i];
        if (ch >= L'A' && ch < L'A' + MYCDC::SEQUIN_DEVICES)
            nMask |= 1 << (ch - L'A');
    }
    return nMask;
}

void CSequinModifyDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SEQUIN_MODIFY_SEQUENCE, m_listSequence);
    DDX_Control(pDX, IDC_SEQUIN_MODIFY_SCHEMES, m_comboSchemes);
}

BOOL CSequinModifyDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    if (m_pContext != nullptr)
        AddDeviceLetters(m_comboSchemes, m_pContext->pSequinSchemes, MYCDC::SEQUIN_DEVICES);
    m_comboSchemes.SetCurSel(0);
    ShowDeleteState();
    return TRUE;
}

void CSequinModifyDlg::ShowDeleteState()
{
    GetDlgItem(IDC_SEQUIN_MODIFY_DELETE)->EnableWindow(m_listSequence.GetCount() > 1);
}

void CSequinModifyDlg::OnAddScheme()
{
    const int nChosen = m_comboSchemes.GetCurSel();
    if (nChosen < 0)
        return;
    CString strLetters;
    m_comboSchemes.GetLBText(nChosen, strLetters);
    // The new entry becomes the selection, so Delete acts on it next.
    m_listSequence.SetCurSel(m_listSequence.AddString(strLetters));
    ShowDeleteState();
}

void CSequinModifyDlg::OnDeleteScheme()
{
    const int nSelected = m_listSequence.GetCurSel();
    if (nSelected < 0)
        return;
    m_listSequence.DeleteString(nSelected);
    // Deleting the first entry selects the new first one; otherwise the entry above the deleted
    // one is selected.
    m_listSequence.SetCurSel(nSelected == 0 ? 0 : nSelected - 1);
    ShowDeleteState();
}

void CSequinModifyDlg::BuildSequence(const CList<SEQUIN_SCHEME*>& catalogue)
{
    for (int i = 0; i < m_listSequence.GetCount(); ++i)
    {
        CString strLetters;
        m_listSequence.GetText(i, strLetters);
        const int nMask = ParseDeviceLetters(strLetters);
        // Position mask - 1 holds the scheme with that number: "AC" gives 5 and position 4.
        // Entries with no device letters, or a mask past the catalogue's end, are skipped.
        const POSITION pos = nMask > 0 ? catalogue.FindIndex(nMask - 1) : nullptr;
        if (pos == nullptr)
            continue;
        auto* pScheme = new SEQUIN_SCHEME;
        COPY_STITCH_PARA(*catalogue.GetAt(pos), *pScheme);
        m_lstSequence.AddTail(pScheme);
    }
}

void CSequinModifyDlg::OnBnClickedOk()
{
    if (m_pContext == nullptr || m_pContext->pSequinSchemes == nullptr)
        return;
    BuildSequence(*m_pContext->pSequinSchemes);
    // The list is complete before the engine sees it, so one call hands over the whole sequence.
    MakeSequinInfo_Draw(m_pContext, m_lstSequence);
    CBaseDlg::OnOK();
}
