#pragma once
// Machine function codes at the current stitch: one function, arranged in an order list with empty stitches
// and empty jumps before or after it, put before, on or after the current stitch when the user confirms.
#include "CODE_OBJ.h"
#include "CBaseDlg.h"
#include "CFieldTable.h"
#include "FunctionCode.h"

struct MYCDC;
class CSchemePickerDlg;

class CStitchInsert : public CBaseDlg
{
public:
    enum { IDD = 329 };

    explicit CStitchInsert(CWnd* pParent);
    virtual ~CStitchInsert();

    void SetDrawContext(MYCDC* pContext) { m_pContext = pContext; }
    // The records of the order list as they stand (a picker asked for the function's argument).
    void BuildCodeList();

    CList<CODE_OBJ> m_CodeList;
    CButton m_radioBefore;
    CButton m_radioOn;
    CButton m_radioAfter;
    CListBox m_listFunctions;
    CListBox m_listOrder;
    CListBox m_listComponents;
    int m_nInsertPos = FunctionCode::AFTER;
    CFieldTable<CStitchInsert> m_fields;  // the position's radio buttons over m_nInsertPos

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnSelchangeFunctions();
    afx_msg void OnSelchangeOrderOrComponent();
    afx_msg void OnInsertBefore();
    afx_msg void OnInsertAfter();
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    DECLARE_MESSAGE_MAP()

private:
    // The text before "(" and the number inside "(...)" (1 for an entry without one).
    static CString BaseOf(const CString& strEntry);
    static int CountOf(const CString& strEntry);
    static CString Entry(const CString& strBase, int nCount);
    CString TextAt(CListBox& list, int nIndex) const;
    // The entry at nIndex is a filler of kind strKind: one more of it.
    bool GrowFiller(int nIndex, const CString& strKind);
    void ApplyButtonRule();
    void EnableButtons(BOOL bBeforeAfter, BOOL bAddRemove);
    // The argument of the function entry: the colour picker's choice for a colour change, the scheme pickers'
    // for sequins and rhinestones, else -1 (also for a cancelled picker).
    int FunctionArgument(int nCode) const;
    int PickedScheme(CSchemePickerDlg& picker) const;

    MYCDC* m_pContext = nullptr;
};
