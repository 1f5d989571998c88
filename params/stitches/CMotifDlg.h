#pragma once
// The motif page "主题针" of the stitch-type host: the motif's outline (from the "Vector" library, shown as a
// thumbnail), its size, the column and row spacing and offsets, and the firework and density effects.
#include "CBasePage.h"
#include "CFieldTable.h"
#include "CVectorWnd.h"
#include "MYCDC.h"
#include "STITCH_FILL.h"

class CMotifDlg : public CBasePage
{
    DECLARE_DYNAMIC(CMotifDlg)
public:
    CMotifDlg();
    ~CMotifDlg() override;

    void SetDrawContext(MYCDC* pContext) { m_pContext = pContext; }
    void SetPara(const STITCH_MOTIF& para);
    void GetPara(STITCH_MOTIF& para) const;

    CVectorWnd m_wndMotif;
    CList<su_dPOINT> m_points;
    CList<GROUP_INDEX> m_groups;
    int m_nKind = 0;
    double m_dCarried80 = 0.0;
    double m_dCarried128 = 0.0;
    CFieldTable<STITCH_MOTIF> m_fields;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnChooseMotif();
    afx_msg void OnSelchangeList();
    DECLARE_MESSAGE_MAP()

private:
    void ShowMotif();

    MYCDC* m_pContext = nullptr;
};
