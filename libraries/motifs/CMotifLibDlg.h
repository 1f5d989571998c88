#pragma once
// The motif library: every motif as a thumbnail, the elements of the chosen one in a second grid. A click picks
// a motif or one element ("name_#n"); Delete removes motifs or elements at once; 使用所选 makes the choice
// the library's current item and closes with IDOK.
#include "CVectorWnd.h"
#include "CBaseDlg.h"
#include "CFieldTable.h"
#include "MYCDC.h"

class CMotifLibDlg : public CBaseDlg
{
public:
    explicit CMotifLibDlg(CWnd* pParent = NULL);

    void SetThumbnailSize();
    void AddThumbnail(CList<GROUP_INFO>* pGroups, CList<su_dPOINT>* pPoints, CDC* pDC);
    void SetDrawContext(MYCDC* pContext) { m_pDC = pContext; }
    void SetCurSel(int nIndex);
    // The elements of the item as thumbnails, each drawn when first shown.
    void LoadMotifElements(int nIndex);

    CString m_strName;     // the result: a motif, or an element as "name_#n"
    CString m_strSelName;  // the motif chosen last
    CStringList m_NameList;
    double m_dSizeX = 0.0;
    double m_dSizeY = 0.0;
    int m_bElementMode = 0;
    CVectorWnd m_wndMotifs;
    CVectorWnd m_wndElements;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg LRESULT OnVectorCell(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDelete();
    afx_msg void OnUseSelected();
    DECLARE_MESSAGE_MAP()

private:
    void LayoutElementGrid();
    void LoadElementsOfSelection();
    bool DeleteElement(int nMotif, int nElement);
    // The name of the element the element grid highlights, "name_#n".
    void NameChosenElement();
    void UpdateDelete();

    MYCDC* m_pDC = nullptr;
    // The two sizes over their members (0: the motif's own size).
    CFieldTable<CMotifLibDlg> m_fields;
};
