#pragma once
// The colour-code picker "选择颜色": twenty fixed colour cells in four rows of five. The user clicks one, sees its
// number and confirms; the caller takes the cell's index (0-19) as the colour of a colour-change code. The
// colours only tell the cells apart.
#include "CBaseDlg.h"
#include "ColoursIds.h"

class CSelCOLOR : public CBaseDlg
{
    DECLARE_DYNAMIC(CSelCOLOR)
public:
    enum { IDD = IDD_SELCOLOR, CELLS = 20, COLUMNS = 5 };

    explicit CSelCOLOR(CWnd* pParent = NULL);
    virtual ~CSelCOLOR();

    // Cell k in client pixels: 50 x 30 at (20 + 60 c, 25 + 40 r), r = k / 5, c = k % 5.
    static CRect CellRect(int nCell);
    static COLORREF CellColor(int nCell);

    int m_nCurSel;      // the selected cell
    int m_nColorCode;   // the result after IDOK: the selected cell's index

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void DrawCells(CDC& dc);
    void FillCell(CDC& dc, int nCell);
    void DrawFrame(CDC& dc, int nCell);
    void ShowNumber();
};
