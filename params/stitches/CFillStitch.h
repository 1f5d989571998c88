#pragma once
// The stitch-type page "针法" of the object property sheet: the stitch types an object of its type may take, one
// stitch page each, shown one at a time in the list's order, and "效果", which asks the design view to open the
// stitch-effect sheet for the chosen type.
#include "CBasePage.h"
#include "CFieldControls.h"
#include "CMotifDlg.h"
#include "ObjectKind.h"
#include "CRepeatRunDlg.h"
#include "CStitchContourDlg.h"
#include "CStitchECharDlg.h"
#include "CStitchGridDlg.h"
#include "CStitchLineDlg.h"
#include "CStitchSatinDlg.h"
#include "CStitchTatamiDlg.h"
#include "CStitchTextureDlg.h"
#include "CStitchTowelDlg.h"

struct MYCDC;

class CFillStitch : public CBasePage
{
    DECLARE_DYNAMIC(CFillStitch)
public:
    CFillStitch();
    ~CFillStitch() override;

    // The window that receives WM_OPEN_EFFECTS; always TRUE.
    BOOL SetView(CWnd* pView);
    void SetDrawContext(MYCDC* pContext);
    void SetObjType(int nObjType);
    void SetPara(const STITCH_FILL& fill);
    void GetPara(STITCH_FILL& fill);
    // The list entry of a stitch-type code under the current object type.
    void SelectStitchType(int nCode);

    int GetObjType() const { return m_nObjType; }
    int GetSelectedEntry() const;
    // The stitch-type code of a list entry under the current object type; -1 beyond the list.
    int CodeOfEntry(int nEntry) const;

    CRepeatRunDlg m_pageRun;
    CStitchSatinDlg m_pageSatin;
    CStitchTatamiDlg m_pageTatami;
    CStitchECharDlg m_pageEChar;
    CStitchContourDlg m_pageContour;
    CStitchGridDlg m_pageGrid;
    CMotifDlg m_pageMotif;
    CStitchTextureDlg m_pageTexture;
    CStitchLineDlg m_pageLine;
    CStitchTowelDlg m_pageTowel;
    CComboBox m_listStitchType;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void AddStitchPage(UINT nIDTemplate);
    afx_msg void OnSelchangeStitchType();
    afx_msg void OnEffects();
    DECLARE_MESSAGE_MAP()

private:
    // The page of a stitch-type code; null for motif and texture, whose pages come later.
    CBasePage* PageOfCode(int nCode);
    CBasePage* PageOfEntry(int nEntry);
    // Stores one page into its sub-record; motif and texture keep theirs.
    void StorePage(int nCode, STITCH_FILL& fill) const;

    // The chosen entry of the stitch-type list, whose entries follow the object type.
    int& Selected();

    int m_nObjType = ObjectKind::TYPE_NONE;
    CFieldControls m_fields;
    MYCDC* m_pContext = nullptr;
    CWnd* m_pView = nullptr;
};
