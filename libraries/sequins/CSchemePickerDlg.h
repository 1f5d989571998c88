#pragma once
// The base of the scheme pickers of the sequin and rhinestone function codes: one combo entry per scheme of the
// engine's catalogue, by its device letters. Position i of a catalogue holds the scheme numbered i + 1, so the
// number of the chosen entry is the chosen scheme's device mask.
#include "CBaseDlg.h"
#include "CFieldControls.h"
#include "MYCDC.h"

class CSchemePickerDlg : public CBaseDlg
{
public:
    void SetDrawContext(MYCDC* pDC) { m_pContext = pDC; }
    // The chosen entry's scheme number after IDOK; -1 when nothing was chosen (an empty box).
    int GetSchemeNumber() const;

protected:
    CSchemePickerDlg(UINT nTemplate, UINT nCombo, CWnd* pParent);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // The entries of the picker's catalogue in the context.
    virtual void AddEntries(const MYCDC& context, CComboBox& combo) = 0;

private:
    MYCDC* m_pContext = nullptr;
    CComboBox m_comboSchemes;
    UINT m_nCombo;
    // The combo's chosen entry; none until the dialog has run (an empty box keeps none).
    CFieldControls m_fields;
};
