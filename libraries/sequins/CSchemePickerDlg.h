#pragma once
// The base of the scheme pickers of the sequin and rhinestone function codes: one combo entry per scheme of the
// engine's catalogue, by its device letters. Position i of a catalogue holds the scheme numbered i + 1, so the
// number of the chosen entry is the chosen scheme's device mask.
#include "ClassLib.h"
#include "MYCDC.h"

class CSchemePickerDlg : public CDialog
{
public:
    void SetDrawContext(MYCDC* pDC) { m_pContext = pDC; }
    // The chosen entry's scheme number after IDOK; -1 when nothing was chosen (an empty box).
    int GetSchemeNumber() const { return m_nChosen < 0 ? -1 : m_nChosen + 1; }

protected:
    CSchemePickerDlg(UINT nTemplate, UINT nCombo, CWnd* pParent);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    // The entries of the picker's catalogue in the context.
    virtual void AddEntries(const MYCDC& context, CComboBox& combo) = 0;

private:
    int m_nChosen = 0;
    MYCDC* m_pContext = nullptr;
    CComboBox m_comboSchemes;
    UINT m_nTemplate;
    UINT m_nCombo;
};
