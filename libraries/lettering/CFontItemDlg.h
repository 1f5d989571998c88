#pragma once
// 添加字: a family of the embroidery fonts and the character to store the selection as, typed as itself or as
// its hexadecimal code; either field follows the other. One character is one UTF-16 unit: 1-4 hex digits give
// that one character, surrogates are refused, and of several characters arriving at once only the first new
// one counts.
#include "CBaseDlg.h"

class CFontItemDlg : public CBaseDlg
{
public:
    explicit CFontItemDlg(CWnd* pParent = NULL);

    CStringList m_FamilyList;  // filled by the caller
    CString m_strFamily;       // the result
    CString m_strChar;
    CString m_strCode;
    UINT m_nCode = 0;          // the result

    // The character text's new value, the code text and the code for a change of the character field from
    // strOld to strNew; false when the change is refused (a surrogate).
    static bool CharacterTyped(const CString& strOld, const CString& strNew, CString& strChar, CString& strCode,
                               UINT& nCode);
    // The same for a change of the code field; false when refused (not 1-4 hex digits, a surrogate).
    static bool CodeTyped(const CString& strNew, CString& strChar, UINT& nCode);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnCharChange();
    afx_msg void OnCodeChange();
    DECLARE_MESSAGE_MAP()

private:
    // Both fields written back without their change handlers running again; nTyped is the one typed in.
    void Settle(int nTyped);
    bool m_bSettling = false;
};
