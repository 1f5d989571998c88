#pragma once
// Link record of a group given by list positions: GROUP_LINK with each index replaced by the position of
// that entry (null when unresolved).
#include "su_dPOINT.h"

struct GROUP_INFO_LINK
{
    BYTE byForm = 2;  // GROUP_LINK::Form
    su_dPOINT ptFirst;
    su_dPOINT ptSecond;
    POSITION posGroup1 = nullptr;  // entry of the group list
    POSITION posGroup2 = nullptr;
    POSITION posPoint1 = nullptr;  // entry of the point list
    POSITION posPoint2 = nullptr;
    double dValue1 = 0.0;
    double dValue2 = 0.0;
};
