#pragma once
// 重置尺寸: the selection's new width and height in the display unit, or as percentages of its size at opening;
// with 同步 the two keep their ratio. 应用 resizes at once through the caller's callback (one undo step each)
// and leaves the dialog open; Cancel keeps what was applied.
#include "CBaseDlg.h"
#include "CFieldTable.h"

#include <functional>

class CResizeGRDlg : public CBaseDlg
{
public:
    explicit CResizeGRDlg(CWnd* pParent = nullptr);

    // Resizes the selection to a width and height in the display unit; without it 应用 does nothing.
    std::function<void(double dWidth, double dHeight)> m_apply;
    int m_bKeepRatio = 1;
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
    double m_dWidthPercent = 100.0;
    double m_dHeightPercent = 100.0;
    double m_dOrigWidth = 0.0;
    double m_dOrigHeight = 0.0;
    CFieldTable<CResizeGRDlg> m_fields;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnChangeWidth();
    afx_msg void OnChangeHeight();
    afx_msg void OnChangeWidthPercent();
    afx_msg void OnChangeHeightPercent();
    afx_msg void OnKeepRatio();
    afx_msg void OnApply();
    DECLARE_MESSAGE_MAP()

private:
    // A length typed into field nID: with the ratio kept, the other length and both percentages follow.
    void FollowLength(UINT nID, double dOrigThis, double dOrigOther, const double& dThis, double& dOther);
    // A percentage typed into field nID: its length follows and, with the ratio kept, the other length and
    // percentage.
    void FollowPercent(UINT nID, bool bWidth);
    // Reads the fields, or writes the members back, outside the changes this writing causes. The field being
    // typed in (nTyped, 0 for none) keeps its text and caret: only the others follow it.
    bool Read();
    void Write(UINT nTyped);

    bool m_bWriting = false;
};
