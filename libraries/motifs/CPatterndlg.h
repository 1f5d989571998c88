#pragma once
// The standard-pattern editor over the "Standard" library: choose, insert, overwrite and delete patterns, edit
// their offsets (percentages of a stitch length, one per row of a period of 1-16 rows) in the list or by
// dragging the preview's columns. A count or value left in its field is taken when it fits (the list and the preview
// follow) and refused when 插入, 覆盖保存 or 使用所选 is pressed, naming the field; 使用所选 leaves the chosen pattern in
// m_nCountOut and m_dOffsetsOut.
#include "CBaseDlg.h"
#include "CFieldTable.h"
#include "CPatternWnd.h"
#include "ClassLib.h"

class CPatterndlg : public CBaseDlg
{
public:
    enum { MAX_OFFSETS = 16 };

    explicit CPatterndlg(CWnd* pParent = NULL);

    CArray<double> m_Offsets;
    int m_nCount = 4;
    int m_nSel = 0;
    CString m_strNewName;
    double m_dModify = 0.0;
    double m_dSpacing = 0.4;
    int m_nClickedRow = 0;
    int m_nCountOut = 0;
    CString m_strNameOut;
    double m_dOffsetsOut[MAX_OFFSETS] = {};
    CFieldTable<CPatterndlg> m_fields;
    CListCtrl m_List;
    CComboBox m_comboName;
    CPatternWnd m_wndPattern;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    afx_msg LRESULT OnPatternOffset(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCountEdited();
    afx_msg void OnModifyEdited();
    afx_msg void OnNameChosen();
    afx_msg void OnListClick(NMHDR* pNotify, LRESULT* pResult);
    afx_msg void OnDelete();
    afx_msg void OnInsert();
    afx_msg void OnOverwrite();
    afx_msg void OnUseSelected();
    DECLARE_MESSAGE_MAP()

private:
    static std::vector<CFieldTable<CPatterndlg>::Row> Rows();
    // The fields confirmed (a refusal names the field) and exchanged, the offsets following the count.
    bool TakeFields();
    // n offsets: new ones 0, the last ones dropped; the list and the preview follow.
    void SetCount(int n);
    void LoadPattern(const CString& strName);
    void RefillList();
    void ShowPattern();
    CString SelectedName() const;
    // The first m_nCount offsets (all of them with bAll) as the library's byte pairs; the caller frees them.
    BYTE* EncodeOffsets(bool bAll, int& nLength) const;
};
