#pragma once
// Figora: the design engine. Every call takes the document's design context first; no exception leaves a
// call. Only the calls that work are exported; the others join with the features that need them.
#include "DRAW_STATE.h"
#include "GLOBE_PARA.h"
#include "MYCDC.h"
#include "SLOW_COLOR.h"
#include "STITCH_EFFECT.h"
#include "STITCH_FILL.h"
#include "TSF_FILEHEAD.h"

#ifdef FIGORA_BUILD
#define FIGORA_API __declspec(dllexport)
#else
#define FIGORA_API __declspec(dllimport)
#endif

// Context life. Init gives the context its engine state, default records, lists and scheme catalogues
// (a second init starts afresh); Uninit frees them once and is harmless without an init.
FIGORA_API bool InitDeviceContext(MYCDC* pContext);
FIGORA_API void UninitDeviceContext(MYCDC* pContext);
// Deletes the image files the engine left under its own prefix in the program's "Temporary" folder.
FIGORA_API void ClearImageObjFiles_Draw(GLOBE_PARA& globe);

// Stitches are regenerated on every change while the switch is on.
FIGORA_API void SetCreateStitchSwitch_Draw(MYCDC* pContext, bool bOn);
FIGORA_API bool GetCurCreateStitchSwitch_Draw(MYCDC* pContext);
FIGORA_API void SetObjModifiedFlag(MYCDC* pContext, int nModified);
FIGORA_API bool GetObjModifiedFlag(MYCDC* pContext);

// Machine stitch files: tape 0 Tajima DST, 1 Barudan DSB, 2 ZSK DSZ; nLength is the path's length.
// Reading replaces the design (one manual-stitch object per colour block, or a run line per run between
// jumps with byToOutlines) and leaves it unchanged on failure. Writing replaces the file whole or not at all.
FIGORA_API bool ReadTapeFile_Draw(MYCDC* pContext, wchar_t* pszPath, int nLength, int nTape, BYTE byToOutlines);
FIGORA_API bool WriteTapeFile_Draw(MYCDC* pContext, wchar_t* pszPath, int nLength, int nTape);

// The engine's sections of a native design file, stored or loaded as the archive says. Loading that meets
// damaged or unknown data returns false and leaves an empty design (and an empty header), never a half-read one.
FIGORA_API bool SerializeDataHead_Draw(MYCDC* pContext, CArchive& ar, TSF_FILEHEAD& head);
FIGORA_API bool SerializeData_Draw(MYCDC* pContext, CArchive& ar);

// Input with the insert tools (the click grammar of CInsertTool): ptCursor for clicks, nKey for keys.
FIGORA_API void OnLButtonDown_Draw(MYCDC* pContext);
FIGORA_API void OnKeyDown_Draw(MYCDC* pContext);

// Each change of the design is one step; at most 100 steps back.
FIGORA_API void OnEdit_Undo_Draw(MYCDC* pContext);
FIGORA_API void OnEdit_Redo_Draw(MYCDC* pContext);

// The records of the (first) selected object; false without a selection.
FIGORA_API bool GetObjProperty_Draw(MYCDC* pContext, int& nType, DRAW_STATE& state, STITCH_FILL& fill,
                                    STITCH_EFFECT& effect);
// Gives the selected objects the records (each keeps its colour) and re-stitches them. Records equal to an
// object's own change nothing: no re-stitch, modified flag, undo step or message. The type is not changed.
FIGORA_API void SetObjProperty_Draw(MYCDC* pContext, const int& nType, DRAW_STATE& state, STITCH_FILL& fill,
                                    STITCH_EFFECT& effect);

// Sets the colour index of new objects and gives it to the selected objects (one undo step when any changes).
FIGORA_API void SetThreadColor_Draw(MYCDC* pContext, int nColor);
// True when an object has the colour or a kept stitch changes to it.
FIGORA_API bool IsColorInObjs_Draw(MYCDC* pContext, int nColor);

// Zoom. With bFit false the logical point at the client centre under the saved zoom (dOldZoom, ptOldOrigin)
// stays there under dZoom (an empty design centres the design zero point); with bFit true the design's bounds
// fit the client rectangle with a margin (false for an empty design or client). The zoom stays within
// 0.05-200 and the origin within the 20000 x 20000 design area.
FIGORA_API bool SetCurZoomPos_Draw(MYCDC* pContext, bool bFit);
// Swaps the current zoom and origin with the saved ones.
FIGORA_API void SetCurZoomToOld_Draw(MYCDC* pContext);

// Stepping through the stitches moves nCurStitch: to the first or last stitch, n stitches forward (RunUp) or
// back (RunDown), to the next object's or colour block's first stitch (Up) or back to the current one's or,
// when already there, the one before (Down).
FIGORA_API void OnEdit_Start_Draw(MYCDC* pContext);
FIGORA_API void OnEdit_End_Draw(MYCDC* pContext);
FIGORA_API void OnEdit_RunUp_Draw(MYCDC* pContext, const int& nCount);
FIGORA_API void OnEdit_RunDown_Draw(MYCDC* pContext, const int& nCount);
FIGORA_API void OnEdit_ObjUp_Draw(MYCDC* pContext);
FIGORA_API void OnEdit_ObjDown_Draw(MYCDC* pContext);
FIGORA_API void OnEdit_ColorUp_Draw(MYCDC* pContext);
FIGORA_API void OnEdit_ColorDown_Draw(MYCDC* pContext);
// Refreshes pStitchList and nStitchCount; false for a design without stitches.
FIGORA_API bool GetStitchInfoToList_Draw(MYCDC* pContext);
// The current stitch, its length in millimetres and its direction in degrees (counter-clockwise from +x).
FIGORA_API bool GetStitchInfo_Draw(MYCDC* pContext, STITCH_PT& stitch, double& dMillimetres, double& dAngle);

// Sewing simulation: nSlowShowPos advances 1, 4, 16 or 64 stitches a step (speeds 0-3), to the next colour
// block in state 3; at the end it equals nStitchCount and WM_DRAW_SLOWSHOW_END is posted once.
FIGORA_API void InitStitchObjsSlowShow_Draw(MYCDC* pContext, bool bFromStart);
FIGORA_API void SlowShowMoveStep_Draw(MYCDC* pContext, int nSpeed);
// One entry per colour block: its share of the stitches (the shares add up to 1) and its thread colour.
FIGORA_API void GetSlowShowColorList_Draw(MYCDC* pContext, CList<SLOW_COLOR>& colors);

// Paints the design into pDC over rcClient (see CDesignPainter).
FIGORA_API void DrawObjs(MYCDC* pContext);

// Gives the selected objects function code nCode (0-20) with its argument at their start or end (one undo step
// when any changes); nStartCode and nEndCode then report the first selected object's codes.
FIGORA_API void SetFunctionCode_Draw(MYCDC* pContext, int nCode, int nArg, bool bAtStart);
