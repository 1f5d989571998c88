#pragma once
// Needlora: stitch flags, coordinate conversions, record copies, comparisons and defaults, group
// conversions and list release.
#include "DRAW_STATE.h"
#include "GROUP_INDEX.h"
#include "GROUP_INFO.h"
#include "MYCDC.h"
#include "RHINESTONE_DRAW.h"
#include "SEQUIN_DRAW.h"
#include "STITCH_EFFECT.h"
#include "STITCH_FILL.h"
#include "STITCH_PT.h"
#include "su_dRECT.h"

#ifdef NEEDLORA_BUILD
#define NEEDLORA_API __declspec(dllexport)
#else
#define NEEDLORA_API __declspec(dllimport)
#endif

// Stitch codes. Big and small codes are -1 and the run code 0 when the stitch has none.
NEEDLORA_API int get_pos_big(const STITCH_PT& stitch);
NEEDLORA_API int get_pos_small(const STITCH_PT& stitch);
NEEDLORA_API int get_pos_run(const STITCH_PT& stitch);
NEEDLORA_API int get_pos_color(const STITCH_PT& stitch);
NEEDLORA_API void set_pos_big(STITCH_PT& stitch, int nCode);
NEEDLORA_API void set_pos_small(STITCH_PT& stitch, int nCode);
NEEDLORA_API void set_pos_run(STITCH_PT& stitch, int nCode);
NEEDLORA_API void set_pos_color(STITCH_PT& stitch, int nColorIndex);

// Coordinates as integers round half away from zero and clamp to the 32-bit range; the other forms copy.
NEEDLORA_API void PointToPoint(const su_dPOINT& src, POINT& dst);
NEEDLORA_API void PointToPoint(const STITCH_PT& src, POINT& dst);
NEEDLORA_API void PointToPoint(const STITCH_PT& src, CPoint& dst);
NEEDLORA_API void PointToPoint(const su_dPOINT& src, su_dPOINT& dst);
NEEDLORA_API void PointToPoint(const STITCH_PT& src, STITCH_PT& dst);
NEEDLORA_API void PointToPoint(const POINT& src, POINT& dst);
NEEDLORA_API void PointToPoint(const STITCH_PT& src, su_dPOINT& dst);  // x and y only
NEEDLORA_API void RectToRect(const su_dRECT& src, su_dRECT& dst);
NEEDLORA_API void RectToRect(const CRect& src, CRect& dst);
NEEDLORA_API void RectToRect(const su_dRECT& src, CRect& dst);

// Resets a record: coordinates and bytes 0, positions null, a stitch without codes.
NEEDLORA_API void OffSetData(su_dPOINT& point);
NEEDLORA_API void OffSetData(STITCH_PT& stitch);
NEEDLORA_API void OffSetData(GROUP_INFO& group);
NEEDLORA_API void OffSetData(su_dRECT& rect);

// Scrolled device space to logical units and back, by the context's zoom alone.
NEEDLORA_API void DeviceToLogic(MYCDC* pContext, const POINT& device, su_dPOINT& logic);
NEEDLORA_API void DeviceToLogic(MYCDC* pContext, const CRect& device, su_dRECT& logic);
NEEDLORA_API void LogicToDevice(MYCDC* pContext, const su_dPOINT& logic, POINT& device);
NEEDLORA_API void LogicToDevice(MYCDC* pContext, const POINT& logic, POINT& device);
// A position relative to the design's zero point, in logical units; in and out may be the same point.
NEEDLORA_API void LogicToUser(MYCDC* pContext, su_dPOINT& in, su_dPOINT& out);
// One logical unit is 0.1 mm.
NEEDLORA_API double LogicValueToUser(double dLogic);
NEEDLORA_API double UserValueToLogic(double dMillimetres);

// Independent copies, lists, schemes and strings included.
NEEDLORA_API void COPY_STITCH_PARA(const DRAW_STATE& src, DRAW_STATE& dst);
NEEDLORA_API void COPY_STITCH_PARA(const STITCH_FILL& src, STITCH_FILL& dst);
NEEDLORA_API void COPY_STITCH_PARA(const STITCH_EFFECT& src, STITCH_EFFECT& dst);
NEEDLORA_API void COPY_STITCH_PARA(const STITCH_MOTIF& src, STITCH_MOTIF& dst);
NEEDLORA_API void COPY_STITCH_PARA(const GROUP_INDEX& src, GROUP_INDEX& dst);
NEEDLORA_API void COPY_STITCH_PARA(const FILL_PARA_SEQUIN& src, FILL_PARA_SEQUIN& dst);
NEEDLORA_API void COPY_STITCH_PARA(const FILL_PARA_RHINESTONE& src, FILL_PARA_RHINESTONE& dst);
NEEDLORA_API void COPY_STITCH_PARA(const SEQUIN_SCHEME& src, SEQUIN_SCHEME& dst);
NEEDLORA_API void COPY_STITCH_PARA(const RHINESTONE_SCHEME& src, RHINESTONE_SCHEME& dst);
NEEDLORA_API void COPY_STITCH_PARA(const SEQUIN_LINE& src, SEQUIN_LINE& dst);
NEEDLORA_API void COPY_STITCH_PARA(const SEQUIN_DRAW& src, SEQUIN_DRAW& dst);
NEEDLORA_API void COPY_STITCH_PARA(const RHINESTONE_DRAW& src, RHINESTONE_DRAW& dst);
NEEDLORA_API void COPY_STITCH_PARA(const FONT_INFO& src, FONT_INFO& dst);

// True when equal field by field.
NEEDLORA_API bool CMP_STITCH_PARA(const SEQUIN_SCHEME& a, const SEQUIN_SCHEME& b);
NEEDLORA_API bool CMP_STITCH_PARA(const RHINESTONE_SCHEME& a, const RHINESTONE_SCHEME& b);
NEEDLORA_API bool CMP_STITCH_PARA(const SEQUIN_DRAW& a, const SEQUIN_DRAW& b);
NEEDLORA_API bool CMP_STITCH_PARA(const RHINESTONE_DRAW& a, const RHINESTONE_DRAW& b);

// The built-in defaults for new objects: the parameter pages' construction values, satin stitches.
NEEDLORA_API void Default_STITCH_PARA(MYCDC* pContext, DRAW_STATE& state);
NEEDLORA_API void Default_STITCH_PARA(MYCDC* pContext, STITCH_FILL& fill);
NEEDLORA_API void Default_STITCH_PARA(MYCDC* pContext, STITCH_EFFECT& effect);

// Appends the groups rewritten with list positions of the point list, or back with indices; link records
// are carried, their group references resolved within the converted groups.
NEEDLORA_API void ExchToGroupInfo(const CList<su_dPOINT>& points, const CList<GROUP_INDEX>& groups,
                                  CList<GROUP_INFO>& out);
NEEDLORA_API void ExchToGroupInfo(const CList<STITCH_PT>& points, const CList<GROUP_INDEX>& groups,
                                  CList<GROUP_INFO>& out);
NEEDLORA_API void ExchToGroupIndex(const CList<su_dPOINT>& points, const CList<GROUP_INFO>& groups,
                                   CList<GROUP_INDEX>& out);
NEEDLORA_API void ExchToGroupIndex(const CList<STITCH_PT>& points, const CList<GROUP_INFO>& groups,
                                   CList<GROUP_INDEX>& out);

// Empty the lists, freeing the link records and schemes they own; the list objects stay with their owner.
NEEDLORA_API void ReleaseGroupInfoList(CList<GROUP_INFO>* pGroups);
NEEDLORA_API void ReleaseGroupIndexList(CList<GROUP_INDEX>* pGroups);
NEEDLORA_API void ReleaseSequinPara(FILL_PARA_SEQUIN* pSequin);
NEEDLORA_API void ReleaseRhinestonePara(FILL_PARA_RHINESTONE* pRhinestone);
