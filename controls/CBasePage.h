#pragma once
// The base of the property pages that hold numeric fields. Leaving the page (another tab or OK)
// confirms its fields, and those of the page it shows inside it: a field that holds no number or one out of range
// is refused, naming it, and the page stays with the field in front. A page may also live inside another page (a
// host that shows one of several parameter sets): its sheet is then its host's, and the host stands for it in the
// sheet. The base does a page's plumbing: it exchanges and sets up the page's field table, localises the page from
// its template and saves the controls when the page is destroyed.
#include "ChoiceExchange.h"
#include "ClassLib.h"

#include <initializer_list>
#include <vector>

class CGeneralEdit;
class CFieldControls;

class CBasePage : public CPropertyPage
{
    DECLARE_DYNCREATE(CBasePage)
public:
    // pFields: the page's field table (a member not yet made when the base is), or none.
    explicit CBasePage(UINT nIDTemplate = 0, CFieldControls* pFields = nullptr);
    // A page with more than one table (one of them reloaded on its own).
    CBasePage(UINT nIDTemplate, std::initializer_list<CFieldControls*> tables);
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
    // The field table's exchange after the base's.
    void DoDataExchange(CDataExchange* pDX) override;
    // The first exchange and the field table set up; the page's own set-up follows.
    BOOL OnInitDialog() override;
    // After the page's whole OnInitDialog, the texts and font of the language file, so they reach what the page
    // wrote or created there too.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // After its fields are confirmed, when the page is left: whether they hold values the page's values can take
    // beyond the fields' own bounds, which stay wide so that typing is never cut short (each refusal says why).
    virtual bool ConfirmAllowed() { return true; }
    // The (first) field table the page gave the base, or none.
    CFieldControls* Fields() const { return m_tables.empty() ? nullptr : m_tables.front(); }
    // The page's tab text: string nID through the language file.
    void SetPageTitle(UINT nID);
    // A drop-down list filled with strings through the language file, showing entry nSelect.
    static void FillList(CComboBox& list, std::initializer_list<UINT> strings, int nSelect);

    // The data exchange into every field but the one being typed in, which keeps its text.
    void RewriteFieldsBut(CGeneralEdit& edited);

    // A page held inside this one: its window from nIDTemplate, placed over the hidden frame nIDFrame with the
    // frame's size, and hidden until the host shows it.
    BOOL EmbedPage(CBasePage& page, UINT nIDTemplate, UINT nIDFrame);

    // A destroyed page saves its controls into its members first; a cancelled page stores nothing, so it skips the
    // save (and the messages of fields that would not parse). A page inside a host follows its host's Cancel.
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CString m_strTitle;
    std::vector<CFieldControls*> m_tables;
};
