#pragma once
// The object-property bar along the top of the main frame: start- and end-code buttons, the parameter
// fields of the selected object's stitch type, and a button for the object's property sheet. The main
// frame picks its page; the design view fills and reads the fields.
#include "ClassLib.h"

class CTopToolbar : public CDialogBar
{
    DECLARE_DYNAMIC(CTopToolbar)
public:
    enum { EDIT_COUNT = 5, LIST_COUNT = 7 };

    CTopToolbar();
    virtual ~CTopToolbar();

    // FALSE when the bar window cannot be made; the frame then fails its creation.
    BOOL CreateBar(CWnd* pParent);
    // Stores the page (0-13), stitch item (1-11) and sub-item; shown at the next UpdatePage.
    void SetPage(int nPage, int nItem, int nSubItem);
    void UpdatePage();
    // After a resize: the property-sheet button goes to the right end.
    void LayoutControls();

    int GetUpdateCount() const { return m_nUpdateCount; }

    // Read by the design view to know what the fields mean.
    int m_nPage;
    int m_nItem;
    int m_nSubItem;

private:
    void CreateFields();

    CBitmap m_bmpProperties;
    CEdit m_edits[EDIT_COUNT];
    CComboBox m_lists[LIST_COUNT];
    int m_nUpdateCount;
};
