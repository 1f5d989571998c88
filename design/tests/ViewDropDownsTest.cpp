// The drop-down lists of every dialog and page of the program, worked as a user works them with the pointer and
// keys: each entry of a short list (one of a long list) chosen from the open list, the list closed with Esc, and
// the arrow clicked twice. Each row brings up dialogs and sheets as the program does; every drop-down in them is
// walked, in every page, in the embedded pages a choice shows, and in the dialogs their buttons open. At the end,
// every dialog template of the program that holds a drop-down must have been walked.
#include "CEffectSolid.h"
#include "CEffectTowel.h"
#include "CFontSignDlg.h"
#include "CObjParaSheet.h"
#include "CSelRhinestoneDlg.h"
#include "CSelSequinDlg.h"
#include "CSequinModifyDlg.h"
#include "CTopToolbar.h"
#include "EffectsIds.h"
#include "EngineMessages.h"
#include "Figora.h"
#include "LetteringIds.h"
#include "Libora.h"
#include "LiboraTest.h"
#include "SequinsIds.h"
#include "SheetsIds.h"
#include "ViewSheetsFixture.h"
#include "resource.h"

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
const int SHORT_LIST = 12;  // lists up to this long have each entry chosen
const DWORD WAIT_MS = 2000;

bool IsClass(HWND hWnd, const wchar_t* pszClass)
{
    wchar_t szClass[64] = {};
    ::GetClassNameW(hWnd, szClass, 64);
    return ::lstrcmpiW(szClass, pszClass) == 0;
}

bool IsDropDown(HWND hWnd)
{
    if (IsClass(hWnd, WC_COMBOBOXEXW))
        return true;
    return IsClass(hWnd, WC_COMBOBOXW) && !IsClass(::GetParent(hWnd), WC_COMBOBOXEXW) &&
           (::GetWindowLongW(hWnd, GWL_STYLE) & 3) != CBS_SIMPLE;
}

// The combo box that drops the list: the control itself, or the one inside a ComboBoxEx.
HWND ComboOf(HWND hDropDown)
{
    if (!IsClass(hDropDown, WC_COMBOBOXEXW))
        return hDropDown;
    return reinterpret_cast<HWND>(::SendMessageW(hDropDown, CBEM_GETCOMBOCONTROL, 0, 0));
}

COMBOBOXINFO InfoOf(HWND hCombo)
{
    COMBOBOXINFO info = {};
    info.cbSize = sizeof(info);
    ::GetComboBoxInfo(hCombo, &info);
    return info;
}

bool IsDropped(HWND hCombo)
{
    return ::SendMessageW(hCombo, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

bool WaitFor(const std::function<bool()>& done)
{
    const DWORD dwEnd = ::GetTickCount() + WAIT_MS;
    while (!done())
    {
        if (static_cast<LONG>(dwEnd - ::GetTickCount()) <= 0)
            return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        Pump();
    }
    return true;
}

// Successive clicks take the arrow's two halves in turn: two at one place would make a double click.
void ClickArrow(HWND hCombo)
{
    static bool s_bLeftHalf = false;
    s_bLeftHalf = !s_bLeftHalf;
    const RECT rect = InfoOf(hCombo).rcButton;
    const int nQuarter = (rect.right - rect.left) / 4;
    POINT point = {s_bLeftHalf ? rect.left + nQuarter : rect.right - 1 - nQuarter, (rect.top + rect.bottom) / 2};
    ::ClientToScreen(hCombo, &point);
    ClickAt(point);
}

// Opens the list with a click on the arrow; false when it does not drop.
bool Open(HWND hCombo)
{
    ClickArrow(hCombo);
    return WaitFor([hCombo] { return IsDropped(hCombo); });
}

void ClickEntry(HWND hCombo, int nEntry)
{
    const HWND hList = InfoOf(hCombo).hwndList;
    ::SendMessageW(hList, LB_SETTOPINDEX, static_cast<WPARAM>(nEntry), 0);
    RECT rect = {};
    ::SendMessageW(hList, LB_GETITEMRECT, static_cast<WPARAM>(nEntry), reinterpret_cast<LPARAM>(&rect));
    POINT point = {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    ::ClientToScreen(hList, &point);
    ClickAt(point);
}

std::wstring Describe(HWND hWnd)
{
    std::wostringstream out;
    out << L"control " << ::GetDlgCtrlID(hWnd);
    for (HWND h = hWnd; h != nullptr; h = ::GetParent(h))
    {
        const CWnd* pWnd = CWnd::FromHandlePermanent(h);
        if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CDialog)))
        {
            out << L" of " << pWnd->GetRuntimeClass()->m_lpszClassName;
            break;
        }
    }
    return out.str();
}

// The dialog templates of the program (the resources of this test program) that hold a drop-down list.
std::set<int> TemplatesWithDropDowns()
{
    std::set<int> ids;
    ::EnumResourceNamesW(
        nullptr, RT_DIALOG,
        [](HMODULE hModule, LPCWSTR, LPWSTR pszName, LONG_PTR lParam) -> BOOL {
            if (!IS_INTRESOURCE(pszName))
                return TRUE;
            HRSRC hResource = ::FindResourceW(hModule, pszName, RT_DIALOG);
            const WORD* p = static_cast<const WORD*>(::LockResource(::LoadResource(hModule, hResource)));
            if (p == nullptr)
                return TRUE;
            auto skipText = [](const WORD* q) {
                if (*q == 0xFFFF)
                    return q + 2;
                while (*q++ != 0)
                    ;
                return q;
            };
            const bool bExtended = p[0] == 1 && p[1] == 0xFFFF;
            const DWORD dwStyle = bExtended ? *reinterpret_cast<const DWORD*>(p + 6) : *reinterpret_cast<const DWORD*>(p);
            const WORD nItems = bExtended ? p[8] : p[4];
            p += bExtended ? 13 : 9;                   // header up to the menu
            p = skipText(skipText(skipText(p)));       // menu, class, caption
            if (dwStyle & (DS_SETFONT | DS_SHELLFONT))
                p = skipText(p + (bExtended ? 3 : 1));  // size (weight, italic, charset), face
            for (WORD i = 0; i < nItems; ++i)
            {
                p = reinterpret_cast<const WORD*>((reinterpret_cast<ULONG_PTR>(p) + 3) & ~ULONG_PTR(3));
                p += bExtended ? 12 : 9;  // to the class
                const bool bCombo = p[0] == 0xFFFF ? p[1] == 0x0085
                                                   : (::lstrcmpiW(reinterpret_cast<LPCWSTR>(p), WC_COMBOBOXW) == 0 ||
                                                      ::lstrcmpiW(reinterpret_cast<LPCWSTR>(p), WC_COMBOBOXEXW) == 0);
                if (bCombo)
                {
                    reinterpret_cast<std::set<int>*>(lParam)->insert(static_cast<int>(reinterpret_cast<ULONG_PTR>(pszName)));
                    break;
                }
                p = skipText(skipText(p));
                p += 1 + *p / sizeof(WORD);  // creation data
            }
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&ids));
    return ids;
}

// Works every drop-down of the windows handed to it, and clicks the buttons it is told to (each opening a dialog
// that the same walker works through the modal hook).
class CDropDownWalker
{
public:
    // Buttons to click where they show, by their dialog's template.
    std::set<std::pair<int, int>> m_buttons;
    std::set<int> m_templates;  // the dialogs whose drop-downs were walked
    int m_nWalked = 0;

    // A dialog, bar or sheet (each of its pages in turn).
    void Walk(HWND hTop)
    {
        const HWND hTabs = reinterpret_cast<HWND>(::SendMessageW(hTop, PSM_GETTABCONTROL, 0, 0));
        if (hTabs == nullptr)
        {
            WalkIn(hTop, hTop);
            return;
        }
        const int nPages = static_cast<int>(::SendMessageW(hTabs, TCM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < nPages && ::IsWindow(hTop); ++i)
        {
            ::SendMessageW(hTop, PSM_SETCURSEL, static_cast<WPARAM>(i), 0);
            Pump();
            WalkIn(hTop, reinterpret_cast<HWND>(::SendMessageW(hTop, PSM_GETCURRENTPAGEHWND, 0, 0)));
        }
    }

    // Every drop-down and listed button that shows in the window, until none is left unseen.
    void WalkIn(HWND hTop, HWND hWindow)
    {
        for (HWND hNext = NextUnseen(hWindow); hNext != nullptr && ::IsWindow(hTop); hNext = NextUnseen(hWindow))
        {
            m_seen.insert(hNext);
            if (IsDropDown(hNext))
                Work(hTop, hWindow, hNext);
            else if (::SendMessageW(hNext, BM_GETCHECK, 0, 0) != BST_CHECKED)
                PressButton(hNext);  // a button, or a box switched on
        }
    }

private:
    static int TemplateOf(HWND hWnd)
    {
        for (HWND h = ::GetParent(hWnd); h != nullptr; h = ::GetParent(h))
        {
            const CWnd* pWnd = CWnd::FromHandlePermanent(h);
            if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CDialog)))
            {
                const LPCTSTR pszTemplate = static_cast<const CDialog*>(pWnd)->m_lpszTemplateName;
                return IS_INTRESOURCE(pszTemplate) ? static_cast<int>(reinterpret_cast<ULONG_PTR>(pszTemplate)) : 0;
            }
        }
        return 0;
    }

    HWND NextUnseen(HWND hWindow) const
    {
        std::pair<const CDropDownWalker*, HWND> search(this, nullptr);
        ::EnumChildWindows(
            hWindow,
            [](HWND hChild, LPARAM lParam) -> BOOL {
                auto* pSearch = reinterpret_cast<std::pair<const CDropDownWalker*, HWND>*>(lParam);
                const CDropDownWalker& walker = *pSearch->first;
                if (walker.m_seen.count(hChild) != 0 || !::IsWindowVisible(hChild) || !::IsWindowEnabled(hChild))
                    return TRUE;
                if (!IsDropDown(hChild) &&
                    walker.m_buttons.count({TemplateOf(hChild), ::GetDlgCtrlID(hChild)}) == 0)
                    return TRUE;
                pSearch->second = hChild;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.second;
    }

    // Each entry of a short list, one of a long list, chosen from the open list; then Esc; then the arrow twice.
    void Work(HWND hTop, HWND hWindow, HWND hDropDown)
    {
        const std::wstring strWhat = Describe(hDropDown);
        SCOPED_TRACE(strWhat);
        m_templates.insert(TemplateOf(hDropDown));
        ++m_nWalked;
        const HWND hCombo = ComboOf(hDropDown);
        const int nCount = static_cast<int>(::SendMessageW(hCombo, CB_GETCOUNT, 0, 0));
        std::vector<int> entries;
        for (int i = 0; i < nCount && i < SHORT_LIST; ++i)
            entries.push_back(i);
        if (nCount > SHORT_LIST)
            entries = {(static_cast<int>(::SendMessageW(hCombo, CB_GETCURSEL, 0, 0)) + 1) % nCount};
        for (int nEntry : entries)
        {
            if (!Usable(hTop, hDropDown))
                return;
            ASSERT_TRUE(Open(hCombo)) << "the arrow drops the list";
            ClickEntry(hCombo, nEntry);
            ASSERT_TRUE(WaitFor([hCombo] { return !IsDropped(hCombo); })) << "a chosen entry closes the list";
            ASSERT_TRUE(::IsWindowVisible(hTop)) << "choosing entry " << nEntry << " keeps the dialog";
            EXPECT_EQ(nEntry, ::SendMessageW(hCombo, CB_GETCURSEL, 0, 0));
            WalkIn(hTop, hWindow);  // what the choice shows
        }
        if (!Usable(hTop, hDropDown))
            return;
        ASSERT_TRUE(Open(hCombo));
        PressKey(VK_ESCAPE);
        ASSERT_TRUE(WaitFor([hCombo] { return !IsDropped(hCombo); })) << "Esc closes the list";
        ASSERT_TRUE(::IsWindowVisible(hTop)) << "Esc closes the list, not the dialog";
        ASSERT_TRUE(Open(hCombo));
        ClickArrow(hCombo);
        EXPECT_TRUE(WaitFor([hCombo] { return !IsDropped(hCombo); })) << "a second click on the arrow closes the list";
    }

    static bool Usable(HWND hTop, HWND hDropDown)
    {
        return ::IsWindow(hTop) && ::IsWindowVisible(hDropDown) && ::IsWindowEnabled(hDropDown);
    }

    std::set<HWND> m_seen;
};

class ViewDropDownsTest : public ViewSheetsFixture
{
protected:
    // Runs the action; every dialog and sheet it brings up (and those their listed buttons bring up) is walked,
    // then cancelled.
    void WalkModals(CDropDownWalker& walker, const std::function<void()>& action)
    {
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            if (info.nKind != afxModalDialog && info.nKind != afxModalSheet)
                return;
            ::SetForegroundWindow(info.hWnd);
            Pump();
            walker.Walk(info.hWnd);
            Cancel(info);
        };
        action();
        Pump();
        m_hook.m_onIdle = nullptr;
    }

    static void Cancel(const AFX_MODAL_INFO& info)
    {
        if (!::IsWindow(info.hWnd))
            return;
        if (info.nKind == afxModalSheet)
            PressButton(SheetButton(*static_cast<CPropertySheet*>(info.pObject), IDCANCEL));
        else
            ::SendMessageW(info.hWnd, WM_COMMAND, IDCANCEL, 0);
    }

    void Command(UINT nID) { m_pView->SendMessage(WM_COMMAND, nID, 0); }

    CTessaloomView* m_pView = nullptr;
};

}  // namespace

TEST_F(ViewDropDownsTest, EveryDropDownOfEveryDialogClosesByChoiceEscAndArrow)
{
    CScratchFolder store;
    LiboraTest_SetProgramFolder(store.Path());
    ASSERT_EQ(0, CreateFontsLib_Export(L"Demo"));
    m_pFrame->SetWindowPos(nullptr, 0, 0, 1024, 768, SWP_NOZORDER);
    Pump();
    m_pView = NewView();
    ASSERT_NE(m_pView, nullptr);
    MYCDC& dc = Context(m_pView);
    CDropDownWalker walker;
    // The buttons that open dialogs with drop-downs, and the boxes that switch drop-downs on.
    walker.m_buttons = {{IDD_FONT, IDC_FONT_LAYOUT},
                        {IDD_FONT, IDC_FONT_ORDER},
                        {IDD_FONT, IDC_FONT_CONVERT},
                        {IDD_EFFECT_SEQUIN, IDC_SEQUIN_MODIFY},
                        {IDD_EFFECT_RHINESTONE, IDC_RHINESTONE_MODIFY},
                        {IDD_EFFECT_UNDERLAY, IDC_UNDERLAY_ON},
                        {IDD_EFFECT_UNDERLAY, IDC_UNDERLAY_TATAMI},
                        {IDD_EFFECT_UNDERLAY, IDC_UNDERLAY_ZIGZAG},
                        {IDD_EFFECT_UNDERLAY, IDC_UNDERLAY_GRID},
                        {IDD_EFFECT_SHORT, IDC_SHORT_ON},
                        {IDD_EFFECT_COMPENSATE, IDC_COMPENSATE_ON},
                        {IDD_EFFECT_SAWTOOTH, IDC_SAWTOOTH_ON},
                        {IDD_EFFECT_SEQUIN, IDC_SEQUIN_ON},
                        {IDD_EFFECT_RHINESTONE, IDC_RHINESTONE_ON},
                        {IDD_EFFECT_SOLID, IDC_SOLID_ON},
                        {IDD_EFFECT_TOWEL, IDC_TOWEL_ON}};
    // The dialogs an action brings up, walked: a command of the view, or (for the dialogs the program shows from
    // places a test cannot reach in a few steps, and the pages it builds but never shows) the dialog run directly.
    auto modals = [&](const std::function<void()>& action) { return [&, action] { WalkModals(walker, action); }; };
    auto command = [&](UINT nID) { return modals([this, nID] { Command(nID); }); };
    struct Row
    {
        const char* pszName;
        std::function<void()> walk;
    };
    const Row rows[] = {
        {"对象属性 on the working records", command(ID_OBJECT_PROPERTIES)},
        {"对象属性 of a text (the baseline list of 特殊)",
         [&] {
             Command(ID_TOOL_TEXT);
             Click(m_pView, CPoint(150, 380));
             m_pView->SendMessage(WM_CHAR, L'A', 1);
             Key(m_pView, VK_RETURN);
             Pump();
             EndTool(m_pView);
             command(ID_OBJECT_PROPERTIES)();
         }},
        {"针迹效果 of a satin",
         [&] {
             CancelOtherObjSelected_Draw(&Context(m_pView));
             m_pView->SendMessage(WM_DRAW_SELCHANGE, 0, 0);
             SetWorkingCode(m_pView, ObjectKind::TYPE_NONE, STITCH_FILL::CODE_SATIN);
             command(ID_STITCH_EFFECTS)();
         }},
        {"系统选项", command(ID_VIEW_OPTIONS)},
        {"机器属性", command(ID_STITCH_MACHINE_PROPERTIES)},
        {"亮片线", command(ID_SEQUIN_THREAD_NEW)},
        {"按颜色选择", command(ID_SELECT_BY_COLOR)},
        {"按输入方式选择", command(ID_SELECT_BY_INPUT)},
        {"追加主题", command(ID_MOTIF_APPEND)},
        {"标准图案", command(ID_STANDARD_PATTERN)},
        {"保存针法样式", command(ID_STITCH_SAVE_STYLE)},
        {"应用针法样式", command(ID_STITCH_APPLY_STYLE)},
        {"添加字", command(ID_FONT_CHAR_ADD)},
        {"选择字", command(ID_FONT_CHAR_SELECT)},
        {"the property bar of a run line", modals([&] {
             DrawRunLine(m_pView, CPoint(150, 150));
             ::SetForegroundWindow(m_pFrame->m_hWnd);
             walker.Walk(m_pFrame->GetTopToolbar().m_hWnd);
         })},
        {"色彩方案 (the thread window)",
         [&] {
             Command(ID_THREAD_MANAGER);
             ::SetForegroundWindow(m_pFrame->GetColorWayDlg().m_hWnd);
             walker.Walk(m_pFrame->GetColorWayDlg().m_hWnd);
             Command(ID_THREAD_MANAGER);
         }},
        {"亮片 and 镶钻 pickers of 插入",
         modals([&] {
             CSelSequinDlg sequins(nullptr);
             sequins.SetDrawContext(&dc);
             sequins.DoModal();
             CSelRhinestoneDlg stones(nullptr);
             stones.SetDrawContext(&dc);
             stones.DoModal();
         })},
        {"亮片编辑", modals([&] {
             CSequinModifyDlg dialog(nullptr);
             dialog.SetDrawContext(&dc);
             dialog.DoModal();
         })},
        {"字体标志", modals([] {
             CFontSignDlg dialog;
             dialog.DoModal();
         })},
        {"the spherical and chenille effect pages", modals([] {
             CPropertySheet sheet(L"效果");
             CEffectSolid solid;
             CEffectTowel towel;
             sheet.AddPage(&solid);
             sheet.AddPage(&towel);
             sheet.DoModal();
         })},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.pszName);
        const int nBefore = walker.m_nWalked;
        row.walk();
        Pump();
        EXPECT_GT(walker.m_nWalked, nBefore) << "no drop-down was walked";
    }

    std::wostringstream missing;
    for (int nTemplate : TemplatesWithDropDowns())
        if (walker.m_templates.count(nTemplate) == 0)
            missing << L" " << nTemplate;
    EXPECT_EQ(L"", missing.str()) << "dialog templates whose drop-downs no row walked";
}
