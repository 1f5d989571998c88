#pragma once
// Paints the design into a memory bitmap of the client size and copies it to the target device context, with
// the engine's own mapping (device = (logical - ptOrigin) x dZoom), so prepared and unprepared contexts paint
// alike. Each colour's stitches go out in one PolyPolyline with pens made once per paint; steps that stay on
// one pixel and pieces wholly outside the view are left out; the marks on every stitch and the thick thread
// of the true view are written into the bitmap's pixels. Display switches (1-based as the options name
// them): 1 function-code marks, 2 stitch points, 3 jumps and links, 4 stitches, 5 outlines, 6 grid, 8 the
// backdrop pictures under everything (framed in backdrop editing); hidden objects not at all (pictures of the
// design keep them); placed guide lines always (the input tools draw the cross-hair and a guide being dragged). In true view the
// stitches are drawn at their thread's thickness (view 1 with a light centre line, view 2 without outlines).
#include "CDesign.h"

#include <windows.h>

#include <map>
#include <tuple>
#include <vector>

class CDesignStitches;
class CEnvelopeTool;
class CGuideLineTool;
class CPixelCanvas;
class CViewSurface;

// What the view shows over the design: the guides, the envelope being bent, and the bitmap it keeps from one paint
// to the next. A picture of the design alone takes none.
struct PaintOverlays
{
    const CGuideLineTool* pGuides = nullptr;
    const CEnvelopeTool* pEnvelope = nullptr;
    CViewSurface* pSurface = nullptr;
};

class CDesignPainter
{
public:
    enum { GRID_MIN_PIXELS = 4, MARK_HALF = 3, POINT_HALF = 1, FAR_OFF = 1 << 28 };
    enum Pen
    {
        PEN_OUTLINE = 0,
        PEN_REFERENCE = 1,
        PEN_SELECTED = 4,
        PEN_SELECTION_BOX = 5,
        PEN_HANDLE = 6,
        BRUSH_HANDLE = 7,
        PEN_NODE = 8,
        BRUSH_NODE = 9,
        PEN_GUIDE = 10
    };
    enum Colour
    {
        COLOUR_BACKGROUND = 0,
        COLOUR_OUTLINE = 1,
        COLOUR_SELECTED = 2,
        COLOUR_CONTROL = 3
    };
    // Thread thickness in true view when the palette gives none (millimetres).
    static constexpr double DEFAULT_THICKNESS = 0.4;

    // The part of the design shown and its scale.
    struct View
    {
        su_dPOINT origin;
        double dZoom = 1.0;
        SIZE size = {};
    };

    CDesignPainter(MYCDC& context, const CDesign& design, const PaintOverlays& overlays = PaintOverlays());
    ~CDesignPainter();
    CDesignPainter(const CDesignPainter&) = delete;
    CDesignPainter& operator=(const CDesignPainter&) = delete;

    // The whole view with every mark the switches ask for. False when the context has no usable target or
    // client rectangle.
    bool Paint();
    // Only the stitches sewn so far: up to the current stitch (stitch editing) with a mark on it.
    bool PaintRunToCurrent();
    // The sewing simulation's step: the stitches nFrom to nTo - 1 drawn over what the target shows, each in its
    // thread, jumps left out. False when the context has no usable target.
    bool PaintSteps(size_t nFrom, size_t nTo);
    // Background and stitches alone, for a picture of the design.
    void RenderDesign(HDC hDC, const View& view);
    // Fills the client rectangle of the target with the background colour.
    bool PaintBackground();

private:
    // Polylines of one colour, drawn in one call.
    struct Lines
    {
        std::vector<POINT> points;
        std::vector<DWORD> counts;
        void Clear()
        {
            points.clear();
            counts.clear();
        }
    };

    POINT ToDevice(double x, double y) const;
    bool Switch(int nOneBased) const { return m_context.DisplaySwitch(nOneBased - 1) != 0; }
    HGDIOBJ Tool(int nIndex) const;
    COLORREF ThreadColour(int nColorIndex) const;
    int ThreadWidth(int nColorIndex) const;
    // A pen of this paint, made at its first use and deleted with the painter.
    HPEN Pen(int nStyle, COLORREF crColor, int nWidth = 1);
    // How far outside the view a line of this colour can still show (half its width and more).
    int Margin(int nColorIndex) const;
    // Whether a segment between two device points can touch the view (nMargin pixels around it).
    bool Visible(POINT a, POINT b, int nMargin) const;
    void Background(HDC hDC) const;
    void Grid(HDC hDC);
    // The guide lines placed from the rulers, across the whole view.
    void Guides(HDC hDC) const;
    void Outline(HDC hDC, const CDesignObject& object, HGDIOBJ hPen) const;
    // The outlines of the reference objects, dotted.
    void ReferenceOutlines(HDC hDC) const;
    // The display-only fill of a filled outline, under the outlines and stitches.
    void Fill(HDC hDC, const CDesignObject& object) const;
    // The lines of the stitches before nEnd; their device points and coded stitches are kept for the marks.
    void StitchLines(HDC hDC, const CDesignStitches& stitches, size_t nEnd);
    // The stitches and the jumps (from, to) of one colour collected so far.
    void FlushColour(HDC hDC, int nColor, Lines& sewn, std::vector<POINT>& jumps);
    // A ring of its form's width on every drop and stone among the coded stitches, in the colour of its scheme's
    // widest device, over the stitches and leaving them visible within.
    void Forms(HDC hDC, const CDesignStitches& stitches, const std::vector<size_t>& coded);
    // The stitches from nFrom to nEnd - 1 that carry a code.
    static std::vector<size_t> Coded(const CDesignStitches& stitches, size_t nFrom, size_t nEnd);
    // The marks on the stitches before nEnd, at the device points the lines kept.
    void NeedlePoints(size_t nEnd) const;
    void CodeMarks(size_t nEnd) const;
    void CurrentMark(HDC hDC, const CDesignStitches& stitches);
    // The stepping view: every stitch dimmed, those up to the current one over them in their colours.
    void SteppedStitches(HDC hDC, const CDesignStitches& stitches);
    // The thread colour index in use at stitch nAt.
    int ColorAt(const CDesignStitches& stitches, size_t nAt) const;
    bool IsStepping(bool bRunToCurrent) const;
    void Selection(HDC hDC) const;
    void Handles(HDC hDC, const RECT& box) const;
    // Reshaping: a small square on every outline point of the selected objects (XOR pen 8, brush 9).
    void Nodes(HDC hDC) const;
    // The envelope's edges and handles while its tool mode lasts.
    void Envelope(HDC hDC) const;
    void PaintAll(bool bRunToCurrent);
    bool ToTarget(bool bRunToCurrent);
    size_t StitchLimit(size_t nCount, bool bRunToCurrent) const;

    MYCDC& m_context;
    const CDesign& m_design;
    const PaintOverlays m_overlays;
    View m_view;
    bool m_bTrueView = false;
    bool m_bMarks = true;
    bool m_bDimmed = false;  // threads blend halfway into the background
    CPixelCanvas* m_pCanvas = nullptr;  // the memory bitmap while Paint runs
    // Per design stitch, set for the hidden objects' own stitches and their links: the view leaves them out,
    // pictures keep them.
    std::vector<char> m_hidden;
    // Per stitch the lines were drawn to, its device point (in the view's kept memory while painting the view),
    // and the stitches among them with a code.
    std::vector<POINT> m_device;
    std::vector<POINT>* m_pDevice = &m_device;
    std::vector<size_t> m_coded;
    bool IsHidden(size_t nStitch) const { return nStitch < m_hidden.size() && m_hidden[nStitch] != 0; }
    std::map<std::tuple<int, COLORREF, int>, HPEN> m_pens;
};
