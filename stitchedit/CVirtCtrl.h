#pragma once
// The stitch grid of the stitch-list window: one row per stitch of the context's stitch list, formatted only
// for the rows a paint shows. It is the mouse and key front of stitch editing: clicks make a stitch the
// current one, keys go to the design view, which steps through the engine and brings the grid along.
#include "ClassLib.h"
#include "STITCH_PT.h"

#include <vector>

struct MYCDC;

// One painted row: its thread colour and the texts of the five columns.
struct STITCH_ROW
{
    COLORREF crColor = 0;
    CString strText[5];
};

class CVirtCtrl : public CWnd
{
    DECLARE_DYNAMIC(CVirtCtrl)
public:
    enum
    {
        MAX_COLUMNS = 5,
        NUMBER_COLUMN_WIDTH = 50,  // a click left of this picks the stitch
        CHECKPOINT_ROWS = 1024     // a paint walks at most this many list entries to its first row
    };

    explicit CVirtCtrl(int nColumns);
    virtual ~CVirtCtrl();
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    // The grid's window class, registered once; FALSE when it cannot be.
    static BOOL RegisterWindowClass();
    // Attaches the grid to the dialog's placeholder window.
    BOOL SubclassGrid(HWND hWnd);
    void SetDrawContext(MYCDC* pContext) { m_pContext = pContext; }
    void SetColumn(int nIndex, int nWidth, const CString& strTitle);
    void SetRowCount(int nRows);
    void UpdateScrollBars();
    // The context's current stitch becomes the current row, scrolled into view.
    void GotoCurrentStitch(MYCDC* pContext);

    // The texts and colour of row nRow as a paint shows them; false beyond the stitch list.
    bool GetRow(int nRow, STITCH_ROW& row);
    int GetRowCount() const { return m_nRows; }
    int GetCurrentRow() const { return m_nCurrentRow; }
    int GetFirstRow() const { return m_nFirstRow; }
    bool IsNumberSelected() const { return m_bNumberSelected != 0; }
    int VisibleRows() const;
    int RowHeight() const { return m_nRowHeight; }
    int HeaderHeight() const { return m_nHeaderHeight; }
    // 1: rows in their thread colour, 0: black.
    BYTE m_bMultiColor = 1;

    // Filters: they decide which rows may be moved, never which are painted.
    enum Kind
    {
        KIND_COLOR_CHANGE, KIND_TRIM, KIND_TRIM_UPPER, KIND_JUMP, KIND_STOP, KIND_CUTTER_ON, KIND_CUTTER_OFF,
        KIND_CUTTER, KIND_SEQUIN_ON, KIND_SEQUIN_OFF, KIND_SEQUIN, KIND_START, KIND_END, KIND_NEEDLE_IN, KINDS
    };
    enum DisplayMode { MODE_ALL = 1, MODE_FUNCTIONS = 2, MODE_LENGTHS = 3 };
    bool IsRowShown(const STITCH_PT& stitch, const STITCH_PT* pPrevious);
    bool IsFunctionKindShown(const STITCH_PT& stitch) const;
    bool IsLengthShown(const STITCH_PT& stitch, const STITCH_PT* pPrevious);
    // Both tests must hold; a test switched off never holds. Resets a shorter limit below the longer one.
    bool MatchLengthLimits(double dx, double dy, double dLength);
    BYTE m_bKindShown[KINDS];
    BYTE m_bUnfiltered = 1;
    BYTE m_bLongerOn = 1;
    BYTE m_bShorterOn = 1;
    BYTE m_bLongerAxial = 1;
    BYTE m_bShorterAxial = 1;
    double m_dLongerAxial = 0.3;   // millimetres
    double m_dLongerRadial = 0.3;
    double m_dShorterAxial = 12.7;
    double m_dShorterRadial = 12.7;
    int m_nDisplayMode = MODE_ALL;
    BYTE m_bVertLines = 0;
    BYTE m_bHorzLines = 0;
    COLORREF m_crBackground = 0xC0C0C0;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg LRESULT OnStitchMove(WPARAM wParam, LPARAM lParam);
    afx_msg void OnClearFunction();
    afx_msg void OnInsertFunction();
    afx_msg void OnShowStitches();
    afx_msg void OnShowFunctions();
    afx_msg void OnShowAll();
    afx_msg void OnMoveStitch();
    afx_msg void OnBackgroundColor();
    afx_msg void OnTextColor(UINT nID);
    afx_msg void OnGridLines();
    DECLARE_MESSAGE_MAP()

private:
    struct Column
    {
        int nWidth = 0;
        CString strTitle;
    };
    // A list position every CHECKPOINT_ROWS rows and the colour index in force there.
    struct Checkpoint
    {
        POSITION pos = nullptr;
        int nColorIndex = 0;
    };

    CWnd* DesignView() const;
    void SendToView(UINT nMessage, WPARAM wParam, LPARAM lParam) const;
    // The list position of row nRow and the colour index in force at it; false beyond the list.
    bool FindRowStart(int nRow, POSITION& pos, int& nColorIndex);
    void RebuildCheckpoints();
    COLORREF ColorOf(int nColorIndex) const;
    // The row's texts from its stitch and the stitch before it (none for the first).
    void FormatRow(int nRow, const STITCH_PT& stitch, const STITCH_PT* pPrevious, COLORREF crRunning,
                   STITCH_ROW& row) const;
    static CString FunctionText(const STITCH_PT& stitch);
    void DrawHeaderCell(CDC& dc, const CRect& rect, const CString& strTitle);
    void PaintRows(CDC& dc, const CRect& rectClient);
    void PaintGridLines(CDC& dc, const CRect& rectClient);
    int RowAt(CPoint point) const;
    // The row's stitch and the one before it (none for the first); false beyond the list.
    bool StitchOfRow(int nRow, STITCH_PT& stitch, STITCH_PT& previous, bool& bHasPrevious);
    // The move request for the current row, its texts as painted.
    void RequestMove();
    // True when the row's stitch belongs to an object of the context's object list.
    bool FindObjectOfStitch(int nRow) const;
    // A click: the row under the pointer current, the stitch current when in the number column.
    void PickRow(CPoint point, bool bShowRun);
    void ScrollToFirstRow(int nFirstRow);
    int TotalWidth() const;
    int FirstRowFromPosition(int nPosition) const;
    int FirstColumnFromPosition(int nPosition) const;

    MYCDC* m_pContext = nullptr;
    int m_nRows = 0;
    int m_nCurrentRow = 0;
    POINT m_ptLastDblClk = {};
    double m_dMoveX = 0.0;
    double m_dMoveY = 0.0;
    int m_nColumns;
    int m_nRowHeight = 18;
    int m_nHeaderHeight = 18;
    LOGFONTW m_LogFont = {};
    COLORREF m_crHeaderText = 0x000000;
    COLORREF m_crGridLine = 0x505050;
    Column m_columns[MAX_COLUMNS];
    int m_nFirstColumn = 0;
    int m_nFirstRow = 0;
    BYTE m_bScrollBars = 1;
    int m_nVertMax = 0;
    int m_nHorzMax = 0;
    BYTE m_bNumberSelected = 0;
    CFont m_font;
    std::vector<Checkpoint> m_checkpoints;
    int m_nCheckpointFill = -1;  // the context's list fill the checkpoints were taken from
    const void* m_pCheckpointList = nullptr;
};

// The data exchange of the grid on dialog item nIDC: attaches it once; a missing or refused item throws.
void DDX_VirtCtrl(CDataExchange* pDX, int nIDC, CVirtCtrl& grid);
