#pragma once
// The function filter of the stitch list: which kinds of machine function the list keeps.
#include "CBaseDlg.h"

class CFuncionShow : public CBaseDlg
{
public:
    enum { IDD = 384, ITEMS = 11, KINDS = 13 };

    explicit CFuncionShow(CWnd* pParent);

    // 1 when 全选 was pressed after the last change of the selection.
    BYTE m_bAll = 0;
    // The selection state of each list item, in the list's order (trim, trim upper thread, colour change,
    // needle in, rhinestone, sequin on, sequin off, sequin, cutter on, cutter off, cutter); the last two unused.
    BYTE m_bKind[KINDS] = {};

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnSelectAll();
    afx_msg void OnSelchange();
    DECLARE_MESSAGE_MAP()
};
