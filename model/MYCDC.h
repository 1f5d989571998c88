#pragma once
// The engine's design context, one per document, handed by pointer to every engine call. The fields are
// those the program reads or writes, in the engine's order; the other words are the engine's own, named by
// the value the document's set-up gives them. pEngine points at the engine's private state.
#include "COLOR_SELPAL.h"
#include "FunctionCode.h"
#include "RHINESTONE_DRAW.h"
#include "RHINESTONE_SCHEME.h"
#include "SEQUIN_DRAW.h"
#include "SEQUIN_SCHEME.h"
#include "STITCH_PT.h"
#include "su_dPOINT.h"

class CDC;
class CWnd;
class CGdiObject;
class CObList;
struct DRAW_STATE;
struct POINT_MARK;
struct STITCH_EFFECT;
struct STITCH_FILL;

struct MYCDC
{
    enum { COLORS = 7, PENS = 11, LOW_SWITCHES = 5, HIGH_SWITCHES = 4, SEQUIN_DEVICES = 4, RHINESTONE_DEVICES = 2 };
    // The design area the view scrolls over, 2 x 2 m: 0 to this many logical units on both axes, the design's zero
    // point at its centre.
    enum { DESIGN_AREA = 20000 };
    // A trim in a machine file without a trim record becomes nStopRun zero-length jumps: 0 stands for the default.
    enum { DEFAULT_TRIM_JUMPS = 3, MAX_TRIM_JUMPS = 8 };

    CDC* pDC = nullptr;                    // device context of the current engine call
    CWnd* pWnd = nullptr;                  // receives the engine's messages
    int nEngineWords[3] = {};
    BYTE bInit = 0;                        // set-up done
    COLORREF crColor[COLORS] = {};         // the display colours of OPTIONSYS_DATA
    int nPointShape = 0;                   // 1 square, 0 cross
    int bSwapButtons = 0;
    int bSnapGrid = 0;
    double dResolution = 0.0;
    double dGridX = 0.0;                   // grid spacing in millimetres
    double dGridY = 0.0;
    double dOldZoom = 0.0;
    double dZoom = 0.0;                    // device pixels per logical unit; dResolution / 254 at 1:1
    RECT rcClient = {};
    RECT rcClientInit = {};
    su_dPOINT ptCursor;                    // cursor in logical units for the current call
    su_dPOINT ptOrigin;                    // logical point at the scroll position
    su_dPOINT ptOldOrigin;
    POINT ptEngineBase = {};               // set-up 0, 0
    POINT ptDesignZero = {};               // set-up 10000, 10000: the design's zero point
    // Start and end settings.
    su_dPOINT HeadPoint;
    su_dPOINT TailPoint;
    int HeadTailTwo = 0;                   // 0 one position, 1 two positions
    int HeadPos = 0;                       // -1 first, -2 last, -3 first and last stitch, 0 user, 1-9 grid
    int TailPos = 0;
    double HeadOffsetX = 0.0;              // millimetres
    double HeadOffsetY = 0.0;
    double dHeadTailEngine = 0.0;
    double TailOffsetX = 0.0;
    double TailOffsetY = 0.0;
    // Sewing simulation.
    BYTE bSlowShow = 0;
    int nSlowShowState = 0;                // 0 stopped, 1 paused, 2 playing, 3 next colour
    int nSlowShowPos = 0;
    int nSlowShowRedraw = 0;
    double dEngineScale = 0.0;             // set-up 1.0
    CGdiObject* pPen[PENS] = {};
    int nEngineWords2[2] = {};
    int nDisplaySwitchLow[LOW_SWITCHES] = {};   // function codes, stitch points, link lines, stitch lines, outlines
    int nCutRepaint = 0;                   // non-zero: a changed cut value repaints
    int nDisplaySwitchHigh[HIGH_SWITCHES] = {}; // grid, rulers, backdrop picture, cross-hair
    BYTE bTrueView1 = 0;
    BYTE bCrossDrawn = 0;
    su_dPOINT ptEnter;
    su_dPOINT ptMouse;                     // its kind byte is the guide line being dragged
    BYTE byEngineByte = 0;
    CString* pFolder = nullptr;            // g_GlobePara, whose first field is the program folder
    int nEngineWord564 = 0;                // set-up 1
    int nDefaultSource = 0;                // 0: the style library supplies the defaults
    BYTE bPrinting = 0;
    BYTE bPictureEdit = 0;
    BYTE bShortRemove = 0;
    double dShortMinLength = 0.0;          // millimetres
    int nEngineWords3[3] = {};
    CObList* pColorObjList = nullptr;
    int nEngineWord648 = 0;
    CList<COLOR_SELPAL>* pSelPalList = nullptr;
    CList<SEQUIN_SCHEME*>* pSequinSchemes = nullptr;        // scheme with mask n at position n - 1
    CList<RHINESTONE_SCHEME*>* pRhinestoneSchemes = nullptr;
    void* pFirstTexture = nullptr;
    void* pFirstMotif = nullptr;
    void* pFirstPattern = nullptr;
    CObList* pObjList = nullptr;
    CList<STITCH_PT>* pStitchList = nullptr;
    int nStitchListFill = 0;               // raised at each refill: list positions kept from before are void
    POINT_MARK* pMarkA = nullptr;
    POINT_MARK* pMarkB = nullptr;
    DRAW_STATE* pDefDrawState = nullptr;     // defaults for new objects
    STITCH_FILL* pDefStitchFill = nullptr;
    STITCH_EFFECT* pDefStitchEffect = nullptr;
    int nEngineWord724 = 0;
    int nInsertType = 0;                   // -1 none
    int nToolMode = 0;                     // 0 select, 10 stitch editing
    int nEngineWord736 = 0;                // set-up -4
    int nBusy = 0;                         // 2: busy, commands are refused
    int nInputStep = 0;                    // above 0 while an input sequence runs
    int nCodeColor = 0;
    int nSequinArg = 0;
    int nStartCode = FunctionCode::NORMAL;
    int nEndCode = FunctionCode::NORMAL;
    int nMouseGate = 0;
    // Status values.
    BYTE bShowPos = 0;
    double dPosX = 0.0;
    double dPosY = 0.0;
    int nCurStitch = 0;
    int nStitchCount = 0;
    BYTE bShowLenAngle = 0;
    double dStatusLength = 0.0;
    double dStatusAngle = 0.0;
    double dEngineValues[2] = {};
    int nInputPoint = 0;
    int nInputEdge = 0;
    int nObjKind = 0;
    int nStitchCode = 0;
    int nCode = 0;
    int nCode2 = 0;
    int nCodeArg = 0;
    int nStitchKind = 0;
    double dStitchValue = 0.0;
    double dStepLength = 0.0;
    double dJumpLength = 0.0;
    double dMaxStep = 0.0;
    // Machine properties.
    int nStopRun = 0;                      // trims-as-jumps count
    SEQUIN_DRAW SequinDevices[SEQUIN_DEVICES];
    RHINESTONE_DRAW RhinestoneDevices[RHINESTONE_DEVICES];
    int nKey = 0;                          // 15 ends the running tool
    int nArcMode = 0;                      // 1 curve-to-arc off, 2 on
    unsigned nRevision = 0;                // raised by the engine with every change of the design or its selection
    void* pEngine = nullptr;

    MYCDC() = default;
    MYCDC(const MYCDC&) = delete;
    MYCDC& operator=(const MYCDC&) = delete;

    // The nine display switches in the order of g_DisplaySwitches.
    int& DisplaySwitch(int nIndex)
    {
        return nIndex < LOW_SWITCHES ? nDisplaySwitchLow[nIndex] : nDisplaySwitchHigh[nIndex - LOW_SWITCHES];
    }
};
