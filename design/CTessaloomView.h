#pragma once
// The design window: shows its document's design through the engine and hands the engine every mouse
// press, drag, key, character and wheel turn, in logical units, through the document's context.
#include "CObjColorDlg.h"
#include "CViewPlace.h"
#include "ClassLib.h"
#include "DRAW_STATE.h"
#include "FunctionCode.h"
#include "InputTool.h"
#include "OBJ_COMMON.h"
#include "ObjectKind.h"
#include "Print_Para.h"
#include "STITCH_EFFECT.h"
#include "STITCH_FILL.h"
#include "THREAD_PARA.h"

class CChildFrame;
class CColorBar;
class CColorWayDlg;
class CEngineCall;
class CMainFrame;
class CShowBar;
class CStitchListDlg;
class CTessaloomDoc;
class CTopToolbar;
struct MYCDC;
struct OPTIONSYS_DATA;
struct ValueRange;

class CTessaloomView : public CScrollView
{
    DECLARE_DYNCREATE(CTessaloomView)
    friend class CEngineCall;  // puts the window's zoom and origin into the context for each call
public:
    enum
    {
        SCROLL_EXTENT = 20000,  // scroll sizes and the factor of the scroll ranges
        EXCH_STATES = 18,
        STATUS_PANES = 4
    };
    // The stitch-type buttons, then the effect buttons, in the order of their commands (ID_STITCHTYPE_SATIN...,
    // ID_EFFECT_AUTO_JUMP...); the effects' order is also the effect sheet's page order.
    enum ToolButton
    {
        BUTTON_SATIN, BUTTON_TATAMI, BUTTON_E, BUTTON_CONTOUR, BUTTON_GRID, BUTTON_MOTIF, BUTTON_TEXTURE, BUTTON_LINE,
        BUTTON_TOWEL,
        FIRST_EFFECT,
        EFFECT_AUTO_JUMP = FIRST_EFFECT, EFFECT_SHORT_STITCH, EFFECT_COMPENSATION, EFFECT_UNDERLAY,
        EFFECT_SMART_CORNER, EFFECT_SAWTOOTH, EFFECT_GRADIENT, EFFECT_FLEX_SPLIT, EFFECT_SEQUIN, EFFECT_RHINESTONE,
        TOOL_BUTTONS
    };
    // Positions of the paste, conversion and shaping sub-menus in the object menu's pop-up.
    enum { MENU_PASTE_POS = 4, MENU_CONVERT_POS = 11, MENU_SHAPE_POS = 19 };

    CTessaloomView();
    virtual ~CTessaloomView();

    CTessaloomDoc* GetDocument() const;

    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual void OnInitialUpdate();
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnDraw(CDC* pDC);
    // Printing: the work sheet through the print library, with the bars and rulers hidden during the job.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);

protected:
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    // Input helpers.
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);

    // Thread colours: the colour bar's commands and the thread window's two messages.
    afx_msg void OnThreadSlot(UINT nID);
    afx_msg void OnUpdateThreadSlot(CCmdUI* pCmdUI);
    afx_msg void OnThreadFirstPage();
    afx_msg void OnThreadBackOne();
    afx_msg void OnThreadForwardOne();
    afx_msg void OnThreadLastPage();
    afx_msg void OnUpdateThreadPaging(CCmdUI* pCmdUI);
    afx_msg void OnThreadRestore();
    afx_msg void OnUpdateThreadRestore(CCmdUI* pCmdUI);
    afx_msg void OnThreadRemove();
    afx_msg void OnThreadClearSurplus();
    afx_msg void OnUpdateThreadRemove(CCmdUI* pCmdUI);
    afx_msg void OnThreadManager();
    afx_msg void OnUpdateThreadManager(CCmdUI* pCmdUI);
    afx_msg LRESULT OnColorwayClosed(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnColorwayApply(WPARAM wParam, LPARAM lParam);

    // Function codes at the selection's start or end: the property bar's two buttons, their pop-up and menu 156.
    afx_msg void OnStartCodeButton();
    afx_msg void OnEndCodeButton();
    afx_msg void OnUpdateCodeButton(CCmdUI* pCmdUI);
    afx_msg void OnFuncCode(UINT nID);
    afx_msg void OnPopFunction(UINT nID);

    // Sewing simulation.
    afx_msg void OnSlowPlay();
    afx_msg void OnUpdateSlowPlay(CCmdUI* pCmdUI);
    afx_msg void OnSlowPause();
    afx_msg void OnUpdateSlowPause(CCmdUI* pCmdUI);
    afx_msg void OnSlowNextColor();
    // Also called by the input handlers, the engine's end message and the marker routine.
    afx_msg void OnSlowStop();
    afx_msg void OnViewSlowShowBar();
    afx_msg void OnUpdateViewSlowShowBar(CCmdUI* pCmdUI);

    // Stitch effects: the sheet of the working stitch type, and the effect buttons.
    afx_msg void OnStitchEffects();
    afx_msg void OnUpdateStitchEffects(CCmdUI* pCmdUI);
    afx_msg void OnStitchShortStitches();
    afx_msg void OnEffectAutoJump();
    afx_msg void OnEffectShortStitch();
    afx_msg void OnEffectCompensation();
    afx_msg void OnEffectUnderlay();
    afx_msg void OnEffectSmartCorner();
    afx_msg void OnEffectSawtooth();
    afx_msg void OnEffectGradient();
    afx_msg void OnEffectFlexSplit();
    afx_msg void OnEffectSequin();
    afx_msg void OnEffectRhinestone();
    // Both tables' buttons: enabled as m_bToolEnable says, checked as m_bToolCheck says while enabled.
    afx_msg void OnUpdateToolButton(CCmdUI* pCmdUI);

    // Stitch types and object properties: the 针法 buttons and keys, the object property sheet and the fill
    // page's request for the effect sheet.
    afx_msg void OnStitchSatin();
    afx_msg void OnStitchTatami();
    afx_msg void OnStitchE();
    afx_msg void OnStitchContour();
    afx_msg void OnStitchGrid();
    afx_msg void OnStitchMotif();
    afx_msg void OnStitchTexture();
    afx_msg void OnStitchLine();
    afx_msg void OnStitchTowel();
    afx_msg void OnStitchObjectProperties();
    afx_msg void OnPropObjectProperties();
    afx_msg LRESULT OnOpenEffects(WPARAM wParam, LPARAM lParam);

    // The property bar's fields: an edit commits when it loses the focus, a list at once.
    afx_msg void OnPropEditSetFocus(UINT nID);
    afx_msg void OnPropEditKillFocus(UINT nID);
    afx_msg void OnPropStitchTypeChange();
    afx_msg void OnPropCombo1Change();
    afx_msg void OnPropCombo2Change();
    afx_msg void OnPropCombo3Change();

    // Options (视图 > 选项), design information (文件 > 花样设计属性) and the grid spacing (a right click on the grid
    // button).
    afx_msg void OnViewOptions();
    afx_msg void OnFileDesignProperties();
    afx_msg LRESULT OnGridSettings(WPARAM wParam, LPARAM lParam);

    // View-menu windows and stitch editing.
    afx_msg void OnViewStitchList();
    afx_msg void OnViewToolbars();
    afx_msg void OnInsertFunctionCode();
    afx_msg void OnUpdateInsertFunctionCode(CCmdUI* pCmdUI);
    afx_msg void OnEditDelete();

    // Element libraries (menu 插入): new motifs and textures from the selection, appending to a motif,
    // browsing both libraries, the standard-pattern editor.
    afx_msg void OnMotifNew();
    afx_msg void OnMotifAppend();
    afx_msg void OnMotifSelect();
    afx_msg void OnTextureNew();
    afx_msg void OnTextureSelect();
    afx_msg void OnFontFamilyNew();
    afx_msg void OnFontCharAdd();
    afx_msg void OnFontCharSelect();
    afx_msg void OnStandardPattern();

    // Sequins and rhinestones: new forms from the selection and wrap lines (menu 插入), the machine properties
    // (menu 针迹), a new sequence of schemes for the sequin objects picked with 编辑亮片 (menu 编辑).
    afx_msg void OnSequinShapeNew();
    afx_msg void OnSequinThreadNew();
    afx_msg void OnRhinestoneShapeNew();
    afx_msg void OnStitchMachineProperties();
    afx_msg void OnModifySequin();
    afx_msg void OnUpdateModifySequin(CCmdUI* pCmdUI);

    // Stitch styles (menu 针迹).
    afx_msg void OnStitchSaveStyle();
    afx_msg void OnStitchApplyStyle();
    afx_msg void OnStitchDefaultStyle();

private:
    // Core.
    void LoadDefaultParams();
    void UpdateUnit();
    void InitBackground();
    CMainFrame* GetMainFrame() const;
    CChildFrame* GetChildFrame() const;
    // The engine's messages come to this window, and the context rests with its zoom and origin.
    void ServeContext();
    // Inside an engine call of this window: scroll ranges, scroll positions and the rulers from the context's zoom
    // and origin.
    void MirrorZoomToWindow();
    // Inside an engine call of this window: the scroll positions are the one origin that painting, hit testing, the
    // rulers and the status bar share: into the context's origin and the rulers.
    void TakeScrollOrigin();
    // After this window's own zoom or origin changed, or its cross-hair moved: it alone repaints. Invalidate_Draw
    // would repaint every window on the design, and aims at the window the context serves.
    void RepaintThisWindow();

    // Input helpers.
    void SetViewCursor(int nShape);
    // TRUE when a menu was shown; the right click then does not reach the engine.
    BOOL ShowContextMenu(UINT nFlags, CPoint point);
    // The menu the tool mode and selection give, greyed as they say, or NULL for none. *phTrack is the
    // pop-up inside it to track; the caller destroys the returned menu.
    HMENU BuildContextMenu(HMENU* phTrack);
    // What the engine says of the selection, as the menu choice needs it.
    struct ContextFacts
    {
        bool bSelected = false;     // some object
        bool bCopied = false;       // objects wait to be pasted
        bool bMoreVectors = false;  // more than one outline, for the shaping commands
        bool bNode = false;         // a node of the reshape tool
        bool bSequin = false;       // a sequin object
    };
    static HMENU BuildContextMenuFor(int nToolMode, int nInsertType, const ContextFacts& facts,
                                     const int* pExchState, HMENU* phTrack);
    int HandleSpaceKey(UINT nChar);
    int HandleEnterKey(UINT nChar);
    // The scrolling of an auto-scroll direction the engine returned during a drag (0-7; above 7 only
    // the cursor is set again), with the cursor kept over the same design point.
    void AutoScroll(int nDirection);
    // The command that starts the outline tool of a kind; 0 for none.
    static UINT OutlineToolCommand(int nKind);

    // Thread colours: the colour bar's commands and the thread window's two messages.
    void RefreshColorBar();
    // The current thread (a colour index): set by a slot, or taken from the selection's colour.
    void TakeCurrentThread(int nThread);
    void ReleaseColorBar();
    void CopyThreadsFromBar();
    void CopyThreadsToBar();
    void CheckColorSlot();
    void SetSlotEnables(int n);
    void EnableFirstSlots(int m);

    // Function codes at the selection's start or end: the property bar's two buttons, their pop-up and menu 156.
    void RememberCodes();
    // Both codes as last remembered.
    bool CodesUnchanged() const;

    // Sewing simulation.
    // The marker at the stitch the simulation has come to (nMode -1; past the design's last stitch the run stops)
    // or at the strip's start (0).
    void UpdateSlowShowMarker(MYCDC* pContext, int nMode);
    void LoadSlowShowColors(MYCDC* pContext);

    // Property bar, stitch types and effects; their own commands fill them.
    void RefreshConversionState();
    // The working stitch-type record on the bar: the stitch type, its lists and its fields.
    void RefreshPropertyBar();
    void RefreshPropertyFields();
    // The checks and enables of the stitch-type and effect buttons from the working records.
    void UpdateToolChecks();
    void UpdateToolEnables();
    void SyncStitchTypeCommand();
    void SetStitchTypeCheck(int nIndex);
    // The stitch-list and colour-object windows follow the design.
    void RefreshListWindows();
    // The working records to the selection, which re-stitches, or into the defaults for new objects.
    void ApplyPropertyBar();
    void SuspendFrameAccelerators(BOOL bSuspend);
    // The chosen standard pattern's rates into the tatami record: their number, or -1 when it cannot be read.
    int LoadStandardPattern();
    // The texture chosen on the bar, or the motif library's current motif, into the working record's outline.
    int LoadSelectedTexture();
    int LoadCurrentMotif();
    // The check of an effect button; flexible split, sequins and rhinestones switched on clear each other's.
    void SetEffectCheck(int nButton, int nValue);

    // Element libraries: the start-up loaders hand the engine the first item of each library.
    void LoadSequinDevices();
    void LoadRhinestoneDevices();
    void LoadFirstTexture();
    void LoadFirstMotif();
    void LoadFirstPattern();

    // Stitch types and object properties: the 针法 buttons and keys, the object property sheet and the fill
    // page's request for the effect sheet.
    void OnStitchRun();
    void OnStitchManual();

    // Options (视图 > 选项), design information (文件 > 花样设计属性) and the grid spacing (a right click on the grid
    // button).
    // The options the sheet changed into the context, saved and shown.
    void ApplySystemOptions(const OPTIONSYS_DATA& options);

    // View-menu windows and stitch editing.
    // The list window at the view's top-right corner, inside the monitor's work area, shown.
    void PlaceStitchList();

public:
    // The few things tests read that no menu, bar, pane or window shows, and the one hook they set; everything else
    // they reach through commands, keys, the mouse and the engine's and frame's messages, and read back from what
    // the user sees.
    // The engine context the view shows (the document's, bound by the first update; NULL before): the design's
    // objects and stitches are read from the engine. Between engine calls it holds the zoom and origin of the
    // document's window that it serves (the active one).
    MYCDC* EngineContext() const { return m_pMyCDC; }
    // The working object type and records (the selection's, or those new objects start with): the bar shows only
    // a stitch type's few fields of them and the sheets copy them, so a test reads the records whole here.
    int WorkingObjectType() const { return m_nObjType; }
    const STITCH_FILL& WorkingFill() const { return m_StitchFill; }
    const STITCH_EFFECT& WorkingEffect() const { return m_StitchEffect; }
    // The hook: the working records as the bar or a sheet would leave them, for states no user action gives
    // directly; the bar and buttons follow at their next refresh (the engine's selection-change notification).
    void SetWorkingRecords(int nObjType, const STITCH_FILL& fill, const STITCH_EFFECT& effect);
    // The work sheet's record, which the next print fills in: shown only on paper.
    const Print_Para& PrintSettings() const { return m_PrintPara; }
    // Input state that decides what reaches the engine and shows nowhere: a drag under way, and the mouse come
    // into the client area since the cross-hair was last taken away.
    bool IsLeftButtonDown() const { return m_bLButtonDown != 0; }
    bool IsMouseInside() const { return m_bMouseInside != 0; }
    // The pages the effect sheet and the object sheet will open on, as a right click on a bar button asked (in
    // the numbering of all pages, which the sheet of one object type does not show); the object sheet's request
    // (false: none) also chooses a stitch type on its fill page.
    int EffectSheetPage() const { return m_nToolParamPage; }
    bool ObjectSheetRequest(int& nPage, int& nStitchType) const;
    // The sewing simulation's timers: what the control timer is to do at its next tick, and the two timers' ids
    // (chosen when set), for the tests to send their messages.
    enum SimulationRequest { SIM_STOP = -1, SIM_IDLE = 0, SIM_START = 1, SIM_RUNNING = 2, SIM_RESUME = 3 };
    SimulationRequest PendingSimulation() const { return m_nSlowShowCmd; }
    UINT_PTR ControlTimer() const { return m_nControlTimer; }
    UINT_PTR StepTimer() const { return m_nStepTimer; }
    // The two windows the view owns (the stitch list NULL before the first update), for tests to drive them.
    CStitchListDlg* StitchListWindow() const { return m_pStitchListDlg; }
    CObjColorDlg& ObjectListWindow() { return m_ObjColorDlg; }

protected:
    // Input.
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    afx_msg void OnDestroy();

    // Engine notifications, timers, zoom and scrolling
public:
    virtual BOOL OnScroll(UINT nScrollCode, UINT nPos, BOOL bDoScroll = TRUE);

protected:
    afx_msg LRESULT OnDrawStatus(WPARAM nGroup, LPARAM nSub);
    afx_msg LRESULT OnDrawCursor(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDrawSlowShowEnd(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDrawSelChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDrawAccel(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDrawBadRow(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDrawBeyondArea(WPARAM wParam, LPARAM lParam);
    // What the design shows changed: the engine repaints the window it serves, the document every other one.
    afx_msg LRESULT OnDrawChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnViewNoop(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnZoomFit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBarToggled(WPARAM nBar, LPARAM nVisible);
    afx_msg LRESULT OnToolParams(WPARAM nKind, LPARAM nCode);
    afx_msg LRESULT OnRulerClick(WPARAM wParam, LPARAM nRuler);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnViewZoom1To1();
    afx_msg void OnUpdateViewZoom1To1(CCmdUI* pCmdUI);
    afx_msg void OnViewZoomBox();
    afx_msg void OnUpdateViewZoomBox(CCmdUI* pCmdUI);
    afx_msg void OnViewZoomFit();
    afx_msg void OnViewZoomIn();
    afx_msg void OnViewZoomOut();
    afx_msg void OnViewPrevious();
    afx_msg void OnViewRedraw();
    afx_msg void OnSelectNext();
    afx_msg void OnSelectPrev();
    afx_msg void OnSelectAndNext();
    afx_msg void OnSelectAndPrev();
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnSize(UINT nType, int cx, int cy);

private:
    // The stitch list's rows and current row from the engine's stitch list as it stands.
    void FollowCurrentStitch();
    void SendStatusText(UINT nPane, const CString& strText, bool bRemember);
    // Empties the status panes as the window goes, unless another design window is in front.
    void ClearStatusPanes();
    void ShowCurrentStitch();
    void ShowFunctionCodes();
    // The command gate: bZoom adds the text-input gate of the zoom commands.
    bool ZoomGateOpen(bool bZoom) const;
    // The zoom and origin for the previous view.
    void SaveZoom();
    // 1:1 about the engine's centre, taken as one zoom step, inside the caller's engine call.
    void ShowTrueSize(CEngineCall& call);
    // The context's zoom and origin into the rulers, scroll bars and cursor, inside the caller's engine call;
    // bAdjustOrigin lets the engine move the origin to the new zoom first.
    void ApplyZoom(CEngineCall& call, bool bAdjustOrigin);
    // Inside an engine call of this window: both bars 0 .. trunc(dZoom x 20000); a bar whose range fits the window
    // stays, disabled, so that no re-layout puts the class library's ranges back.
    void SetScrollRanges();
    void OnControlTimer();
    void OnStepTimer();
    void StartStepTimer();

protected:
    // (end of the engine notifications, timers, zoom and scrolling block)

    // Insert tools: the next clicks build the tool's object.
    afx_msg void OnInsertManualStitch();
    afx_msg void OnInsertAutoStitch();
    afx_msg void OnInsertOppositeEdges();
    afx_msg void OnInsertDoubleEdge();
    afx_msg void OnInsertCentre();
    afx_msg void OnInsertCompoundFill();
    afx_msg void OnInsertRing();
    afx_msg void OnInsertBranch();
    afx_msg void OnInsertApplique();
    afx_msg void OnInsertStar();
    afx_msg void OnInsertText();
    afx_msg void OnInsertRectangle();
    afx_msg void OnInsertEllipse();
    afx_msg void OnInsertPolyline();
    afx_msg void OnViewMeasure();
    afx_msg void OnUpdateInsertTool(CCmdUI* pCmdUI);

    // Tool modes and the switches of the stitch-editing bar.
    afx_msg void OnToolSelect();
    afx_msg void OnUpdateToolSelect(CCmdUI* pCmdUI);
    afx_msg void OnToolPolySelect();
    afx_msg void OnUpdateToolPolySelect(CCmdUI* pCmdUI);
    afx_msg void OnToolReshape();
    afx_msg void OnUpdateToolReshape(CCmdUI* pCmdUI);
    afx_msg void OnToolEditStitch();
    afx_msg void OnUpdateToolEditStitch(CCmdUI* pCmdUI);
    afx_msg void OnToolEditSequin();
    afx_msg void OnUpdateToolEditSequin(CCmdUI* pCmdUI);
    afx_msg void OnToolAngleLine();
    afx_msg void OnUpdateToolAngleLine(CCmdUI* pCmdUI);
    afx_msg void OnToolApplyEnvelope();
    afx_msg void OnStartEndPoints();
    afx_msg void OnToolPictureEdit();
    afx_msg void OnUpdateToolPictureEdit(CCmdUI* pCmdUI);
    afx_msg void OnToolCurveToArc();
    afx_msg void OnUpdateToolCurveToArc(CCmdUI* pCmdUI);
    afx_msg void OnToolCreateStitch();
    afx_msg void OnUpdateToolCreateStitch(CCmdUI* pCmdUI);
    afx_msg void OnToolHandTexture();
    // The command whose receiver is still to come: sequin editing.

    // Stitch stepping (bar 运针 and keys).
    afx_msg void OnStep(UINT nID);

    // Display switches and true views.
    afx_msg void OnViewSwitch(UINT nID);
    afx_msg void OnUpdateViewSwitch(CCmdUI* pCmdUI);
    afx_msg void OnViewTrueView1();
    afx_msg void OnUpdateViewTrueView1(CCmdUI* pCmdUI);
    afx_msg void OnViewTrueView2();
    afx_msg void OnUpdateViewTrueView2(CCmdUI* pCmdUI);

    // The colour-object window, undo and redo, selecting and arranging the objects.
    afx_msg void OnViewColorObjList();
    afx_msg void OnEditUndo();
    afx_msg void OnEditRedo();
    afx_msg void OnEditSelectAll();
    afx_msg void OnSelectByColor();
    afx_msg void OnSelectByInput();
    afx_msg void OnCombine();
    afx_msg void OnUpdateCombine(CCmdUI* pCmdUI);
    afx_msg void OnUncombine();
    afx_msg void OnUpdateUncombine(CCmdUI* pCmdUI);
    afx_msg void OnGroup();
    afx_msg void OnUpdateGroup(CCmdUI* pCmdUI);
    afx_msg void OnUngroup();
    afx_msg void OnUpdateUngroup(CCmdUI* pCmdUI);
    afx_msg void OnLock();
    afx_msg void OnUpdateLock(CCmdUI* pCmdUI);
    afx_msg void OnUnlock();
    afx_msg void OnUpdateUnlock(CCmdUI* pCmdUI);
    afx_msg void OnShowObjects();
    afx_msg void OnUpdateShowObjects(CCmdUI* pCmdUI);
    afx_msg void OnHideObjects();
    afx_msg void OnUpdateHideObjects(CCmdUI* pCmdUI);
    afx_msg void OnCloseOpen();
    afx_msg void OnReference();
    afx_msg void OnUnreference();
    afx_msg void OnUpdateUnreference(CCmdUI* pCmdUI);

    // The clipboard, deleting and copying, cancelling the selection, the running object, splitting stitches.
    afx_msg void OnEditCut();
    afx_msg void OnEditCopy();
    afx_msg void OnEditPaste();
    afx_msg void OnPasteOffset();
    afx_msg void OnPasteStitchCenter();
    afx_msg void OnPasteStitchStart();
    afx_msg void OnEditDuplicate();
    afx_msg void OnEditSelectNone();
    afx_msg void OnSelectRunObject();
    afx_msg void OnSplitStitches();
    afx_msg void OnCopyMatrixMirror();
    afx_msg void OnCopyMatrixOffset();
    afx_msg void OnCopyArcMirror();
    afx_msg void OnCopyArcOffset();
    afx_msg void OnCopyArcRotate();
    afx_msg void OnEditStretchCopy();
    // The copy tools' commands need a selection, and the running one shows pressed.
    afx_msg void OnUpdateCopyTool(CCmdUI* pCmdUI);
    afx_msg void OnUpdatePromptPane(CCmdUI* pCmdUI);

    // Alignment, spacing and equal sizes.
    afx_msg void OnAlignLeft();
    afx_msg void OnAlignRight();
    afx_msg void OnAlignTop();
    afx_msg void OnAlignBottom();
    afx_msg void OnAlignHCenter();
    afx_msg void OnAlignVCenter();
    afx_msg void OnSpaceHorz();
    afx_msg void OnSpaceVert();
    afx_msg void OnAlignCenter();
    afx_msg void OnUpdateAlign(CCmdUI* pCmdUI);
    afx_msg void OnSameWidth();
    afx_msg void OnSameHeight();
    afx_msg void OnSameSize();

    // Matrix copies and the transform dialogs; their items need a selection.
    afx_msg void OnEditMatrixCopy();
    afx_msg void OnResize();
    afx_msg void OnMove();
    afx_msg void OnRotate();
    afx_msg void OnMirror();
    afx_msg void OnUpdateNeedsSelection(CCmdUI* pCmdUI);
    afx_msg void OnOffset();
    afx_msg void OnUpdateOffset(CCmdUI* pCmdUI);
    afx_msg void OnFillHole();
    afx_msg void OnUpdateFillHole(CCmdUI* pCmdUI);

    // Shaping the outlines.
    afx_msg void OnWeld();
    afx_msg void OnIntersect();
    afx_msg void OnExclude();
    afx_msg void OnTrim();
    afx_msg void OnUpdateShape(CCmdUI* pCmdUI);
    afx_msg void OnSplitOutline();
    afx_msg void OnUpdateSplitOutline(CCmdUI* pCmdUI);
    afx_msg void OnFillOutline();
    afx_msg void OnUpdateFillOutline(CCmdUI* pCmdUI);
    // The envelope presets (编辑 > 封套变形, the object menu and the 应用变形 pop-up).
    afx_msg void OnEnvelope(UINT nID);
    // The node commands of the reshape tool's menu.
    afx_msg void OnNodeCommand(UINT nID);
    // Conversions into another input type (格式转换), one engine call each.
    afx_msg void OnConvert(UINT nID);
    afx_msg void OnUpdateConvert(CCmdUI* pCmdUI);

    // Import, printing and help.
    afx_msg void OnInsertImage();
    afx_msg void OnInsertGraphic();
    afx_msg void OnUpdateFilePrint(CCmdUI* pCmdUI);
    afx_msg void OnHelpManual();
    afx_msg void OnHelpHomePage();

private:
    // The colour-object window and the arrange commands.
    // A list window's top-right corner on the view's: the window keeps its size and shows.
    void PlaceBesideDesign(CWnd& window);
    // The command gates: A no insert tool, C the engine not busy, D not busy and no input running.
    bool InsertGateOpen() const;
    bool BusyGateOpen() const;
    bool InputBusyGateOpen() const;
    // One arrange call of the engine inside a bracket, when no insert tool runs.
    void Arrange(void (*pfnCall)(MYCDC*));
    // The selection's record; false without a context or a selection.
    bool SelectionCommon(OBJ_COMMON& common) const;
    // The offsets of 移动... in the display unit (y upwards) that keep the selection inside the design area.
    void AllowedMoves(ValueRange& x, ValueRange& y) const;
    // A multi-copy tool: its counts from the dialog (arc mode 1: rows only), then placed with the mouse.
    void MultiCopy(int nToolMode, int nArcMode);
    // The command of the copy tool placed with the mouse that runs, 0 for none.
    UINT ActiveCopyTool() const;
    // Gate B: not busy, no input running and no insert tool.
    bool EditGateOpen() const;
    // One paste call and the selection's rectangle inside a bracket, when no insert tool runs (bEdit: gate B).
    void Paste(void (*pfnPaste)(MYCDC*), bool bEdit);

    // One shaping call of the engine (gate A) in its bracket; a call that made nothing says so.
    void Shape(bool (*pfnCall)(MYCDC*));

    // A tool command goes ahead unless its tool is active, the engine is busy or an input other than text
    // runs.
    bool ToolGateOpen(bool bActive) const;
    // Key 15 inside the caller's engine call: the engine ends whatever tool or input runs.
    void EndRunningTool();
    void StartInsertTool(UINT nID);
    // The working stitch code made to fit the tool, and the property-bar page that shows it.
    void ApplyStitchRule(int nRule);
    void SetStitchCode(int nCode);
    void SendPropBarPage(int nMode, int nSubMode);
    // Reshape, edit stitches, edit sequins: a tool mode of its own with no insert type.
    void StartToolMode(int nToolMode);
    // The context's start and end settings given to the engine (the dialog edits them first).
    void ApplyStartEndPoints();
    bool DisplayGateOpen() const;
    // One window's share of a display switch that every window follows.
    void FollowDisplaySwitch(int nIndex);
    void ToggleTrueView(int nView);
    // The layout after the client area changed: rcClient (of the window the context serves), the background and
    // the scroll ranges.
    void RefitClientArea();
    // The picture as an image object in the middle of the visible area; false when the engine refused it.
    bool PlaceImage(const CString& strPath, int nType);
    // The outlines of a DXF or metafile as outline objects; false when the file gave none.
    bool ImportOutlines(const CString& strPath);

protected:
    DECLARE_MESSAGE_MAP()

private:
    enum
    {
        COLOR_SLOTS = 20,
        FIRST_CONTROL_TIMER = 101,
        FIRST_STEP_TIMER = 102,
        CONTROL_PERIOD = 100,
        AUTOSCROLL_STEP = 50,  // one scroll line, in device pixels
        WHEEL_STRIP = 20,      // bottom strip and corner of the wheel
        SCROLL_LINE = 50,
        SCROLL_PAGE = 200,
        // The simulation's step period: Windows fires no timer sooner (10 ms), so asking for it sews at one speed
        // on Windows and under any Wine, which may keep a shorter period.
        STEP_PERIOD = USER_TIMER_MINIMUM
    };
    bool InputGateOpen() const;
    bool MouseGateOpen() const;
    // The left button's press is over (released, or its drag dropped): the shortcuts its press held back return.
    void EndPress();
    // One engine input call inside a bracket, with the event point as the cursor.
    void CallEngineAt(CPoint point, void (*pfnCall)(MYCDC*));
    // A mouse move that has just come in, and one tracked inside, inside the move's engine call.
    void EnterClientArea(CEngineCall& call, CPoint point);
    void TrackMouse(CEngineCall& call, CPoint point);
    // The wheel distance for a step count on one bar, clamped where the rule says so.
    int WheelDistance(int nSteps, short zDelta, bool bVertical);
    void ShowColorObjectWindow(int nCmdShow);
    void InitPrintDefaults();
    // The first update's steps: the frame's shared bars, the document's context, the tool checks.
    void BindFrameBars(CMainFrame& frame);
    void BindContext();
    void ResetToolChecks();
    // Where the engine's messages go once this window is gone.
    CTessaloomView* OtherViewOfDocument() const;
    // Switches effect button nIndex (9-18) and hands the record on: to the selection, or into the defaults.
    void ToggleEffect(int nIndex);
    // The working effect record to the selection, or into the defaults for new objects without one.
    void ApplyStitchEffect();

    // Thread colours.
    int ThreadCount() const;
    int FirstThreadShown() const;
    // After a thread command: the first thread shown, the paging enables, the checked slot and the bar.
    void ShowThreadsFrom(int nFirst);
    // Back and first page while threads lie before the first shown, forward and last page while more than twenty
    // lie from it on.
    void SetPagingEnables(int nFirst);
    // A thread at the end of the design's list with its palette entry; false (told) beyond the most a design holds.
    bool AppendThread(const THREAD_PARA& thread);
    // Thread nIndex onto the stack of removed threads, out of the list and the palette, the objects renumbered.
    void RemoveThread(int nIndex);
    // The design's threads and palette are kept in the design file.
    void MarkThreadsChanged();

    // Function codes: code c at the start or end (the button's picture follows), or by menu 156 at the start.
    void SetCodeFromButton(int nCode, int nArg);
    // The colour of a colour change from the picker into nCodeColor; false when it was cancelled.
    bool PickCodeColor();
    // Sets the working stitch type, hands it to the selection or the defaults and shows its bar page.
    void ChooseStitchType(int nCode);
    // The property bar's page of a stitch type for the working object type.
    void SendStitchTypePage(int nCode);
    // The object sheet's records to the selection, or into the defaults for new objects.
    void ApplyObjectRecords();
    // The working records become the defaults that new objects start with.
    void StoreWorkingRecordsAsDefaults();
    // The property bar's list (0 the stitch types, 1-3 the item's) and edit (0-2); NULL without the bar.
    CComboBox* PropBarList(int nList) const;
    CEdit* PropBarEdit(int nEdit) const;
    void ShowStitchCombos(int nCode);
    void ChooseTatamiOffset(int nType);
    // A string of the string table, in the chosen language, told with OK (the library and sequin commands):
    // a problem with the warning icon, a piece of work done with the information icon.
    static void ShowMessage(UINT nID);
    static void ShowDone(UINT nID);
    // What failed (nWhat) and why (nWhy) on two lines, with the warning icon and OK.
    static void ShowFailure(UINT nWhat, UINT nWhy);
    // The selection as a new motif or texture under a name the user gives.
    void SaveSelectionAsItem(bool bMotif);
    void LoadFirstOutline(bool bMotif);
    // The selection as a new sequin or rhinestone form under a name the user gives.
    void SaveSelectionAsForm(bool bStones);
    // The library's forms for the sequin or rhinestone devices that hold none.
    void LoadDevices(bool bStones);
    // After a style was read: the working records from the defaults when nothing is selected, the bars.
    void TakeStyleDefaults();

private:
    // Members, in their order.
    Print_Para m_PrintPara;
    CColorWayDlg* m_pColorWayDlg = nullptr;
    int m_bColorBarLinked = 1;
    UINT_PTR m_nStepTimer = FIRST_STEP_TIMER;
    UINT_PTR m_nControlTimer = FIRST_CONTROL_TIMER;
    SimulationRequest m_nSlowShowCmd = SIM_IDLE;
    CShowBar* m_pShowBar = nullptr;
    int m_bSlowPlay = 0;
    int m_bSlowPause = 0;
    int m_bLButtonDown = 0;
    CDragCapture m_drag;  // the mouse, from a left press that reaches the engine to its release
    int m_bToolParamEffect = 0;
    int m_nCursorType = 0;
    CColorBar* m_pColorBar = nullptr;
    CTopToolbar* m_pPropBar = nullptr;
    int m_nStartCode = FunctionCode::NORMAL;  // the codes the buttons' pictures show
    int m_nEndCode = FunctionCode::NORMAL;
    BYTE m_bStartButton = 1;
    BYTE m_bMouseInside = 0;
    BYTE m_bCreateStitch = 0;
    CStitchListDlg* m_pStitchListDlg = nullptr;
    CObjColorDlg m_ObjColorDlg;
    int m_nCurColor = 0;
    int m_ExchState[EXCH_STATES] = {};
    // Check and enable states of the stitch-type and effect buttons.
    int m_bToolCheck[TOOL_BUTTONS] = {};
    int m_bToolEnable[TOOL_BUTTONS] = {};
    // Check and enable states of the colour bar.
    int m_nCurThread = 0;
    int m_bSlotCheck[COLOR_SLOTS] = {};
    int m_bPrevOneEnable = 0;
    int m_bNextOneEnable = 0;
    int m_bFirstEnable = 0;
    int m_bLastEnable = 0;
    int m_bRemoveEnable = 1;
    int m_bSlotEnable[COLOR_SLOTS] = {};
    int m_bCurveToArc = 0;
    CString m_strStatus[STATUS_PANES];
    bool m_bCopyToolPrompt = false;  // the prompt pane shows a copy tool's prompt instead of its text
    BYTE m_bCommonValid = 0;
    BYTE m_bObjSelected = 0;
    OBJ_COMMON m_ObjCommon;
    DRAW_STATE m_DrawState;
    STITCH_EFFECT m_StitchEffect;
    STITCH_FILL m_StitchFill;
    int m_nObjType = ObjectKind::TYPE_NONE;
    int m_nRunTypeEntry = 0;  // the bar's stitch-type entry of stars and branches, which sew as runs
    int m_nOutlineKind = InputTool::INSERT_SATIN_ALTERNATE;
    int m_nSavedToolMode = InputTool::MODE_SELECT;
    int m_nToolParamPage = 0;
    int m_nToolParamStitch = 0;
    int m_nToolParamEffect = 0;
    int m_bEffectsForFillPage = 0;
    int m_nUnit = 0;
    MYCDC* m_pMyCDC = nullptr;
    CViewPlace m_place;  // this window's zoom and origin, which its engine calls carry in the context
    // The placement of a child frame that a print job maximised, given back after it (length 0: none).
    WINDOWPLACEMENT m_PrintChildPlacement = {};

};
