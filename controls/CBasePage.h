#pragma once
// The base of the property pages that hold numeric fields. Leaving the page (another tab or OK)
// confirms its fields, and those of the page it shows inside it: a field that holds no number or one out of range
// is refused, naming it, and the page stays with the field in front. A page may also live inside another page (a
// host that shows one of several parameter sets): its sheet is then its host's, and the host stands for it in the
// sheet.
#include "ClassLib.h"

#include <initializer_list>

class CGeneralEdit;

class CBasePage : public CPropertyPage
{
    DECLARE_DYNCREATE(CBasePage)
public:
    explicit CBasePage(UINT nIDTemplate = 0);
    ~CBasePage() override;

    void OnCancel() override;
    BOOL OnKillActive() override;

    // The property sheet that holds the page: its parent, or its parent's parent for a page inside a page.
    CPropertySheet* GetSheet() const;
    // The page of the sheet that stands for this one: the page itself, or the host it lives in.
    CBasePage& GetSheetPage();
    // Cancel was pressed on the sheet page that stands for this one.
    bool IsCancelled();

    int m_bCancelled = 0;

protected:
    // The page's tab text: string nID through the language file.
    void SetPageTitle(UINT nID);
    // A drop-down list filled with strings through the language file, showing entry nSelect.
    static void FillList(CComboBox& list, std::initializer_list<UINT> strings, int nSelect);

    // The data exchange into every field but the one being typed in, which keeps its text.
    void RewriteFieldsBut(CGeneralEdit& edited);

    // A page held inside this one: its window from nIDTemplate, placed over the hidden frame nIDFrame with the
    // frame's size, and hidden until the host shows it.
    BOOL EmbedPage(CBasePage& page, UINT nIDTemplate, UINT nIDFrame);

    // The pages' destroy handlers save their controls into their members first; a cancelled page stores
    // nothing, so it skips the save (and the messages of fields that would not parse). A page inside a host
    // follows its host's Cancel.
    void SaveControlsOnDestroy();

    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CString m_strTitle;
};

// A drop-down list exchanged by index with a record's choice. Loading selects the entry of the value (none for a
// value without one); saving takes the selected entry, and keeps the value while none is selected, so a visit
// never changes a value the list cannot show.
void DDX_Choice(CDataExchange* pDX, int nIDC, int& nValue);
// The same for a group of radio buttons from nIDC on: saving keeps the value while no button is checked.
void DDX_RadioChoice(CDataExchange* pDX, int nIDC, int& nValue);
