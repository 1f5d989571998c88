#pragma once
// The base of the two form choosers: the forms of one library as outline thumbnails. The delete button is offered
// when the library holds more than one form and the chosen one is not "default".
#include "CLibraryChooser.h"

class CFormChooser : public CLibraryChooser
{
public:
    // Scales the caller's points into the cell.
    void AddThumbnail(CList<su_dPOINT>* pPoints, CList<GROUP_INFO>* pGroups, CDC* pRefDC);
    // Selects cell nIndex; its name becomes the name shown and the result.
    void SetCurSel(int nIndex);

protected:
    // nLibrary: the string of the library's name.
    CFormChooser(const Controls& controls, UINT nLibrary, CWnd* pParent);

    bool CanDelete() const override;
    void DeleteFromLibrary(const CString& strName) override;
    void ShowInitialCell() override {}

private:
    UINT m_nLibrary;
};
