/*
 * Stores the context, creates the modeless window from its dialog template, and destroys the
 * window with the object if it is still open.
 */
#include "CObjColorDlg.h"

IMPLEMENT_DYNAMIC(CObjColorDlg, CDialog)

CObjColorDlg::CObjColorDlg() = default;

CObjColorDlg::~CObjColorDlg()
{
    if (m_hWnd != NULL)
        DestroyWindow();
}

BOOL CObjColorDlg::CreateModeless(MYCDC* pContext, CWnd* pParent)
{
    m_pContext = pContext;
    return Create(IDD, pParent);
}
