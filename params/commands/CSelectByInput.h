#pragma once
// 按输入法类型选择: while it is open the objects made with the chosen input method are the selection; OK keeps
// it, Cancel clears the selection. Each entry carries its input type, so types without an entry (15, 17)
// shift nothing.
#include "CBaseDlg.h"

struct MYCDC;

class CSelectByInput : public CBaseDlg
{
public:
    CSelectByInput();

    // Before DoModal; the engine has filled the context's object-information list.
    void SetDrawContext(MYCDC* pContext);
    // The distinct input types in order of first appearance; -1 when the design has no objects.
    int CollectInputTypes();

    CComboBoxEx m_TypeList;

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnCancel();
    afx_msg void OnSelchangeType();
    DECLARE_MESSAGE_MAP()

private:
    bool HasType(int nType) const;
    void FillTypeList();

    MYCDC* m_pContext = nullptr;
    CImageList m_Images;
    CList<int> m_InputTypes;
    int m_nTypeCount = 0;
};
