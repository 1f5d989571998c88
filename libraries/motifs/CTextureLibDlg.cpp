/*
 * Runs the texture library dialog. The caller fills m_NameList and the grid's thumbnails in the
 * same order before DoModal, so a grid index is also a name-list index. A clicked cell
 * (WM_VECTOR_CELL) or SetCurSel copies the matching name into m_strName and m_strSelName, and that
 * choice enables 使用所选. 使用所选 hands m_strSelName to the library as its current item, and deletion
 * goes through DeleteChosenOutline so the grid, the list and the store stay in step.
 */
#include "CTextureLibDlg.h"

#include "AppMessages.h"
#include "LibraryGrid.h"
#include "LibraryOutlines.h"
#include "Libora.h"
#include "MotifsIds.h"

BEGIN_MESSAGE_MAP(CTextureLibDlg, CBaseDlg)
    ON_MESSAGE(WM_VECTOR_CELL, &CTextureLibDlg::OnVectorCell)
    ON_BN_CLICKED(IDC_TEXTURE_LIB_USE, &CTextureLibDlg::OnUseSelected)
    ON_BN_CLICKED(IDC_TEXTURE_LIB_DELETE, &CTextureLibDlg::OnDelete)
END_MESSAGE_MAP()

CTextureLibDlg::CTextureLibDlg(CWnd* pParent) : CBaseDlg(IDD_TEXTURE_LIB, pParent), m_NameList(10)
{
}

void CTextureLibDlg::SetThumbnailSize()
{
    m_wndTextures.SetCellSize(74, 80);
}

void CTextureLibDlg::AddThumbnail(CList<GROUP_INFO>* pGroups, CList<su_dPOINT>* pPoints, CDC* pDC)
{
    m_wndTextures.AddOutlineItem(pGroups, pPoints, pDC);
}

void CTextureLibDlg::SetCurSel(int nIndex)
{
    m_wndTextures.SetCurSel(nIndex);
    // A negative index, or one past the list, selects in the grid but leaves both names as they
    // were.
    const POSITION pos = nIndex >= 0 ? m_NameList.FindIndex(nIndex) : nullptr;
    if (pos != nullptr)
        m_strName = m_strSelName = m_NameList.GetAt(pos);
}

BOOL CTextureLibDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    // The selection set before DoModal is read first and put back after the layout, which frees
    // and reallocates the grid's cells.
    const int nSelected = m_wndTextures.GetCurSel();
    LayoutLibraryGrid(*this, m_wndTextures, IDC_TEXTURE_LIB_GRID, IDC_TEXTURE_LIB_CELL, 24, 3);
    m_wndTextures.SetCurSel(nSelected);
    GetDlgItem(IDC_TEXTURE_LIB_USE)->EnableWindow(!m_strSelName.IsEmpty());
    UpdateDelete();
    return TRUE;
}

void CTextureLibDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_TEXTURE_LIB_NAME, m_strName);
}

LRESULT CTextureLibDlg::OnVectorCell(WPARAM wParam, LPARAM)
{
    const int nIndex = int(wParam);
    int i = 0;
    // Walks to the nIndex-th name; an index past the list, or a negative one, leaves m_strName on
    // the last name, and an empty list leaves it unchanged.
    for (POSITION pos = m_NameList.GetHeadPosition(); pos != nullptr; ++i)
    {
        m_strName = m_NameList.GetNext(pos);
        if (i == nIndex)
            break;
    }
    m_strSelName = m_strName;
    GetDlgItem(IDC_TEXTURE_LIB_USE)->EnableWindow(TRUE);
    UpdateDelete();
    UpdateData(FALSE);
    return 0;
}

void CTextureLibDlg::UpdateDelete()
{
    // Index 0 is never deletable, matching DeleteChosenOutline, which refuses it.
    GetDlgItem(IDC_TEXTURE_LIB_DELETE)->EnableWindow(m_wndTextures.GetCurSel() > 0);
}

void CTextureLibDlg::OnDelete()
{
    if (!DeleteChosenOutline(OutlineLibrary::TEXTURES, m_wndTextures, m_NameList))
        return;
    // The grid's selection is read again after the removal so that the name fields show the item
    // the grid now chooses.
    SetCurSel(m_wndTextures.GetCurSel());
    UpdateDelete();
    UpdateData(FALSE);
}

void CTextureLibDlg::OnUseSelected()
{
    AddCurNameToLib_Export(m_strSelName);
    CBaseDlg::OnOK();
}
