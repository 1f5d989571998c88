#pragma once
// The object-property bar along the top of the main frame: start- and end-code buttons, the parameter fields of
// the selected object's stitch type, and a button for the object's property sheet. The main frame picks its page;
// the design view fills and reads the fields through the bar's child windows.
#include "ClassLib.h"

#include <vector>

class CTopToolbar : public CDialogBar
{
    DECLARE_DYNAMIC(CTopToolbar)
public:
    enum { EDIT_COUNT = 5, LIST_COUNT = 7, FIELD_POSITIONS = 12, CONTROL_COUNT = EDIT_COUNT + LIST_COUNT };
    // Control indices of the slots: the edits, then the lists in creation order.
    enum { EDIT_1 = 0, EDIT_2, EDIT_3, LIST_TYPE = EDIT_COUNT, LIST_1, LIST_2, LIST_3 };
    // The pages: each fixes the stitch types of the list, whether the item's fields are built and whether the
    // code buttons show. Pages 4, 5, 6 and 11 are defined but never asked for.
    enum Page {
        PAGE_DEFAULTS = 0,  // nothing selected: every stitch type
        PAGE_MANUAL = 1,    // the code buttons alone
        PAGE_RUN_LINE = 2,
        PAGE_COLUMN = 3,  // the satin columns
        PAGE_TEXT = 7,
        PAGE_FILL = 8,
        PAGE_BRANCH = 9,
        PAGE_STAR = 10,  // the code buttons alone
        PAGE_APPLIQUE = 12,
        PAGE_OUTLINES = 13,  // outlines and picture editing: neither fields nor code buttons
        LAST_PAGE = PAGE_OUTLINES
    };
    // The stitch items, the fields of a stitch type; ITEM_NONE and ITEM_UNSET show none.
    enum Item {
        ITEM_UNSET = 0,
        ITEM_RUN = 1,
        ITEM_SATIN,
        ITEM_TATAMI,
        ITEM_ECHAR,
        ITEM_CONTOUR,
        ITEM_MOTIF,
        ITEM_TEXTURE,
        ITEM_GRID,
        ITEM_LINE,
        ITEM_NONE,
        ITEM_TOWEL,
        LAST_ITEM = ITEM_TOWEL
    };
    // The tatami item's fields after its offset type, by the offset type; the motif item's sub-item.
    enum SubItem { SUB_NONE = 0, SUB_TATAMI_OFFSETS, SUB_TATAMI_ANGLE, SUB_TATAMI_PATTERN, SUB_MOTIF };

    CTopToolbar();
    ~CTopToolbar() override;

    // FALSE when the bar window cannot be made; the frame then fails its creation.
    BOOL CreateBar(CWnd* pParent);
    // Stores the page, stitch item and sub-item; shown at the next UpdatePage.
    void SetPage(int nPage, int nItem, int nSubItem);
    // The row of the stored page: its stitch types, the item's fields and the code buttons.
    void UpdatePage();
    // After a resize: the property-sheet button to the right end, the field area up to it, the fields placed again.
    void LayoutControls();
    void ShowCodeButtons(BOOL bShow);
    bool IsCodePairEqual() const { return m_nCodePair[0] == m_nCodePair[1]; }
    // Enter in a field gives the focus back to the design, which commits the field.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The code buttons as their commands say; the fields (and their labels) enabled only while a design is open.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    // Read by the design view to know what the fields mean.
    int Page() const { return m_nPage; }
    int Item() const { return m_nItem; }
    int SubItem() const { return m_nSubItem; }
    int m_nPage;
    int m_nItem;
    int m_nSubItem;
    // Per field position the control index shown there; -1 for none.
    int m_nFieldSlot[FIELD_POSITIONS];
    BYTE m_bShowCodeButtons;

private:
    BOOL CreateBarFont();
    void BuildItemFields();
    void PositionFields();
    void PlaceField(CWnd& field, const CRect& rect, BOOL bList);
    // A field's control or label, made at its first use.
    CWnd& Control(int nIndex);
    CStatic& Label(int nPosition);
    // The controls and labels made so far.
    std::vector<CWnd*> Fields();
    // The design view the fields belong to; NULL when no design is open.
    CView* ActiveView() const;

    CBitmap m_bmpProperties;
    CBitmap m_bmpCodes[2];
    CEdit m_edits[EDIT_COUNT];
    CComboBox m_lists[LIST_COUNT];
    CStatic m_labels[FIELD_POSITIONS];
    CFont m_font;
    int m_nCodePair[2];
};
