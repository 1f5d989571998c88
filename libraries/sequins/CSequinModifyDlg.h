#pragma once
// 亮片修改: a sequence of the catalogue's sequin schemes put together by their device letters; OK hands copies of
// them, in list order, to the selected sequin objects. The entries' letters are their only link to the catalogue.
#include "COwningList.h"
#include "CBaseDlg.h"
#include "MYCDC.h"

class CSequinModifyDlg : public CBaseDlg
{
public:
    explicit CSequinModifyDlg(CWnd* pParent = NULL);

    void SetDrawContext(MYCDC* pDC) { m_pContext = pDC; }
    // The device mask the letters A-D of an entry give; other characters count for nothing.
    static int ParseDeviceLetters(CString strText);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnAddScheme();
    afx_msg void OnDeleteScheme();
    afx_msg void OnBnClickedOk();
    DECLARE_MESSAGE_MAP()

private:
    // Delete keeps the last entry: it is enabled only while the list holds more than one.
    void ShowDeleteState();
    // A copy of the catalogue scheme of every entry whose letters name one.
    void BuildSequence(const CList<SEQUIN_SCHEME*>& catalogue);

    MYCDC* m_pContext = nullptr;
    CListBox m_listSequence;
    CComboBox m_comboSchemes;
    // Handed to the engine, which keeps copies; the dialog deletes its records.
    COwningList<SEQUIN_SCHEME> m_lstSequence;
};
