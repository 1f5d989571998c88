/*
 * Specialises the library chooser for forms: thumbnails are outlines of a form's points and
 * groups, and deleting removes the form from the library whose name string id is given at
 * construction.
 */
#include "CFormChooser.h"

#include "BuiltInString.h"
#include "Libora.h"

CFormChooser::CFormChooser(const Controls& controls, UINT nLibrary, CWnd* pParent)
    : CLibraryChooser(controls, pParent), m_nLibrary(nLibrary)
{
}

void CFormChooser::AddThumbnail(CList<su_dPOINT>* pPoints, CList<GROUP_INFO>* pGroups, CDC* pRefDC)
{
    m_wndGrid.AddOutlineItem(pGroups, pPoints, pRefDC);
}

void CFormChooser::SetCurSel(int nIndex)
{
    m_wndGrid.SetCurSel(nIndex);
    m_strName = NameAt(nIndex);
    m_strChosenName = m_strName;
}

bool CFormChooser::CanDelete() const
{
    // Keeps at least one form in the grid, and never offers deleting the form named "default".
    return m_wndGrid.GetItemCount() > 1 && m_strChosenName != L"default";
}

void CFormChooser::DeleteFromLibrary(const CString& strName)
{
    DelSFormFromLib_Export(BuiltInString(m_nLibrary), strName);
}
