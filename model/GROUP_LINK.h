#pragma once
// Link record of a group given by indices. Form 2 is the 80-byte record of kind-2 groups; form 3 the 8-byte
// record of kind-3 groups, which uses nGroup1 and nPoint1 only. The form is the link's own, since an
// old-layout kind-0 group may carry an 8-byte link.
#include "su_dPOINT.h"

struct GROUP_LINK
{
    enum Form : BYTE
    {
        FORM_FULL = 2,
        FORM_BRIEF = 3
    };

    BYTE byForm = FORM_FULL;
    su_dPOINT ptFirst;
    su_dPOINT ptSecond;
    int nGroup1 = 0;  // index into the group list
    int nGroup2 = 0;
    int nPoint1 = 0;  // index into the point list
    int nPoint2 = 0;
    double dValue1 = 0.0;
    double dValue2 = 0.0;
};
