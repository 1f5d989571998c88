#pragma once
// The page "系统" of the system options: the five display colours (kept in step while 同步 is on), the shape of
// stitch points, swapped mouse buttons, snapping to the grid, the display unit and the display resolution.
#include "CBasePage.h"
#include "CFieldTable.h"
#include "OPTIONSYS_DATA.h"

class COptionSysDlg : public CBasePage
{
    DECLARE_DYNAMIC(COptionSysDlg)
public:
    enum Colour { BACKGROUND, OUTLINE, SEL_OUTLINE, CONTROL, SEL_CONTROL, COLOURS };
    enum { MIN_RESOLUTION = 30, MAX_RESOLUTION = 200 };

    COptionSysDlg();
    ~COptionSysDlg() override;

    // Before the sheet runs: the five colours, the shape, both switches, the unit and the resolution.
    void SetOptionData(const OPTIONSYS_DATA& options);
    // After OK: the same fields back, and the control-point colours also into the record's sixth and seventh.
    void GetOptionData(OPTIONSYS_DATA& options) const;

    // Colour nPicked becomes crPicked; with sync the others follow its hue and saturation at the luminances of
    // its band, so that outline and control point, selected outline and selected control point end equal.
    static void PickColour(COLORREF (&colours)[COLOURS], int nPicked, COLORREF crPicked, bool bSync);

    CStatic m_swatches[COLOURS];
    COLORREF m_crColours[COLOURS] = {};
    CFieldTable<OPTIONSYS_DATA> m_fields;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnPaint();
    afx_msg void OnPickColour(UINT nID);
    afx_msg void OnRadio(UINT nID);
    afx_msg void OnRecommended();
    DECLARE_MESSAGE_MAP()

private:
    void PaintSwatches();
};
