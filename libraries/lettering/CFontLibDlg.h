#pragma once
// 字体库: the characters of an embroidery-font family as thumbnails (74 x 80 cells, 8 x 4 to a page); a cell
// picks the character and 使用 closes with IDOK. The caller fills the first family; choosing another in the
// combo fills the grid again. The deleting buttons stay disabled: the store deletes neither families nor
// characters.
#include "CVectorWnd.h"
#include "CBaseDlg.h"
#include "MYCDC.h"

class CFontLibDlg : public CBaseDlg
{
public:
    explicit CFontLibDlg(CWnd* pParent = NULL);

    void SetDrawContext(MYCDC* pContext) { m_pDC = pContext; }
    void SetThumbnailSize();
    void AddThumbnail(CList<GROUP_INFO>* pGroups, CList<su_dPOINT>* pPoints, CDC* pDC);
    void SelectFirstFamily();
    void SetCurSel(int nIndex);
    void LayoutGrid(BOOL bCreate);
    // The family's codes into the code list and one thumbnail per code. With bStrict a character that cannot
    // be read or decoded ends the filling with false; otherwise it gets an empty thumbnail.
    bool LoadFamily(const CString& strFamily, CDC* pRefDC, bool bStrict);

    CStringList m_FamilyList;
    CList<UINT> m_CodeList;
    CString m_strFamily;  // the result, with m_nCode
    int m_nFamily = -1;
    UINT m_nCode = 0;
    CString m_strChosen;  // the chosen character and its code
    CVectorWnd m_wndChars;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg LRESULT OnVectorCell(WPARAM wParam, LPARAM lParam);
    afx_msg void OnFamilyChange();
    DECLARE_MESSAGE_MAP()

private:
    // The code at position nIndex (the last one past the end); false for an empty list.
    bool CodeAt(int nIndex, UINT& nCode) const;
    void Choose(UINT nCode);
    void ShowChosen();

    MYCDC* m_pDC = nullptr;
};
