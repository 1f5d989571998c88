#pragma once
// 矩阵复制属性: rows and columns of the copies (1-30) and the gaps between them in the display unit; columns go
// right and rows down from the selection. Counts and gaps that take the copies beyond the room its caller gives
// are refused on OK, naming the values that fit (the counts first, as if the gaps were 0); the fields keep what was
// typed.
#include "CBaseDlg.h"
#include "CFieldTable.h"

class CMatrixCopyDlg : public CBaseDlg
{
public:
    explicit CMatrixCopyDlg(CWnd* pParent = nullptr);

    // TRUE when rows x columns make at least one copy.
    BOOL HasCopies() const { return m_nRows * m_nColumns >= 2; }

    int m_nRows = 2;
    int m_nColumns = 2;
    double m_dRowSpacing = 0.0;
    double m_dColumnSpacing = 0.0;
    // The selection's size and how far the copies may reach from its left and top edges (display unit).
    double m_dWidth = 0.0;
    double m_dHeight = 0.0;
    double m_dSpanX = HUGE_VAL;
    double m_dSpanY = HUGE_VAL;
    CFieldTable<CMatrixCopyDlg> m_fields;

protected:
    void OnOK() override;

private:
    // The count of field nCount and the gap of field nGap of one direction within the span.
    bool ConfirmFits(UINT nCount, int nCopies, UINT nGap, double dSize, double dSpan);
};
