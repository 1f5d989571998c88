#pragma once
// The base of the form and wrap-line choosers: the items of one library as pages of two rows of eight thumbnails,
// the picked item's name, and deleting that item from the library. The caller fills m_lstNames and adds one
// thumbnail per name in the same order before DoModal, and reads m_strChosenName after IDOK.
#include "CVectorWnd.h"
#include "CBaseDlg.h"
#include "MYCDC.h"

class CLibraryChooser : public CBaseDlg
{
public:
    void SetDrawContext(MYCDC* pDC) { m_pDC = pDC; }
    // The size every thumbnail is drawn at; callers set it before each one they add.
    void SetThumbnailSize();
    CVectorWnd& GetGrid() { return m_wndGrid; }

    CString m_strChosenName;  // the result
    CStringList m_lstNames;

protected:
    // The ids of one chooser's template.
    struct Controls
    {
        UINT nTemplate;
        UINT nName;
        UINT nDelete;
        UINT nGrid;
        UINT nCell;
    };

    CLibraryChooser(const Controls& controls, CWnd* pParent);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg LRESULT OnVectorCell(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDeleteItem();

    // The delete button's state, set once when the chooser opens.
    virtual bool CanDelete() const = 0;
    virtual void DeleteFromLibrary(const CString& strName) = 0;
    // The wrap-line chooser opens on its initial cell; the form choosers keep the cell SetCurSel chose.
    virtual void ShowInitialCell() = 0;

    // The name at position nIndex of the list, the last one beyond it.
    CString NameAt(int nIndex) const;

    CString m_strName;  // the name field
    CVectorWnd m_wndGrid;
    MYCDC* m_pDC = nullptr;

private:
    Controls m_controls;
};
