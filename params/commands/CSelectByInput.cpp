/*
 * Lists the distinct input types found among the draw context's object records in a picture combo
 * box; each entry carries its input type in lParam. Choosing an entry rewrites every record's
 * selected flag to match that type, then redraws. Opening selects the first entry's objects, and
 * Cancel clears every flag. Types without a row in INPUT_ENTRIES are collected but never listed,
 * so they cannot be chosen here.
 */
#include "CSelectByInput.h"

#include "CommandDialogsIds.h"
#include "Figora.h"
#include "ImageStrip.h"
#include "InputTool.h"
#include "Localisation.h"
#include "ObjectInfoRecords.h"
#include "SharedStringIds.h"

BEGIN_MESSAGE_MAP(CSelectByInput, CBaseDlg)
    ON_CBN_SELCHANGE(IDC_SELECT_INPUT_LIST, &CSelectByInput::OnSelchangeType)
END_MESSAGE_MAP()

namespace
{
// Each picture in the IDB_INPUT_METHODS strip is this many pixels wide; IMAGE_MASK is passed along
// as the strip's mask colour.
const int IMAGE_WIDTH = 25;
const COLORREF IMAGE_MASK = RGB(192, 192, 192);

struct InputEntry
{
    int nType;
    UINT nText;
    int nImage;
};
// The input methods that have an entry, with their names (the status texts of the object kinds) and pictures.
const InputEntry INPUT_ENTRIES[] = {{InputTool::INSERT_MANUAL_STITCH, IDS_OBJKIND_FIRST + 0, 1},
                                    {InputTool::INSERT_RUN_LINE, IDS_OBJKIND_FIRST + 1, 0},
                                    {InputTool::INSERT_BRANCH, IDS_OBJKIND_FIRST + 6, 7},
                                    {InputTool::INSERT_SATIN_ALTERNATE, IDS_OBJKIND_FIRST + 4, 3},
                                    {InputTool::INSERT_SATIN_RAILS, IDS_OBJKIND_FIRST + 2, 4},
                                    {InputTool::INSERT_CENTRE_SATIN, IDS_OBJKIND_FIRST + 3, 2},
                                    {InputTool::INSERT_FILL, IDS_OBJKIND_FIRST + 7, 5},
                                    {InputTool::INSERT_STAR, IDS_OBJKIND_FIRST + 5, 6}};

// Linear search over the table; returns null for an input type that has no entry.
const InputEntry* EntryOf(int nType)
{
    for (const InputEntry& entry : INPUT_ENTRIES)
        if (entry.nType == nType)
            return &entry;
    return nullptr;
}
}  // namespace

CSelectByInput::CSelectByInput() : CBaseDlg(IDD_SELECT_BY_INPUT, nullptr), m_InputTypes(10)
{
}

// Resets the count of collected types but leaves the list itself as it was.
void CSelectByInput::SetDrawContext(MYCDC* pContext)
{
    m_pContext = pContext;
    m_nTypeCount = 0;
}

void CSelectByInput::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SELECT_INPUT_LIST, m_TypeList);
}

bool CSelectByInput::HasType(int nType) const
{
    return m_InputTypes.Find(nType) != nullptr;
}

// With no records it returns -1 and keeps the earlier list untouched. Otherwise HasType skips
// repeats, so the types 8, 15, 12, 8 give the list 8, 15, 12.
int CSelectByInput::CollectInputTypes()
{
    const std::vector<OBJ_INFO*> records = ObjectInfoRecords(m_pContext);
    if (records.empty())
        return -1;
    m_InputTypes.RemoveAll();
    for (const OBJ_INFO* pRecord : records)
        if (!HasType(pRecord->nInputType))
            m_InputTypes.AddTail(pRecord->nInputType);
    m_nTypeCount = static_cast<int>(m_InputTypes.GetCount());
    return m_nTypeCount;
}

void CSelectByInput::FillTypeList()
{
    int nItem = 0;
    for (POSITION pos = m_InputTypes.GetHeadPosition(); pos != nullptr;)
    {
        const InputEntry* pEntry = EntryOf(m_InputTypes.GetNext(pos));
        // A type without an entry takes no item index, so the indices of the inserted items stay
        // contiguous.
        if (pEntry == nullptr)
            continue;
        CString strText = LoadLanguageStringCopy(pEntry->nText);
        COMBOBOXEXITEM item = {};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_INDENT | CBEIF_LPARAM;
        item.iItem = nItem++;
        item.pszText = strText.GetBuffer();
        item.iImage = item.iSelectedImage = pEntry->nImage;
        // The type travels in lParam, so the selection handler never depends on an entry's
        // position in the list.
        item.lParam = pEntry->nType;
        m_TypeList.InsertItem(&item);
        strText.ReleaseBuffer();
    }
}

BOOL CSelectByInput::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    LoadImageStrip(m_Images, IDB_INPUT_METHODS, IMAGE_WIDTH, IMAGE_MASK);
    m_TypeList.SetImageList(&m_Images);
    CollectInputTypes();
    FillTypeList();
    // SetCurSel sends no CBN_SELCHANGE, so the handler is called here to select the first entry's
    // objects on opening.
    m_TypeList.SetCurSel(0);
    OnSelchangeType();
    return TRUE;
}

void CSelectByInput::OnSelchangeType()
{
    const std::vector<OBJ_INFO*> records = ObjectInfoRecords(m_pContext);
    if (records.empty())
        return;
    CancelOtherObjSelected_Draw(m_pContext);
    const int nEntry = m_TypeList.GetCurSel();
    // No entry is current when no collected type has an entry; the flags are then left unwritten.
    if (nEntry < 0)
        return;
    COMBOBOXEXITEM item = {};
    item.mask = CBEIF_LPARAM;
    item.iItem = nEntry;
    if (!m_TypeList.GetItem(&item))
        return;
    const int nType = static_cast<int>(item.lParam);
    // Every record is written, not only the matches, so the objects of the previous choice drop
    // out.
    for (OBJ_INFO* pRecord : records)
        pRecord->bySelected = pRecord->nInputType == nType ? 1 : 0;
    // The two drawing calls come only after all the flags are written.
    InfoVECTORObjSelected_Draw(m_pContext);
    SetSelectedBoundRect_Draw(m_pContext);
}

void CSelectByInput::OnCancel()
{
    // Every flag is cleared, including any selection that was made before the dialog opened.
    const std::vector<OBJ_INFO*> records = ObjectInfoRecords(m_pContext);
    if (!records.empty())
    {
        for (OBJ_INFO* pRecord : records)
            pRecord->bySelected = 0;
        CancelOtherObjSelected_Draw(m_pContext);
    }
    CDialog::OnCancel();
}
