#pragma once
// The ruler along the top or the left edge of a design window: a scale in millimetres, centimetres or
// inches that follows the view's zoom and scroll position, with an XOR marker at the cursor. A click
// asks the active view to start a guide line (WM_RULER_CLICK).
#include "ClassLib.h"

class CVornRulerBar : public CControlBar
{
    DECLARE_DYNAMIC(CVornRulerBar)
public:
    enum { UNIT_MM = 0, UNIT_CM = 1, UNIT_INCH = 2 };
    enum { THICKNESS = 20, ID_RULER = 202 };

    CVornRulerBar();
    virtual ~CVornRulerBar();

    void Setup(CFrameWnd* pOwnerFrame, double dBaseFactor, BOOL bVertical);
    BOOL CreateRuler();

    void UpdateUnitFactor(double dBaseFactor);
    void SetUnit(int nUnit);
    // The unit the scale counts in, as the corner names it.
    int Unit() const { return m_nUnit; }
    void SetScale(double dScale);
    // nPos: the view's scroll position along this ruler, in pixels.
    void SetOrigin(int nPos);
    // The cursor in view client pixels; the ruler takes the coordinate along itself.
    void SetMarkPos(int x, int y);

    virtual CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz);
    virtual void DoPaint(CDC* pDC);

    // The label text: fixed-point with trailing zeros (and a bare decimal point) removed.
    static CString FormatRulerNumber(double dValue);
    // The factor by which the major division D grows or shrinks so it stays readable at scale S.
    static double StepMultiplier(double dScale, double dDivision);
    // Pixels between minor ticks of q ruler values, at least 1.
    static int MinorTickSpacing(double dScale, double dMinorStep, double dUnitFactor);
    // Every how many ticks a label goes: 1, 5 or 10, so labels as wide as nWidest do not collide.
    static int LabelInterval(int nWidest, int nTickSpacing);
    static LPCTSTR UnitName(int nUnit);

protected:
    void DrawScale(CDC* pDC, double dOffset);
    // The single places where a tick and a text reach the device context.
    virtual void PutTick(CDC* pDC, int nPos, int nLength);
    virtual void PutText(CDC* pDC, int x, int y, const CString& strText);

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSysColorChange();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    struct ScaleWalk;

    void CreatePens();
    void CreateFonts();
    void DrawMarker(CDC* pDC, int nPos);
    void VisitTick(CDC* pDC, ScaleWalk& walk, double dDivision, int j);
    BOOL IsBeforeEnd(const ScaleWalk& walk, double dDivision, int j) const;
    double TickPos(const ScaleWalk& walk, double dDivision, int j) const;
    void DrawUnitName(CDC* pDC);

    int m_nMarkPos;              // pixels along the ruler; 0 or less: no marker
    CFrameWnd* m_pOwnerFrame;
    BOOL m_bVertical;            // creation style and background
    BOOL m_bHorzLayout;          // painting, clicks and origin
    double m_dOriginX;
    double m_dOriginY;
    double m_dDivision;          // major division D, ruler values
    int m_nMinorTick;
    int m_nHalfTick;
    int m_nMajorTick;
    double m_dScale;             // S: pixels per logical unit
    double m_dUnitFactor;        // U: ruler values per logical unit
    double m_dBaseFactor;
    int m_nUnit;
    CPen m_penMarker;
    CPen m_penTick;
    CFont m_fontHorz;
    CFont m_fontVert;
    double m_dBaseOffsetX;
    double m_dBaseOffsetY;
    double m_dCenterX;
    double m_dCenterY;
    int m_nLastOrigin;           // the scroll position last given to SetOrigin
};
