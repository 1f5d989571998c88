#pragma once
// Asks how a machine stitch file is opened: as stitch design segments or with its stitches converted to
// outlines. The choice shown when the window closes is kept, whichever button closed it.
#include "ClassLib.h"

class CFileOptionDlg : public CDialog
{
    DECLARE_DYNAMIC(CFileOptionDlg)
public:
    explicit CFileOptionDlg(CWnd* pParent = NULL);
    ~CFileOptionDlg() override;

    // TRUE when converting the stitches to outlines was chosen.
    BYTE IsConvertToOutlines() const { return m_bOpenAsSegments == 0; }

    int m_bOpenAsSegments = 1;
    int m_bConvertToOutlines = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
