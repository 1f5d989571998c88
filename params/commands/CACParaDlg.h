#pragma once
// 多功能复制: the rows and columns (1-30) of the copies the multi-copy tools place with the mouse; in arc mode
// only the rows count (the copies round the circle). One button; Esc or closing the window cancels.
#include "CBaseDlg.h"
#include "CFieldTable.h"

class CACParaDlg : public CBaseDlg
{
public:
    explicit CACParaDlg(CWnd* pParent = nullptr);

    // The entered counts as the engine takes them: in matrix mode both one less; in arc mode no columns and
    // at least two rows.
    void AdjustCounts();

    int m_nArcMode = 0;
    int m_nRows = 2;
    int m_nColumns = 2;
    CFieldTable<CACParaDlg> m_fields;

protected:
    BOOL OnInitDialog() override;
};
