/*
 * Draws a ruler control bar. Each paint fills the background, then walks the visible divisions of
 * the scale, putting minor, half and major ticks and numeric labels, and finally redraws the XOR
 * cursor marker. SetScale, SetOrigin and SetUnit only store values and invalidate, while
 * SetMarkPos XOR-draws the marker at once, so moving it needs no repaint. CalcFixedLayout records
 * the docked orientation that painting, clicks and SetOrigin then follow. Step size, tick spacing
 * and label interval come from static helpers that need no window.
 */
#include "CVornRulerBar.h"

#include "AppMessages.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNAMIC(CVornRulerBar, CControlBar)

BEGIN_MESSAGE_MAP(CVornRulerBar, CControlBar)
    ON_WM_ERASEBKGND()
    ON_WM_SYSCOLORCHANGE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace
{
const double kCenterUnits = 10000.0;  // the design origin's logical position
const double kMmPerInch = 25.4;
// The y of horizontal labels and the x of vertical ones.
const int kLabelTop = 1;
const int kScaleStart = 3;            // ticks left of this pixel are counted, not drawn
}  // namespace

// One pass of DrawScale: what the ticks and labels along the ruler share.
struct CVornRulerBar::ScaleWalk
{
    double dStep = 1.0;          // r
    double dMinor = 1.0;         // q, ruler values between minor ticks
    double dOffset = 0.0;        // x0
    double dEnd = 0.0;           // pixel where the scale stops
    double dFirstDivision = 0.0; // the division before the first full one
    double dLabelFactor = 1.0;
    // A label goes on every nInterval-th visited tick.
    int nInterval = 1;
    // Ticks visited since the last label.
    int nCounter = 0;
};

// Starts with a major division of 10, tick lengths of 2, 4 and 6 pixels, zoom 1 and inches; pens
// and fonts are made here, before any window exists.
CVornRulerBar::CVornRulerBar()
    : m_nMarkPos(0), m_pOwnerFrame(NULL), m_bVertical(FALSE), m_bHorzLayout(TRUE), m_dOriginX(-1.0),
      m_dOriginY(-1.0), m_dDivision(10.0), m_nMinorTick(2), m_nHalfTick(4), m_nMajorTick(6), m_dScale(1.0),
      m_dUnitFactor(1.0), m_dBaseFactor(1.0), m_nUnit(UNIT_INCH), m_dBaseOffsetX(1.0), m_dBaseOffsetY(1.0),
      m_dCenterX(0.0), m_dCenterY(0.0), m_nLastOrigin(0)
{
    CreatePens();
    CreateFonts();
}

CVornRulerBar::~CVornRulerBar() = default;

void CVornRulerBar::CreatePens()
{
    // A GDI object wrapper holds one handle and can be created only when empty, so the old pens go
    // first; this lets OnSysColorChange call it again with new colours.
    m_penTick.DeleteObject();
    m_penMarker.DeleteObject();
    // Width 0 draws one pixel whatever the mapping; because the marker is XOR-drawn, drawing it a
    // second time erases it.
    m_penTick.CreatePen(PS_SOLID, 0, ::GetSysColor(COLOR_WINDOWTEXT));
    m_penMarker.CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_WINDOW));
}

void CVornRulerBar::CreateFonts()
{
    // Height -9 asks for a character height of 9, not a cell height.
    m_fontHorz.CreateFont(-9, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS | VARIABLE_PITCH, NULL);
    // Escapement and orientation of 900 turn the text 90 degrees, so vertical labels read from
    // bottom to top.
    m_fontVert.CreateFont(-9, 0, 900, 900, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS | VARIABLE_PITCH, NULL);
}

void CVornRulerBar::Setup(CFrameWnd* pOwnerFrame, double dBaseFactor, BOOL bVertical)
{
    m_pOwnerFrame = pOwnerFrame;
    m_dBaseFactor = dBaseFactor;
    m_bVertical = bVertical;
    // A hidden ruler is never laid out; its origin must still land on the right axis.
    m_bHorzLayout = !bVertical;
}

BOOL CVornRulerBar::CreateRuler()
{
    DWORD dwSide = m_bVertical ? CBRS_LEFT : CBRS_TOP;
    if (!Create(m_pOwnerFrame, WS_CHILD | WS_CLIPSIBLINGS | CBRS_SIZE_FIXED | dwSide, ID_RULER))
        return FALSE;
    SetBarStyle(m_bVertical ? CBRS_ALIGN_LEFT : CBRS_ALIGN_TOP);
    // U comes from the base factor given to Setup, for the unit current at creation.
    UpdateUnitFactor(m_dBaseFactor);
    return TRUE;
}

void CVornRulerBar::UpdateUnitFactor(double dBaseFactor)
{
    // Millimetres and centimetres share base/10, and inches take base/25.4; base 1 gives U = 0.1
    // or about 0.0394. Any other unit keeps the old factor.
    if (m_nUnit == UNIT_MM || m_nUnit == UNIT_CM)
        m_dUnitFactor = dBaseFactor / 10.0;
    else if (m_nUnit == UNIT_INCH)
        m_dUnitFactor = dBaseFactor / kMmPerInch;
}

void CVornRulerBar::SetUnit(int nUnit)
{
    // Only a real change recomputes U, from a base of 1.0, and repaints.
    if (nUnit == m_nUnit)
        return;
    m_nUnit = nUnit;
    UpdateUnitFactor(1.0);
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

void CVornRulerBar::SetScale(double dScale)
{
    // An unchanged zoom skips the repaint.
    if (dScale == m_dScale)
        return;
    m_dScale = dScale;
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

void CVornRulerBar::SetOrigin(int nPos)
{
    // Negative scroll positions count as 0, and a repeated position does nothing; only the axis of
    // the current layout moves, less its base offset.
    nPos = std::max(nPos, 0);
    if (nPos == m_nLastOrigin)
        return;
    m_nLastOrigin = nPos;
    if (m_bHorzLayout)
        m_dOriginX = nPos - m_dBaseOffsetX;
    else
        m_dOriginY = nPos - m_dBaseOffsetY;
    if (m_hWnd != NULL)
        Invalidate(TRUE);
}

void CVornRulerBar::SetMarkPos(int x, int y)
{
    int nPos = m_bHorzLayout ? x : y;
    if (nPos == m_nMarkPos)
        return;
    // Without a window a device context would be the screen's.
    if (m_hWnd != NULL)
    {
        CClientDC dc(this);
        CPen* pOldPen = dc.SelectObject(&m_penMarker);
        int nOldRop = dc.SetROP2(R2_XORPEN);
        // Drawing the old marker again erases it before the new one is drawn; positions of 0 or
        // less are neither erased nor drawn.
        if (m_nMarkPos > 0)
            DrawMarker(&dc, m_nMarkPos);
        if (nPos > 0)
            DrawMarker(&dc, nPos);
        dc.SetROP2(nOldRop);
        dc.SelectObject(pOldPen);
    }
    // Stored even without a window, so the next DoPaint shows it.
    m_nMarkPos = nPos;
}

void CVornRulerBar::DrawMarker(CDC* pDC, int nPos)
{
    if (m_bHorzLayout)
    {
        pDC->MoveTo(nPos + 2, 2);
        pDC->LineTo(nPos + 2, THICKNESS);
    }
    else
    {
        pDC->MoveTo(2, nPos + 22);
        pDC->LineTo(THICKNESS, nPos + 22);
    }
}

CSize CVornRulerBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
    (bHorz ? size.cy : size.cx) = THICKNESS;
    // Painting, clicks and SetOrigin follow this orientation from now on.
    m_bHorzLayout = bHorz;
    return size;
}

void CVornRulerBar::DoPaint(CDC* pDC)
{
    CControlBar::DoPaint(pDC);
    // Restoring the saved DC undoes the pen, font, text colour, background mode and ROP together.
    int nSaved = pDC->SaveDC();
    pDC->SelectObject(&m_penTick);
    pDC->SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
    pDC->SetBkMode(TRANSPARENT);
    // Ruler value 0 sits at logical position 10000: pixel = value*S/U - (origin - S*10000).
    m_dCenterX = m_dCenterY = m_dScale * kCenterUnits;
    DrawScale(pDC, m_bHorzLayout ? m_dOriginX - m_dCenterX : m_dOriginY - m_dCenterY);
    // XOR-drawn over the fresh scale, which is the state SetMarkPos expects to erase.
    if (m_nMarkPos > 0)
    {
        pDC->SelectObject(&m_penMarker);
        pDC->SetROP2(R2_XORPEN);
        DrawMarker(pDC, m_nMarkPos);
    }
    pDC->RestoreDC(nSaved);
}

// --- the scale ----------------------------------------------------------------------------------

CString CVornRulerBar::FormatRulerNumber(double dValue)
{
    CString strText;
    strText.Format(L"%20.10f", dValue + 0.0);  // + 0.0: a negative zero reads "0", not "-0"
    strText.Remove(L' ');
    // 2.5 gives "2.5000000000", trimmed to "2.5"; 100 gives "100.0000000000", then "100.", then
    // "100", because the zero loop stops at the point.
    int nLength = strText.GetLength();
    while (nLength > 0 && strText[nLength - 1] == L'0')
        --nLength;
    if (nLength > 0 && strText[nLength - 1] == L'.')
        --nLength;
    return strText.Left(nLength);
}

double CVornRulerBar::StepMultiplier(double dScale, double dDivision)
{
    const double dLength = dScale * dDivision;
    // A length that is not positive, or is NaN or infinite, gives 1.
    if (!(dLength > 0.0) || !std::isfinite(dLength))
        return 1.0;
    // Grows the division length S*D by alternating factors 2 and 5 up to 10 pixels. For S=0.1 and
    // D=10, length 1 becomes 2, then 10, so it returns 10. For S=0.5, length 5 doubles and stops
    // because 5*5 > 10, so it returns 2.
    double r = 1.0;
    int nNext = 2;
    if (dLength * r < 10.0)
    {
        while (dLength * r < 10.0)
        {
            double l = dLength * r;
            if (nNext == 5)
            {
                r *= 5.0;
                nNext = 2;
                continue;
            }
            r *= 2.0;
            if (2.0 * l > 10.0 || 5.0 * l > 10.0)
                break;
            nNext = 5;
        }
        return r;
    }
    // Shrinks the same way: for S=5 and D=10, 50 halves to 25 and is divided by 5 to 5, so it
    // returns 0.1.
    while (dLength * r > 10.0)
    {
        double l = dLength * r;
        if (nNext == 5)
        {
            r /= 5.0;
            nNext = 2;
            continue;
        }
        r /= 2.0;
        if (l / 2.0 < 10.0 || l / 5.0 < 10.0)
            break;
        nNext = 5;
    }
    return r;
}

int CVornRulerBar::MinorTickSpacing(double dScale, double dMinorStep, double dUnitFactor)
{
    // Rounds half up: S=1, q=1 and U≈0.0394 give 25.4, so 25. Values below 1 or NaN give 1; the
    // million cap keeps the int cast in range.
    double dSpacing = std::trunc(dScale * dMinorStep / dUnitFactor + 0.5);
    if (!(dSpacing >= 1.0))
        return 1;
    return (int)std::min(dSpacing, 1.0e6);
}

int CVornRulerBar::LabelInterval(int nWidest, int nTickSpacing)
{
    // The number of ticks one widest label covers: 60 pixels over 25-pixel ticks gives 2, so every
    // fifth tick is labelled; more than 5 gives every tenth.
    int n = nWidest / std::max(nTickSpacing, 1);
    if (n <= 1)
        return 1;
    return n <= 5 ? 5 : 10;
}

LPCTSTR CVornRulerBar::UnitName(int nUnit)
{
    switch (nUnit)
    {
    case UNIT_MM:
        return L"mm";
    case UNIT_CM:
        return L"cm";
    case UNIT_INCH:
        return L"inch";
    default:
        return L"";
    }
}

double CVornRulerBar::TickPos(const ScaleWalk& walk, double dDivision, int j) const
{
    // The value is k*r*D + j*q; since q is r*D/10, j=10 equals j=0 of the next division. It is
    // turned into pixels by S/U, rounded, and shifted by the offset.
    double v = dDivision * walk.dStep * m_dDivision + j * walk.dMinor;
    return std::trunc(v * m_dScale / m_dUnitFactor + 0.5 - walk.dOffset);
}

BOOL CVornRulerBar::IsBeforeEnd(const ScaleWalk& walk, double dDivision, int j) const
{
    return TickPos(walk, dDivision, j) < walk.dEnd;
}

void CVornRulerBar::VisitTick(CDC* pDC, ScaleWalk& walk, double dDivision, int j)
{
    double p = TickPos(walk, dDivision, j);
    // Drawn from pixel 2 on: j=0 gets the major tick, j=5 the half tick, and the rest minor ticks.
    if (p + 1 >= kScaleStart)
        PutTick(pDC, (int)p, j == 0 ? m_nMajorTick : (j == 5 ? m_nHalfTick : m_nMinorTick));
    // Undrawn ticks left of the start count too.
    if (++walk.nCounter < walk.nInterval)
        return;
    walk.nCounter = 0;
    double v = (dDivision * walk.dStep * m_dDivision + j * walk.dMinor) * walk.dLabelFactor;
    // The design's y axis points up, the screen's down.
    CString strLabel = FormatRulerNumber(m_bHorzLayout ? v : -v);
    int nHalfWidth = pDC->GetTextExtent(strLabel).cx / 2;
    // A label must start right of pixel 3 in the first division and right of 0 later on, so a
    // label cut by the left edge is dropped.
    double dThreshold = dDivision == walk.dFirstDivision ? kScaleStart : 0;
    if (p + 1 - nHalfWidth <= dThreshold)
        return;
    // Horizontal labels are centred on the tick line at p+1; rotated vertical labels start half a
    // width below the tick at p+21 and run upward.
    if (m_bHorzLayout)
        PutText(pDC, (int)p + 1 - nHalfWidth, kLabelTop, strLabel);
    else
        PutText(pDC, kLabelTop, (int)p + nHalfWidth + 21, strLabel);
}

void CVornRulerBar::DrawScale(CDC* pDC, double dOffset)
{
    ScaleWalk walk;
    walk.dStep = StepMultiplier(m_dScale, m_dDivision);
    // One division before the one holding the left edge. With U=1, offset 250, S=1, D=10 and r=1:
    // trunc(25)-1 = 24, whose value 240 lands at pixel -9, so it is walked but not drawn.
    double dFirst = std::trunc(m_dUnitFactor * dOffset / m_dScale / m_dDivision / walk.dStep) - 1;
    // A zoom of zero, below zero or beyond measure has no scale to draw.
    if (!(m_dScale > 0.0) || !(m_dUnitFactor > 0.0) || !std::isfinite(dFirst))
        return;
    CRect rectClient;
    GetClientRect(&rectClient);
    walk.dMinor = m_dDivision / 10.0 * walk.dStep;
    walk.dOffset = dOffset;
    // The scale stops 20 pixels short of the width, or 40 short of the height.
    walk.dEnd = m_bHorzLayout ? rectClient.Width() - 20 : rectClient.Height() - 40;
    walk.dFirstDivision = dFirst;
    // Labels show tick values as they are for millimetres, and times 0.1 for any other unit.
    walk.dLabelFactor = m_nUnit == UNIT_MM ? 1.0 : 0.1;
    CFont* pOldFont = pDC->SelectObject(m_bHorzLayout ? &m_fontHorz : &m_fontVert);
    // A ten-digit label, measured in the ruler font selected just above, is the worst case for
    // label spacing.
    int nWidest = pDC->GetTextExtent(FormatRulerNumber(1234567890.0)).cx;
    walk.nInterval = LabelInterval(nWidest, MinorTickSpacing(m_dScale, walk.dMinor, m_dUnitFactor));

    // Division dFirst gets only j=1..4, unchecked against the end; each round then walks j=5..9 of
    // k and j=0..4 of k+1, checking the end before each tick.
    double k = dFirst;
    for (int j = 1; j <= 4; ++j)
        VisitTick(pDC, walk, k, j);
    // Each division advances at least one pixel; the guard stops a walk that rounding has stalled.
    for (int nGuard = std::max((int)walk.dEnd, 0) + 2; nGuard > 0 && IsBeforeEnd(walk, k, 5); --nGuard)
    {
        VisitTick(pDC, walk, k, 5);
        for (int j = 6; j <= 9 && IsBeforeEnd(walk, k, j); ++j)
            VisitTick(pDC, walk, k, j);
        k += 1;
        if (!IsBeforeEnd(walk, k, 0))
            break;
        VisitTick(pDC, walk, k, 0);
        for (int j = 1; j <= 4 && IsBeforeEnd(walk, k, j); ++j)
            VisitTick(pDC, walk, k, j);
    }
    // Only the vertical ruler names the unit, in its top corner in the upright font; the restore
    // below undoes that font too.
    if (!m_bHorzLayout)
        DrawUnitName(pDC);
    pDC->SelectObject(pOldFont);
}

void CVornRulerBar::DrawUnitName(CDC* pDC)
{
    pDC->SelectObject(&m_fontHorz);
    PutText(pDC, m_nUnit == UNIT_INCH ? 3 : 4, 5, UnitName(m_nUnit));
}

void CVornRulerBar::PutTick(CDC* pDC, int nPos, int nLength)
{
    if (m_bHorzLayout)
    {
        // Ticks reach inward from the far edge by nLength pixels; vertical ones sit 21 pixels
        // down, past the corner square.
        pDC->MoveTo(nPos + 1, THICKNESS - nLength);
        pDC->LineTo(nPos + 1, THICKNESS);
    }
    else
    {
        pDC->MoveTo(THICKNESS - nLength, nPos + 21);
        pDC->LineTo(THICKNESS, nPos + 21);
    }
}

void CVornRulerBar::PutText(CDC* pDC, int x, int y, const CString& strText)
{
    pDC->TextOut(x, y, strText);
}

// --- messages -----------------------------------------------------------------------------------

BOOL CVornRulerBar::OnEraseBkgnd(CDC* pDC)
{
    CRect rect;
    GetClientRect(&rect);
    // The face colour goes first, then the light and shadow edges; the vertical ruler also frames
    // its top corner square of THICKNESS pixels.
    pDC->FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    COLORREF crLight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF crShadow = ::GetSysColor(COLOR_BTNSHADOW);
    if (m_bVertical)
    {
        pDC->FillSolidRect(0, 0, 1, rect.Height(), crLight);
        pDC->Draw3dRect(0, 0, THICKNESS, THICKNESS, crLight, crShadow);
    }
    else
    {
        pDC->FillSolidRect(0, 0, rect.Width(), 1, crLight);
        pDC->FillSolidRect(0, 0, 1, rect.Height(), crLight);
        pDC->FillSolidRect(rect.right - 1, 0, 1, rect.Height(), crShadow);
    }
    // The message also goes to the default handling; returning TRUE reports the background as
    // erased.
    Default();
    return TRUE;
}

void CVornRulerBar::OnSysColorChange()
{
    CControlBar::OnSysColorChange();
    // The pens carry system colours, so they are remade; the fonts do not depend on colour.
    CreatePens();
    Invalidate(TRUE);
}

void CVornRulerBar::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Ignored while this bar holds the capture, without an owner frame, or while hidden.
    if (GetCapture() == this || m_pOwnerFrame == NULL || !IsWindowVisible())
        return;
    if (CView* pView = m_pOwnerFrame->GetActiveView())
    {
        // 0 means the horizontal ruler. On the vertical one, 2 is a click in the top corner (y up
        // to THICKNESS) and 1 is below it. SendMessage returns only after the view has handled it.
        LPARAM lWhere = m_bHorzLayout ? 0 : (point.y <= THICKNESS ? 2 : 1);
        pView->SendMessage(WM_RULER_CLICK, 0, lWhere);
    }
    CControlBar::OnLButtonDown(nFlags, point);
}

void CVornRulerBar::OnLButtonUp(UINT nFlags, CPoint point)
{
    // Released only if this bar holds it.
    if (GetCapture() == this)
        ::ReleaseCapture();
    CControlBar::OnLButtonUp(nFlags, point);
}
