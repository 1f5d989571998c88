#pragma once
// The applique page "镶绣" inside the special page: the positioning stitch with its method and the frame-out
// after it, the tack-down stitch (none, running stitch, E-stitch or zigzag, each with a parameter set of its own)
// with its frame-out, the cover stitch, and the frame-out offset. The five fields of the tack-down stitch show
// the set of the chosen stitch and edit it directly, so a set keeps what was typed into it when another stitch
// is chosen. Ratio pairs always add up to 1.
#include "CBasePage.h"
#include "CFieldTable.h"
#include "DRAW_STATE.h"

class CEnchaseDlg : public CBasePage
{
    DECLARE_DYNAMIC(CEnchaseDlg)
public:
    enum TackDown { TACK_NONE = 0, TACK_RUN = 1, TACK_ECHAR = 2, TACK_ZIGZAG = 3 };

    explicit CEnchaseDlg(CWnd* pParent = nullptr);
    ~CEnchaseDlg() override;

    void SetPara(const ENCHASE_PARA& para);
    void GetPara(ENCHASE_PARA& para) const;

    CComboBox m_listTackDown;
    // The fields of the positioning and cover stitches and the frame-out, and the choices.
    CFieldTable<ENCHASE_PARA> m_fields;
    // Fields 1850-1854: the set of the tack-down stitch m_para.byTackDown (see the rows in the .cpp).
    CFieldTable<ENCHASE_PARA> m_setFields;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void ShowTackDownType();
    void ShowTackDownFrameOut();
    afx_msg void OnSelchangeTackDownStitch();
    afx_msg void OnEdit();
    afx_msg void OnInner();
    afx_msg void OnOuter();
    afx_msg void OnCoverInward();
    afx_msg void OnCoverOutward();
    DECLARE_MESSAGE_MAP()

private:
    CFieldControls& FieldsOf(UINT nID) { return m_fields.Has(nID) ? m_fields : m_setFields; }
    // The set fields take the set of tack-down stitch m_para.byTackDown, with its units and bounds.
    void LoadSet();
    // One value of a pair was edited: the other becomes 1 minus it, and the fields follow unless the edited one
    // ends in '.'.
    void BalancePair(UINT nEdited, UINT nOther);

    // The record as loaded, with the sets of the tack-down stitches as they were last shown.
    ENCHASE_PARA m_para;
};
