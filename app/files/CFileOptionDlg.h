#pragma once
// Asks how a machine stitch file is opened: as stitch design segments or with its stitches converted to
// outlines. The choice shown when the window closes is kept, whichever button closed it.
#include "CBaseDlg.h"
#include "CFieldControls.h"

class CFileOptionDlg : public CBaseDlg
{
    DECLARE_DYNAMIC(CFileOptionDlg)
public:
    explicit CFileOptionDlg(CWnd* pParent = NULL);
    ~CFileOptionDlg() override;

    // TRUE when converting the stitches to outlines was chosen.
    BYTE IsConvertToOutlines() const;

    // The radio group: 0 opens as segments, 1 converts to outlines.
    CFieldControls m_fields;

protected:
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
