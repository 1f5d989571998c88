/*
 * Lists the rhinestone devices, each with its letter and outline picture, and shows the letters
 * and spacing of the catalogue scheme at the row last clicked. OnInitDialog builds the columns,
 * rows and images before loading row m_nCurRow. Leaving the spacing field writes a spacing that
 * passes straight into each catalogue scheme whose device mask equals the clicked row plus one, so
 * the change holds even after Cancel. SetDrawContext must come before DoModal; without a context
 * the rows show empty pictures and no scheme loads.
 */
#include "CRhinestoneSchemeDlg.h"

#include "DeviceLetters.h"
#include "Localisation.h"
#include "RecordBounds.h"
#include "SchemeEditing.h"
#include "SequinsIds.h"
#include "UnitScale.h"

BEGIN_MESSAGE_MAP(CRhinestoneSchemeDlg, CBaseDlg)
    ON_NOTIFY(NM_CLICK, IDC_STONE_SCHEME_LIST, &CRhinestoneSchemeDlg::OnNMClickSchemeList)
    ON_EN_KILLFOCUS(IDC_STONE_SCHEME_SPACING, &CRhinestoneSchemeDlg::OnKillFocusSpacing)
END_MESSAGE_MAP()

namespace
{
enum { KEY_ROW = 0, KEY_LETTER = 1, KEY_SHAPE = 2 };
}  // namespace

CRhinestoneSchemeDlg::CRhinestoneSchemeDlg() : CBaseDlg(IDD_RHINESTONE_SCHEME, nullptr)
{
}

void CRhinestoneSchemeDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STONE_SCHEME_LIST, m_listScheme);
    DDX_Text(pDX, IDC_STONE_SCHEME_LETTERS, m_strLetters);
    DDX_Text(pDX, IDC_STONE_SCHEME_SPACING, m_strSpacing);
}

BOOL CRhinestoneSchemeDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    InitColumns();
    BuildRows();
    m_listScheme.BuildImageList();
    m_listScheme.FillRows();
    LoadScheme(m_nCurRow);
    UpdateData(FALSE);
    return TRUE;
}

void CRhinestoneSchemeDlg::InitColumns()
{
    m_listScheme.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES | LVS_EX_GRIDLINES);
    const CString strNumber = LoadLanguageStringCopy(IDS_SCHEME_NUMBER);
    m_listScheme.AddColumn({LISTCTRL_COLUMN::ROW_NUMBER, KEY_ROW, strNumber, 0});
    m_listScheme.AddColumn({LISTCTRL_COLUMN::TEXT, KEY_LETTER, strNumber, 50});
    m_listScheme.AddColumn({LISTCTRL_COLUMN::PICTURE, KEY_SHAPE, LoadLanguageStringCopy(IDS_SCHEME_SHAPE), 60});
    m_listScheme.InsertColumns();
}

void CRhinestoneSchemeDlg::BuildRows()
{
    for (int d = 0; d < MYCDC::RHINESTONE_DEVICES; ++d)
    {
        // 1 << d is the mask of device d alone: row 0 gives mask 1 and row 1 gives mask 2, so each
        // row is labelled with a single letter.
        m_listScheme.AddItemText(KEY_LETTER, DeviceLetters(1 << d, MYCDC::RHINESTONE_DEVICES));
        CList<su_dPOINT> points;
        CList<GROUP_INFO> groups;
        if (m_pContext != nullptr)
            AppendCentredDevice(m_pContext->RhinestoneDevices[d], points, groups);
        m_listScheme.AddOutlineBitmap(KEY_SHAPE, &points, &groups);
    }
    m_listScheme.SetRowCount(MYCDC::RHINESTONE_DEVICES);
}

void CRhinestoneSchemeDlg::LoadScheme(int nRow)
{
    // nRow is used as a catalogue position; a negative row, as from a click beside the items,
    // loads nothing and leaves the fields as they were.
    POSITION pos = m_pContext != nullptr && m_pContext->pRhinestoneSchemes != nullptr && nRow >= 0
                       ? m_pContext->pRhinestoneSchemes->FindIndex(nRow)
                       : nullptr;
    if (pos == nullptr)
        return;
    const RHINESTONE_SCHEME& scheme = *m_pContext->pRhinestoneSchemes->GetAt(pos);
    m_nDevices = scheme.nDevices;
    m_strLetters = DeviceLetters(m_nDevices, MYCDC::RHINESTONE_DEVICES);
    m_dSpacing = ToUserUnit(scheme.dSpacing);
    m_strSpacing = SpacingText(m_dSpacing);
    UpdateData(FALSE);
    Invalidate();
}

void CRhinestoneSchemeDlg::OnNMClickSchemeList(NMHDR* pNMHDR, LRESULT* pResult)
{
    // iItem is -1 for a click that hits no item; m_nCurRow then becomes -1, and the kill-focus
    // handler matches only schemes whose nDevices is 0.
    m_nCurRow = reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem;
    LoadScheme(m_nCurRow);
    *pResult = 0;
}

void CRhinestoneSchemeDlg::OnKillFocusSpacing()
{
    if (!UpdateData(TRUE) || m_pContext == nullptr || m_pContext->pRhinestoneSchemes == nullptr)
        return;
    for (POSITION pos = m_pContext->pRhinestoneSchemes->GetHeadPosition(); pos != nullptr;)
    {
        RHINESTONE_SCHEME& scheme = *m_pContext->pRhinestoneSchemes->GetNext(pos);
        double dTaken = 0.0;
        // Row r matches schemes with nDevices == r + 1, so row 0 matches mask 1 (A) and row 1
        // matches mask 2 (B). TakeSpacing gets the typed text, the old spacing and the bounds, and
        // only a true result writes dTaken.
        if (scheme.nDevices == m_nCurRow + 1 &&
            TakeSpacing(m_strSpacing, scheme.dSpacing, RecordBounds::RHINESTONE_SPACING, dTaken))
        {
            scheme.dSpacing = dTaken;
            // The display field keeps the display unit, while the catalogue holds the value
            // ToUserUnit converts from.
            m_dSpacing = ToUserUnit(dTaken);
        }
    }
}
