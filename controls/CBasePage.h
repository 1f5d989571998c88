#pragma once
// The base of the property pages that hold numeric fields. A field of the page left with a value outside its
// bounds refuses the page's next OK once; a cancelled page stops checking its fields.
#include "ClassLib.h"

#include <initializer_list>

class CGeneralEdit;

class CBasePage : public CPropertyPage
{
    DECLARE_DYNCREATE(CBasePage)
public:
    explicit CBasePage(UINT nIDTemplate = 0);
    ~CBasePage() override;

    // From OnInitDialog, after the base initialisation; the owner then sets bounds, step, decimals and value.
    BOOL ReplaceWithGeneralEdit(UINT nID, CGeneralEdit* pEdit);

    void OnOK() override;
    void OnCancel() override;
    // Takes the focus off a numeric field first, so that its check runs; refuses once after a field of the
    // page was left out of range.
    BOOL OnApply() override;

    // The property sheet that holds the page: its parent, or its parent's parent for a page inside a page.
    CPropertySheet* GetSheet() const;

    int m_bCanApply = 1;
    int m_bCancelled = 0;

protected:
    // The page's tab text: string nID through the language file.
    void SetPageTitle(UINT nID);
    // A numeric field with its spin button in the place of placeholder nID: bounds, step and decimals, then
    // the value.
    void SetUpField(UINT nID, CGeneralEdit& field, double dMin, double dMax, double dStep, int nDecimals,
                    double dValue);
    // A drop-down list filled with strings through the language file, showing entry nSelect.
    static void FillList(CComboBox& list, std::initializer_list<UINT> strings, int nSelect);

    // The pages' destroy handlers save their controls into their members first; a cancelled page stores
    // nothing, so it skips the save (and the messages of fields that would not parse).
    void SaveControlsOnDestroy();

    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CString m_strTitle;
};
