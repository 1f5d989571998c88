#pragma once
// A popup menu whose items are owner-drawn: the envelope shapes show their pictures in rows 19 pixels
// high. The items' records belong to the menu.
#include "ClassLib.h"

// One converted item; its address is the item's owner-draw data.
struct tagMENUITEM
{
    CString strText;     // the item's text at conversion; empty for a separator
    UINT nID;            // 0 for a separator
    int nPicture;        // -1 for command items
    int nVerticalOffset; // -1: menus are converted as popups, never as top-level menus
};

class CDrawMenu : public CMenu
{
    DECLARE_DYNCREATE(CDrawMenu)
public:
    CDrawMenu();
    virtual ~CDrawMenu();

    // Converts every item of pMenu to an owner-drawn one, once: later calls do nothing.
    void MakeOwnerDraw(CMenu* pMenu);
    void ChangeToOwnerDraw(CMenu* pMenu, BOOL bTopLevel);

    virtual void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    BOOL IsConverted() const { return m_bConverted; }
    INT_PTR GetRecordCount() const { return m_records.GetSize(); }

    enum
    {
        SEPARATOR_HEIGHT = 10,
        PICTURE_WIDTH = 16,
        PICTURE_HEIGHT = 15
    };

private:
    void DeleteRecords();
    // The picture of an envelope item at (x, y); other commands have none.
    void DrawPicture(CDC* pDC, UINT nID, int x, int y) const;

    int m_nSeparatorHeight;
    BOOL m_bConverted;
    CPtrArray m_records;  // tagMENUITEM*
    COLORREF m_crMenu;
    COLORREF m_crHighlight;
    CSize m_sizePicture;
};
