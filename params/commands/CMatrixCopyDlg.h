#pragma once
// 矩阵复制属性: rows and columns of the copies (1-30) and the gaps between them in the display unit.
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
    CFieldTable<CMatrixCopyDlg> m_fields;

};
