// The sequin and rhinestone pages in the real effect sheet: the repeat list built from the design's catalogue,
// added to and deleted from, brought up to date after the scheme editors, the stitch fields' bounds and what
// was typed into them, and pictures of both pages.
#include "../../../libraries/sequins/tests/SchemeContext.h"
#include "CEffectSheet.h"
#include "CSequinSchemeDlg.h"
#include "EffectsIds.h"
#include "FieldRefusal.h"
#include "ModalPageFixture.h"
#include "Needlora.h"
#include "SequinsIds.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
const int SEQUIN_PAGE = 8;
const int RHINESTONE_PAGE = 9;

class SequinPagesTest : public ModalPageFixture<>
{
protected:
    // Runs the sheet on page nPage: drive gets it open and must close it; a dialog opened meanwhile goes to
    // dialog, which must close it.
    INT_PTR Run(CEffectSheet& sheet, int nPage, const std::function<void()>& drive,
                const std::function<void(CDialog&)>& dialog = {})
    {
        sheet.m_pageSequin.SetDrawContext(m_schemes.Context());
        sheet.m_pageRhinestone.SetDrawContext(m_schemes.Context());
        sheet.SetActivePage(nPage);
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            if (info.nKind == afxModalDialog && dialog)
            {
                Pump();
                dialog(*static_cast<CDialog*>(info.pObject));
                return;
            }
            if (info.nKind != afxModalSheet || info.hWnd != sheet.m_hWnd)
                return;
            ::SetForegroundWindow(info.hWnd);
            Pump();
            drive();
        };
        const INT_PTR nResult = sheet.DoModal();
        m_hook.m_onIdle = nullptr;
        return nResult;
    }

    FILL_PARA_SEQUIN SequinRecord(std::initializer_list<int> masks)
    {
        FILL_PARA_SEQUIN record;
        record.dMinStitch = 2.0;
        record.dFlatStitch = 3.0;
        record.dMaxStitch = 6.0;
        for (int nMask : masks)
        {
            SEQUIN_SCHEME* pScheme = new SEQUIN_SCHEME;
            COPY_STITCH_PARA(m_schemes.Sequin(nMask), *pScheme);
            record.lstScheme.AddTail(pScheme);
        }
        return record;
    }
    FILL_PARA_RHINESTONE StoneRecord(std::initializer_list<int> masks)
    {
        FILL_PARA_RHINESTONE record;
        for (int nMask : masks)
            record.lstScheme.AddTail(new RHINESTONE_SCHEME(m_schemes.Stone(nMask)));
        return record;
    }

    // A row chosen as a click in the list box does.
    static void SelectRow(CListBox& list, int nRow)
    {
        list.SetCurSel(nRow);
        list.GetParent()->SendMessage(WM_COMMAND, MAKEWPARAM(list.GetDlgCtrlID(), LBN_SELCHANGE),
                                      reinterpret_cast<LPARAM>(list.m_hWnd));
    }
    template <class TList>
    static std::vector<double> Spacings(const TList& schemes)
    {
        std::vector<double> spacings;
        for (POSITION pos = schemes.GetHeadPosition(); pos != nullptr;)
            spacings.push_back(schemes.GetNext(pos)->dSpacing);
        return spacings;
    }
    template <class TList>
    static std::vector<int> Masks(const TList& schemes)
    {
        std::vector<int> masks;
        for (POSITION pos = schemes.GetHeadPosition(); pos != nullptr;)
            masks.push_back(schemes.GetNext(pos)->nDevices);
        return masks;
    }

    CSchemeContext m_schemes;
};

enum Page { SEQUINS, STONES };
enum Action { ADD_ROW, DELETE_ROW };

struct RepeatCase
{
    const char* pszName;
    Page page;
    std::initializer_list<int> masks;
    int nSelect;   // the row selected first (-1: none)
    Action action;
    int nScheme;   // the catalogue entry chosen for adding
    std::vector<std::wstring> rows;
    int nShown;    // the row selected and shown after
    bool bDeleteEnabled;
};
}  // namespace

TEST_F(SequinPagesTest, RepeatListsGrowAndShrinkAroundTheSelectedRow)
{
    const RepeatCase cases[] = {
        {"sequins: the first entry", SEQUINS, {}, -1, ADD_ROW, 0, {L"A"}, 0, false},
        {"sequins: after row 1 of three", SEQUINS, {1, 2, 4}, 1, ADD_ROW, 2, {L"A", L"B", L"AB", L"C"}, 2, true},
        {"sequins: the last of three", SEQUINS, {1, 2, 4}, 2, DELETE_ROW, 0, {L"A", L"B"}, 1, true},
        {"sequins: row 0 of three", SEQUINS, {1, 2, 4}, 0, DELETE_ROW, 0, {L"B", L"C"}, 0, true},
        {"sequins: one of two", SEQUINS, {1, 3}, 0, DELETE_ROW, 0, {L"AB"}, 0, false},
        {"sequins: never the last one", SEQUINS, {3}, 0, DELETE_ROW, 0, {L"AB"}, 0, false},
        {"stones: the first entry", STONES, {}, -1, ADD_ROW, 1, {L"B"}, 0, false},
        {"stones: after row 1 of three", STONES, {1, 2, 3}, 1, ADD_ROW, 0, {L"A", L"B", L"A", L"AB"}, 2, true},
        {"stones: the last of three", STONES, {1, 2, 3}, 2, DELETE_ROW, 0, {L"A", L"B"}, 1, true},
        {"stones: one of two", STONES, {1, 2}, 1, DELETE_ROW, 0, {L"A"}, 0, false},
    };
    for (const RepeatCase& c : cases)
    {
        SCOPED_TRACE(c.pszName);
        CEffectSheet sheet(L"针迹效果", nullptr, 0);
        const bool bSequins = c.page == SEQUINS;
        if (bSequins)
            sheet.m_pageSequin.SetPara(SequinRecord(c.masks));
        else
            sheet.m_pageRhinestone.SetPara(StoneRecord(c.masks));
        CListBox* pList = nullptr;
        std::wstring strShown;
        bool bDeleteEnabled = true;
        Run(sheet, bSequins ? SEQUIN_PAGE : RHINESTONE_PAGE, [&] {
            CBasePage& page = bSequins ? static_cast<CBasePage&>(sheet.m_pageSequin) : sheet.m_pageRhinestone;
            pList = bSequins ? &sheet.m_pageSequin.m_listRepeat : &sheet.m_pageRhinestone.m_listRepeat;
            CComboBox& schemes = bSequins ? sheet.m_pageSequin.m_listSchemes : sheet.m_pageRhinestone.m_listSchemes;
            SelectRow(*pList, c.nSelect);
            if (c.action == ADD_ROW)
            {
                Choose(schemes, c.nScheme);
                PressButton(page.GetDlgItem(bSequins ? IDC_SEQUIN_ADD : IDC_RHINESTONE_ADD)->m_hWnd);
            }
            else
            {
                ::SendMessageW(page.GetDlgItem(bSequins ? IDC_SEQUIN_DELETE : IDC_RHINESTONE_DELETE)->m_hWnd, BM_CLICK,
                               0, 0);
            }
            EXPECT_EQ(c.rows, Entries(*pList));
            EXPECT_EQ(c.nShown, pList->GetCurSel());
            strShown = TextOf(*page.GetDlgItem(bSequins ? IDC_SEQUIN_NUMBER : IDC_RHINESTONE_NUMBER)).GetString();
            bDeleteEnabled = page.GetDlgItem(bSequins ? IDC_SEQUIN_DELETE : IDC_RHINESTONE_DELETE)->IsWindowEnabled();
            PressButton(SheetButton(sheet, IDOK));
        });
        EXPECT_EQ(c.rows[c.nShown], strShown);
        EXPECT_EQ(c.bDeleteEnabled, bDeleteEnabled);
        std::vector<std::wstring> stored;
        if (bSequins)
        {
            FILL_PARA_SEQUIN record;
            sheet.m_pageSequin.GetPara(record);
            for (int nMask : Masks(record.lstScheme))
                stored.emplace_back(CEffectSequin::MaskToLetters(nMask).GetString());
        }
        else
        {
            FILL_PARA_RHINESTONE record;
            sheet.m_pageRhinestone.GetPara(record);
            for (int nMask : Masks(record.lstScheme))
                stored.emplace_back(CEffectRhinestone::MaskToLetters(nMask).GetString());
        }
        EXPECT_EQ(c.rows, stored) << "the record holds the rows";
    }
}

TEST_F(SequinPagesTest, EmptyListsShowTheConstructedEntryAndTheLoadedMaximumBoundsTheOtherLengths)
{
    CEffectSheet sheet(L"针迹效果", nullptr, 0);
    FILL_PARA_SEQUIN record = SequinRecord({});
    record.dMaxStitch = 5.0;
    sheet.m_pageSequin.SetPara(record);
    Run(sheet, SEQUIN_PAGE, [&] {
        CEffectSequin& page = sheet.m_pageSequin;
        std::vector<std::wstring> shown;
        for (int nID = IDC_SEQUIN_NUMBER; nID <= IDC_SEQUIN_FLY_ANGLE; ++nID)
            shown.emplace_back(TextOf(*page.GetDlgItem(nID)).GetString());
        EXPECT_EQ((std::vector<std::wstring>{L"A", L"1", L"0", L"0.2", L"3", L"270", L"90"}), shown);
        EXPECT_FALSE(page.GetDlgItem(IDC_SEQUIN_DELETE)->IsWindowEnabled());
        EXPECT_EQ(15, page.m_listSchemes.GetCount());
        TypeAndLeave(sheet, page.m_fields.Edit(IDC_SEQUIN_MAX), L"10");
        for (UINT nID : {IDC_SEQUIN_MIN, IDC_SEQUIN_FLAT})
        {
            CGeneralEdit& field = page.m_fields.Edit(nID);
            EXPECT_EQ(CString(L"5.00"), field.FormatValue(field.GetMax())) << "bounded by the maximum as loaded";
            ExpectOkRefuses(sheet, field, L"7");
            ClickAndRetype(field, L"2");
        }
        PressButton(SheetButton(sheet, IDCANCEL));
    });

    CEffectSheet stones(L"针迹效果", nullptr, 0);
    stones.m_pageRhinestone.SetPara(StoneRecord({}));
    Run(stones, RHINESTONE_PAGE, [&] {
        CEffectRhinestone& page = stones.m_pageRhinestone;
        EXPECT_EQ(CString(L"A"), TextOf(*page.GetDlgItem(IDC_RHINESTONE_NUMBER)));
        EXPECT_EQ(CString(L"3"), TextOf(*page.GetDlgItem(IDC_RHINESTONE_SPACING)));
        EXPECT_FALSE(page.GetDlgItem(IDC_RHINESTONE_DELETE)->IsWindowEnabled());
        EXPECT_EQ(3, page.m_listSchemes.GetCount());
        PressButton(SheetButton(stones, IDCANCEL));
    });
}

TEST_F(SequinPagesTest, ALengthTypedIsKeptWhenAnotherRowIsShown)
{
    CEffectSheet sheet(L"针迹效果", nullptr, 0);
    sheet.m_pageSequin.SetPara(SequinRecord({1, 2}));
    Run(sheet, SEQUIN_PAGE, [&] {
        CEffectSequin& page = sheet.m_pageSequin;
        page.m_fields.Edit(IDC_SEQUIN_FLAT).SetFocus();
        page.m_fields.Edit(IDC_SEQUIN_FLAT).SetWindowText(L"4.5");
        SelectRow(page.m_listRepeat, 1);
        EXPECT_EQ(CString(L"4.5"), TextOf(page.m_fields.Edit(IDC_SEQUIN_FLAT)));
        EXPECT_EQ(CString(L"B"), TextOf(*page.GetDlgItem(IDC_SEQUIN_NUMBER)));
        EXPECT_EQ(CString(L"2"), TextOf(*page.GetDlgItem(IDC_SEQUIN_SPACING)));
        PressButton(SheetButton(sheet, IDOK));
    });
    FILL_PARA_SEQUIN stored;
    sheet.m_pageSequin.GetPara(stored);
    EXPECT_EQ(4.5, stored.dFlatStitch);
}

TEST_F(SequinPagesTest, RepeatRowsFollowTheSchemesTheEditorsChanged)
{
    // Sequins: every "AB" row takes the new spacing of scheme 3, the others stay.
    CEffectSheet sheet(L"针迹效果", nullptr, 0);
    sheet.m_pageSequin.SetPara(SequinRecord({3, 1, 3}));
    std::wstring strShown;
    Run(
        sheet, SEQUIN_PAGE,
        [&] {
            CEffectSequin& page = sheet.m_pageSequin;
            PressButton(page.GetDlgItem(IDC_SEQUIN_MODIFY)->m_hWnd);
            strShown = TextOf(*page.GetDlgItem(IDC_SEQUIN_SPACING)).GetString();
            PressButton(SheetButton(sheet, IDOK));
        },
        [&](CDialog& editor) {
            ClickListRow(editor, IDC_SCHEME_LIST, 2);
            TypeAndLeave(editor, IDC_SCHEME_SPACING, L"5");
            PressButton(editor.GetDlgItem(IDOK)->m_hWnd);
        });
    EXPECT_EQ(5.0, m_schemes.Sequin(3).dSpacing);
    EXPECT_EQ(L"5", strShown) << "row 0 shown again";
    FILL_PARA_SEQUIN sequins;
    sheet.m_pageSequin.GetPara(sequins);
    EXPECT_EQ((std::vector<double>{5.0, CSchemeContext::SpacingOf(1), 5.0}), Spacings(sequins.lstScheme));

    // Rhinestones: only a row reading "A" or "B" follows.
    CEffectSheet stones(L"针迹效果", nullptr, 0);
    stones.m_pageRhinestone.SetPara(StoneRecord({1, 2, 3}));
    Run(
        stones, RHINESTONE_PAGE,
        [&] {
            PressButton(stones.m_pageRhinestone.GetDlgItem(IDC_RHINESTONE_MODIFY)->m_hWnd);
            PressButton(SheetButton(stones, IDOK));
        },
        [&](CDialog& editor) {
            TypeAndLeave(editor, IDC_STONE_SCHEME_SPACING, L"7");
            m_schemes.Stone(3).dSpacing = 9.0;
            PressButton(editor.GetDlgItem(IDOK)->m_hWnd);
        });
    FILL_PARA_RHINESTONE stored;
    stones.m_pageRhinestone.GetPara(stored);
    EXPECT_EQ((std::vector<double>{7.0, CSchemeContext::SpacingOf(2), CSchemeContext::SpacingOf(3)}),
              Spacings(stored.lstScheme));
}

TEST_F(SequinPagesTest, EveryStitchFieldOutOfRangeIsRefusedAtOk)
{
    struct Row
    {
        int nID;
        const wchar_t* pszMax;
        const wchar_t* pszMin;
    } rows[] = {{IDC_SEQUIN_MIN, L"6.00", L"0.10"}, {IDC_SEQUIN_FLAT, L"6.00", L"2.00"},
                {IDC_SEQUIN_MAX, L"16.70", L"0.10"}};
    CEffectSheet sheet(L"针迹效果", nullptr, 0);
    sheet.m_pageSequin.SetPara(SequinRecord({1}));
    Run(sheet, SEQUIN_PAGE, [&] {
        for (const Row& row : rows)
        {
            SCOPED_TRACE(row.nID);
            CGeneralEdit& field = sheet.m_pageSequin.m_fields.Edit(row.nID);
            EXPECT_EQ(CString(row.pszMax), field.FormatValue(field.GetMax()));
            EXPECT_EQ(CString(row.pszMin), field.FormatValue(field.GetMin()));
            for (const wchar_t* pszTyped : {L"9999", L"-9999"})
                ExpectOkRefuses(sheet, field, pszTyped);
            ClickAndRetype(field, row.pszMax);
        }
        PressButton(SheetButton(sheet, IDCANCEL));
    });
}

TEST_F(SequinPagesTest, PicturesOfBothPages)
{
    CEffectSheet sheet(L"针迹效果", nullptr, 0);
    sheet.m_pageSequin.SetPara(SequinRecord({1, 3, 15}));
    sheet.m_pageRhinestone.SetPara(StoneRecord({1, 2, 3}));
    Run(sheet, SEQUIN_PAGE, [&] {
        ExpectShownWhole(sheet.m_hWnd, L"EffectSequin");
        sheet.SetActivePage(RHINESTONE_PAGE);
        Pump();
        ExpectShownWhole(sheet.m_hWnd, L"EffectRhinestone");
        PressButton(SheetButton(sheet, IDCANCEL));
    });
}
