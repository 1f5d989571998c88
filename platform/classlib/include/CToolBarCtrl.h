#pragma once
// The common tool-bar control's own messages on a window (the window of a CToolBar included).
#include "CWnd.h"

class CImageList;

class CLASSLIB_API CToolBarCtrl : public CWnd
{
    DECLARE_DYNAMIC(CToolBarCtrl)
public:
    CToolBarCtrl();
    virtual ~CToolBarCtrl();

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Each returns the list set before (a temporary object), or NULL.
    CImageList* SetImageList(CImageList* pImageList);
    CImageList* SetHotImageList(CImageList* pImageList);
    CImageList* SetDisabledImageList(CImageList* pImageList);
    CImageList* GetImageList() const;

    // The index of the button under the point (client coordinates); negative for a separator or none.
    int HitTest(LPPOINT pPoint) const;
    // TBSTATE_* of the command's button, -1 when there is none.
    int GetState(int nID) const;
    BOOL SetState(int nID, UINT nState);
    int GetButtonCount() const;
    BOOL GetButton(int nIndex, LPTBBUTTON lpButton) const;
    BOOL GetItemRect(int nIndex, LPRECT lpRect) const;
    int CommandToIndex(UINT nID) const;
    BOOL EnableButton(int nID, BOOL bEnable = TRUE);
    BOOL CheckButton(int nID, BOOL bCheck = TRUE);
    BOOL IsButtonEnabled(int nID) const;
    BOOL IsButtonChecked(int nID) const;
    BOOL SetButtonSize(CSize size);
    BOOL SetBitmapSize(CSize size);
    BOOL AddButtons(int nNumButtons, LPTBBUTTON lpButtons);
    BOOL InsertButton(int nIndex, LPTBBUTTON lpButton);
    BOOL DeleteButton(int nIndex);
    // TBBUTTONINFO by position (TBIF_BYINDEX is added).
    BOOL GetButtonInfoByIndex(int nIndex, TBBUTTONINFOW* pInfo) const;
    BOOL SetButtonInfoByIndex(int nIndex, TBBUTTONINFOW* pInfo);
    void AutoSize();

private:
    CImageList* SetList(UINT nMessage, CImageList* pImageList);
};
