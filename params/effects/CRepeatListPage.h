#pragma once
// The effect page of a repeat list of schemes (sequins, rhinestones): the list box of the object's repeat entries,
// copies of the design's catalogue offered in a drop-down list, 添加 and 删除 for entries, 修改 for the catalogue
// (the scheme editor), and the fields showing the chosen entry. The page supplies its catalogue, the letters of a
// scheme (pLetters), its scheme editor and what the chosen entry shows; this base keeps the list. An empty list of a
// page switched on takes the scheme it is sewn with, so that it lists what is sewn.
#include "CExclusiveEffectPage.h"
#include "RepeatList.h"

template <class TScheme>
class CRepeatListPage : public CExclusiveEffectPage
{
public:
    // The ids of the page's switch and of the list's controls.
    struct Controls
    {
        UINT nSwitch;
        UINT nRepeat;
        UINT nSchemes;
        UINT nAdd;
        UINT nDelete;
        UINT nModify;
    };

    CRepeatListPage(UINT nIDTemplate, const Controls& controls, LettersOf pLetters, CFieldControls& fields)
        : CExclusiveEffectPage(nIDTemplate, nIDTemplate, controls.nSwitch, fields), m_controls(controls),
          m_pLetters(pLetters)
    {
    }

    CListBox m_listRepeat;
    CComboBox m_listSchemes;

protected:
    // The repeat list being edited (the page's working copy).
    virtual CList<TScheme*>& Schemes() = 0;
    // The design's catalogue; null without a design.
    virtual const CList<TScheme*>* Catalogue() const = 0;
    // Runs the scheme editor on the catalogue; true on OK.
    virtual bool EditCatalogue() = 0;
    // The catalogue position whose scheme a repeat row shown as strRow follows; -1 for none.
    virtual int CataloguePositionOf(const CString& strRow) const = 0;
    // The fields of the chosen repeat entry show scheme.
    virtual void ShowEntry(const TScheme& scheme) = 0;
    // The exchange of the entry's fields, read-only displays.
    virtual void ExchangeEntry(CDataExchange* pDX) = 0;

    void DoDataExchange(CDataExchange* pDX) override
    {
        CExclusiveEffectPage::DoDataExchange(pDX);
        DDX_Control(pDX, m_controls.nRepeat, m_listRepeat);
        DDX_Control(pDX, m_controls.nSchemes, m_listSchemes);
        ExchangeEntry(pDX);
    }

    BOOL OnInitDialog() override
    {
        CExclusiveEffectPage::OnInitDialog();
        ListSchemeSewn();
        ShowRepeatList();
        FillSchemeList();
        return TRUE;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        const UINT nID = LOWORD(wParam);
        const UINT nCode = HIWORD(wParam);
        if (nID == m_controls.nRepeat && nCode == LBN_SELCHANGE)
            ShowRow(m_listRepeat.GetCurSel());
        else if (nCode != BN_CLICKED)
            return CExclusiveEffectPage::OnCommand(wParam, lParam);
        else if (nID == m_controls.nSwitch)
            OnSwitch();
        else if (nID == m_controls.nAdd)
            OnAdd();
        else if (nID == m_controls.nDelete)
            OnDelete();
        else if (nID == m_controls.nModify)
            OnModify();
        else
            return CExclusiveEffectPage::OnCommand(wParam, lParam);
        return TRUE;
    }

private:
    int Count() { return static_cast<int>(Schemes().GetCount()); }

    void EnableDelete() { GetDlgItem(m_controls.nDelete)->EnableWindow(Count() > 1); }

    // The list box anew from the repeat list, its first row chosen and shown.
    void ShowRepeatList()
    {
        m_listRepeat.ResetContent();
        AddLetters(m_listRepeat, Schemes(), m_pLetters);
        m_listRepeat.SetCurSel(0);
        ShowRow(0);
        EnableDelete();
    }

    void FillSchemeList()
    {
        m_listSchemes.ResetContent();
        if (const CList<TScheme*>* pCatalogue = Catalogue())
            AddLetters(m_listSchemes, *pCatalogue, m_pLetters);
        m_listSchemes.SetCurSel(0);
    }

    void ShowRow(int nRow)
    {
        POSITION pos = nRow >= 0 ? Schemes().FindIndex(nRow) : nullptr;
        if (pos == nullptr)
            return;
        ShowEntry(*Schemes().GetAt(pos));
        CDataExchange dx(this, FALSE);
        ExchangeEntry(&dx);
    }

    bool ListSchemeSewn() { return IsOn() && ::ListSchemeSewn(Schemes(), Catalogue()); }

    void OnSwitch()
    {
        UpdateData(TRUE);
        if (ListSchemeSewn())
            ShowRepeatList();
        AnnounceSwitchedOn();
    }

    void OnAdd()
    {
        const CList<TScheme*>* pCatalogue = Catalogue();
        if (pCatalogue == nullptr)
            return;
        const int nRow = InsertCopy(Schemes(), *pCatalogue, m_listSchemes.GetCurSel(), m_listRepeat.GetCurSel(),
                                    m_listRepeat, m_pLetters);
        if (nRow >= 0)
        {
            m_listRepeat.SetCurSel(nRow);
            ShowRow(nRow);
        }
        EnableDelete();
    }

    void OnDelete()
    {
        const int nRow = m_listRepeat.GetCurSel();
        if (m_listRepeat.GetCount() == 1 || nRow < 0)
            return;
        const int nShown = DeleteEntry(Schemes(), nRow, m_listRepeat);
        EnableDelete();
        m_listRepeat.SetCurSel(nShown);
        ShowRow(nShown);
    }

    // Every repeat row follows the catalogue's scheme of its letters where the two differ.
    void OnModify()
    {
        if (!EditCatalogue())
            return;
        FillSchemeList();
        if (const CList<TScheme*>* pCatalogue = Catalogue())
        {
            for (int i = 0; i < m_listRepeat.GetCount(); ++i)
            {
                CString strRow;
                m_listRepeat.GetText(i, strRow);
                FollowCatalogue(Schemes(), i, *pCatalogue, CataloguePositionOf(strRow));
            }
        }
        ShowRepeatList();
    }

    Controls m_controls;
    LettersOf m_pLetters;
};
