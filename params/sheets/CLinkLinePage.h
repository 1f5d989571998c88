#pragma once
// What the two embedded pages of the link-line page share: one LINK_LINE_PARA edited with a mode list, the
// running-stitch and jump lengths, the trim, and start and end locks with their lengths and shapes. Their
// templates lay the controls out alike, the ids of one page those of the other plus a fixed offset; the bounds
// differ.
#include "CBasePage.h"
#include "CFieldTable.h"
#include "LINK_LINE_PARA.h"

class CLinkLinePage : public CBasePage
{
    DECLARE_DYNAMIC(CLinkLinePage)
public:
    // The controls, as offsets from the page's first id (its running-stitch length).
    enum Control
    {
        RUN_LENGTH, JUMP_LENGTH, TRIM_LENGTH, START_LENGTH, END_LENGTH, MODE, TRIM, START, END,
        START_STANDARD, START_STRAIGHT, END_STANDARD, END_STRAIGHT, CONTROLS
    };

    CLinkLinePage(UINT nIDTemplate, UINT nFirstID, const RecordBounds::LinkBounds& bounds);
    ~CLinkLinePage() override;

    void SetPara(const LINK_LINE_PARA& para);
    void GetPara(LINK_LINE_PARA& para) const;
    UINT ControlId(Control control) const { return m_nFirstID + control; }

    CComboBox m_listMode;
    CComboBox m_listTrim;
    CComboBox m_listStartLock;
    CComboBox m_listEndLock;
    CFieldTable<LINK_LINE_PARA> m_fields;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void UpdateControls();
    afx_msg void OnSelchangeList(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    int State(Control control) { return m_fields.State(ControlId(control)); }
    CGeneralEdit& Edit(Control control) { return m_fields.Edit(ControlId(control)); }

    UINT m_nFirstID;
};
