#pragma once
// A drop-down list of the thread colours the design's objects use, each entry a swatch labelled "C%2d";
// choosing one selects every object sewn partly or wholly in that colour. The owner adds one empty entry per
// colour that CollectColors counts and calls OnCbnSelchange once for the first; later choices apply themselves.
#include "ClassLib.h"
#include "OBJ_COLOR.h"

struct MYCDC;

class CColorComboBox : public CComboBox
{
    DECLARE_DYNAMIC(CColorComboBox)
public:
    CColorComboBox();
    virtual ~CColorComboBox();

    void SetDrawContext(MYCDC* pContext) { m_pMyCDC = pContext; }
    // The distinct colours in order of first appearance; -1, keeping the old list, when the design has no objects.
    int CollectColors();
    // The colour of entry nIndex; unchanged for an index beyond the list.
    void GetColorAt(int nIndex, COLORREF& crColor) const;
    // Every object loses its selection and the engine drops its own.
    void ClearSelection();
    // The text colour that stands out on a swatch of crColor.
    static COLORREF ContrastColor(COLORREF crColor);

    afx_msg void OnCbnSelchange();
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    DECLARE_MESSAGE_MAP()

private:
    bool ContainsColor(COLORREF crColor) const;
    void NotifySelection();

    MYCDC* m_pMyCDC = nullptr;
    int m_nColorCount = 0;
    CList<OBJ_COLOR> m_listColors;
};
