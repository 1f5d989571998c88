/*
 * Returns the modal test hook's answer when it gives one; otherwise it shows MessageBoxW while a
 * CModalWatch is in place.
 */
#include "ModalMessageBox.h"

int ModalMessageBox(HWND hWndOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    AFX_MODAL_INFO info{afxModalMessageBox, NULL, NULL, lpszText, nType};
    INT_PTR nAnswer;
    if (AfxAnswerModal(info, nAnswer))
        return (int)nAnswer;
    CModalWatch watch(afxModalMessageBox, NULL, lpszText, nType);
    return ::MessageBoxW(hWndOwner, lpszText, lpszCaption, nType);
}
