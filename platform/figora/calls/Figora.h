#pragma once
// Figora: the design engine. Every call takes the document's design context first; no exception leaves a
// call. Only the calls that work are exported; the others join with the features that need them.
#include "CODE_OBJ.h"
#include "DRAW_STATE.h"
#include "EDD_STRUCT.h"
#include "FILE_DAMAGE.h"
#include "GLOBE_PARA.h"
#include "GROUP_INDEX.h"
#include "GROUP_INFO.h"
#include "MYCDC.h"
#include "OBJ_COMMON.h"
#include "PictureRefusal.h"
#include "SHARE_DATA.h"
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
// jumps with byToOutlines) and leaves it unchanged on failure; a file whose stitches do not fit in the design area
// fails with the damage STITCH_EXTENT. Writing replaces the file whole or not at all.
FIGORA_API bool ReadTapeFile_Draw(MYCDC* pContext, wchar_t* pszPath, int nLength, int nTape, BYTE byToOutlines);
// Whether ReadTapeFile_Draw would open the file, by the same reading, without a design: false with the reason
// (part NONE for an unreadable file or an unknown tape type).
FIGORA_API bool CheckTapeFile_Draw(wchar_t* pszPath, int nLength, int nTape, FILE_DAMAGE& damage);
// Whether the machine file read last held more colour changes than a design has colours, so that colours were
// taken again in turn.
FIGORA_API bool GetTapeColoursReused_Draw(MYCDC* pContext);
FIGORA_API bool WriteTapeFile_Draw(MYCDC* pContext, wchar_t* pszPath, int nLength, int nTape);
// What writing the design as tape nTape would lose: sequin drops sewn as plain stitches (DSB, DSZ; DST keeps them)
// and stones written as jumps (all three); true when anything.
FIGORA_API bool GetTapeLosses_Draw(MYCDC* pContext, int nTape, int& nDrops, int& nStones);

// The engine's sections of a native design file, stored or loaded as the archive says. Loading that meets
// damaged or unknown data returns false and leaves an empty design (and an empty header), never a half-read one.
FIGORA_API bool SerializeDataHead_Draw(MYCDC* pContext, CArchive& ar, TSF_FILEHEAD& head);
FIGORA_API bool SerializeData_Draw(MYCDC* pContext, CArchive& ar);
// Where the last loading of either section, or of a machine file, found damage: part NONE after a sound one, or
// when it cannot say.
FIGORA_API FILE_DAMAGE GetFileDamage_Draw(MYCDC* pContext);
// The backdrops the last loading of the objects section left out because their pictures were refused (damaged, or
// beyond the caps); the rest of the design loaded. Why the nIndex-th of them (from 0) was refused; NONE beyond them.
FIGORA_API int GetPicturesLeftOut_Draw(MYCDC* pContext);
FIGORA_API PictureRefusal GetPictureLeftOutRefusal_Draw(MYCDC* pContext, int nIndex);
// Writes the design as a 24-bit BMP at the view's 1:1 scale (16 x 16 background when empty), replacing the
// file whole or not at all.
FIGORA_API bool WriteBmpFile_Draw(MYCDC* pContext, CString strPath);
// Replaces the design by copies of a pattern file's records (word 1 object type, word 2 colour index, the
// outline stitched by the record's stitch type; see CTstImport). The list stays the caller's. A damaged record
// or an empty list gives false and an empty design.
FIGORA_API bool ReadTstFile_Draw(MYCDC* pContext, CList<EDD_STRUCT*>& records);

// Input (CInputTools routes it by nInsertType and nToolMode): ptCursor for clicks and moves, ptMouse for the
// cross-hair and the ruler a guide line comes from, nKey for keys and characters. Key 15 ends the running tool.
// While an insert tool collects points the other mouse button (the left one with bSwapButtons) places a curve
// point: nArcMode 1 bends the outline smoothly through it, 2 gives the circular arc through it and its
// neighbours. Tool mode 3 reshapes: the selected objects' outline points move by dragging.
FIGORA_API void OnLButtonDown_Draw(MYCDC* pContext);
FIGORA_API void OnLButtonUp_Draw(MYCDC* pContext);
// The left button's drag dropped without its release (the view lost the mouse to another window): as Esc drops it,
// but the points an insert tool or a polygon selection has taken stay.
FIGORA_API void CancelDrag_Draw(MYCDC* pContext);
FIGORA_API void OnLButtonDblClk_Draw(MYCDC* pContext);
FIGORA_API void OnRButtonDown_Draw(MYCDC* pContext);
FIGORA_API void OnRButtonUp_Draw(MYCDC* pContext);
FIGORA_API void OnKeyDown_Draw(MYCDC* pContext);
FIGORA_API void OnKeyUp_Draw(MYCDC* pContext);
FIGORA_API void OnChar_Draw(MYCDC* pContext);
// The auto-scroll direction during a drag within 16 pixels of an edge: 0 left, 1 right, 2 up, 3 down, 4 up-left,
// 5 up-right, 6 down-right, 7 down-left; -1 otherwise.
FIGORA_API int OnMouseMove_Draw(MYCDC* pContext);
// 1 over the top or bottom middle handle, 2 a side middle handle, 3 top-left or bottom-right, 4 top-right or
// bottom-left, 5 over the selection, else 0.
FIGORA_API int GetCursorType_Draw(MYCDC* pContext);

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
// The palette (pSelPalList) changed: the design is repainted in its colours (the engine keeps no copy).
FIGORA_API void RefurbishColor_Draw(MYCDC* pContext);
// After palette entries were removed: each object's colour index (and each colour change's) goes from the
// entry's position index to its display index, then every entry is numbered by its place in the list, so a
// removal followed by this call keeps every object's thread colour.
FIGORA_API void ExchangeColorIndex_Draw(MYCDC* pContext);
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
// when already there, the one before (Down). Each step fills nCode, nCode2, nCodeArg and nStitchKind, sends
// WM_DRAW_STATUS group 2 sub-state 4 and repaints: the later stitches dimmed, a square on the current one, until
// the next tool command (key 15) or change of the design.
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
// Asks the view window for a repaint (InvalidatePart_Draw: of the selection's rectangle) and sends it
// WM_DRAW_CHANGED, as every change of what the design shows does; a context without a view window is painted into
// pDC at once. pDC is not used while a view window exists.
FIGORA_API void Invalidate_Draw(MYCDC* pContext);
FIGORA_API void InvalidatePart_Draw(MYCDC* pContext);
// Fills rcClient of pDC with the background colour (crColor[0]).
FIGORA_API void InitBackGroundColor(MYCDC* pContext);
// The design sewn up to the current stitch (nCurStitch), with a mark on that stitch: with a view window it asks
// for a repaint and reports the stitch as stepping does, else it paints into pDC.
FIGORA_API void DrawRunStitch(MYCDC* pContext);
// Repaints for backdrop editing (bPictureEdit), which frames every shown image object.
FIGORA_API void DrawEditPreSelected_Draw(MYCDC* pContext);
// True view: stitches at thread thickness. nView 0 asks about view 1, 1 about view 2, -1 about either; the
// context's bTrueView1 picks the view (1 view 1 with a light centre line, 0 view 2 without outlines).
FIGORA_API bool GetTrueViewSwitch_Draw(MYCDC* pContext, int nView);
FIGORA_API void TrueViewSwitch_Draw(MYCDC* pContext, bool bOn);

// Gives the selected objects function code nCode (FunctionCode, up to LAST_OBJECT_CODE) with its argument at their
// start or end (one undo step when any changes); nStartCode and nEndCode then report the first selected object's
// codes.
FIGORA_API void SetFunctionCode_Draw(MYCDC* pContext, int nCode, int nArg, bool bAtStart);

// Pictures for the open-file dialog, fitted into the rectangle of pDC (its mapping kept). The header's picture
// of a native file; the objects of the ".tst" file the record names; for an ".edd" file the ".tst" beside it,
// else a frame. False when there was no picture to paint; damaged input is never trusted.
FIGORA_API bool DrawBitmapFromBuff_Draw(CDC* pDC, int nLeft, int nTop, int nWidth, int nHeight, TSF_FILEHEAD& head);
FIGORA_API bool DrawTstBitmapFromBuff_Draw(CDC* pDC, int nLeft, int nTop, int nWidth, int nHeight, SHARE_DATA& job);
FIGORA_API bool DrawEddBitmapFromBuff_Draw(CDC* pDC, int nLeft, int nTop, int nWidth, int nHeight, SHARE_DATA& job);

// Imports. A picture file (type: 0 jpeg, 1 jpg, 2 jpe, 3 jfif, 4 gif, 7 bmp, 8 tif, 9 tiff, 10 png) becomes an
// image object centred on the point, sized by its resolution (96 dpi without one), as one undo step; it shows
// under the design while the backdrop switch is on, is picked only in backdrop editing and is never sewn. A
// copy of the file goes to the folder's "Temporary" subfolder. False, and nothing made, for another type, a file
// that cannot be read or is over 64 MiB, or a picture its header or its decoder refuses; GetImageObjectRefusal_Draw
// then says why (NONE after a picture made).
FIGORA_API bool CreateImageObject_Draw(MYCDC* pContext, su_dPOINT position, int nType, CString strPath,
                                       CString strFolder);
FIGORA_API PictureRefusal GetImageObjectRefusal_Draw(MYCDC* pContext);
// The groups of a DXF (bMetafile false) or metafile reading become outline objects (type 12), closed where the
// group is; circles and ellipses by three points (kinds 8, 9) become cubic quarters. Both readers give logical
// units with y downwards. The set is centred in the visible area, selected (WM_DRAW_SELCHANGE) and one undo
// step. The lists stay the caller's. False, and nothing added, when no group has two points.
FIGORA_API bool CreateVectorObjsFromFile_Draw(MYCDC* pContext, CList<su_dPOINT>* pPoints, CList<GROUP_INFO>* pGroups,
                                              bool bMetafile);

// Function codes at the current stitch (nCurStitch) in stitch editing: byWhere (FunctionCode::Where) before, on
// or after it; each record's own byWhere places it around the function entry (see CCodeInsertion). One undo step;
// the edited object keeps its stitches until its outline or records change. nCurStitch stays on the same stitch.
FIGORA_API void SetFunctionCode_Draw(MYCDC* pContext, CList<CODE_OBJ>& records, const unsigned char& byWhere);

// Selection predicates, for menus and gates. A combination counts as one object (IsSelMoreObjs); the others
// ask whether the selection holds a combined, grouped, locked, hidden or shown object.
FIGORA_API bool IsSelSomeObjs(MYCDC* pContext);
FIGORA_API bool IsSelMoreObjs(MYCDC* pContext);
FIGORA_API bool IsSelSomeVectorgraph(MYCDC* pContext);
FIGORA_API bool IsSelMoreVectorgraph(MYCDC* pContext);
FIGORA_API bool IsSelCombineObj(MYCDC* pContext);
FIGORA_API bool IsSelGroupObj(MYCDC* pContext);
FIGORA_API bool IsSelSequinObj(MYCDC* pContext);
FIGORA_API bool IsSelFillObj(MYCDC* pContext);
FIGORA_API bool IsFillDrawObj(MYCDC* pContext);
FIGORA_API bool IsSelHoleObj(MYCDC* pContext);
FIGORA_API bool IsSelStitchObj(MYCDC* pContext);
FIGORA_API bool IsSelPoint_Draw(MYCDC* pContext);
FIGORA_API bool IsCopyObj(MYCDC* pContext);
FIGORA_API bool IsLockObj(MYCDC* pContext);
FIGORA_API bool IsHideObj(MYCDC* pContext);
FIGORA_API bool IsShowObj(MYCDC* pContext);
FIGORA_API bool IsReferenceObj(MYCDC* pContext);
// Which of the 18 format conversions the selection allows (indexed by the target's insert kind): entry k is true
// when a selected object passes the very test the conversion makes (see CObjectConversion).
enum { EXCH_STATES = 18 };
FIGORA_API void GetExchState(MYCDC* pContext, bool* pStates);

// The selection: refreshed after outside changes, dropped, taken from the selected bytes of the object list's
// records (true when any object is selected; WM_DRAW_SELCHANGE when the selection changed), its rectangle
// (empty without a selection), and stepped through the shown objects (Next/Prev select only the neighbour, And
// adds it).
FIGORA_API void SetSelectedBoundRect_Draw(MYCDC* pContext);
FIGORA_API void SetSelectedBoundRectEx_Draw(MYCDC* pContext);
FIGORA_API void SetSelectedObj_Sunken(MYCDC* pContext);
FIGORA_API void CancelOtherObjSelected_Draw(MYCDC* pContext);
FIGORA_API bool InfoVECTORObjSelected_Draw(MYCDC* pContext);
FIGORA_API void GetSelectedBoundRect_Draw(MYCDC* pContext, su_dRECT& rect);
FIGORA_API void SelTheNextObj_Draw(MYCDC* pContext);
FIGORA_API void SelThePrevObj_Draw(MYCDC* pContext);
FIGORA_API void SelAndNextObj_Draw(MYCDC* pContext);
FIGORA_API void SelAndPrevObj_Draw(MYCDC* pContext);

// The selection's rectangle in millimetres from the design zero point (scale 1, no rotation, mirror or skew);
// false without a selection. Set moves, sizes, scales and transforms the selection to the record; a record
// equal to the selection's own changes nothing (no re-stitch, flag, undo step or message).
FIGORA_API bool GetObjCommon_Draw(MYCDC* pContext, OBJ_COMMON& common);
FIGORA_API void SetObjCommon_Draw(MYCDC* pContext, OBJ_COMMON& common);

// Arranging (each change one undo step). Combine puts two or more selected objects together in the place of the
// first as one object (their records, outlines and stitches kept; one OBJ_INFO); Uncombine parts them again.
// Group makes the selected objects one group, which a click in the design picks whole; Ungroup dissolves the
// groups of the selection. Lock and Unlock set and clear the locked flag of the selection; locked and hidden
// objects keep their place and shape. Hide (bShow false) and show the object at pos, or the selection without
// one; a hidden object is sewn, counted and exported but neither painted nor picked, and leaves the selection.
FIGORA_API void OnEdit_Combine_Draw(MYCDC* pContext);
FIGORA_API void OnEdit_Uncombine_Draw(MYCDC* pContext);
FIGORA_API void OnEdit_Group_Draw(MYCDC* pContext);
FIGORA_API void OnEdit_Ungroup_Draw(MYCDC* pContext);
FIGORA_API void OnEdit_Lock_Draw(MYCDC* pContext);
FIGORA_API void OnEdit_Unlock_Draw(MYCDC* pContext);
FIGORA_API void OnEdit_Hide_Draw(MYCDC* pContext, POSITION pos, bool bShow);
// Close toggles the closing of the selected run lines and polylines (a line of three points or more closes);
// Reference makes the selected objects reference objects, which show their outline dotted (pen 1's colour) and
// are not sewn: left out of the stitch list and count, machine files and the work sheet, kept in the design
// file. UnReference sews them again.
FIGORA_API void OnEdit_Close_Draw(MYCDC* pContext);
FIGORA_API void OnEdit_Reference_Draw(MYCDC* pContext);
FIGORA_API void OnEdit_UnReference_Draw(MYCDC* pContext);
// Selects every object, hidden and locked ones too.
FIGORA_API void SelAllObjs_Draw(MYCDC* pContext);
// Moves the selected objects, in their order, just before (or after) the unselected object whose OBJ_INFO
// carries pos; nothing for a selected object, no object or no selection.
FIGORA_API void OnLoc_To_Draw(MYCDC* pContext, POSITION pos, bool bBefore);

// The clipboard and copies (CClipboardBlock: the format "Sorvane.DesignObjects", between open designs). Each
// change is one undo step; the new objects come visible and unlocked, grouped and combined among themselves,
// after the last object and selected. Copy puts the selection on the clipboard (false without one or while
// another program holds it); Cut then deletes it. Paste puts the objects where they were copied; OffsetPaste
// 2 mm right and down, 2 mm more for each further offset paste of the same block; PalettePaste centres them on
// the current stitch and StitchPaste puts their first stitch on it, both after the object sewing it (at the
// copied place in a design without stitches). A pasted object takes the first thread of the palette with its
// colour, else keeps its index within the palette. A damaged block pastes nothing. Delete removes the selected
// objects but the locked and hidden ones; in stitch editing the current stitch instead (one undo step, kept as hand
// edits; a start or end point and an object's only stitch stay). Duplicate adds copies 2 mm right and
// down, false without a selection.
FIGORA_API bool OnEdit_Copy_Draw(MYCDC* pContext);
FIGORA_API void OnEdit_Cut_Draw(MYCDC* pContext);
FIGORA_API void OnEdit_Paste_Draw(MYCDC* pContext);
FIGORA_API void OnEdit_OffsetPaste_Draw(MYCDC* pContext);
FIGORA_API void OnEdit_PalettePaste_Draw(MYCDC* pContext);
FIGORA_API void OnEdit_StitchPaste_Draw(MYCDC* pContext);
FIGORA_API void OnEdit_Delete_Draw(MYCDC* pContext);
FIGORA_API bool OnEdit_Duplicate_Draw(MYCDC* pContext);
// The copy tools placed with the mouse (CMultiCopyTool): tool modes 4-8 take the counts of InitACFirstMove_Draw
// (as the multi-copy dialog adjusted them) until UninitACPointList_Draw drops them; EdgeCopy readies the stretch
// copy of tool mode 9. Each placing is one undo step; the copies become the selection and the tool stays.
FIGORA_API void UninitACPointList_Draw(MYCDC* pContext);
FIGORA_API void InitACFirstMove_Draw(MYCDC* pContext, int nRows, int nColumns);
FIGORA_API void OnEdit_EdgeCopy_Draw(MYCDC* pContext);
// Selects the object (the combination) sewing the current stitch. Divided adds a needle point halfway between
// the current stitch and the one before to the object sewing it, as a hand edit (one undo step), and keeps the
// current stitch; false for the first stitch, one outside every object, or a locked or hidden object.
FIGORA_API void SelObjsAtCurRun_Draw(MYCDC* pContext);
// Rows x columns - 1 copies of the selection (1-30 each): columns to the right, rows downwards, the spacings
// (millimetres) the gaps between neighbouring boxes (0: touching). False, with nothing copied, for counts or
// spacings that are not so, or copies that would leave the design area (below).
FIGORA_API bool OnEdit_XCopy_Draw(MYCDC* pContext, const int& nRows, const int& nColumns, const double& dRowSpacing,
                                  const double& dColumnSpacing);
FIGORA_API bool DividedStitch_Draw(MYCDC* pContext);

// Laying out the selection (one undo step each; locked and hidden objects stay). Alignment acts on the selected
// units (a combination is one) against the selection's rectangle: edges, middles, and Center both middles;
// HSpace (VSpace) sorts them by left (top) edge, keeps the first and last and makes the gaps equal (fewer than
// three: nothing). WSize, HSize, SSize give the other units the width, height or both of the first selected
// unit in sewing order, scaled about their top-left (fewer than two: nothing). Move shifts by millimetres; Size
// scales about the selection's top-left to millimetres (a zero extent stays zero, any other is never sized to 0 or
// below); both answer whether the selection changed, and refuse what would take it out of the 2 x 2 m design area
// (0 to MYCDC::DESIGN_AREA on both axes) or further beyond an edge it already passes. Rotate turns about the
// selection's centre, counter-clockwise as seen for positive degrees; Mirror mirrors in the line through the
// two points, or with nCopy adds mirrored copies, selected, and keeps the originals.
FIGORA_API void OnLayout_Left_Draw(MYCDC* pContext);
FIGORA_API void OnLayout_Right_Draw(MYCDC* pContext);
FIGORA_API void OnLayout_Top_Draw(MYCDC* pContext);
FIGORA_API void OnLayout_Bottom_Draw(MYCDC* pContext);
FIGORA_API void OnLayout_HMid_Draw(MYCDC* pContext);
FIGORA_API void OnLayout_VMid_Draw(MYCDC* pContext);
FIGORA_API void OnLayout_Center_Draw(MYCDC* pContext);
FIGORA_API void OnLayout_HSpace_Draw(MYCDC* pContext);
FIGORA_API void OnLayout_VSpace_Draw(MYCDC* pContext);
FIGORA_API void OnLayout_WSize_Draw(MYCDC* pContext);
FIGORA_API void OnLayout_HSize_Draw(MYCDC* pContext);
FIGORA_API void OnLayout_SSize_Draw(MYCDC* pContext);
FIGORA_API bool OnLayout_Move_Draw(MYCDC* pContext, const double& dx, const double& dy);
FIGORA_API bool OnLayout_Size_Draw(MYCDC* pContext, const double& dWidth, const double& dHeight);
FIGORA_API void OnLayout_Rotate_Draw(MYCDC* pContext, const double& dAngle);
FIGORA_API void OnLayout_Mirror_Draw(MYCDC* pContext, const su_dPOINT& first, const su_dPOINT& second, const int& nCopy);

// Offset outlines of the selected vector outlines (one undo step), closed polylines (type 12) after their source
// and selected: a closed outline gets nCountA rings outwards at k x dOffsetA and nCountB inwards at k x dOffsetB
// (millimetres; a vanished inner ring adds nothing), an open one nCountA closed bands of half-width k x
// dOffsetA. Corners 0 mitred (limit 2), 1 rounded, 2 bevelled; open ends 0 cut, 1 and 3 squared, 2 rounded;
// rounded parts within 0.01 mm + (1 - factor) x 0.24 mm (see COutlineOffset). True when any was made; false, with
// nothing made, for a negative offset, a count beyond 0-OFFSET_MAX_RINGS, or a ring that would leave the design
// area (as Move and Size). A ring's mitred corner lies up to OFFSET_MITRE_REACH times its offset out.
enum { OFFSET_MAX_RINGS = 100, OFFSET_MITRE_REACH = 2 };  // rings per side: a stray count cannot fill the memory
FIGORA_API bool OnEdit_OffSet_Draw(MYCDC* pContext, const double& dOffsetA, const double& dOffsetB, const int& nEndJoin,
                                   const int& nCornerJoin, const double& dFactor, int nCountA, int nCountB);
// For each hole of the selected fills a new fill (type 5) on the hole grown by dOffset millimetres (mitred;
// negative shrinks; a vanished hole adds nothing), after its source, in the current thread with the default
// records (a region stitch code), selected; one undo step. True when any was made; false, with nothing made, when
// a fill would leave the design area.
FIGORA_API bool FillSunkenVector_Draw(MYCDC* pContext, const double& dOffset);
// Shaping the selected vector outlines that are neither locked nor hidden (areas under the even-odd rule,
// outlines flattened at 0.05 mm); true when the design changed (one undo step), false and nothing changed with
// fewer than two closed outlines, an empty result or unusable coordinates. Weld: the union of the closed outlines
// becomes one closed polyline in the place, colour and group of the first; intersect (Across): the area common
// to all, open polylines keeping their pieces inside it; exclude (Elimiate): the area covered an odd number of
// times; trim (Clip): the last closed outline cuts its area out of every other one (open ones into pieces).
FIGORA_API bool OnEdit_Weld_Draw(MYCDC* pContext);
FIGORA_API bool OnEdit_Across_Draw(MYCDC* pContext);
FIGORA_API bool OnEdit_Elimiate_Draw(MYCDC* pContext);
FIGORA_API bool OnEdit_Clip_Draw(MYCDC* pContext);

// The selected closed vector outlines get (SetFill false: lose) a fill of the colour, painted under their
// outlines; it is never sewn, counted or exported, and is kept in the design file and in undo. SetFill(true)
// fills again with the kept colour. True when the design changed (one undo step).
FIGORA_API bool OnEdit_Fill_Draw(MYCDC* pContext, COLORREF crFill);
FIGORA_API bool OnEdit_SetFill_Draw(MYCDC* pContext, bool bFill);

// Bends the selection into the envelope preset (12-24; see CEnvelopeTool) over its box and applies it at once,
// one undo step; the view then sets the preset's tool mode (15 arcs, 16 waves, 17 corners), whose handles
// reshape the envelope with the mouse until Esc or another tool. False, with nothing changed, while an insert
// tool is active, for a box without width or height, or when the selection holds nothing it can bend (text,
// locked and hidden objects are left out).
FIGORA_API bool SetBoundDisplaceRect_Draw(MYCDC* pContext, int nPreset);

// Node commands on the node the reshape tool picked (IsSelPoint_Draw): corner (Angle), smooth, symmetric, and
// the piece after it straight (Line). A node's kind is kept in its point's flag byte; dragging a handle of a
// smooth or symmetric node turns the other. True when the outline changed (one undo step).
FIGORA_API bool ToAngle_Draw(MYCDC* pContext);
FIGORA_API bool ToSmooth_Draw(MYCDC* pContext);
FIGORA_API bool ToSymmetry_Draw(MYCDC* pContext);
FIGORA_API bool ToLine_Draw(MYCDC* pContext);

// Conversions of the selected objects (locked and hidden ones left alone) into another input type: polyline
// (Curve), ellipse, rectangle, manual stitches (Manaul), run line (Adjust), branches (Tree), satin columns by
// alternating clicks (Opposite) and by rails (Twain), centre-line satin (Centric), fill (Sunken), star, fill
// with inner outline (Race), satin rebuilt from manual stitches (Stitch) and applique (Inlay). Each convertible
// object is replaced in its place by its new objects, stitched and selected; true when any converted (one
// undo step).
FIGORA_API bool OnExchTo_Curve_Draw(MYCDC* pContext);
FIGORA_API bool OnExchTo_Ellipse_Draw(MYCDC* pContext);
FIGORA_API bool OnExchTo_Rect_Draw(MYCDC* pContext);
FIGORA_API bool OnExchTo_Manaul_Draw(MYCDC* pContext);
FIGORA_API bool OnExchTo_Adjust_Draw(MYCDC* pContext);
FIGORA_API bool OnExchTo_Tree_Draw(MYCDC* pContext);
FIGORA_API bool OnExchTo_Opposite_Draw(MYCDC* pContext);
FIGORA_API bool OnExchTo_Twain_Draw(MYCDC* pContext);
FIGORA_API bool OnExchTo_Centric_Draw(MYCDC* pContext);
FIGORA_API bool OnExchTo_Sunken_Draw(MYCDC* pContext);
FIGORA_API bool OnExchTo_Star_Draw(MYCDC* pContext);
FIGORA_API bool OnExchTo_Race_Draw(MYCDC* pContext);
FIGORA_API bool OnExchTo_Stitch_Draw(MYCDC* pContext);
FIGORA_API bool OnExchTo_Inlay_Draw(MYCDC* pContext);

// Refills pObjList (OBJ_INFO per object) and pColorObjList (OBJ_COLOR per colour block); false for an empty
// design. IsInObject_Draw finds stitch nNumber (1-based) in one of the records' stitch parts.
FIGORA_API bool GetObjInfoToList_Draw(MYCDC* pContext);
FIGORA_API bool IsInObject_Draw(MYCDC* pContext, CList<STITCH_PT>& part, long nNumber, POSITION& pos);
// Takes the stitches moved in pStitchList into the design (kept as hand edits until the object is re-stitched).
FIGORA_API void MoveStitch_Draw(MYCDC* pContext);
// Applies the start-and-end settings of the context; user-given points wait for their clicks (-6, -7).
FIGORA_API void ChangeHeadTailCreateFlag_Draw(MYCDC* pContext);

// Library items (motifs, textures, sequin and rhinestone forms): the selected objects' outlines, one group per point list (closed for
// regions, Bezier kinds kept; an object without an outline gives its stitches as an open group), as bytes
// handed out with new[] (the caller frees them with delete[]). The result is the length, or 0 with a null
// buffer when nothing selected has geometry. The motif call's fourth argument is not used.
FIGORA_API int GetMotifLibData_Draw(MYCDC* pContext, BYTE** ppBuffer, long& nLength, int nUnused);
FIGORA_API int GetTextrueLibData_Draw(MYCDC* pContext, BYTE** ppBuffer, long& nLength);
FIGORA_API int GetSequinFormLibData_Draw(MYCDC* pContext, BYTE** ppBuffer, long& nLength);
// A round form of that diameter in millimetres (one closed circle centred on the origin) as such bytes: the
// length, or 0 with a null buffer for a diameter that is not a size.
FIGORA_API int GetRoundFormLibData_Draw(double dDiameter, BYTE** ppBuffer, long& nLength);
// Empties the lists, then decodes: the group count (at least 1), or -1 with empty lists for damaged bytes.
FIGORA_API int GetLibVectorData_Draw(MYCDC* pContext, BYTE* pBuffer, const long& nLength, CList<su_dPOINT>& points,
                                     CList<GROUP_INDEX>& groups);
// The selection's groups appended to the motif as elements, the buffer replaced (the old one freed); 0, the
// buffer untouched, with nothing selected or damaged bytes.
FIGORA_API int AttachMotifToBuf_Draw(MYCDC* pContext, BYTE** ppBuffer, long& nLength);
// Element nElement removed and the buffer replaced; 0, untouched, for an element out of range or the only one.
FIGORA_API int DelMotifItem_Draw(MYCDC* pContext, BYTE** ppBuffer, long& nLength, int nElement);
// Embroidery-font characters: the selection as a library item moved so that its box starts at (0, 0) (0 with a
// null buffer when nothing selected has geometry); the item decoded through the caller's buffer, which is never
// replaced (the group count, or -1 with empty lists for damaged bytes); the character placed into the design
// centred in the visible area at its stored size (see CFontCharacter).
FIGORA_API int GetFontLibData_Draw(MYCDC* pContext, BYTE** ppBuffer, long& nLength);
FIGORA_API int GetFontLibVectorData_Draw(MYCDC* pContext, BYTE** ppBuffer, long& nLength, CList<su_dPOINT>& points,
                                         CList<GROUP_INDEX>& groups);
FIGORA_API void Onlayout_FontInsert_Draw(MYCDC* pContext, BYTE* pBuffer, const long& nLength);
// The engine's current texture, motif and pattern (name and a copy of the outline or values; the bool is not
// used). The context's pFirstTexture, pFirstMotif and pFirstPattern point at the engine's holders of them.
FIGORA_API void InitTextrueInfo_Draw(MYCDC* pContext, CString& strName, CList<su_dPOINT>& points,
                                     CList<GROUP_INDEX>& groups, bool bUnused);
FIGORA_API void InitVectorMotifInfo_Draw(MYCDC* pContext, CString& strName, CList<su_dPOINT>& points,
                                         CList<GROUP_INDEX>& groups, bool bUnused);
FIGORA_API void InitPatternInfo_Draw(MYCDC* pContext, CString& strName, CList<double>& values, bool bUnused);
// Sequin device 0-3 (rhinestone device 0-1) as written into the context taken into use: when it differs from
// the one in use, the objects sewing with it are sewn again, the design repainted and marked modified. Other
// numbers and unchanged devices do nothing.
FIGORA_API void InitSequinDraw(MYCDC* pContext, const int& nDevice);
FIGORA_API void InitRhinestoneDraw(MYCDC* pContext, const int& nDevice);
// The current wrap line; every scheme of the catalogue whose wrap line has no name takes a copy of it. The sequin
// devices of the context are taken as in use (the start-up loaders filled them): nothing is sewn again or marked.
FIGORA_API void InitSequinInfo_Draw(MYCDC* pContext, const SEQUIN_LINE& line);
// The rhinestone devices of the context are taken as in use, as the sequin devices above.
FIGORA_API void InitRhinestoneInfo_Draw(MYCDC* pContext);
// Every selected object with the sequin effect takes copies of the sequence as its repeat list and is sewn again,
// as one undo step; an empty sequence changes nothing.
FIGORA_API void MakeSequinInfo_Draw(MYCDC* pContext, CList<SEQUIN_SCHEME*>& sequence);
