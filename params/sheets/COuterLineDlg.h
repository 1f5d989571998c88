#pragma once
// How the object links to what follows it ("对象之后"): the link-line page's first embedded page.
#include "CLinkLinePage.h"

class COuterLineDlg : public CLinkLinePage
{
    DECLARE_DYNAMIC(COuterLineDlg)
public:
    COuterLineDlg();
    ~COuterLineDlg() override;
};
