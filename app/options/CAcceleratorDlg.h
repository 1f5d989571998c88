#pragma once
// The page "快捷键" of the system options: every command whose key the user may change, with its modifiers and
// key, on a working copy of the frame's table that OK stores and the frame then applies.
#include "CBasePage.h"

class CAcceleratorDlg : public CBasePage
{
    DECLARE_DYNAMIC(CAcceleratorDlg)
public:
    enum Column { COL_INDEX, COL_COMMAND, COL_MODIFIER, COL_KEY };
    enum { MODIFIERS = 8, KEYS = 46 };

    CAcceleratorDlg();
    ~CAcceleratorDlg() override;

    // The working copy of the frame's table in force, and one row per editable command.
    void FillList();
    // After OK, whether or not the page was shown: a changed table goes to the store and the frame reloads it.
    void SaveAccelerators();

    // The two rows (in list order) whose entries end with the same modifiers and key; false when none do.
    bool FindDuplicate(int& nFirstRow, int& nSecondRow) const;

    CEdit m_editCommand;
    CComboBox m_comboModifier;
    CComboBox m_comboKey;
    CListCtrl m_list;
    ACCEL* m_pTable = nullptr;
    int m_nCount = 0;
    int m_nCurrentRow = -1;
    BYTE m_bChanged = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Refuses once when two commands share a key, showing both.
    BOOL OnApply() override;
    afx_msg void OnListItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnModifierChosen();
    afx_msg void OnKeyChosen();
    afx_msg void OnKeyTyped();
    DECLARE_MESSAGE_MAP()

private:
    void SelectRow(int nRow);
    // The working entry a row stands for; NULL for no row.
    ACCEL* EntryOfRow(int nRow) const;
    // The command's text for its row: its prompt, or its menu text without the key.
    static CString CommandText(UINT nID);
    void ChangeKey(const CString& strName, WORD wKey);

    bool m_bDuplicateShown = false;
};
