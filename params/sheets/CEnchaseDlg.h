#pragma once
// The applique page "镶绣" inside the special page: the positioning stitch with its method and the frame-out
// after it, the tack-down stitch (none, running stitch, E-stitch or zigzag, each with a parameter set of its own)
// with its frame-out, the cover stitch, and the frame-out offset. The five fields of the tack-down stitch show
// the set of the chosen stitch and edit it directly, so a set keeps what was typed into it when another stitch
// is chosen. Ratio pairs always add up to 1.
#include "CBasePage.h"
#include "CGeneralEdit.h"
#include "CShownValue.h"
#include "DRAW_STATE.h"

class CEnchaseDlg : public CBasePage
{
    DECLARE_DYNAMIC(CEnchaseDlg)
public:
    enum TackDown { TACK_NONE = 0, TACK_RUN = 1, TACK_ECHAR = 2, TACK_ZIGZAG = 3 };
    enum { WORKING_VALUES = 5, FIELDS = 12 };

    explicit CEnchaseDlg(CWnd* pParent = nullptr);
    ~CEnchaseDlg() override;

    void SetPara(const ENCHASE_PARA& para);
    void GetPara(ENCHASE_PARA& para) const;

    int m_nMethod = 0;
    int m_nPlaceFrameOut = 0;
    int m_nTackDown = TACK_NONE;
    int m_nTackFrameOut = 0;
    CShownValue m_placeLength;
    CShownValue m_placeOffset;
    CShownValue m_runLength;
    CShownValue m_runOffset;
    CShownValue m_eSpacing;
    CShownValue m_eCount;
    CShownValue m_eWidth;
    CShownValue m_eInner;
    CShownValue m_eOuter;
    CShownValue m_zSpacing;
    CShownValue m_zCount;
    CShownValue m_zWidth;
    CShownValue m_zInner;
    CShownValue m_zOuter;
    CShownValue m_coverWidth;
    CShownValue m_coverInward;
    CShownValue m_coverOutward;
    CShownValue m_frameX;
    CShownValue m_frameY;
    // The values fields 1850-1854 edit: the set of the chosen tack-down stitch (see the table in the .cpp).
    CShownValue* m_pWorking[WORKING_VALUES] = {};
    CComboBox m_listTackDown;
    CGeneralEdit m_edit[FIELDS];  // 1848-1859

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void ShowTackDownType();
    void ShowTackDownFrameOut();
    afx_msg void OnSelchangeTackDownStitch();
    afx_msg void OnMethod(UINT nID);
    afx_msg void OnPlaceFrameOut(UINT nID);
    afx_msg void OnTackFrameOut(UINT nID);
    afx_msg void OnEdit();
    afx_msg void OnInner();
    afx_msg void OnOuter();
    afx_msg void OnCoverInward();
    afx_msg void OnCoverOutward();
    DECLARE_MESSAGE_MAP()

private:
    CGeneralEdit& Field(UINT nID) { return m_edit[nID - FIRST_FIELD]; }
    // The working values of the chosen tack-down stitch.
    void BindWorkingValues();
    // One value of a pair was edited: the other becomes 1 minus it, and the fields follow unless the edited one
    // ends in '.'.
    void BalancePair(UINT nEdited, CShownValue& edited, CShownValue& other);

    static const UINT FIRST_FIELD;
};
