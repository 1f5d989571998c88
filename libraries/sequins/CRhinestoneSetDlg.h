#pragma once
// 镶钻装置: the machine's rhinestone devices A and B, each a form of the library, a size and a colour.
#include "CDevicePage.h"
#include "RHINESTONE_DRAW.h"

class CRhinestoneSetDlg : public CDevicePage
{
public:
    CRhinestoneSetDlg();

protected:
    DEVICE_DRAW& Copy(int nDevice) override { return m_devices[nDevice]; }
    void TakeCopies() override;
    bool WriteBack(int nDevice) override;
    bool ChooseFormName(CString& strChosen) override;
    DECLARE_MESSAGE_MAP()

private:
    RHINESTONE_DRAW m_devices[MYCDC::RHINESTONE_DEVICES];
};
