#pragma once
// 亮片装置: the machine's sequin devices A-D, each a form of the library, a size and a colour.
#include "CDevicePage.h"
#include "SEQUIN_DRAW.h"

class CSequinSetDlg : public CDevicePage
{
public:
    CSequinSetDlg();

protected:
    DEVICE_DRAW& Copy(int nDevice) override { return m_devices[nDevice]; }
    void TakeCopies() override;
    bool WriteBack(int nDevice) override;
    bool ChooseFormName(CString& strChosen) override;
    DECLARE_MESSAGE_MAP()

private:
    SEQUIN_DRAW m_devices[MYCDC::SEQUIN_DEVICES];
};
