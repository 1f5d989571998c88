// Every file dialog of the design window, reached as a user reaches it (另存为, 打印到文件 after the print dialog,
// 插入图像, 插入图形, the logo's 浏览 in 花样设计属性), and the two selection dialogs: a name too long for the
// program to write is refused in the dialog with a message naming the limit, and each opens centred over the frame.
#include "ViewFixture.h"

#include "CPrintSheet.h"
#include "CRecordingApp.h"
#include "ImportAnswer.h"
#include "ImportFixtures.h"
#include "OptionsIds.h"
#include "PrintAnswer.h"
#include "resource.h"

#include <functional>
#include <string>
#include <vector>

namespace
{
const int LOGO_PATH_FIELD = IDC_DESIGNER_FIRST + 7;

void ReleaseControlKey()
{
    BYTE keys[256];
    ::GetKeyboardState(keys);
    keys[VK_CONTROL] = 0;
    ::SetKeyboardState(keys);
}

// A file dialog of the program and the command that opens it.
struct DialogRoad
{
    const char* pszName;
    const wchar_t* pszExtension;  // typed with the name
    bool bFileMustExist;          // the accepted name is made first
    UINT nCommand;                // sent to the view; 0: Ctrl+P
};

const DialogRoad ROADS[] = {
    {"另存为", L".tsf", false, ID_FILE_SAVE_AS},
    {"打印到文件", L".prn", false, 0},
    {"插入图像", L".bmp", true, ID_INSERT_IMAGE},
    {"插入图形", L".dxf", true, ID_INSERT_GRAPHIC},
    {"花样设计属性 > 浏览", L".bmp", false, ID_FILE_DESIGN_PROPERTIES},
};

class ViewFileDialogsTest : public ViewFixture
{
public:
    static void SetUpTestSuite()
    {
        ViewFixture::SetUpTestSuite();
        CPrintAnswer::InstallWorkSheetFiles(ProgramFolder());
        s_pFiles = new CImportFixtures(_T("长名"));
    }
    static void TearDownTestSuite()
    {
        delete s_pFiles;
        s_pFiles = nullptr;
    }

protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_print.m_strOutput = L"answered by the save dialog";
        m_print.m_bShowFileDialog = true;
        m_print.AnswerThrough(m_hook);
        AfxSetModalHook(&m_hook);
        m_pView = NewView();
        ASSERT_NE(m_pView, nullptr);
        DrawRunLine(m_pView, CPoint(100, 100));  // something to print and to select by
        TestApp().m_messages.clear();
    }
    void TearDown() override
    {
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a dialog was left open";
        ViewFixture::TearDown();
    }

    // The command as the menu or key gives it; fileStep drives each file dialog it shows. 浏览 is pressed in the
    // design-properties sheet, which is cancelled after the file dialog closed, with the logo path it then shows.
    void Run(const DialogRoad& road, const std::function<void(HWND)>& fileStep)
    {
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            if (dynamic_cast<CFileDialog*>(info.pObject) != nullptr)
            {
                fileStep(info.hWnd);
                return;
            }
            if (CPrintSheet* pSheet = dynamic_cast<CPrintSheet*>(info.pObject))
            {
                ::SetForegroundWindow(info.hWnd);
                Pump();
                PressButton(pSheet->m_pageDesigner.GetDlgItem(IDC_DESIGNER_BROWSE)->m_hWnd);
                pSheet->m_pageDesigner.GetDlgItemText(LOGO_PATH_FIELD, m_strLogo);
                PressButton(SheetButton(*pSheet, IDCANCEL));
            }
        };
        if (road.nCommand == 0)
            CPrintAnswer::PressCtrlP(*m_pView);
        else
            m_pView->SendMessage(WM_COMMAND, road.nCommand, 0);
        Pump();
        m_hook.m_onIdle = nullptr;
    }

    // What the command did with an accepted name.
    bool Took(const DialogRoad& road, const std::wstring& strPath) const
    {
        switch (road.nCommand)
        {
        case ID_INSERT_IMAGE:
        case ID_INSERT_GRAPHIC:
            return CImportAnswer::Record(road.nCommand) == strPath;
        case ID_FILE_DESIGN_PROPERTIES:
            return std::wstring(m_strLogo) == strPath;
        default:
            return ::GetFileAttributesW(strPath.c_str()) != INVALID_FILE_ATTRIBUTES;
        }
    }

    static CImportFixtures* s_pFiles;
    CScriptHook m_hook;
    CPrintAnswer m_print;
    CTessaloomView* m_pView = nullptr;
    CString m_strLogo;
};

CImportFixtures* ViewFileDialogsTest::s_pFiles = nullptr;
}  // namespace

// Wine's dialog crashed the program on a confirmed path longer than its buffer of 260 characters. Each name is typed
// into the dialog's name box as a full path and confirmed with Enter: 150 letters are taken, longer names are
// refused in the dialog with a message naming the limit, the dialog keeps the name, and nothing is done with it.
TEST_F(ViewFileDialogsTest, ANameTooLongToWriteIsRefusedInEveryFileDialog)
{
    for (const DialogRoad& road : ROADS)
    {
        for (int nLetters : {150, 245, 300, 1000})
        {
            SCOPED_TRACE(::testing::Message() << road.pszName << ", " << nLetters << " letters");
            const wchar_t chLetter = static_cast<wchar_t>(L'a' + (&road - ROADS));
            const std::wstring strName = std::wstring(nLetters, chLetter) + road.pszExtension;
            const std::wstring strPath = s_pFiles->PathOf(strName.c_str());
            const bool bFits = strPath.size() <= CFileDialog::PATH_LIMIT;
            ASSERT_EQ(bFits, nLetters == 150);
            if (bFits && road.nCommand == ID_INSERT_IMAGE)
                s_pFiles->Picture(strName.c_str(), L"image/bmp", 60, 40, 96.0f);
            if (bFits && road.nCommand == ID_INSERT_GRAPHIC)
                s_pFiles->Dxf(strName.c_str(), CImportFixtures::Circle(0, 0, 50));
            TestApp().m_messages.clear();
            int nDialogs = 0;
            bool bOpenAfterwards = false;
            CString strKept;
            Run(road, [&](HWND hExplorer) {
                ++nDialogs;
                ConfirmExplorerName(hExplorer, strPath.c_str());
                bOpenAfterwards = ::IsWindowVisible(hExplorer) != FALSE;
                strKept = ExplorerName(hExplorer);
                if (bOpenAfterwards)
                    ::PostMessageW(hExplorer, WM_COMMAND, IDCANCEL, 0);
            });
            EXPECT_EQ(1, nDialogs);
            const std::vector<std::wstring>& messages = TestApp().m_messages;
            if (bFits)
            {
                EXPECT_FALSE(bOpenAfterwards);
                EXPECT_TRUE(messages.empty()) << CStringA(messages.empty() ? L"" : messages[0].c_str()).GetString();
                EXPECT_TRUE(Took(road, strPath));
                continue;
            }
            EXPECT_TRUE(bOpenAfterwards);
            EXPECT_EQ(strPath, std::wstring(strKept));
            ASSERT_EQ(1u, messages.size());
            EXPECT_NE(std::wstring::npos, messages[0].find(L"最多只能有 255 个字符"));
            EXPECT_NE(std::wstring::npos, messages[0].find(std::to_wstring(strPath.size()) + L" 个字符"));
            EXPECT_FALSE(Took(road, strPath));
        }
    }
}

// 插入图像 and 插入图形 gave the keyboard to the preview's read-only path field: typed keys went nowhere and Enter took
// the file selected before. Each dialog opens with the caret in its name box; a full path typed with real keys over
// what stands there and Enter take that file. The keys go to the dialog's own loop, as a user's do.
TEST_F(ViewFileDialogsTest, EveryFileDialogTakesANameTypedAsItOpens)
{
    for (const DialogRoad& road : ROADS)
    {
        SCOPED_TRACE(road.pszName);
        const std::wstring strName = std::wstring(L"typed") + road.pszExtension;
        const std::wstring strPath = s_pFiles->PathOf(strName.c_str());
        if (road.nCommand == ID_INSERT_IMAGE)
            s_pFiles->Picture(strName.c_str(), L"image/bmp", 60, 40, 96.0f);
        if (road.nCommand == ID_INSERT_GRAPHIC)
            s_pFiles->Dxf(strName.c_str(), CImportFixtures::Circle(0, 0, 50));
        int nDialogs = 0;
        bool bShown = false;
        Run(road, [&](HWND hExplorer) {
            ++nDialogs;
            ::SetForegroundWindow(hExplorer);
            Pump();
            EXPECT_EQ(ExplorerNameField(hExplorer), ::GetFocus());
            if (road.nCommand == ID_INSERT_IMAGE)
                bShown = SaveScreenshot(hExplorer, L"insert-image-opened");
            ReleaseControlKey();  // still down from Ctrl+P as the accelerator saw it
            QueueKeys(strPath.c_str());
            QueueKey(VK_RETURN);
        });
        EXPECT_EQ(1, nDialogs);
        EXPECT_TRUE(Took(road, strPath));
        EXPECT_TRUE(bShown || road.nCommand != ID_INSERT_IMAGE) << "the picture of the typed name";
    }
}

// The file dialogs opened at the frame's top-left corner and the selection dialogs at (100, 200) of the screen.
TEST_F(ViewFileDialogsTest, EveryFileDialogAndTheSelectionDialogsOpenCentredOverTheMainFrame)
{
    m_pFrame->SetWindowPos(nullptr, 40, 20, 1100, 760, SWP_NOZORDER);
    Pump();
    CRect rcFrame;
    m_pFrame->GetWindowRect(&rcFrame);
    auto expectCentred = [&](HWND hWnd) {
        CRect rect;
        ::GetWindowRect(hWnd, &rect);
        EXPECT_NEAR(rcFrame.CenterPoint().x, rect.CenterPoint().x, 1);
        EXPECT_NEAR(rcFrame.CenterPoint().y, rect.CenterPoint().y, 1);
    };
    for (const DialogRoad& road : ROADS)
    {
        SCOPED_TRACE(road.pszName);
        int nDialogs = 0;
        Run(road, [&](HWND hExplorer) {
            ++nDialogs;
            expectCentred(hExplorer);
            ::PostMessageW(hExplorer, WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(1, nDialogs);
    }
    for (UINT nCommand : {ID_SELECT_BY_COLOR, ID_SELECT_BY_INPUT})
    {
        SCOPED_TRACE(nCommand);
        int nDialogs = 0;
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            ++nDialogs;
            expectCentred(info.hWnd);
            ::PostMessageW(info.hWnd, WM_COMMAND, IDCANCEL, 0);
        };
        m_pView->SendMessage(WM_COMMAND, nCommand, 0);
        Pump();
        m_hook.m_onIdle = nullptr;
        EXPECT_EQ(1, nDialogs);
    }
}
