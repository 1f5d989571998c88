#pragma once
// 重置尺寸: the selection's new width and height in the display unit, or as percentages of its size at opening;
// with 同步 the two keep their ratio, and a percentage always follows its length. 应用 resizes at once through the
// caller's callback (one undo step each) and leaves the dialog open; Cancel keeps what was applied. A size of
// nothing or below, or beyond the largest its caller allows (one that keeps the selection inside the design area),
// is refused on OK and 应用, naming the field and the sizes that fit; the field keeps what was typed.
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
    double m_dMaxWidth = HUGE_VAL;
    double m_dMaxHeight = HUGE_VAL;
    CFieldTable<CResizeGRDlg> m_fields;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnChangeWidth();
    afx_msg void OnChangeHeight();
    afx_msg void OnChangeWidthPercent();
    afx_msg void OnChangeHeightPercent();
    afx_msg void OnKeepRatio();
    afx_msg void OnApply();
    DECLARE_MESSAGE_MAP()

private:
    // A length typed into field nID: its percentage follows and, with the ratio kept, the other length and
    // percentage.
    void FollowLength(UINT nID, bool bWidth);
    // A percentage typed into field nID: its length follows and, with the ratio kept, the other length and
    // percentage.
    void FollowPercent(UINT nID, bool bWidth);
    double& Length(bool bWidth) { return bWidth ? m_dWidth : m_dHeight; }
    double& Percent(bool bWidth) { return bWidth ? m_dWidthPercent : m_dHeightPercent; }
    double Original(bool bWidth) const { return bWidth ? m_dOrigWidth : m_dOrigHeight; }
    double Largest(bool bWidth) const { return bWidth ? m_dMaxWidth : m_dMaxHeight; }
    // The lengths one may take: above nothing, where there was an extent (none stays none), up to the largest.
    // With 同步 the leading one (typed, or following a typed percentage) stays where the other, following it at the
    // ratio and rounded to the decimals, still fits.
    ValueRange Allowed(bool bWidth, bool bLeading) const;
    // The fields confirmed, then the field typed in last and both lengths within the sizes allowed.
    bool ConfirmSizes();
    // Reads the fields, or writes the members back, outside the changes this writing causes. The field being
    // typed in (nTyped, 0 for none) keeps its text and caret: only the others follow it.
    bool Read();
    void Write(UINT nTyped);

    bool m_bWriting = false;
    UINT m_nTyped = 0;  // the field typed in last; the others follow it
};
