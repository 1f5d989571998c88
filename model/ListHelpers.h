#pragma once
// Copies, ranges and re-indexing of point, stitch and group lists, and the byte-pair packing of value lists
// for the element libraries.
#include "GROUP_INDEX.h"
#include "GROUP_INFO.h"
#include "STITCH_PT.h"
#include "su_dPOINT.h"

// Each copy empties dst first and appends src in order; group entries copy their link records.
void CopyPointList(CList<su_dPOINT>* pDst, const CList<su_dPOINT>* pSrc);
void CopyStitchList(CList<STITCH_PT>* pDst, const CList<STITCH_PT>* pSrc);
void CopyGroupIndexList(CList<GROUP_INDEX>* pDst, const CList<GROUP_INDEX>* pSrc);
void CopyDoubleList(CList<double>* pDst, const CList<double>* pSrc);
// dst becomes the elements from..to of src, both included; empty when to < from or from is beyond src.
void CopyPointRange(CList<su_dPOINT>* pDst, const CList<su_dPOINT>* pSrc, const int& nFrom, const int& nTo);
void CopyStitchRange(CList<STITCH_PT>* pDst, const CList<STITCH_PT>* pSrc, const int& nFrom, const int& nTo);

// Appends the group's points from its first to its last index; from the first to the end of the list when
// the last index is missing or lies before the first; nothing when the first is missing.
void ExtractGroupByIndex(const CList<su_dPOINT>* pSrc, GROUP_INDEX group, CList<su_dPOINT>* pOut);
// The same with the list positions of a GROUP_INFO.
void ExtractGroupByPos(const CList<su_dPOINT>* pSrc, GROUP_INFO group, CList<su_dPOINT>* pOut);

// Appends the points and the groups, turning indices into positions of the appended entries. A group
// reference resolves only to entries already in pDstGroups when the referring group is converted.
void AppendIndexGroups(const CList<su_dPOINT>* pSrcPoints, const CList<GROUP_INDEX>* pSrcGroups,
                       CList<su_dPOINT>* pDstPoints, CList<GROUP_INFO>* pDstGroups);

// Appends one value per byte pair: (whole x 100 + hundredths) / 100.
void BytesToDoubleList(const BYTE* pData, const int* pLength, CList<double>* pOut);
// Allocates 2n + 1 bytes (released with delete[]) holding each value cut to hundredths as a byte pair;
// values outside 0-255.99 are clamped.
void DoubleListToBytes(BYTE** ppData, int* pLength, const CList<double>* pValues);
