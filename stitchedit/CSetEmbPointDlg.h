#pragma once
// Where the sewing of a design starts and ends: one position (the start) or two (start and end), each the
// first or last stitch, a point the user clicks, or one of nine places on the design's box, with an offset.
// The dialog edits the context's start and end settings only; the view hands them to the engine after OK.
#include "CBaseDlg.h"
#include "CFieldTable.h"

struct MYCDC;

class CSetEmbPointDlg : public CBaseDlg
{
public:
    enum { IDD = 333, GRID_CELLS = 9, MAX_OFFSET = 200 };
    // The choices of one position and of two.
    enum { ONE_FIRST, ONE_LAST, ONE_USER, ONE_DESIGN };
    enum { TWO_FIRST_LAST, TWO_USER, TWO_DESIGN };

    explicit CSetEmbPointDlg(CWnd* pParent);

    void SetDrawContext(MYCDC* pContext) { m_pContext = pContext; }
    // The context's settings into the dialog (the placed points are cleared); SaveHeadTail is its inverse.
    void LoadHeadTail();
    void SaveHeadTail();

    int m_bTwoPositions = 1;
    int m_nOneChoice = ONE_FIRST;
    int m_nTwoChoice = TWO_FIRST_LAST;
    int m_nOneGrid = 4;      // grid indices: clockwise from top-left, centre last
    int m_nHeadGrid = 4;
    int m_nTailGrid = 4;
    double m_dOneX = 0.0;    // offset magnitudes, display unit
    double m_dOneY = 0.0;
    double m_dHeadX = 0.0;
    double m_dHeadY = 0.0;
    double m_dTailX = 0.0;
    double m_dTailY = 0.0;
    int m_bOneXPlus = 1;     // 1 right, 0 left
    int m_bHeadXPlus = 1;
    int m_bTailXPlus = 1;
    int m_bOneYPlus = 0;     // 1 down, 0 up
    int m_bHeadYPlus = 0;
    int m_bTailYPlus = 0;

    // The grid index of a grid radio (relative id 0-8 of its grid) and back.
    static int GridIndexOfOffset(int nOffset);
    static int OffsetOfGridIndex(int nIndex);

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnRadio(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    void UpdateControls();
    void EnableRange(UINT nFirst, UINT nLast, BOOL bEnable);
    void DrawArrowIcons(CDC& dc);
    void FitGridsToSample();
    void DrawSample(CDC& dc, UINT nFrameID, bool bActive);
    // The arrows and the samples behind the grids.
    void PaintPictures(CDC& dc);

    // The six offset fields, the choices, the signs and the grids over their members.
    CFieldTable<CSetEmbPointDlg> m_fields;
    MYCDC* m_pContext = nullptr;
    CImageList m_ArrowImages;
    CImageList* m_pArrowImages = nullptr;
};
