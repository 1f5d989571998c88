#pragma once
// 自定义包线: defines wrap lines (a number of lines, an angle each, a type) and saves them by name into the
// "SequinThread" library. The name box lists the lines saved since the dialog opened; choosing one reads it back.
// The count takes effect when its field is left or Enter is pressed in it, so typing "12" never passes "1".
#include "CVectorWnd.h"
#include "CBaseDlg.h"
#include "SEQUIN_LINE.h"

class CThreadDefine : public CBaseDlg
{
public:
    explicit CThreadDefine(CWnd* pParent = NULL);

    // The line being edited, for tests and callers that look at it.
    const SEQUIN_LINE& GetLine() const { return m_line; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnEditChangeName();
    afx_msg void OnSelChangeName();
    afx_msg void OnChangeCount();
    afx_msg void OnSelChangeLine();
    afx_msg void OnKillFocusAngle();
    afx_msg void OnSaveLine();
    afx_msg void OnBnClickedOk();
    DECLARE_MESSAGE_MAP()

private:
    // The line's one thumbnail over the preview frame.
    void BuildPreview();
    // The line box lists "1" to the count and selects nLine, which the angle field then shows.
    void ShowLines(int nLine);

    CString m_strName;
    int m_nCount = 0;
    int m_nLine = -1;
    double m_dAngle = 0.0;
    CComboBox m_boxName;
    CComboBox m_boxLine;
    CVectorWnd m_wndPreview;
    SEQUIN_LINE m_line;
    CComboBox m_boxType;
};
