// The library commands of the 插入 menu from the view, with the real store in a program folder of the test's
// own: new motifs and textures from the selection, appending to a motif, browsing and choosing motifs,
// elements and textures, deleting motifs, the loaders at a view's start, and embroidery-font families and
// their characters.
#include "CApplyStyleDlg.h"
#include "CAttachMotifDlg.h"
#include "CDefineStyleDlg.h"
#include "CFontItemDlg.h"
#include "CFontLibDlg.h"
#include "CFigoraEngine.h"
#include "CMotifLibDlg.h"
#include "CNewNameDlg.h"
#include "CObjParaSheet.h"
#include "CRecordingApp.h"
#include "CTextureLibDlg.h"
#include "EngineMessages.h"
#include "Figora.h"
#include "Libora.h"
#include "LiboraTest.h"
#include "LetteringIds.h"
#include "Localisation.h"
#include "EffectsIds.h"
#include "MotifsIds.h"
#include "StitchesIds.h"
#include "ViewStoreFixture.h"
#include "resource.h"
#include "RealInput.h"
#include "SharedStringIds.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
// Fixture whose helpers drive the modal dialogs a view command opens and read the store back
// through its export functions. Each test can then check both what a dialog showed and what
// reached the store.
class ViewLibrariesTest : public ViewStoreFixture
{
protected:
    // RunDialogs gets the view, the command and the drivers, and its result must equal
    // drivers.size(). A command that shows more or fewer dialogs than there are drivers fails with
    // the command in the message, so an empty list asserts that no dialog was shown.
    void Run(UINT nCommand, const std::vector<std::function<void(CDialog&)>>& drivers)
    {
        EXPECT_EQ(RunDialogs(m_pView, nCommand, drivers), drivers.size()) << "dialogs shown for command " << nCommand;
    }
    // Returns a driver that types pszName into the name field and presses OK. When pCaption is
    // given, the dialog's caption is copied first, before anything is typed.
    static std::function<void(CDialog&)> Name(const wchar_t* pszName, std::wstring* pCaption = nullptr)
    {
        return [=](CDialog& dialog) {
            if (pCaption != nullptr)
            {
                CString strCaption;
                dialog.GetWindowText(strCaption);
                *pCaption = strCaption.GetString();
            }
            // One driver serves both the new-name prompt and the append dialog. If the dialog has
            // no IDC_NEW_NAME control, the append combo is used, so Name(L"missing") under
            // ID_MOTIF_APPEND types into IDC_ATTACH_MOTIF_NAME.
            const int nField = ::GetDlgItem(dialog.m_hWnd, IDC_NEW_NAME) != NULL ? IDC_NEW_NAME : IDC_ATTACH_MOTIF_NAME;
            dialog.GetDlgItem(nField)->SetWindowText(pszName);
            // OK goes through WM_COMMAND, so the dialog's own check of the name decides whether
            // the modal loop ends.
            dialog.SendMessage(WM_COMMAND, IDOK, 0);
            // A refused name keeps the prompt open, with the name in its field, and the user cancels.
            if (dialog.ContinueModal())
            {
                // The refused name must still be in the field. Cancel then ends the loop, so
                // RunDialogs still counts exactly one dialog.
                EXPECT_EQ(TextOf(*dialog.GetDlgItem(nField)), CString(pszName));
                dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
            }
        };
    }
    // A left click on a cell of a library grid, as the mouse gives it.
    static void ClickCell(CVectorWnd& grid, int nItem)
    {
        // GetSlotRect takes a slot relative to the first visible item. Item 2 with GetFirst() at 0
        // is slot 2, and with GetFirst() at 1 it is slot 1.
        const CPoint centre = grid.GetSlotRect(nItem - grid.GetFirst()).CenterPoint();
        // Button down and then up at the same centre point, so the grid sees a whole click rather
        // than a press alone.
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
        grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
    }
    // Sends BN_CLICKED with the button's own window handle in lParam, as a real button
    // notification carries it.
    static void Press(CDialog& dialog, int nID) { dialog.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), LPARAM(::GetDlgItem(dialog.m_hWnd, nID))); }

    // "Vector" goes to the motif enumerator and any other library name to the texture enumerator.
    // The store's order is kept, and tests check it, as in a, star, c.
    std::vector<std::wstring> Names(const wchar_t* pszLib)
    {
        CStringList names;
        if (std::wstring(pszLib) == L"Vector")
            GetVMotifEnum_Export(pszLib, names);
        else
            GetTextureEnum_Export(pszLib, names);
        std::vector<std::wstring> result;
        for (POSITION pos = names.GetHeadPosition(); pos != nullptr;)
            result.push_back(names.GetNext(pos).GetString());
        return result;
    }
    // Returns -1 when the motif cannot be read from "Vector". Otherwise it returns the group count
    // that GetLibVectorData_Draw gives for the bytes, parsed with this view's context; the buffer
    // is freed only after parsing.
    int Elements(const wchar_t* pszName)
    {
        long nLength = 0;
        BYTE* pBuffer = nullptr;
        if (ReadVMotifFromLib_Export(L"Vector", pszName, nLength, pBuffer) < 0)
            return -1;
        CList<su_dPOINT> points;
        CList<GROUP_INDEX> groups;
        const int nGroups = GetLibVectorData_Draw(&Context(m_pView), pBuffer, nLength, points, groups);
        delete[] pBuffer;
        return nGroups;
    }
    // Copies and then clears the recorded messages, so each call sees only what came since the
    // last call. A bare Messages() call discards them.
    std::vector<std::wstring> Messages()
    {
        std::vector<std::wstring> result(TestApp().m_messages.begin(), TestApp().m_messages.end());
        TestApp().m_messages.clear();
        return result;
    }
    // The icon of the last message: work done informs, a problem warns.
    static UINT LastIcon() { return TestApp().m_nLastType & MB_ICONMASK; }
    // A compound fill at the corner, selected; a second one selects only itself.
    void DrawFill(CPoint corner, CSize size = CSize(90, 60)) { DrawCompoundFill(m_pView, corner, size); }
    // Runs 新建主题 with one name driver; whatever is selected becomes the motif. The success message
    // is left for the caller to read or discard.
    void SaveMotif(const wchar_t* pszName) { Run(ID_MOTIF_NEW, {Name(pszName)}); }
};
}  // namespace

TEST_F(ViewLibrariesTest, NewMotifsAndTexturesFromTheSelection)
{
    DrawFill(CPoint(40, 40));
    std::wstring strCaption;
    // The caption is taken from the dialog opened by this command, before the name is typed.
    Run(ID_MOTIF_NEW, {Name(L"star", &strCaption)});
    EXPECT_EQ(strCaption, L"新建主题");
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"添加文件成功"});
    EXPECT_EQ(LastIcon(), UINT(MB_ICONINFORMATION));
    // Exactly one motif is in the store after the first save.
    EXPECT_EQ(Names(L"Vector"), std::vector<std::wstring>{L"star"});
    EXPECT_EQ(Elements(L"star"), 2);  // the fill's outline and its hole

    // An existing or empty name is refused in the prompt, which stays open, naming the field.
    const std::pair<const wchar_t*, const wchar_t*> refused[] = {
        {L"star", L"名称：已有这个名称，请换一个名称。"},
        {L"", L"名称：请输入一个名称，最多 255 个字符。"},
    };
    // For each refused name, the Name driver finds the prompt still modal, checks the field and
    // cancels. The store must still hold only "star" afterwards.
    for (const auto& [pszName, pszMessage] : refused)
    {
        Run(ID_MOTIF_NEW, {Name(pszName)});
        EXPECT_EQ(Messages(), std::vector<std::wstring>{pszMessage}) << pszName;
        EXPECT_EQ(LastIcon(), UINT(MB_ICONEXCLAMATION));
        // MB_TYPEMASK isolates the buttons: the refusal box offers only OK.
        EXPECT_EQ(TestApp().m_nLastType & MB_TYPEMASK, UINT(MB_OK));
        EXPECT_EQ(Names(L"Vector"), std::vector<std::wstring>{L"star"});
    }

    // The same selection saved as a texture goes to the separate Texture library, with its own
    // caption and the same success text.
    Run(ID_TEXTURE_NEW, {Name(L"t1", &strCaption)});
    EXPECT_EQ(strCaption, L"新建纹理");
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"添加文件成功"});
    EXPECT_EQ(Names(L"Texture"), std::vector<std::wstring>{L"t1"});

    // With nothing selected, both prompts still open and take a name. Each then reports that the
    // data could not be got, and neither library grows.
    SelectNone();
    Run(ID_MOTIF_NEW, {Name(L"none")});
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"得到主题数据失败"});
    Run(ID_TEXTURE_NEW, {Name(L"none")});
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"得到纹理数据失败"});
    EXPECT_EQ(Names(L"Vector"), std::vector<std::wstring>{L"star"});
    EXPECT_EQ(Names(L"Texture"), std::vector<std::wstring>{L"t1"});

    // Cancel ends the command before anything is asked of the engine or the store.
    Run(ID_MOTIF_NEW, {[](CDialog& dialog) { dialog.SendMessage(WM_COMMAND, IDCANCEL, 0); }});
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ViewLibrariesTest, AppendKeepsTheMotifsPlace)
{
    DrawFill(CPoint(40, 40));
    // Three motifs from the same fill, each with two elements, in the store order a, star, c.
    SaveMotif(L"a");
    SaveMotif(L"star");
    SaveMotif(L"c");
    // Discards the three success messages so the append's message stands alone.
    Messages();
    // A second, 60 by 60 fill to the right; it alone is selected and is what gets appended.
    DrawFill(CPoint(200, 40), CSize(60, 60));
    Run(ID_MOTIF_APPEND, {[](CDialog& dialog) {
            CComboBox* pCombo = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_ATTACH_MOTIF_NAME));
            // The append combo lists all three motifs.
            EXPECT_EQ(pCombo->GetCount(), 3);
            // Index 1 is "star" in the store order a, star, c.
            pCombo->SetCurSel(1);
            dialog.SendMessage(WM_COMMAND, IDOK, 0);
        }});
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"添加文件成功"});
    // Two elements from the first save plus two appended from the new fill make 4.
    EXPECT_EQ(Elements(L"star"), 4);
    // The appended motif keeps its place between a and c instead of moving to the end.
    EXPECT_EQ(Names(L"Vector"), (std::vector<std::wstring>{L"a", L"star", L"c"}));

    // A typed name that is in no library reaches the store and fails to read.
    Run(ID_MOTIF_APPEND, {Name(L"missing")});
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"读取主题文件失败"});
}

TEST_F(ViewLibrariesTest, ChoosingAnElementSetsTheCurrentMotifAndTheWorkingMotif)
{
    DrawFill(CPoint(40, 40));
    SaveMotif(L"a");
    SaveMotif(L"b");
    SaveMotif(L"c");
    Messages();
    // With nothing selected, the command works on the view's working records and the context's
    // default fill.
    SelectNone();

    struct Case
    {
        const char* name;
        BYTE byCode;
        int nWorkingPoints;  // the element: the fill's 4-point hole
    };
    // With the motif code, the chosen element's 4 points reach both the working fill and
    // pDefStitchFill. With the tatami code the engine's current motif is still set, but both
    // records keep 0 points.
    for (const Case& c : {Case{"motif code", STITCH_FILL::CODE_MOTIF, 4}, Case{"tatami code", STITCH_FILL::CODE_TATAMI, 0}})
    {
        SCOPED_TRACE(c.name);
        // The points are cleared first, so any count afterwards comes from this command alone.
        ChangeWorkingRecords(m_pView, m_pView->WorkingObjectType(), [&c](STITCH_FILL& fill, STITCH_EFFECT&) {
            fill.byStitchType = c.byCode;
            fill.motif.lstPoint.RemoveAll();
        });
        Run(ID_MOTIF_SELECT, {[](CDialog& dialog) {
                CMotifLibDlg& library = static_cast<CMotifLibDlg&>(dialog);
                EXPECT_EQ(library.m_wndMotifs.GetCount(), 3);
                // Two elements: those of the motif the dialog opens on, each save of the fill
                // giving two.
                EXPECT_EQ(library.m_wndElements.GetCount(), 2);
                SaveScreenshot(dialog.m_hWnd, L"motif_library");
                // Motif cell 1 is "b" and element cell 1 is its second element, which the name
                // field shows as b_#1.
                ClickCell(library.m_wndMotifs, 1);
                ClickCell(library.m_wndElements, 1);
                CString strName;
                dialog.GetDlgItemText(IDC_MOTIF_LIB_NAME, strName);
                EXPECT_EQ(strName, CString(L"b_#1"));
                Press(dialog, IDC_MOTIF_LIB_USE);
            }});
        // The engine's current motif is named after the element in both cases.
        EXPECT_EQ(CFigoraEngine::Of(&Context(m_pView))->currentMotif.strName, CString(L"b_#1"));
        EXPECT_EQ(m_pView->WorkingFill().motif.lstPoint.GetCount(), c.nWorkingPoints);
        EXPECT_EQ(Context(m_pView).pDefStitchFill->motif.lstPoint.GetCount(), c.nWorkingPoints);
    }
}

TEST_F(ViewLibrariesTest, DeletingMotifsSparesTheFirst)
{
    DrawFill(CPoint(40, 40));
    for (const wchar_t* pszName : {L"a", L"b", L"c"})
        SaveMotif(pszName);
    Messages();
    Run(ID_MOTIF_SELECT, {[](CDialog& dialog) {
            CMotifLibDlg& library = static_cast<CMotifLibDlg&>(dialog);
            // After each delete the name field names the cell the grids highlight.
            const auto expectShown = [&](const wchar_t* pszName, int nMotif, int nElement) {
                CString strName;
                dialog.GetDlgItemText(IDC_MOTIF_LIB_NAME, strName);
                EXPECT_EQ(std::wstring(strName.GetString()), pszName);
                EXPECT_EQ(library.m_wndMotifs.GetCurSel(), nMotif);
                EXPECT_EQ(library.m_wndElements.GetCurSel(), nElement);
            };
            ClickCell(library.m_wndMotifs, 0);
            // The first motif cannot be deleted: its button is disabled, and a press sent anyway
            // leaves all three.
            EXPECT_FALSE(dialog.GetDlgItem(IDC_MOTIF_LIB_DELETE)->IsWindowEnabled());
            Press(dialog, IDC_MOTIF_LIB_DELETE);
            EXPECT_EQ(library.m_wndMotifs.GetCount(), 3);
            ClickCell(library.m_wndMotifs, 2);
            EXPECT_TRUE(dialog.GetDlgItem(IDC_MOTIF_LIB_DELETE)->IsWindowEnabled());
            // Deleting motif c, the last cell.
            Press(dialog, IDC_MOTIF_LIB_DELETE);
            EXPECT_EQ(library.m_wndMotifs.GetCount(), 2);
            EXPECT_EQ(library.m_NameList.GetCount(), 2);
            // After a motif goes, the field shows the previous motif, b, with no element
            // highlighted (-1).
            expectShown(L"b", 1, -1);
            // An element of a two-element motif goes; the last one stays.
            ClickCell(library.m_wndElements, 1);
            Press(dialog, IDC_MOTIF_LIB_DELETE);
            EXPECT_EQ(library.m_wndElements.GetCount(), 1);
            // Deleting element 1 leaves one element, now named b_#0, highlighted at index 0.
            expectShown(L"b_#0", 1, 0);
            ClickCell(library.m_wndElements, 0);
            // A motif's last element cannot be deleted.
            EXPECT_FALSE(dialog.GetDlgItem(IDC_MOTIF_LIB_DELETE)->IsWindowEnabled());
            // The first element of a motif goes as well as any other.
            ClickCell(library.m_wndMotifs, 0);
            ClickCell(library.m_wndElements, 0);
            Press(dialog, IDC_MOTIF_LIB_DELETE);
            EXPECT_EQ(library.m_wndElements.GetCount(), 1);
            // Motif a had two elements; deleting element 0 leaves one, shown as a_#0.
            expectShown(L"a_#0", 0, 0);
            SaveScreenshot(dialog.m_hWnd, L"motif_library_after_delete");
            // Cancel closes the dialog, but the deletes already reached the store, as the checks
            // below show.
            dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
        }});
    EXPECT_EQ(Names(L"Vector"), (std::vector<std::wstring>{L"a", L"b"}));
    // Both remaining motifs are down to one element each.
    EXPECT_EQ(Elements(L"b"), 1);
    EXPECT_EQ(Elements(L"a"), 1);
}

TEST_F(ViewLibrariesTest, DeletingTexturesSparesTheFirst)
{
    DrawFill(CPoint(40, 40));
    for (const wchar_t* pszName : {L"t1", L"t2", L"t3"})
        Run(ID_TEXTURE_NEW, {Name(pszName)});
    Messages();
    Run(ID_TEXTURE_SELECT, {[](CDialog& dialog) {
            CTextureLibDlg& library = static_cast<CTextureLibDlg&>(dialog);
            CWnd* pDelete = dialog.GetDlgItem(IDC_TEXTURE_LIB_DELETE);
            ClickCell(library.m_wndTextures, 0);
            // As with motifs, the first texture's delete button is disabled and a press sent
            // anyway changes nothing.
            EXPECT_FALSE(pDelete->IsWindowEnabled());
            Press(dialog, IDC_TEXTURE_LIB_DELETE);
            EXPECT_EQ(library.m_wndTextures.GetCount(), 3);
            ClickCell(library.m_wndTextures, 2);
            EXPECT_TRUE(pDelete->IsWindowEnabled());
            Press(dialog, IDC_TEXTURE_LIB_DELETE);
            EXPECT_EQ(library.m_wndTextures.GetCount(), 2);
            EXPECT_EQ(library.m_NameList.GetCount(), 2);
            CString strShown;
            dialog.GetDlgItemText(IDC_TEXTURE_LIB_NAME, strShown);
            EXPECT_EQ(strShown, CString(L"t2")) << "the texture before the deleted one is chosen";
            SaveScreenshot(dialog.m_hWnd, L"texture_library_after_delete");
            dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
        }});
    // Texture deletes record no message at all.
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Names(L"Texture"), (std::vector<std::wstring>{L"t1", L"t2"}));
}

TEST_F(ViewLibrariesTest, ChoosingATextureMakesItCurrentInStoreAndEngine)
{
    DrawFill(CPoint(40, 40));
    for (const wchar_t* pszName : {L"t1", L"t2"})
        Run(ID_TEXTURE_NEW, {Name(pszName)});
    Messages();
    Run(ID_TEXTURE_SELECT, {[](CDialog& dialog) {
            CTextureLibDlg& library = static_cast<CTextureLibDlg&>(dialog);
            EXPECT_EQ(library.m_wndTextures.GetCount(), 2);
            // The dialog opens on the first texture, so delete starts disabled.
            EXPECT_FALSE(dialog.GetDlgItem(IDC_TEXTURE_LIB_DELETE)->IsWindowEnabled());
            SaveScreenshot(dialog.m_hWnd, L"texture_library");
            ClickCell(library.m_wndTextures, 1);
            Press(dialog, IDC_TEXTURE_LIB_USE);
        }});
    EXPECT_TRUE(Messages().empty());
    // Choosing t2 sets it in the engine with its two groups, the outline and the hole of the fill.
    EXPECT_EQ(CFigoraEngine::Of(&Context(m_pView))->currentTexture.strName, CString(L"t2"));
    EXPECT_EQ(CFigoraEngine::Of(&Context(m_pView))->currentTexture.groups.GetCount(), 2);

    // A new view's loaders take the first texture and motif of the libraries.
    SaveMotif(L"m1");
    Messages();
    // A second view's loaders read the libraries afresh and take t1, the first texture, even
    // though t2 was chosen in the first view.
    CTessaloomView* pSecond = NewView();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(CFigoraEngine::Of(&Context(pSecond))->currentTexture.strName, CString(L"t1"));
    EXPECT_EQ(CFigoraEngine::Of(&Context(pSecond))->currentMotif.strName, CString(L"m1"));
    // Eight points: the motif's outline and hole, whose groups together hold 8 points.
    EXPECT_EQ(CFigoraEngine::Of(&Context(pSecond))->currentMotif.points.GetCount(), 8);
}

TEST_F(ViewLibrariesTest, NamePromptAndAppendDialogShots)
{
    // Only the dialogs' look is checked; each is cancelled, so the store is untouched.
    Run(ID_MOTIF_NEW, {[](CDialog& dialog) {
            ExpectShownWhole(dialog.m_hWnd, L"new_name");
            dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
        }});
    Run(ID_MOTIF_APPEND, {[](CDialog& dialog) {
            ExpectShownWhole(dialog.m_hWnd, L"attach_motif");
            dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
        }});
}

// A user's road through the name prompts with the keys: Enter with no name is refused in the prompt, naming its
// field, and the prompt stays open with the caret in the field; a name typed then and Enter stores it. A store
// that cannot be written is told in a box with one button, saying why.
TEST_F(ViewLibrariesTest, NamePromptsRefuseAnEmptyNameAndStayOpen)
{
    DrawFill(CPoint(40, 40));
    const wchar_t* const pszNoName = L"名称：请输入一个名称，最多 255 个字符。";
    // Each case gives the command, the field that must hold the focus after the refusal, the
    // refusal text and the success message.
    struct Case
    {
        UINT nCommand;
        int nField;
        std::wstring refusal;
        const wchar_t* pszDone;
    } cases[] = {
        {ID_STITCH_SAVE_STYLE, IDC_DEFINE_STYLE_NAME, L"请输入或选择样式名：请输入一个名称，最多 255 个字符。",
         L"添加样式成功"},
        {ID_MOTIF_NEW, IDC_NEW_NAME, pszNoName, L"添加文件成功"},
        {ID_TEXTURE_NEW, IDC_NEW_NAME, pszNoName, L"添加文件成功"},
        {ID_FONT_FAMILY_NEW, IDC_NEW_NAME, pszNoName, L"创建库文件成功"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.nCommand);
        bool bStayed = false;
        // The dialog is brought to the front and pumped, so the real key presses below reach it.
        Run(c.nCommand, {[&](CDialog& dialog) {
                ::SetForegroundWindow(dialog.m_hWnd);
                Pump();
                // Enter with the name field still empty.
                PressKey(VK_RETURN);
                Pump();
                // Recorded before typing, so it shows the refusal kept the dialog open.
                bStayed = dialog.ContinueModal() != FALSE;
                EXPECT_EQ(Messages(), std::vector<std::wstring>{c.refusal});
                EXPECT_EQ(TestApp().m_nLastType & MB_TYPEMASK, UINT(MB_OK));
                const HWND hField = dialog.GetDlgItem(c.nField)->m_hWnd;
                const HWND hFocus = ::GetFocus();
                // The focus may be a child of the field, such as the edit of a combo box in the
                // style dialog.
                EXPECT_TRUE(hFocus == hField || ::IsChild(hField, hFocus)) << "the caret is in the name field";
                if (c.nCommand == ID_MOTIF_NEW)
                    SaveScreenshot(dialog.m_hWnd, L"new_name_refused");
                // Each case stores "k1" in a different library (style, motif, texture, font
                // family), so no name clashes.
                TypeKeys(L"k1");
                PressKey(VK_RETURN);
                Pump();
            }});
        EXPECT_TRUE(bStayed) << "the prompt stays open";
        EXPECT_EQ(Messages(), std::vector<std::wstring>{c.pszDone});
    }

    // The write failure is injected only around this one save and reset before the assertions, so
    // a failing EXPECT leaves no failure behind for later steps.
    LiboraTest_InjectFault(LIBORA_TEST_FAIL_WRITE);
    Run(ID_STITCH_SAVE_STYLE, {[](CDialog& dialog) {
            dialog.SetDlgItemText(IDC_DEFINE_STYLE_NAME, L"k2");
            Press(dialog, IDC_DEFINE_STYLE_SAVE);
        }});
    LiboraTest_InjectFault(LIBORA_TEST_NO_FAULT);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{
                              L"添加样式失败\n库文件无法写入：它所在的文件夹可能是只读的，或者磁盘已满。"});
    EXPECT_EQ(TestApp().m_nLastType & MB_TYPEMASK, UINT(MB_OK)) << "one button";
    EXPECT_EQ(LastIcon(), UINT(MB_ICONEXCLAMATION));
}

// A language file whose text for the name refusal is faulty (7407=Name: %s and its kin): 保存样式 and 新建主题针 with
// no name refuse it in the built-in words, and the program goes on.
TEST_F(ViewLibrariesTest, AFaultyNameRefusalOfTheLanguageFileGivesTheBuiltInText)
{
    DrawFill(CPoint(40, 40));
    // The lambda runs once for each faulty language file, and each time the expected texts are
    // exactly the built-in ones used in the other tests.
    WithEachFaultyLanguageFile({IDS_NAME_REFUSED}, [this] {
        Run(ID_STITCH_SAVE_STYLE, {[](CDialog& dialog) {
                dialog.SetDlgItemText(IDC_DEFINE_STYLE_NAME, L"");
                Press(dialog, IDC_DEFINE_STYLE_SAVE);
                // The empty style name is refused and the dialog stays modal until it is
                // cancelled.
                EXPECT_TRUE(dialog.ContinueModal()) << "the dialog stays open";
                dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
            }});
        EXPECT_EQ(Messages(), std::vector<std::wstring>{L"请输入或选择样式名：请输入一个名称，最多 255 个字符。"});
        Run(ID_MOTIF_NEW, {Name(L"")});
        EXPECT_EQ(Messages(), std::vector<std::wstring>{L"名称：请输入一个名称，最多 255 个字符。"});
    });
}

TEST_F(ViewLibrariesTest, StylesSaveApplyDeleteAndTheDefault)
{
    MYCDC& dc = Context(m_pView);
    auto saveStyle = [&](const wchar_t* pszName) {
        Run(ID_STITCH_SAVE_STYLE, {[pszName](CDialog& dialog) {
                dialog.SetDlgItemText(IDC_DEFINE_STYLE_NAME, pszName);
                Press(dialog, IDC_DEFINE_STYLE_SAVE);
            }});
    };
    // The context's default fill is set directly, so s1 stores tatami at spacing 0.7 and "default"
    // at 0.3.
    dc.pDefStitchFill->byStitchType = STITCH_FILL::CODE_TATAMI;
    dc.pDefStitchFill->tatami.dSpacing = 0.7;
    saveStyle(L"s1");
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"添加样式成功"});
    EXPECT_EQ(LastIcon(), UINT(MB_ICONINFORMATION));
    dc.pDefStitchFill->tatami.dSpacing = 0.3;
    saveStyle(L"default");
    Messages();

    // Applied with nothing selected: the working records follow.
    ChangeWorkingRecords(m_pView, m_pView->WorkingObjectType(),
                         [](STITCH_FILL& fill, STITCH_EFFECT&) { fill.tatami.dSpacing = 0.1; });
    Run(ID_STITCH_APPLY_STYLE, {[](CDialog& dialog) {
            CApplyStyleDlg& apply = static_cast<CApplyStyleDlg&>(dialog);
            // Two styles, s1 and default.
            EXPECT_EQ(apply.m_comboName.GetCount(), 2);
            SaveScreenshot(dialog.m_hWnd, L"apply_style");
            apply.m_comboName.SelectString(-1, L"s1");
            dialog.SendMessage(WM_COMMAND, IDOK, 0);
        }});
    // Applying s1 with nothing selected sets spacing 0.7 in both the working fill and the default
    // fill.
    EXPECT_EQ(m_pView->WorkingFill().tatami.dSpacing, 0.7);
    EXPECT_EQ(dc.pDefStitchFill->tatami.dSpacing, 0.7);
    CString strCurrent;
    // The store also records s1 as the current style.
    GetCurrentStyle_Export(L"Style", strCurrent);
    EXPECT_EQ(strCurrent, CString(L"s1"));

    // Nothing chosen applies nothing.
    ChangeWorkingRecords(m_pView, m_pView->WorkingObjectType(),
                         [](STITCH_FILL& fill, STITCH_EFFECT&) { fill.tatami.dSpacing = 0.1; });
    Run(ID_STITCH_APPLY_STYLE, {[](CDialog& dialog) {
            // No selection in the combo: OK applies nothing and the spacing stays 0.1.
            static_cast<CApplyStyleDlg&>(dialog).m_comboName.SetCurSel(-1);
            dialog.SendMessage(WM_COMMAND, IDOK, 0);
        }});
    EXPECT_EQ(m_pView->WorkingFill().tatami.dSpacing, 0.1);

    // 使用默认样式: Cancel keeps everything; OK reads "default" and refreshes the working records.
    TestApp().m_answers = {IDCANCEL};
    m_pView->SendMessage(WM_COMMAND, ID_STITCH_DEFAULT_STYLE, 0);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"确认应用默认样式"});
    EXPECT_EQ(m_pView->WorkingFill().tatami.dSpacing, 0.1);
    m_pView->SendMessage(WM_COMMAND, ID_STITCH_DEFAULT_STYLE, 0);
    Messages();
    // 0.3 comes from the style named "default".
    EXPECT_EQ(m_pView->WorkingFill().tatami.dSpacing, 0.3);
    GetCurrentStyle_Export(L"Style", strCurrent);
    EXPECT_EQ(strCurrent, CString(L"default"));

    // Delete needs the whole name; the dialog stays open for more.
    Run(ID_STITCH_SAVE_STYLE, {[&](CDialog& dialog) {
            CDefineStyleDlg& define = static_cast<CDefineStyleDlg&>(dialog);
            SaveScreenshot(dialog.m_hWnd, L"define_style");
            // "s" is only a prefix of s1: no confirmation is asked and nothing is deleted.
            define.m_comboName.SetWindowText(L"s");
            Press(dialog, IDC_DEFINE_STYLE_DELETE);
            EXPECT_TRUE(Messages().empty());
            define.m_comboName.SetWindowText(L"s1");
            Press(dialog, IDC_DEFINE_STYLE_DELETE);
            // Deleting asks for confirmation first, then reports success.
            EXPECT_EQ(Messages(), (std::vector<std::wstring>{L"确认删除样式", L"删除样式成功"}));
            EXPECT_EQ(LastIcon(), UINT(MB_ICONINFORMATION));
            EXPECT_EQ(define.m_comboName.GetCount(), 1);
            EXPECT_EQ(define.m_NameList.GetCount(), 1);
            // The dialog is still a window after the delete and closes only through its own cancel
            // button.
            EXPECT_TRUE(::IsWindow(dialog.m_hWnd));
            Press(dialog, IDC_DEFINE_STYLE_CANCEL);
        }});
    CStringList names;
    GetStyleEnum_Export(L"Style", names);
    // Only "default" remains in the store.
    EXPECT_EQ(names.GetCount(), 1);
}

// A new user's road: a drawn shape saved as a motif, a fill given 主题针, the motif chosen from the library: the
// fill sews copies of it.
TEST_F(ViewLibrariesTest, RoadAFillSewsCopiesOfAChosenMotif)
{
    // A small 40 by 40 fill becomes "star". A second, large fill is then drawn and selected as the
    // one to sew.
    DrawFill(CPoint(60, 60), CSize(40, 40));
    SaveMotif(L"star");
    Messages();
    SelectNone();
    DrawFill(CPoint(160, 60), CSize(300, 200));
    ASSERT_TRUE(HasSelection(m_pView));
    m_pView->SendMessage(WM_COMMAND, ID_STITCHTYPE_MOTIF, 0);
    Pump();
    ASSERT_EQ(m_pView->WorkingFill().byStitchType, STITCH_FILL::CODE_MOTIF);
    // The stitch count before any motif is chosen, for comparison afterwards.
    const int nTatami = Context(m_pView).nStitchCount;
    ChangeWorkingRecords(m_pView, m_pView->WorkingObjectType(), [](STITCH_FILL& fill, STITCH_EFFECT&) {
        // Wide column and row spacing for the motif copies.
        fill.motif.dColSpacing = fill.motif.dRowSpacing = 20.0;
    });
    Run(ID_MOTIF_SELECT, {[](CDialog& dialog) {
            // Cell 0 is "star", the only motif.
            ClickCell(static_cast<CMotifLibDlg&>(dialog).m_wndMotifs, 0);
            Press(dialog, IDC_MOTIF_LIB_USE);
        }});
    Pump();
    int nType = 0;
    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    // Reads the selected object's records to check what it now holds.
    ASSERT_TRUE(GetObjProperty_Draw(&Context(m_pView), nType, state, fill, effect));
    EXPECT_EQ(fill.byStitchType, STITCH_FILL::CODE_MOTIF);
    EXPECT_EQ(fill.motif.lstPoint.GetCount(), 8) << "the star's outline and hole";
    EXPECT_NE(Context(m_pView).nStitchCount, nTatami) << "copies instead of tatami rows";
    m_pView->Invalidate();
    m_pView->UpdateWindow();
    SaveScreenshot(m_pFrame->GetSafeHwnd(), L"motif_fill");

    // Saved, closed and opened again: the same stitches; the new window's engine takes the library's motif.
    CScratchFolder folder;
    const std::wstring strPath = folder.PathOf(L"motifs.tsf").GetString();
    // TRUE for the second DoSave argument. The count is read only after the save, and the reopened
    // view must match it.
    ASSERT_TRUE(m_pView->GetDocument()->DoSave(strPath.c_str(), TRUE));
    const int nSaved = Context(m_pView).nStitchCount;
    m_pView->GetParentFrame()->SendMessage(WM_CLOSE);
    Pump();
    // The reopened view must reproduce the saved stitch count.
    CTessaloomView* pReopened = OpenView(strPath);
    ASSERT_NE(pReopened, nullptr);
    EXPECT_EQ(nSaved, Context(pReopened).nStitchCount);
    EXPECT_EQ(CFigoraEngine::Of(&Context(pReopened))->currentMotif.strName, CString(L"star"));
    // m_pView now points at the reopened view, since the first one was closed.
    m_pView = pReopened;
}

// A language file that translates the library names leaves every command on the same libraries.
TEST_F(ViewLibrariesTest, TranslatedLibraryNamesAddressTheSameLibraries)
{
    CScratchFolder language;
    // A UTF-16 text that begins with a byte-order mark; it is written as raw bytes, size() times
    // sizeof(wchar_t).
    const std::wstring strText = L"\xFEFF[String]\r\n6143=Motive\r\n6144=Textur\r\n6145=Muster\r\n6146=Stil\r\n";
    const BYTE* pBytes = reinterpret_cast<const BYTE*>(strText.c_str());
    language.Write(L"other.lng", std::vector<BYTE>(pBytes, pBytes + strText.size() * sizeof(wchar_t)));
    // The program reads this language file from now on, until it is cleared below.
    wcscpy(g_szLanguageFile, language.PathOf(L"other.lng").GetString());
    DrawFill(CPoint(40, 40));
    SaveMotif(L"m1");
    Run(ID_TEXTURE_NEW, {Name(L"t1")});
    Run(ID_STITCH_SAVE_STYLE, {[](CDialog& dialog) {
            dialog.SetDlgItemText(IDC_DEFINE_STYLE_NAME, L"s1");
            Press(dialog, IDC_DEFINE_STYLE_SAVE);
        }});
    Run(ID_MOTIF_APPEND, {[](CDialog& dialog) {
            // The append dialog lists the one motif, m1, saved under this language file.
            EXPECT_EQ(static_cast<CAttachMotifDlg&>(dialog).m_NameList.GetCount(), 1);
            dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
        }});
    Run(ID_STITCH_APPLY_STYLE, {[](CDialog& dialog) {
            EXPECT_EQ(static_cast<CApplyStyleDlg&>(dialog).m_comboName.GetCount(), 1);
            dialog.SendMessage(WM_COMMAND, IDCANCEL, 0);
        }});
    // The language file is cleared before the store is read back through its untranslated library
    // names.
    g_szLanguageFile[0] = 0;
    EXPECT_EQ(Names(L"Vector"), std::vector<std::wstring>{L"m1"});
    EXPECT_EQ(Names(L"Texture"), std::vector<std::wstring>{L"t1"});
    CStringList styles;
    GetStyleEnum_Export(L"Style", styles);
    EXPECT_EQ(styles.GetCount(), 1);
}

// 主题针 > 选择 on the object sheet: the chosen motif reaches the object only through the sheet's OK, exactly as
// the library holds it; Cancel leaves the object's outline.
TEST_F(ViewLibrariesTest, MotifPageTakesTheLibraryOutlineOnlyWithOk)
{
    DrawFill(CPoint(60, 60), CSize(40, 40));
    SaveMotif(L"m");
    Messages();
    CList<su_dPOINT> library;
    CList<GROUP_INDEX> groups;
    {
        long nLength = 0;
        BYTE* pBuffer = nullptr;
        // The store's own copy of "m" is the reference the object must match point for point.
        ASSERT_EQ(0, ReadVMotifFromLib_Export(L"Vector", L"m", nLength, pBuffer));
        GetLibVectorData_Draw(&Context(m_pView), pBuffer, nLength, library, groups);
        delete[] pBuffer;
    }
    SelectNone();
    DrawFill(CPoint(160, 60), CSize(300, 200));
    // Cancel runs first on the same object, so the OK pass starts from an object that is not yet a
    // motif fill.
    for (const bool bOk : {false, true})
    {
        SCOPED_TRACE(bOk ? "OK" : "Cancel");
        int nShownPoints = -1;
        // The hook runs while a modal loop idles. It drives the motif library opened by the page's
        // choose button, as well as the object sheet itself.
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            ::SetForegroundWindow(info.hWnd);
            Pump();
            if (info.nKind == afxModalDialog && info.pObject->IsKindOf(RUNTIME_CLASS(CMotifLibDlg)))
            {
                CMotifLibDlg& dialog = *static_cast<CMotifLibDlg*>(info.pObject);
                ClickCell(dialog.m_wndMotifs, 0);
                Press(dialog, IDC_MOTIF_LIB_USE);
                return;
            }
            // Any other modal window is left to idle.
            if (info.nKind != afxModalSheet || !info.pObject->IsKindOf(RUNTIME_CLASS(CObjParaSheet)))
                return;
            CObjParaSheet& sheet = *static_cast<CObjParaSheet*>(info.pObject);
            sheet.SetActivePage(&sheet.m_pageFillStitch);
            Pump();
            CFillStitch& host = sheet.m_pageFillStitch;
            // The stitch-type entry is found by its code rather than assumed to sit at a fixed
            // index.
            for (int i = 0; i < host.m_listStitchType.GetCount(); ++i)
                if (host.CodeOfEntry(i) == STITCH_FILL::CODE_MOTIF)
                    Choose(host.m_listStitchType, i);
            // BM_CLICK opens the library as a nested modal dialog, which the hook above handles.
            host.m_pageMotif.GetDlgItem(IDC_MOTIF_CHOOSE)->SendMessage(BM_CLICK);
            nShownPoints = int(host.m_pageMotif.m_points.GetCount());
            EXPECT_EQ(host.m_pageMotif.m_wndMotif.GetItemCount(), 1);
            if (bOk)
                SaveScreenshot(sheet.m_hWnd, L"motif_page_chosen");
            Click(SheetButton(sheet, bOk ? IDOK : IDCANCEL));
        };
        m_pView->SendMessage(WM_COMMAND, ID_OBJECT_PROPERTIES, 0);
        Pump();
        // The hook is cleared, so later modal loops are not driven by it.
        m_hook.m_onIdle = nullptr;
        // In both passes the page showed as many points as the library holds.
        EXPECT_EQ(nShownPoints, int(library.GetCount()));
        int nType = 0;
        DRAW_STATE state;
        STITCH_FILL fill;
        STITCH_EFFECT effect;
        ASSERT_TRUE(GetObjProperty_Draw(&Context(m_pView), nType, state, fill, effect));
        if (!bOk)
        {
            EXPECT_NE(fill.byStitchType, STITCH_FILL::CODE_MOTIF);
            continue;
        }
        EXPECT_EQ(fill.byStitchType, STITCH_FILL::CODE_MOTIF);
        ASSERT_EQ(fill.motif.lstPoint.GetCount(), library.GetCount());
        // The object's points must equal the library's in the same order, both x and y.
        POSITION a = fill.motif.lstPoint.GetHeadPosition(), b = library.GetHeadPosition();
        while (a != nullptr && b != nullptr)
        {
            const su_dPOINT& p = fill.motif.lstPoint.GetNext(a);
            const su_dPOINT& q = library.GetNext(b);
            EXPECT_EQ(p.x, q.x);
            EXPECT_EQ(p.y, q.y);
        }
    }
}

// The other two fills on the road: a fill sewn with 纹理针 takes the texture chosen with 选择纹理, and a satin
// column takes the flexible split with a texture chosen on the effect sheet's 柔性分割 tab.
TEST_F(ViewLibrariesTest, RoadTextureFillAndFlexibleSplit)
{
    // A small 30 by 30 fill becomes texture "t", which is then chosen as the current texture.
    DrawFill(CPoint(60, 60), CSize(30, 30));
    Run(ID_TEXTURE_NEW, {Name(L"t")});
    Messages();
    Run(ID_TEXTURE_SELECT, {[](CDialog& dialog) {
            ClickCell(static_cast<CTextureLibDlg&>(dialog).m_wndTextures, 0);
            Press(dialog, IDC_TEXTURE_LIB_USE);
        }});
    SelectNone();
    DrawFill(CPoint(160, 60), CSize(300, 200));
    m_pView->SendMessage(WM_COMMAND, ID_STITCHTYPE_TEXTURE, 0);
    Pump();
    int nType = 0;
    DRAW_STATE state;
    STITCH_FILL fill;
    STITCH_EFFECT effect;
    ASSERT_TRUE(GetObjProperty_Draw(&Context(m_pView), nType, state, fill, effect));
    EXPECT_EQ(fill.byStitchType, STITCH_FILL::CODE_TEXTURE);
    // The current texture's 8 points, outline and hole, are copied into the new fill's record.
    EXPECT_EQ(fill.texture.lstPoint.GetCount(), 8) << "the current texture taken into the record";

    SelectNone();
    DrawSatinRails(m_pView, CPoint(160, 320), 300, 60);
    const int nPlain = Context(m_pView).nStitchCount;
    // The hook presses Use on the texture library without clicking a cell, so whatever texture the
    // dialog opens on is taken.
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        ::SetForegroundWindow(info.hWnd);
        Pump();
        if (info.nKind == afxModalDialog && info.pObject->IsKindOf(RUNTIME_CLASS(CTextureLibDlg)))
        {
            Press(*static_cast<CDialog*>(info.pObject), IDC_TEXTURE_LIB_USE);
            return;
        }
        if (info.nKind != afxModalSheet || !info.pObject->IsKindOf(RUNTIME_CLASS(CEffectSheet)))
            return;
        CEffectSheet& sheet = *static_cast<CEffectSheet*>(info.pObject);
        sheet.SetActivePage(&sheet.m_pageTexture);
        Pump();
        CEffectTexture& split = sheet.m_pageTexture;
        // Split is turned on before the texture is chosen.
        split.GetDlgItem(IDC_SPLIT_ON)->SendMessage(BM_CLICK);
        split.GetDlgItem(IDC_SPLIT_CHOOSE)->SendMessage(BM_CLICK);
        EXPECT_EQ(split.m_points.GetCount(), 8);
        SaveScreenshot(sheet.m_hWnd, L"flexible_split_chosen");
        Click(SheetButton(sheet, IDOK));
    };
    m_pView->SendMessage(WM_COMMAND, ID_STITCH_EFFECTS, 0);
    Pump();
    m_hook.m_onIdle = nullptr;
    // The selected column's effect record has the split switched on.
    EXPECT_EQ(SelectedEffect(m_pView).texture.bOn, 1);
    EXPECT_GT(Context(m_pView).nStitchCount, nPlain) << "needle points where the rungs cross the shapes";
    m_pView->Invalidate();
    m_pView->UpdateWindow();
    SaveScreenshot(m_pFrame->GetSafeHwnd(), L"texture_and_split");
}

namespace
{
// 添加字 driven as a user does: the family, the character typed, OK.
std::function<void(CDialog&)> AddCharacter(const wchar_t* pszFamily, const wchar_t* pszChar, bool bByCode = false)
{
    return [=](CDialog& dialog) {
        CComboBox* pCombo = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_FONT_ITEM_FAMILY));
        pCombo->SetCurSel(pCombo->FindStringExact(-1, pszFamily));
        dialog.SetDlgItemText(bByCode ? IDC_FONT_ITEM_CODE : IDC_FONT_ITEM_CHAR, pszChar);
        dialog.SendMessage(WM_COMMAND, IDOK, 0);
    };
}

// The character codes stored in a family, in the store's order.
std::vector<UINT> Codes(const wchar_t* pszFamily)
{
    CList<UINT> codes;
    GetFontsEnumFun_Export(pszFamily, codes);
    std::vector<UINT> result;
    for (POSITION pos = codes.GetHeadPosition(); pos != nullptr;)
        result.push_back(codes.GetNext(pos));
    return result;
}
}  // namespace

TEST_F(ViewLibrariesTest, FontFamiliesAndCharactersFromTheSelection)
{
    // Without a family neither command shows a dialog or a message.
    Run(ID_FONT_CHAR_ADD, {});
    Run(ID_FONT_CHAR_SELECT, {});
    EXPECT_TRUE(Messages().empty());

    std::wstring strCaption;
    Run(ID_FONT_FAMILY_NEW, {Name(L"Demo", &strCaption)});
    EXPECT_EQ(strCaption, L"新建字体族");
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"创建库文件成功"});
    const std::pair<const wchar_t*, const wchar_t*> refused[] = {
        {L"Demo", L"名称：已有这个名称，请换一个名称。"},
        {L"", L"名称：请输入一个名称，最多 255 个字符。"},
    };
    for (const auto& [pszName, pszMessage] : refused)
    {
        Run(ID_FONT_FAMILY_NEW, {Name(pszName)});
        EXPECT_EQ(Messages(), std::vector<std::wstring>{pszMessage}) << pszName;
    }

    DrawFill(CPoint(40, 40));
    // Adding "A" by character stores code 65.
    Run(ID_FONT_CHAR_ADD, {AddCharacter(L"Demo", L"A")});
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"添加文件成功"});
    // A code typed in hex: 4e2d is stored as 0x4E2D.
    Run(ID_FONT_CHAR_ADD, {AddCharacter(L"Demo", L"4e2d", true)});
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"添加文件成功"});
    // The space and below are no characters to sew.
    Run(ID_FONT_CHAR_ADD, {AddCharacter(L"Demo", L"20", true)});
    // The space, code 0x20, is dropped with no message at all.
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Codes(L"Demo"), (std::vector<UINT>{65, 0x4E2D}));

    SelectNone();
    // A character added with nothing selected reports that the data could not be got.
    Run(ID_FONT_CHAR_ADD, {AddCharacter(L"Demo", L"B")});
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"得到字体数据失败"});
    Run(ID_FONT_CHAR_ADD, {[](CDialog& dialog) { dialog.SendMessage(WM_COMMAND, IDCANCEL, 0); }});
    EXPECT_TRUE(Messages().empty());
    // Neither the failure nor the cancel changed the family.
    EXPECT_EQ(Codes(L"Demo"), (std::vector<UINT>{65, 0x4E2D}));

    // 使用 at once places the first cell's character: the fill with its hole, selected, centred in the view.
    const size_t nBefore = CFigoraEngine::Of(&Context(m_pView))->Objects().size();
    Run(ID_FONT_CHAR_SELECT, {[](CDialog& dialog) {
            CFontLibDlg& library = static_cast<CFontLibDlg&>(dialog);
            EXPECT_EQ(library.m_wndChars.GetCount(), 2);
            CString strChosen;
            dialog.GetDlgItemText(IDC_FONT_LIB_CHOSEN, strChosen);
            // The first cell is "A"; its code 65 is shown as hex 41.
            EXPECT_EQ(strChosen, CString(L"A (41)"));
            EXPECT_FALSE(dialog.GetDlgItem(IDC_FONT_LIB_DELETE_FAMILY)->IsWindowEnabled());
            EXPECT_FALSE(dialog.GetDlgItem(IDC_FONT_LIB_DELETE_CHAR)->IsWindowEnabled());
            SaveScreenshot(dialog.m_hWnd, L"font_library");
            // OK with no click places the first cell's character.
            Press(dialog, IDOK);
        }});
    EXPECT_TRUE(Messages().empty());
    const auto& objects = CFigoraEngine::Of(&Context(m_pView))->Objects();
    ASSERT_EQ(objects.size(), nBefore + 1);
    EXPECT_EQ(objects.back()->Type(), CDesignObject::TYPE_FILL);
    // Two contours: the fill's outline and its hole.
    EXPECT_EQ(objects.back()->contours.size(), 2u);
    EXPECT_TRUE(objects.back()->bSelected);
    EXPECT_FALSE(objects.back()->stitches.empty());
}

TEST_F(ViewLibrariesTest, FontFamilyChangeFillsTheGridAgain)
{
    DrawFill(CPoint(40, 40));
    BYTE* pBuffer = nullptr;
    long nLength = 0;
    // The selected fill's character data is reused for every character added below.
    ASSERT_GT(GetFontLibData_Draw(&Context(m_pView), &pBuffer, nLength), 0);
    CreateFontsLib_Export(L"Demo");
    CreateFontsLib_Export(L"Many");
    AddFontsToLib_Export(L"Demo", 65, nLength, pBuffer);
    // Many gets 33 characters, 0x4E00 to 0x4E20.
    for (UINT nCode = 0x4E00; nCode < 0x4E00 + 33; ++nCode)
        AddFontsToLib_Export(L"Many", nCode, nLength, pBuffer);
    delete[] pBuffer;
    BYTE damaged[] = {1, 2, 3, 4, 5};
    // Five bytes that are no character data; they make Many's 34th entry.
    AddFontsToLib_Export(L"Many", 0x5000, long(sizeof(damaged)), damaged);

    Run(ID_FONT_CHAR_SELECT, {[](CDialog& dialog) {
            CFontLibDlg& library = static_cast<CFontLibDlg&>(dialog);
            // The dialog opens on Demo with its one character.
            EXPECT_EQ(library.m_wndChars.GetCount(), 1);
            CComboBox* pCombo = static_cast<CComboBox*>(dialog.GetDlgItem(IDC_FONT_LIB_FAMILY));
            pCombo->SetCurSel(pCombo->FindStringExact(-1, L"Many"));
            // SetCurSel sends no notification, so CBN_SELENDOK is sent by hand to refill the grid.
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FONT_LIB_FAMILY, CBN_SELENDOK), LPARAM(pCombo->m_hWnd));
            Pump();
            EXPECT_EQ(library.m_wndChars.GetCount(), 34) << "the damaged character keeps an empty cell";
            // The first code of Many is the chosen one.
            EXPECT_EQ(library.m_nCode, 0x4E00u);
            EXPECT_TRUE(library.m_wndChars.HasScrollBar());
            SaveScreenshot(dialog.m_hWnd, L"font_library_many");
            ClickCell(library.m_wndChars, 2);
            Press(dialog, IDOK);
        }});
    EXPECT_TRUE(Messages().empty());
    const auto& objects = CFigoraEngine::Of(&Context(m_pView))->Objects();
    // The drawn fill plus the placed character.
    EXPECT_EQ(objects.size(), 2u);

    // The first family's characters must all read: a damaged one ends the command.
    BYTE damagedFirst[] = {9, 9, 9};
    // Demo is the family the dialog opens on, and it now holds an unreadable character.
    AddFontsToLib_Export(L"Demo", 66, long(sizeof(damagedFirst)), damagedFirst);
    // An empty driver list asserts that the command shows no dialog, only the message.
    Run(ID_FONT_CHAR_SELECT, {});
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"得到字体数据失败"});
}
