#pragma once
// The metafile reader's request record: the path in, point and group lists out. It lives on the caller's stack.
#include "GROUP_INFO.h"
#include "su_dPOINT.h"

struct MateFile_Para
{
    CString m_strPathName;
    su_dPOINT m_ptCurrent;
    COLORREF m_crBrush = 0;
    COLORREF m_crPen = 0;
    CList<su_dPOINT> m_lstPoints;       // every figure's points, figure after figure
    CList<GROUP_INFO> m_lstGroups;      // one descriptor per figure over m_lstPoints
    CList<su_dPOINT> m_lstPathPoints;   // the path being collected

    MateFile_Para() = default;
    MateFile_Para(const MateFile_Para&) = delete;
    MateFile_Para& operator=(const MateFile_Para&) = delete;
};
