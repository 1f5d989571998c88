#pragma once
// The texture library: every texture as a thumbnail; 使用所选 makes the choice the library's current item and
// closes with IDOK. 删除 removes the chosen texture from the store at once (never the first), as the motif
// library does.
#include "CVectorWnd.h"
#include "CBaseDlg.h"
#include "MYCDC.h"

class CTextureLibDlg : public CBaseDlg
{
public:
    explicit CTextureLibDlg(CWnd* pParent = NULL);

    void SetThumbnailSize();
    void AddThumbnail(CList<GROUP_INFO>* pGroups, CList<su_dPOINT>* pPoints, CDC* pDC);
    void SetDrawContext(MYCDC* pContext) { m_pDC = pContext; }
    void SetCurSel(int nIndex);
    void ShowPreview(int, CDC*) {}

    CString m_strName;
    CString m_strSelName;  // the result
    CStringList m_NameList;
    CVectorWnd m_wndTextures;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg LRESULT OnVectorCell(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUseSelected();
    afx_msg void OnDelete();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateDelete();

    MYCDC* m_pDC = nullptr;
};
