/*
 * The view of one design window: it turns menu, toolbar, property-bar and engine messages into
 * handler calls, and ties the document's draw context and the main frame's bars to itself.
 * OnInitialUpdate does the setup in order: stitch list dialog, frame bars and thread colours,
 * scroll area, context binding, default stitch records, zoom to fit, status panes and the control
 * timer. Every view of a document points at the same MYCDC held in the document, and the context's
 * pWnd names the one view it currently serves. Activation and destruction pass that role on
 * through ServeContext and OtherViewOfDocument. Zoom and origin travel between the context and the
 * scroll bars and rulers through MirrorZoomToWindow and TakeScrollOrigin.
 */
#include "CTessaloomView.h"

#include "AppMessages.h"
#include "CChildFrame.h"  // reaches into app/: the view moves its design window's rulers
#include "CColorBar.h"
#include "CColorWayDlg.h"
#include "CEngineCall.h"
#include "CMainFrame.h"  // reaches into app/: the view drives the bars and windows the frame owns
#include "CShowBar.h"
#include "CStitchListDlg.h"
#include "CTessaloomDoc.h"
#include "CTopToolbar.h"
#include "EngineMessages.h"
#include "Figora.h"
#include "GLOBE_PARA.h"
#include "Libora.h"
#include "Localisation.h"
#include "Needlora.h"
#include "Pagora.h"
#include "PropBarIds.h"
#include "SharedStringIds.h"
#include "StitchEditIds.h"
#include "UnitScale.h"
#include "ViewIds.h"
#include "resource.h"

// Range entries below, such as ID_STEP_1 to ID_STEP_BACK_COLOR, cover every identifier whose value
// lies between the two ends. They hold only while those resource identifiers stay consecutive and
// all belong to the named handler; a new identifier numbered between the ends would reach that
// handler as well.
IMPLEMENT_DYNCREATE(CTessaloomView, CScrollView)

BEGIN_MESSAGE_MAP(CTessaloomView, CScrollView)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_WM_MOUSEWHEEL()
    ON_WM_NCMOUSEMOVE()
    ON_WM_CAPTURECHANGED()
    ON_WM_INITMENUPOPUP()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    // Engine notifications, private messages, timers, zoom and scrolling.
    ON_MESSAGE(WM_DRAW_STATUS, &CTessaloomView::OnDrawStatus)
    ON_MESSAGE(WM_DRAW_CURSOR, &CTessaloomView::OnDrawCursor)
    ON_MESSAGE(WM_DRAW_SLOWSHOW_END, &CTessaloomView::OnDrawSlowShowEnd)
    ON_MESSAGE(WM_DRAW_SELCHANGE, &CTessaloomView::OnDrawSelChange)
    ON_MESSAGE(WM_DRAW_ACCEL, &CTessaloomView::OnDrawAccel)
    ON_MESSAGE(WM_DRAW_BADROW, &CTessaloomView::OnDrawBadRow)
    ON_MESSAGE(WM_DRAW_BEYOND_AREA, &CTessaloomView::OnDrawBeyondArea)
    ON_MESSAGE(WM_DRAW_CHANGED, &CTessaloomView::OnDrawChanged)
    ON_MESSAGE(WM_VIEW_NOOP, &CTessaloomView::OnViewNoop)
    ON_MESSAGE(WM_ZOOM_FIT, &CTessaloomView::OnZoomFit)
    ON_MESSAGE(WM_BAR_TOGGLED, &CTessaloomView::OnBarToggled)
    ON_MESSAGE(WM_TOOL_PARAMS, &CTessaloomView::OnToolParams)
    ON_MESSAGE(WM_RULER_CLICK, &CTessaloomView::OnRulerClick)
    ON_WM_TIMER()
    ON_COMMAND(ID_VIEW_ZOOM_1TO1, &CTessaloomView::OnViewZoom1To1)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ZOOM_1TO1, &CTessaloomView::OnUpdateViewZoom1To1)
    ON_COMMAND(ID_VIEW_ZOOM_BOX, &CTessaloomView::OnViewZoomBox)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ZOOM_BOX, &CTessaloomView::OnUpdateViewZoomBox)
    ON_COMMAND(ID_VIEW_ZOOM_FIT, &CTessaloomView::OnViewZoomFit)
    ON_COMMAND(ID_VIEW_ZOOM_IN, &CTessaloomView::OnViewZoomIn)
    ON_COMMAND(ID_VIEW_ZOOM_OUT, &CTessaloomView::OnViewZoomOut)
    ON_COMMAND(ID_VIEW_PREVIOUS, &CTessaloomView::OnViewPrevious)
    ON_COMMAND(ID_VIEW_REDRAW, &CTessaloomView::OnViewRedraw)
    ON_COMMAND(ID_SELECT_NEXT, &CTessaloomView::OnSelectNext)
    ON_COMMAND(ID_SELECT_PREV, &CTessaloomView::OnSelectPrev)
    ON_COMMAND(ID_SELECT_AND_NEXT, &CTessaloomView::OnSelectAndNext)
    ON_COMMAND(ID_SELECT_AND_PREV, &CTessaloomView::OnSelectAndPrev)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    // Insert tools.
    ON_COMMAND(ID_TOOL_MANUAL_STITCH, &CTessaloomView::OnInsertManualStitch)
    ON_COMMAND(ID_TOOL_AUTO_STITCH, &CTessaloomView::OnInsertAutoStitch)
    ON_COMMAND(ID_TOOL_OPPOSITE_SIDES, &CTessaloomView::OnInsertOppositeEdges)
    ON_COMMAND(ID_TOOL_DOUBLE_SIDES, &CTessaloomView::OnInsertDoubleEdge)
    ON_COMMAND(ID_TOOL_CENTRE_LINE, &CTessaloomView::OnInsertCentre)
    ON_COMMAND(ID_TOOL_COMPOUND_FILL, &CTessaloomView::OnInsertCompoundFill)
    ON_COMMAND(ID_TOOL_RING, &CTessaloomView::OnInsertRing)
    ON_COMMAND(ID_TOOL_BRANCH, &CTessaloomView::OnInsertBranch)
    ON_COMMAND(ID_TOOL_INLAY, &CTessaloomView::OnInsertApplique)
    ON_COMMAND(ID_TOOL_STAR, &CTessaloomView::OnInsertStar)
    ON_COMMAND(ID_TOOL_TEXT, &CTessaloomView::OnInsertText)
    ON_COMMAND(ID_TOOL_RECTANGLE, &CTessaloomView::OnInsertRectangle)
    ON_COMMAND(ID_TOOL_ELLIPSE, &CTessaloomView::OnInsertEllipse)
    ON_COMMAND(ID_TOOL_POLYLINE, &CTessaloomView::OnInsertPolyline)
    ON_COMMAND(ID_TOOL_MEASURE, &CTessaloomView::OnViewMeasure)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_MANUAL_STITCH, ID_TOOL_TEXT, &CTessaloomView::OnUpdateInsertTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_RECTANGLE, ID_TOOL_MEASURE, &CTessaloomView::OnUpdateInsertTool)
    // Tool modes and switches.
    ON_COMMAND(ID_TOOL_SELECT, &CTessaloomView::OnToolSelect)
    ON_UPDATE_COMMAND_UI(ID_TOOL_SELECT, &CTessaloomView::OnUpdateToolSelect)
    ON_COMMAND(ID_TOOL_POLY_SELECT, &CTessaloomView::OnToolPolySelect)
    ON_UPDATE_COMMAND_UI(ID_TOOL_POLY_SELECT, &CTessaloomView::OnUpdateToolPolySelect)
    ON_COMMAND(ID_TOOL_RESHAPE, &CTessaloomView::OnToolReshape)
    ON_UPDATE_COMMAND_UI(ID_TOOL_RESHAPE, &CTessaloomView::OnUpdateToolReshape)
    ON_COMMAND(ID_TOOL_EDIT_STITCHES, &CTessaloomView::OnToolEditStitch)
    ON_UPDATE_COMMAND_UI(ID_TOOL_EDIT_STITCHES, &CTessaloomView::OnUpdateToolEditStitch)
    ON_COMMAND(ID_TOOL_EDIT_SEQUINS, &CTessaloomView::OnToolEditSequin)
    ON_COMMAND(ID_TOOL_ANGLE_LINE, &CTessaloomView::OnToolAngleLine)
    ON_UPDATE_COMMAND_UI(ID_TOOL_ANGLE_LINE, &CTessaloomView::OnUpdateToolAngleLine)
    ON_COMMAND(ID_TOOL_APPLY_ENVELOPE, &CTessaloomView::OnToolApplyEnvelope)
    ON_COMMAND(ID_TOOL_START_END, &CTessaloomView::OnStartEndPoints)
    ON_UPDATE_COMMAND_UI(ID_TOOL_EDIT_SEQUINS, &CTessaloomView::OnUpdateToolEditSequin)
    ON_COMMAND(ID_TOOL_PICTURE_EDIT, &CTessaloomView::OnToolPictureEdit)
    ON_UPDATE_COMMAND_UI(ID_TOOL_PICTURE_EDIT, &CTessaloomView::OnUpdateToolPictureEdit)
    ON_COMMAND(ID_TOOL_CURVE_TO_ARC, &CTessaloomView::OnToolCurveToArc)
    ON_UPDATE_COMMAND_UI(ID_TOOL_CURVE_TO_ARC, &CTessaloomView::OnUpdateToolCurveToArc)
    ON_COMMAND(ID_TOOL_CREATE_STITCH, &CTessaloomView::OnToolCreateStitch)
    ON_UPDATE_COMMAND_UI(ID_TOOL_CREATE_STITCH, &CTessaloomView::OnUpdateToolCreateStitch)
    ON_COMMAND(ID_TOOL_HAND_TEXTURE, &CTessaloomView::OnToolHandTexture)
    // Stitch stepping.
    ON_COMMAND_RANGE(ID_STEP_1, ID_STEP_BACK_COLOR, &CTessaloomView::OnStep)
    ON_COMMAND_RANGE(ID_STEP_START, ID_STEP_END, &CTessaloomView::OnStep)
    // Display switches and true views.
    ON_COMMAND_RANGE(ID_DISPLAY_CODES, ID_DISPLAY_OUTLINES, &CTessaloomView::OnViewSwitch)
    ON_COMMAND_RANGE(ID_DISPLAY_GRID, ID_DISPLAY_CROSS_HAIR, &CTessaloomView::OnViewSwitch)
    ON_UPDATE_COMMAND_UI_RANGE(ID_DISPLAY_CODES, ID_DISPLAY_OUTLINES, &CTessaloomView::OnUpdateViewSwitch)
    ON_UPDATE_COMMAND_UI_RANGE(ID_DISPLAY_GRID, ID_DISPLAY_CROSS_HAIR, &CTessaloomView::OnUpdateViewSwitch)
    ON_COMMAND(ID_DISPLAY_TRUE_VIEW_1, &CTessaloomView::OnViewTrueView1)
    ON_UPDATE_COMMAND_UI(ID_DISPLAY_TRUE_VIEW_1, &CTessaloomView::OnUpdateViewTrueView1)
    ON_COMMAND(ID_DISPLAY_TRUE_VIEW_2, &CTessaloomView::OnViewTrueView2)
    ON_UPDATE_COMMAND_UI(ID_DISPLAY_TRUE_VIEW_2, &CTessaloomView::OnUpdateViewTrueView2)
    // The colour-object window, undo and redo, selecting and arranging the objects.
    ON_COMMAND(ID_VIEW_COLOR_OBJ_LIST, &CTessaloomView::OnViewColorObjList)
    ON_COMMAND(ID_UNDO, &CTessaloomView::OnEditUndo)
    ON_COMMAND(ID_REDO, &CTessaloomView::OnEditRedo)
    ON_COMMAND(ID_SELECT_ALL, &CTessaloomView::OnEditSelectAll)
    ON_COMMAND(ID_SELECT_BY_COLOR, &CTessaloomView::OnSelectByColor)
    ON_COMMAND(ID_SELECT_BY_INPUT, &CTessaloomView::OnSelectByInput)
    ON_COMMAND(ID_ARRANGE_COMBINE, &CTessaloomView::OnCombine)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_COMBINE, &CTessaloomView::OnUpdateCombine)
    ON_COMMAND(ID_ARRANGE_UNCOMBINE, &CTessaloomView::OnUncombine)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_UNCOMBINE, &CTessaloomView::OnUpdateUncombine)
    ON_COMMAND(ID_ARRANGE_GROUP, &CTessaloomView::OnGroup)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_GROUP, &CTessaloomView::OnUpdateGroup)
    ON_COMMAND(ID_ARRANGE_UNGROUP, &CTessaloomView::OnUngroup)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_UNGROUP, &CTessaloomView::OnUpdateUngroup)
    ON_COMMAND(ID_ARRANGE_LOCK, &CTessaloomView::OnLock)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_LOCK, &CTessaloomView::OnUpdateLock)
    ON_COMMAND(ID_ARRANGE_UNLOCK, &CTessaloomView::OnUnlock)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_UNLOCK, &CTessaloomView::OnUpdateUnlock)
    ON_COMMAND(ID_ARRANGE_SHOW, &CTessaloomView::OnShowObjects)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_SHOW, &CTessaloomView::OnUpdateShowObjects)
    ON_COMMAND(ID_ARRANGE_HIDE, &CTessaloomView::OnHideObjects)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_HIDE, &CTessaloomView::OnUpdateHideObjects)
    ON_COMMAND(ID_ARRANGE_CLOSE, &CTessaloomView::OnCloseOpen)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_CLOSE, &CTessaloomView::OnUpdateNeedsSelection)
    ON_COMMAND(ID_ARRANGE_REFERENCE, &CTessaloomView::OnReference)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_REFERENCE, &CTessaloomView::OnUpdateNeedsSelection)
    ON_COMMAND(ID_ARRANGE_UNREFERENCE, &CTessaloomView::OnUnreference)
    ON_UPDATE_COMMAND_UI(ID_ARRANGE_UNREFERENCE, &CTessaloomView::OnUpdateUnreference)
    // The clipboard, deleting and copying, cancelling the selection, the running object, splitting stitches.
    ON_COMMAND(ID_CUT, &CTessaloomView::OnEditCut)
    ON_COMMAND(ID_COPY, &CTessaloomView::OnEditCopy)
    ON_COMMAND(ID_PASTE, &CTessaloomView::OnEditPaste)
    ON_COMMAND(ID_PASTE_OFFSET, &CTessaloomView::OnPasteOffset)
    ON_COMMAND(ID_PASTE_STITCH_CENTER, &CTessaloomView::OnPasteStitchCenter)
    ON_COMMAND(ID_PASTE_STITCH_START, &CTessaloomView::OnPasteStitchStart)
    ON_COMMAND(ID_DELETE, &CTessaloomView::OnEditDelete)
    ON_COMMAND(ID_DUPLICATE, &CTessaloomView::OnEditDuplicate)
    ON_COMMAND(ID_SELECT_NONE, &CTessaloomView::OnEditSelectNone)
    ON_COMMAND(ID_SELECT_RUN_OBJECT, &CTessaloomView::OnSelectRunObject)
    ON_COMMAND(ID_SPLIT_STITCH, &CTessaloomView::OnSplitStitches)
    ON_COMMAND(ID_COPY_MATRIX_MIRROR, &CTessaloomView::OnCopyMatrixMirror)
    ON_COMMAND(ID_COPY_MATRIX_OFFSET, &CTessaloomView::OnCopyMatrixOffset)
    ON_COMMAND(ID_COPY_ARC_MIRROR, &CTessaloomView::OnCopyArcMirror)
    ON_COMMAND(ID_COPY_ARC_OFFSET, &CTessaloomView::OnCopyArcOffset)
    ON_COMMAND(ID_COPY_ARC_ROTATE, &CTessaloomView::OnCopyArcRotate)
    ON_UPDATE_COMMAND_UI_RANGE(ID_COPY_MATRIX_MIRROR, ID_COPY_ARC_ROTATE, &CTessaloomView::OnUpdateCopyTool)
    ON_COMMAND(ID_STRETCH_COPY, &CTessaloomView::OnEditStretchCopy)
    ON_UPDATE_COMMAND_UI(ID_STRETCH_COPY, &CTessaloomView::OnUpdateCopyTool)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_PROMPT, &CTessaloomView::OnUpdatePromptPane)
    // Alignment, spacing and equal sizes.
    ON_COMMAND(ID_ALIGN_LEFT, &CTessaloomView::OnAlignLeft)
    ON_COMMAND(ID_ALIGN_RIGHT, &CTessaloomView::OnAlignRight)
    ON_COMMAND(ID_ALIGN_TOP, &CTessaloomView::OnAlignTop)
    ON_COMMAND(ID_ALIGN_BOTTOM, &CTessaloomView::OnAlignBottom)
    ON_COMMAND(ID_ALIGN_H_CENTER, &CTessaloomView::OnAlignHCenter)
    ON_COMMAND(ID_ALIGN_V_CENTER, &CTessaloomView::OnAlignVCenter)
    ON_COMMAND(ID_SPACE_HORZ, &CTessaloomView::OnSpaceHorz)
    ON_COMMAND(ID_SPACE_VERT, &CTessaloomView::OnSpaceVert)
    ON_COMMAND(ID_ALIGN_CENTER, &CTessaloomView::OnAlignCenter)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ALIGN_LEFT, ID_ALIGN_CENTER, &CTessaloomView::OnUpdateAlign)
    ON_COMMAND(ID_SAME_WIDTH, &CTessaloomView::OnSameWidth)
    ON_COMMAND(ID_SAME_HEIGHT, &CTessaloomView::OnSameHeight)
    ON_COMMAND(ID_SAME_SIZE, &CTessaloomView::OnSameSize)
    // Matrix copies and the transform dialogs.
    ON_COMMAND(ID_MATRIX_COPY, &CTessaloomView::OnEditMatrixCopy)
    ON_COMMAND(ID_LAYOUT_RESIZE, &CTessaloomView::OnResize)
    ON_COMMAND(ID_LAYOUT_MOVE, &CTessaloomView::OnMove)
    ON_COMMAND(ID_LAYOUT_ROTATE, &CTessaloomView::OnRotate)
    ON_COMMAND(ID_LAYOUT_MIRROR, &CTessaloomView::OnMirror)
    ON_UPDATE_COMMAND_UI(ID_MATRIX_COPY, &CTessaloomView::OnUpdateNeedsSelection)
    ON_UPDATE_COMMAND_UI_RANGE(ID_LAYOUT_RESIZE, ID_LAYOUT_MIRROR, &CTessaloomView::OnUpdateNeedsSelection)
    ON_COMMAND(ID_INSERT_OFFSET, &CTessaloomView::OnOffset)
    ON_UPDATE_COMMAND_UI(ID_INSERT_OFFSET, &CTessaloomView::OnUpdateOffset)
    ON_COMMAND(ID_INSERT_FILL_HOLE, &CTessaloomView::OnFillHole)
    ON_UPDATE_COMMAND_UI(ID_INSERT_FILL_HOLE, &CTessaloomView::OnUpdateFillHole)
    // Shaping the outlines.
    ON_COMMAND(ID_SHAPE_WELD, &CTessaloomView::OnWeld)
    ON_COMMAND(ID_SHAPE_INTERSECT, &CTessaloomView::OnIntersect)
    ON_COMMAND(ID_SHAPE_EXCLUDE, &CTessaloomView::OnExclude)
    ON_COMMAND(ID_SHAPE_TRIM, &CTessaloomView::OnTrim)
    ON_UPDATE_COMMAND_UI_RANGE(ID_SHAPE_WELD, ID_SHAPE_TRIM, &CTessaloomView::OnUpdateShape)
    ON_COMMAND(ID_OUTLINE_SPLIT, &CTessaloomView::OnSplitOutline)
    ON_UPDATE_COMMAND_UI(ID_OUTLINE_SPLIT, &CTessaloomView::OnUpdateSplitOutline)
    ON_COMMAND(ID_OUTLINE_FILL, &CTessaloomView::OnFillOutline)
    ON_UPDATE_COMMAND_UI(ID_OUTLINE_FILL, &CTessaloomView::OnUpdateFillOutline)
    ON_COMMAND_RANGE(ID_ENVELOPE_FIRST, ID_ENVELOPE_LAST, &CTessaloomView::OnEnvelope)
    ON_COMMAND_RANGE(ID_NODE_CORNER, ID_NODE_LINE, &CTessaloomView::OnNodeCommand)
    ON_COMMAND_RANGE(ID_CONVERT_FIRST, ID_CONVERT_LAST, &CTessaloomView::OnConvert)
    ON_UPDATE_COMMAND_UI_RANGE(ID_CONVERT_FIRST, ID_CONVERT_LAST, &CTessaloomView::OnUpdateConvert)
    // Import, printing and help; the update check is the application's.
    ON_COMMAND(ID_INSERT_IMAGE, &CTessaloomView::OnInsertImage)
    ON_COMMAND(ID_INSERT_GRAPHIC, &CTessaloomView::OnInsertGraphic)
    ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint)
    ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, &CTessaloomView::OnUpdateFilePrint)
    ON_COMMAND(ID_HELP_MANUAL, &CTessaloomView::OnHelpManual)
    ON_COMMAND(ID_HELP_HOME_PAGE, &CTessaloomView::OnHelpHomePage)
    // Stitch effects.
    ON_COMMAND(ID_STITCH_EFFECTS, &CTessaloomView::OnStitchEffects)
    ON_UPDATE_COMMAND_UI(ID_STITCH_EFFECTS, &CTessaloomView::OnUpdateStitchEffects)
    ON_COMMAND(ID_STITCH_SHORT, &CTessaloomView::OnStitchShortStitches)
    ON_COMMAND(ID_EFFECT_AUTO_JUMP, &CTessaloomView::OnEffectAutoJump)
    ON_COMMAND(ID_EFFECT_SHORT_STITCH, &CTessaloomView::OnEffectShortStitch)
    ON_COMMAND(ID_EFFECT_PULL_COMP, &CTessaloomView::OnEffectCompensation)
    ON_COMMAND(ID_EFFECT_UNDERLAY, &CTessaloomView::OnEffectUnderlay)
    ON_COMMAND(ID_EFFECT_SMART_CORNER, &CTessaloomView::OnEffectSmartCorner)
    ON_COMMAND(ID_EFFECT_SAWTOOTH, &CTessaloomView::OnEffectSawtooth)
    ON_COMMAND(ID_EFFECT_GRADIENT, &CTessaloomView::OnEffectGradient)
    ON_COMMAND(ID_EFFECT_FLEXIBLE_SPLIT, &CTessaloomView::OnEffectFlexSplit)
    ON_COMMAND(ID_EFFECT_SEQUIN, &CTessaloomView::OnEffectSequin)
    ON_COMMAND(ID_EFFECT_RHINESTONE, &CTessaloomView::OnEffectRhinestone)
    ON_UPDATE_COMMAND_UI_RANGE(ID_EFFECT_AUTO_JUMP, ID_EFFECT_RHINESTONE, &CTessaloomView::OnUpdateToolButton)
    // Thread colours.
    ON_COMMAND_RANGE(ID_THREAD_SLOT_FIRST, ID_THREAD_SLOT_LAST, &CTessaloomView::OnThreadSlot)
    ON_UPDATE_COMMAND_UI_RANGE(ID_THREAD_SLOT_FIRST, ID_THREAD_SLOT_LAST, &CTessaloomView::OnUpdateThreadSlot)
    ON_COMMAND(ID_THREAD_FIRST_PAGE, &CTessaloomView::OnThreadFirstPage)
    ON_COMMAND(ID_THREAD_BACK_ONE, &CTessaloomView::OnThreadBackOne)
    ON_COMMAND(ID_THREAD_FORWARD_ONE, &CTessaloomView::OnThreadForwardOne)
    ON_COMMAND(ID_THREAD_LAST_PAGE, &CTessaloomView::OnThreadLastPage)
    ON_UPDATE_COMMAND_UI_RANGE(ID_THREAD_FIRST_PAGE, ID_THREAD_LAST_PAGE, &CTessaloomView::OnUpdateThreadPaging)
    ON_COMMAND(ID_THREAD_RESTORE, &CTessaloomView::OnThreadRestore)
    ON_UPDATE_COMMAND_UI(ID_THREAD_RESTORE, &CTessaloomView::OnUpdateThreadRestore)
    ON_COMMAND(ID_THREAD_REMOVE, &CTessaloomView::OnThreadRemove)
    ON_COMMAND(ID_THREAD_CLEAR_SURPLUS, &CTessaloomView::OnThreadClearSurplus)
    ON_UPDATE_COMMAND_UI_RANGE(ID_THREAD_REMOVE, ID_THREAD_CLEAR_SURPLUS, &CTessaloomView::OnUpdateThreadRemove)
    ON_COMMAND(ID_THREAD_MANAGER, &CTessaloomView::OnThreadManager)
    ON_UPDATE_COMMAND_UI(ID_THREAD_MANAGER, &CTessaloomView::OnUpdateThreadManager)
    ON_MESSAGE(WM_COLORWAY_CLOSED, &CTessaloomView::OnColorwayClosed)
    ON_MESSAGE(WM_COLORWAY_APPLY, &CTessaloomView::OnColorwayApply)
    // Function codes.
    ON_COMMAND(IDC_PROPBAR_STARTCODE, &CTessaloomView::OnStartCodeButton)
    ON_COMMAND(IDC_PROPBAR_ENDCODE, &CTessaloomView::OnEndCodeButton)
    ON_UPDATE_COMMAND_UI_RANGE(IDC_PROPBAR_STARTCODE, IDC_PROPBAR_ENDCODE, &CTessaloomView::OnUpdateCodeButton)
    ON_COMMAND_RANGE(ID_FUNCCODE_FIRST, ID_FUNCCODE_LAST, &CTessaloomView::OnFuncCode)
    ON_COMMAND_RANGE(ID_POPFUNC_BLANK, ID_POPFUNC_CUTTER_DOWN, &CTessaloomView::OnPopFunction)
    // Stitch types and object properties.
    ON_COMMAND(ID_STITCHTYPE_SATIN, &CTessaloomView::OnStitchSatin)
    ON_COMMAND(ID_STITCHTYPE_TATAMI, &CTessaloomView::OnStitchTatami)
    ON_COMMAND(ID_STITCHTYPE_E, &CTessaloomView::OnStitchE)
    ON_COMMAND(ID_STITCHTYPE_OUTLINE, &CTessaloomView::OnStitchContour)
    ON_COMMAND(ID_STITCHTYPE_GRID, &CTessaloomView::OnStitchGrid)
    ON_COMMAND(ID_STITCHTYPE_MOTIF, &CTessaloomView::OnStitchMotif)
    ON_COMMAND(ID_STITCHTYPE_TEXTURE, &CTessaloomView::OnStitchTexture)
    ON_COMMAND(ID_STITCHTYPE_STRAIGHT, &CTessaloomView::OnStitchLine)
    ON_COMMAND(ID_STITCHTYPE_TOWEL, &CTessaloomView::OnStitchTowel)
    ON_UPDATE_COMMAND_UI_RANGE(ID_STITCHTYPE_SATIN, ID_STITCHTYPE_TOWEL, &CTessaloomView::OnUpdateToolButton)
    ON_COMMAND(ID_OBJECT_PROPERTIES, &CTessaloomView::OnStitchObjectProperties)
    ON_BN_CLICKED(IDC_PROPBAR_PROPERTIES, &CTessaloomView::OnPropObjectProperties)
    ON_MESSAGE(WM_OPEN_EFFECTS, &CTessaloomView::OnOpenEffects)
    // The property bar's fields.
    ON_CONTROL_RANGE(EN_SETFOCUS, IDC_PROPBAR_EDIT_FIRST, IDC_PROPBAR_EDIT_FIRST + 2,
                     &CTessaloomView::OnPropEditSetFocus)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_PROPBAR_EDIT_FIRST, IDC_PROPBAR_EDIT_FIRST + 2,
                     &CTessaloomView::OnPropEditKillFocus)
    ON_CBN_SELCHANGE(IDC_PROPBAR_LIST_FIRST, &CTessaloomView::OnPropStitchTypeChange)
    ON_CBN_SELCHANGE(IDC_PROPBAR_LIST_FIRST + 1, &CTessaloomView::OnPropCombo1Change)
    ON_CBN_SELCHANGE(IDC_PROPBAR_LIST_FIRST + 2, &CTessaloomView::OnPropCombo2Change)
    ON_CBN_SELCHANGE(IDC_PROPBAR_LIST_FIRST + 3, &CTessaloomView::OnPropCombo3Change)
    // Options, design information and the grid spacing.
    ON_COMMAND(ID_VIEW_OPTIONS, &CTessaloomView::OnViewOptions)
    ON_COMMAND(ID_FILE_DESIGN_PROPERTIES, &CTessaloomView::OnFileDesignProperties)
    ON_MESSAGE(WM_GRID_SETTINGS, &CTessaloomView::OnGridSettings)
    // Sewing simulation.
    ON_COMMAND(ID_SLOW_PLAY, &CTessaloomView::OnSlowPlay)
    ON_UPDATE_COMMAND_UI(ID_SLOW_PLAY, &CTessaloomView::OnUpdateSlowPlay)
    ON_COMMAND(ID_SLOW_PAUSE, &CTessaloomView::OnSlowPause)
    ON_UPDATE_COMMAND_UI(ID_SLOW_PAUSE, &CTessaloomView::OnUpdateSlowPause)
    ON_COMMAND(ID_SLOW_STOP, &CTessaloomView::OnSlowStop)
    ON_COMMAND(ID_SLOW_NEXT_COLOR, &CTessaloomView::OnSlowNextColor)
    ON_COMMAND(ID_VIEW_SLOWSHOW, &CTessaloomView::OnViewSlowShowBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_SLOWSHOW, &CTessaloomView::OnUpdateViewSlowShowBar)
    // View-menu windows and stitch editing.
    ON_COMMAND(ID_VIEW_STITCHLIST, &CTessaloomView::OnViewStitchList)
    ON_COMMAND(ID_VIEW_TOOLBARS, &CTessaloomView::OnViewToolbars)
    ON_COMMAND(ID_INSERT_FUNCTION_CODE, &CTessaloomView::OnInsertFunctionCode)
    ON_UPDATE_COMMAND_UI(ID_INSERT_FUNCTION_CODE, &CTessaloomView::OnUpdateInsertFunctionCode)
    // Element libraries.
    ON_COMMAND(ID_MOTIF_NEW, &CTessaloomView::OnMotifNew)
    ON_COMMAND(ID_MOTIF_APPEND, &CTessaloomView::OnMotifAppend)
    ON_COMMAND(ID_MOTIF_SELECT, &CTessaloomView::OnMotifSelect)
    ON_COMMAND(ID_TEXTURE_NEW, &CTessaloomView::OnTextureNew)
    ON_COMMAND(ID_TEXTURE_SELECT, &CTessaloomView::OnTextureSelect)
    ON_COMMAND(ID_FONT_FAMILY_NEW, &CTessaloomView::OnFontFamilyNew)
    ON_COMMAND(ID_FONT_CHAR_ADD, &CTessaloomView::OnFontCharAdd)
    ON_COMMAND(ID_FONT_CHAR_SELECT, &CTessaloomView::OnFontCharSelect)
    ON_COMMAND(ID_STANDARD_PATTERN, &CTessaloomView::OnStandardPattern)
    // Sequins and rhinestones.
    ON_COMMAND(ID_SEQUIN_SHAPE_NEW, &CTessaloomView::OnSequinShapeNew)
    ON_COMMAND(ID_SEQUIN_THREAD_NEW, &CTessaloomView::OnSequinThreadNew)
    ON_COMMAND(ID_RHINESTONE_SHAPE_NEW, &CTessaloomView::OnRhinestoneShapeNew)
    ON_COMMAND(ID_STITCH_MACHINE_PROPERTIES, &CTessaloomView::OnStitchMachineProperties)
    ON_COMMAND(ID_EDIT_SEQUINS, &CTessaloomView::OnModifySequin)
    ON_UPDATE_COMMAND_UI(ID_EDIT_SEQUINS, &CTessaloomView::OnUpdateModifySequin)
    // Stitch styles.
    ON_COMMAND(ID_STITCH_SAVE_STYLE, &CTessaloomView::OnStitchSaveStyle)
    ON_COMMAND(ID_STITCH_APPLY_STYLE, &CTessaloomView::OnStitchApplyStyle)
    ON_COMMAND(ID_STITCH_DEFAULT_STYLE, &CTessaloomView::OnStitchDefaultStyle)
END_MESSAGE_MAP()

namespace
{
// Set as the print parameters' thread allowance when the view is constructed.
const double PRINT_THICKNESS = 1.85;  // millimetres of material under the design
// Passed to OnDrawStatus when a window is activated, so that window's own status texts come back
// into the panes.
const int STATUS_RESEND = 4;          // status group: the remembered texts again
}

// Only the print defaults and the stitch-type check are set here. Bars, context and stitch
// defaults wait for OnInitialUpdate, when the window and its document exist.
CTessaloomView::CTessaloomView()
{
    InitPrintDefaults();
    SetStitchTypeCheck(-1);
}

// Runs after OnDestroy, so the timers and bars are already released here. It frees what the view
// owns: the stitch list dialog, the group list and the sequin and rhinestone data in the working
// effect record, and the printing state.
CTessaloomView::~CTessaloomView()
{
    // Null when OnInitialUpdate never ran, in which case delete does nothing.
    delete m_pStitchListDlg;
    ReleaseGroupInfoList(&m_DrawState.lstGroup);
    ReleaseSequinPara(&m_StitchEffect.sequin);
    ReleaseRhinestonePara(&m_StitchEffect.rhinestone);
    MyEndPrinting(&m_PrintPara);
}

// The icon and the print template are looked up in the program folder held in g_GlobePara;
// printing starts as one page at scale 1.
void CTessaloomView::InitPrintDefaults()
{
    m_PrintPara.m_strIcon = g_GlobePara.strProgramFolder + L"\\Sorvane.bmp";
    m_PrintPara.m_strTemplatePath = g_GlobePara.strProgramFolder + L"\\Option\\Design.cib";
    m_PrintPara.m_dThreadAllowance = PRINT_THICKNESS;
    m_PrintPara.m_fScale = 1.0f;
    m_PrintPara.m_nPages = 1;
    m_PrintPara.m_nCurPage = 1;
}

// An unchecked cast: it holds because the document template pairs this view with CTessaloomDoc. It
// is null when the view has no document.
CTessaloomDoc* CTessaloomView::GetDocument() const
{
    return static_cast<CTessaloomDoc*>(m_pDocument);
}

// Null when the main window is missing or is not a CMainFrame; callers test the result before
// using it.
CMainFrame* CTessaloomView::GetMainFrame() const
{
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}

// Null when the view sits in a frame other than CChildFrame, so ruler updates are skipped there.
CChildFrame* CTessaloomView::GetChildFrame() const
{
    return dynamic_cast<CChildFrame*>(GetParentFrame());
}

BOOL CTessaloomView::PreCreateWindow(CREATESTRUCT& cs)
{
    return CScrollView::PreCreateWindow(cs);
}

BOOL CTessaloomView::PreTranslateMessage(MSG* pMsg)
{
    // Alt alone would put the focus on the menu bar in the middle of digitising.
    if ((pMsg->message == WM_SYSKEYDOWN || pMsg->message == WM_SYSKEYUP) && pMsg->wParam == VK_MENU)
        return TRUE;
    // Every other message, Alt combined with another key included, takes the normal path through
    // accelerators and dialog keys.
    return CScrollView::PreTranslateMessage(pMsg);
}

void CTessaloomView::OnInitialUpdate()
{
    // The test keeps a repeated initial update from building a second dialog; the destructor
    // deletes the one built here.
    if (m_pStitchListDlg == nullptr)
        m_pStitchListDlg = new CStitchListDlg(this);
    if (CFrameWnd* pChild = GetParentFrame())
        pChild->ShowWindow(SW_SHOWMAXIMIZED);
    // Binding the bars also settles the design's threads and palette, so this comes before
    // anything draws.
    if (CMainFrame* pFrame = GetMainFrame())
        BindFrameBars(*pFrame);
    // The scroll area is a fixed square of SCROLL_EXTENT device units; the zoom and origin change
    // what the bar positions mean, not the extent.
    SetScrollSizes(MM_TEXT, CSize(SCROLL_EXTENT, SCROLL_EXTENT));
    // Must come before LoadDefaultParams and the zoom, which both return early while m_pMyCDC is
    // still null.
    BindContext();
    LoadDefaultParams();
    // Needs the client rectangle that BindContext has just stored in the context.
    OnViewZoomFit();
    // Clears each status group from STATUS_STITCH_COUNT to STATUS_INPUT in turn, so the groups
    // must be numbered consecutively.
    for (int nGroup = STATUS_STITCH_COUNT; nGroup <= STATUS_INPUT; ++nGroup)
        OnDrawStatus(nGroup, 0);
    // SetTimer returns 0 when it fails, and each failure moves on to the next identifier. The
    // identifier that works is kept for OnDestroy's KillTimer.
    m_nControlTimer = FIRST_CONTROL_TIMER;
    while (SetTimer(m_nControlTimer, CONTROL_PERIOD, NULL) == 0)
        ++m_nControlTimer;
    m_nSlowShowCmd = SIM_IDLE;
    ResetToolChecks();
    RememberCodes();
    // Stored as 1 or 0 depending on whether the engine could read the objects' common attributes
    // into m_ObjCommon.
    m_bCommonValid = GetObjCommon_Draw(m_pMyCDC, m_ObjCommon) ? 1 : 0;
    // The base class comes last because its initial update repaints the view, and the repaint
    // needs the context and records already in place.
    CScrollView::OnInitialUpdate();
}

// A design that has no threads yet (a new one) takes the colourway held in the global parameters
// through the colour bar. The bar's threads are then copied into the document.
void CTessaloomView::BindFrameBars(CMainFrame& frame)
{
    m_pColorBar = &frame.GetColorBar();
    m_pColorBar->BindView(this);
    CTessaloomDoc* pDoc = GetDocument();
    if (pDoc->m_ThreadList.IsEmpty())
    {
        m_pColorBar->LoadColorway(g_GlobePara);
        CopyThreadsFromBar();
    }
    // The design's threads (from its file, the colourway or an earlier window) colour its objects, and the bar
    // shows them.
    pDoc->MatchPaletteToThreads();
    // The colourway dialog is bound before ShowThreadsFrom(0), which puts the colour bar's display
    // back at the first thread.
    m_pColorWayDlg = &frame.GetColorWayDlg();
    m_pColorWayDlg->BindView(this);
    ShowThreadsFrom(0);
    m_pShowBar = &frame.GetShowBar();
    m_pPropBar = &frame.GetTopToolbar();
    // SendMessage returns only after the frame has handled the note, so that happens before the
    // initial update goes on.
    frame.SendMessage(WM_BARS_RECORD, BARS_NOTE, 0);
}

void CTessaloomView::BindContext()
{
    m_pMyCDC = &GetDocument()->m_DrawContext;
    // A new window on a design starts where the window the context serves stands.
    m_place.Take(*m_pMyCDC);
    // From here on, this view is the window the shared context serves.
    m_pMyCDC->pWnd = this;
    CRect rectClient;
    GetClientRect(&rectClient);
    m_pMyCDC->rcClient = rectClient;
    CRect rectInit;
    // rcClientInit keeps the client area as it was when the view was first bound, converted by
    // RectToRect; rcClient is the plain client rectangle.
    RectToRect(rectClient, rectInit);
    m_pMyCDC->rcClientInit = rectInit;
}

void CTessaloomView::ResetToolChecks()
{
    // The stitch-type command and the colour slot are checked to match the current working
    // records.
    SyncStitchTypeCommand();
    CheckColorSlot();
    // The rhinestone check stays as it was.
    for (int nButton = EFFECT_AUTO_JUMP; nButton < EFFECT_RHINESTONE; ++nButton)
        SetEffectCheck(nButton, 0);
}

// Fills the view's three working records (draw state, fill and effect) with the design's starting
// stitch parameters. It then sets the background colour and the display unit.
void CTessaloomView::LoadDefaultParams()
{
    if (m_pMyCDC == nullptr)
        return;
    // The library loaders run whatever supplies the defaults.
    LoadSequinDevices();
    LoadRhinestoneDevices();
    LoadFirstTexture();
    LoadFirstMotif();
    LoadFirstPattern();
    // Source 0 reads the style library into the context's default records, and those defaults are
    // then copied into the working records. Any other source lets the engine fill the working
    // records, which are then written back as the context's defaults, so both sets agree.
    if (m_pMyCDC->nDefaultSource == 0)
    {
        CString strStyleLib;
        strStyleLib.LoadString(IDS_LIB_STYLE);
        ReadStyleFromLib_Export(m_pMyCDC, strStyleLib, CString());
        // A default record the engine does not hold is skipped, and the working record keeps its
        // earlier values.
        if (m_pMyCDC->pDefDrawState != nullptr)
            COPY_STITCH_PARA(*m_pMyCDC->pDefDrawState, m_DrawState);
        if (m_pMyCDC->pDefStitchFill != nullptr)
            COPY_STITCH_PARA(*m_pMyCDC->pDefStitchFill, m_StitchFill);
        if (m_pMyCDC->pDefStitchEffect != nullptr)
            COPY_STITCH_PARA(*m_pMyCDC->pDefStitchEffect, m_StitchEffect);
        // The current thread follows the colour index that came with the library's draw state.
        TakeCurrentThread(m_DrawState.nColorIndex);
    }
    else
    {
        Default_STITCH_PARA(m_pMyCDC, m_DrawState);
        Default_STITCH_PARA(m_pMyCDC, m_StitchFill);
        Default_STITCH_PARA(m_pMyCDC, m_StitchEffect);
        // Without this write-back, the context's default records would keep values that differ
        // from what the view works with.
        StoreWorkingRecordsAsDefaults();
    }
    // Comes after the defaults are settled; UpdateUnit is last, so the rulers pick up the
    // document's unit.
    InitBackground();
    UpdateUnit();
}

// The reverse of the copy in LoadDefaultParams: each working record overwrites the context's
// default of the same kind, when that default exists.
void CTessaloomView::StoreWorkingRecordsAsDefaults()
{
    if (m_pMyCDC->pDefDrawState != nullptr)
        COPY_STITCH_PARA(m_DrawState, *m_pMyCDC->pDefDrawState);
    if (m_pMyCDC->pDefStitchFill != nullptr)
        COPY_STITCH_PARA(m_StitchFill, *m_pMyCDC->pDefStitchFill);
    if (m_pMyCDC->pDefStitchEffect != nullptr)
        COPY_STITCH_PARA(m_StitchEffect, *m_pMyCDC->pDefStitchEffect);
}

void CTessaloomView::InitBackground()
{
    if (m_pMyCDC == nullptr)
        return;
    // The CEngineCall object lasts until the function returns, so the engine call runs inside it.
    CEngineCall call(this, m_pMyCDC);
    InitBackGroundColor(m_pMyCDC);
}

// Reads the unit from the document's system options and sets the global unit scale from it.
// Because g_dUnitScale is global, the view that called last decides it for every window.
void CTessaloomView::UpdateUnit()
{
    CTessaloomDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    m_nUnit = pDoc->m_OptionSys.nUnit;
    // Unit 0 keeps engine units (scale 1), unit 1 multiplies by 0.1 and unit 2 divides by 25.4.
    // For example, 254 engine units show as 25.4 at unit 1 and as 10 at unit 2.
    switch (m_nUnit)
    {
    case 0:
        g_dUnitScale = 1.0;
        break;
    case 1:
        g_dUnitScale = 0.1;
        break;
    case 2:
        g_dUnitScale = 1.0 / 25.4;
        break;
    // Any other value leaves g_dUnitScale as it was, yet m_nUnit and the rulers still take the new
    // value.
    default:
        break;
    }
    if (CChildFrame* pChild = GetChildFrame())
        pChild->SetRulerUnit(m_nUnit);
}

// Paints the design through the engine on screen only. The colour-object window and the property
// fields are brought up to date on every paint.
void CTessaloomView::OnDraw(CDC* pDC)
{
    if (m_pMyCDC == nullptr)
        return;
    // While the context is printing, the screen paint leaves the engine's drawing alone.
    if (!m_pMyCDC->bPrinting)
    {
        // The engine call is given this paint's DC and prepared before the cursor is set and the
        // objects are drawn.
        CEngineCall call(this, m_pMyCDC, pDC);
        call.Prepare();
        call.SetCursor(call.ClientCursor());
        DrawObjs(m_pMyCDC);
    }
    m_ObjColorDlg.RepaintIfStale();
    // Only while the view itself has the focus, so a property field the user is typing in (with
    // the focus in the bar) is not overwritten.
    if (CWnd::GetFocus() == this && m_bObjSelected)
        RefreshPropertyFields();
}

// Sets the scroll bars and rulers from the context's zoom and origin; callers wrap it in a
// CEngineCall.
void CTessaloomView::MirrorZoomToWindow()
{
    if (m_pMyCDC == nullptr)
        return;
    // The ranges must be set first, or SetScrollPos would clamp against the old ones.
    SetScrollRanges();
    // For example, an origin that maps to device x = 5000 beyond the horizontal range is clamped
    // by SetScrollPos. TakeScrollOrigin then moves the origin back to the clamped position.
    POINT ptDevice;
    LogicToDevice(m_pMyCDC, m_pMyCDC->ptOrigin, ptDevice);
    SetScrollPos(SB_HORZ, ptDevice.x);
    SetScrollPos(SB_VERT, ptDevice.y);
    // The bars hold the origin where the window can show it (near the area's edge the engine centres beyond).
    TakeScrollOrigin();
    if (CChildFrame* pChild = GetChildFrame())
        pChild->SetRulerScale(m_pMyCDC->dZoom);
}

// Turns the scroll positions into the context's logical origin, then moves the rulers by the same
// device positions.
void CTessaloomView::TakeScrollOrigin()
{
    const POINT ptScroll = {GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT)};
    // The origin is overwritten, so after a clamp the context and the bars agree.
    DeviceToLogic(m_pMyCDC, ptScroll, m_pMyCDC->ptOrigin);
    if (CChildFrame* pChild = GetChildFrame())
    {
        pChild->SetVRulerOrigin(ptScroll.y);
        pChild->SetHRulerOrigin(ptScroll.x);
    }
}

// FALSE skips erasing the background; OnDraw repaints the whole client area through the engine.
void CTessaloomView::RepaintThisWindow()
{
    Invalidate(FALSE);
}

// Called on activation and by OnDestroy on the view that takes over the context when the serving
// view goes.
void CTessaloomView::ServeContext()
{
    m_pMyCDC->pWnd = this;
    CEngineCall call(this, m_pMyCDC);  // leaves this window's zoom and origin in the context it now serves
}

// Acts only on a window the user has open, so activating a view never brings up a colour-object
// window that was closed.
void CTessaloomView::ShowColorObjectWindow(int nCmdShow)
{
    if (m_ObjColorDlg.IsShown())
        m_ObjColorDlg.ShowWindow(nCmdShow);
}

// Hands the shared context, the show bar and the status panes to the view being activated. It also
// shows that view's colour-object window, and hides it on deactivation.
void CTessaloomView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    // A view whose window is going (its bars released) binds nothing to itself any more.
    if (m_pMyCDC != nullptr && m_bColorBarLinked)
    {
        RefreshColorBar();
        if (m_pShowBar != nullptr)
            m_pShowBar->BindView(this);
        OnDrawStatus(STATUS_RESEND, 0);
        // When pWnd is null, this view does not take the context here.
        if (m_pMyCDC->pWnd != nullptr)
            ServeContext();
        if (bActivate)
        {
            {
                // The inner block ends the engine call before the rulers are redrawn.
                CEngineCall call(this, m_pMyCDC);
                MirrorZoomToWindow();
            }
            // A window that comes to the front as a maximised one closes can be left with the closed one's
            // ruler pixels, which the system takes for its own.
            if (CChildFrame* pChild = GetChildFrame())
                pChild->RedrawRulers();
            ShowColorObjectWindow(SW_SHOW);
        }
        else
        {
            // Each view's colour-object window is visible only while its view is active.
            ShowColorObjectWindow(SW_HIDE);
        }
    }
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

// The first CTessaloomView of the same document other than this one, found in the document's view
// list; null when there is none or no document.
CTessaloomView* CTessaloomView::OtherViewOfDocument() const
{
    CDocument* pDoc = GetDocument();
    for (POSITION pos = pDoc != nullptr ? pDoc->GetFirstViewPosition() : nullptr; pos != nullptr;)
    {
        CView* pView = pDoc->GetNextView(pos);
        if (pView != this && pView->IsKindOf(RUNTIME_CLASS(CTessaloomView)))
            return static_cast<CTessaloomView*>(pView);
    }
    return nullptr;
}

// Releases in order: the colour bar, the simulation step timer if a simulation is running, the
// control timer, the show bar and the bar pointers, the context and the status panes.
void CTessaloomView::OnDestroy()
{
    ReleaseColorBar();
    // The step timer exists only while the simulation runs, so it is killed only in that state.
    if (m_nSlowShowCmd == SIM_RUNNING)
    {
        KillTimer(m_nStepTimer);
        m_nSlowShowCmd = SIM_IDLE;
    }
    KillTimer(m_nControlTimer);
    if (m_pShowBar != nullptr)
        m_pShowBar->ReleaseView(this);
    // Cleared so nothing run after destruction reaches the frame's bars through this view.
    m_pShowBar = nullptr;
    m_pPropBar = nullptr;
    // Only the view the context serves hands it on; a view that does not serve it leaves pWnd
    // alone.
    if (m_pMyCDC != nullptr && m_pMyCDC->pWnd == this)
    {
        m_pMyCDC->pWnd = nullptr;
        // With no other view left, pWnd stays null, and OnActivateView then skips ServeContext.
        if (CTessaloomView* pOther = OtherViewOfDocument())
            pOther->ServeContext();
    }
    // Clears the status panes before the base class destroys the window.
    ClearStatusPanes();
    CScrollView::OnDestroy();
}
