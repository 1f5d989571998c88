#pragma once
// 选择包线: the wrap lines of the "SequinThread" library as thumbnails, a circle with one spoke per angle; opens on
// the cell the caller names.
#include "CLibraryChooser.h"

class CSequinThreadDlg : public CLibraryChooser
{
public:
    explicit CSequinThreadDlg(CWnd* pParent = NULL);

    void AddThumbnail(CList<double>* pAngles, CDC* pRefDC);
    void SetInitialSel(int nIndex) { m_nInitialSel = nIndex; }

protected:
    bool CanDelete() const override;
    void DeleteFromLibrary(const CString& strName) override;
    void ShowInitialCell() override;
    DECLARE_MESSAGE_MAP()

private:
    int m_nInitialSel = 0;
};
