#pragma once
// 矩阵复制属性: rows and columns of the copies (1-30) and the gaps between them in the display unit.
#include "CBaseDlg.h"
#include "CGeneralEdit.h"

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
    CGeneralEdit m_editRows;
    CGeneralEdit m_editColumns;
    CGeneralEdit m_editRowSpacing;
    CGeneralEdit m_editColumnSpacing;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
