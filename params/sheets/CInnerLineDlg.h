#pragma once
// How the separate parts inside the object are linked ("对象内"): the link-line page's second embedded page.
#include "CLinkLinePage.h"

class CInnerLineDlg : public CLinkLinePage
{
    DECLARE_DYNAMIC(CInnerLineDlg)
public:
    CInnerLineDlg();
    ~CInnerLineDlg() override;
};
