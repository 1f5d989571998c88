#pragma once
// A command toolbar of the main frame: buttons from a toolbar resource, pictures from three separate
// strips (normal, hot, disabled) with a mask colour, and the list of all toolbars on a right-click.
#include "ClassLib.h"

class CBaseBar : public CToolBar
{
    DECLARE_DYNAMIC(CBaseBar)
public:
    CBaseBar();
    virtual ~CBaseBar();

    // Buttons of toolbar resource nID; FALSE when it or the bitmap of the same id is missing, or the
    // resource is malformed.
    BOOL LoadBarResource(UINT nID);
    void SetBitmaps(UINT nNormalID, UINT nHotID, UINT nDisabledID, COLORREF crMask);
    // Cuts the three strips into images as wide as the normal strip divided by the picture buttons; bars
    // that paint on their images do it in their override.
    virtual BOOL RebuildImages();
    // The main frame's toolbars as a checked list at (x, y), client coordinates; the chosen bar's
    // visibility is toggled. Returns its id, or 0 when nothing was chosen.
    UINT ShowBarListMenu(int x, int y);

    int GetImageButtonCount() const { return m_nImageButtons; }
    int GetSeparatorCount() const { return m_nSeparators; }
    CImageList& GetNormalImages() { return m_imagesNormal; }
    CImageList& GetHotImages() { return m_imagesHot; }
    CImageList& GetDisabledImages() { return m_imagesDisabled; }

private:
    // Sets the buttons from the resource's words; FALSE when the data is malformed.
    BOOL SetButtonsFromResource(const WORD* pData, DWORD cbData);
    void CountSeparators();
    static BOOL HasBitmap(UINT nID);
    static void LoadStrip(UINT nID, CBitmap& bitmap);

    UINT m_nNormalID;
    UINT m_nHotID;
    UINT m_nDisabledID;
    COLORREF m_crMask;
    CImageList m_imagesNormal;
    CImageList m_imagesHot;
    CImageList m_imagesDisabled;
    int m_nImageButtons;
    int m_nSeparators;
};
