// 打开 with a name typed as a user types it; and every damaged picture of the kept fixtures, as a user meets it:
// picked in 图像 > 插入图像's open dialog (the preview says it cannot read it), confirmed there (the program's
// message, nothing placed), and as the backdrop of a design opened with 文件 > 打开 (the design opens without it and
// says so). The 29-byte GIF without colour tables crashed all three in Wine's decoder.
#include "AppIds.h"
#include "CAMessageBoxEx.h"
#include "CFigoraEngine.h"
#include "CMainFrame.h"
#include "COwnFileDlg.h"
#include "CTessaloomApp.h"
#include "CTessaloomDoc.h"
#include "CTessaloomView.h"
#include "DocumentIds.h"
#include "Figora.h"
#include "FileDialogIds.h"
#include "GLOBE_PARA.h"
#include "HostilePictures.h"
#include "InputTool.h"
#include "Libora.h"
#include "LiboraTest.h"
#include "Localisation.h"
#include "MessageBoxIds.h"
#include "OPTIONTSF_DATA.h"
#include "PictureFiles.h"
#include "TestSupport.h"
#include "resource.h"

#include <gtest/gtest.h>
#include <wincodec.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
const int KEY_ENTER = 13;
const int KEY_END_TOOL = 15;

// The program's application object with its own template and main frame, as start-up makes them.
class CRoadApp : public CTessaloomApp
{
public:
    using CTessaloomApp::CreateDocumentTemplate;
    using CTessaloomApp::CreateMainFrame;
    using CTessaloomApp::StartOle;
};

std::vector<BYTE> ReadBytes(const std::wstring& strPath)
{
    std::vector<BYTE> bytes;
    const HANDLE hFile =
        ::CreateFileW(strPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return bytes;
    bytes.resize(::GetFileSize(hFile, nullptr));
    DWORD nRead = 0;
    if (!::ReadFile(hFile, bytes.data(), static_cast<DWORD>(bytes.size()), &nRead, nullptr) || nRead != bytes.size())
        bytes.clear();
    ::CloseHandle(hFile);
    return bytes;
}

struct DamagedPicture
{
    LPCWSTR pszName;
    std::vector<BYTE> bytes;
    int nType;  // the engine's picture type of the name's extension
};

std::vector<DamagedPicture> DamagedPictures()
{
    using namespace HostilePictures;
    std::vector<BYTE> notAPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    notAPng.resize(208, 'x');
    return {
        {L"nocolour.gif", GifWithoutColourTables(), 4},
        {L"nocolour.bmp", PaletteBmp(8, 0, 0), 7},
        {L"nocolour.png", PalettePng(false), 10},
        {L"nocolour.tif", PaletteTiff(0), 8},
        {L"huge.bmp", Bmp(30000, 30000), 7},
        {L"bits.tif", Tiff(0x1A000000), 8},
        {L"over.png", Png(8193, 8192), 10},
        {L"huge.jpg", Jpeg(65535, 65535), 1},
        {L"huge.gif", Gif(65535, 65535, 65535, 65535), 4},
        {L"damaged.png", notAPng, 10},
    };
}

class DamagedPicturesRoad : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_pApp = new CRoadApp;
        ASSERT_TRUE(s_pApp->StartOle());
        s_pFolder = new CScratchFolder(L"损坏的图片");
        const std::wstring strProgram = s_pFolder->AddFolder(L"program").GetString();
        ::CreateDirectoryW((strProgram + L"\\Temporary").c_str(), nullptr);
        g_GlobePara.strProgramFolder = strProgram.c_str();
        LiboraTest_SetProgramFolder(strProgram.c_str());
        s_pApp->SetRegistryKey(L"Sorvane Damaged Pictures Road Test");
        RegisterFrameClass(MAIN_WINDOW_CLASS);
        s_pApp->CreateDocumentTemplate();
        ASSERT_TRUE(s_pApp->CreateMainFrame());
        static_cast<CMainFrame*>(s_pApp->m_pMainWnd)->ShowLaidOut();
        Pump();
    }
    static void TearDownTestSuite()
    {
        s_pApp->CloseAllDocuments(FALSE);
        s_pApp->m_pMainWnd->DestroyWindow();
        Pump();
        delete s_pFolder;
        delete s_pApp;
    }
    void SetUp() override { AfxSetModalHook(&m_hook); }
    void TearDown() override
    {
        AfxSetModalHook(nullptr);
        EXPECT_FALSE(m_hook.m_bTimedOut) << "a window was left open";
    }

    static CWnd& Frame() { return *s_pApp->m_pMainWnd; }
    static CTessaloomView* ActiveView()
    {
        CMDIChildWnd* pChild = static_cast<CMDIFrameWnd&>(Frame()).MDIGetActive();
        return pChild != nullptr ? static_cast<CTessaloomView*>(pChild->GetActiveView()) : nullptr;
    }
    static CFigoraEngine& Engine(CTessaloomView& view) { return *CFigoraEngine::Of(view.EngineContext()); }

    // A new design of one run line, saved under the name after add has added to it; its path.
    static std::wstring SaveRunLine(const std::wstring& strName, const std::function<void(MYCDC&)>& add)
    {
        Frame().SendMessage(WM_COMMAND, ID_FILE_NEW);
        Pump();
        CTessaloomView* pView = ActiveView();
        EXPECT_NE(pView, nullptr);
        if (pView == nullptr)
            return std::wstring();
        CTessaloomDoc* pDoc = pView->GetDocument();
        MYCDC& dc = pDoc->m_DrawContext;
        dc.nInsertType = InputTool::INSERT_RUN_LINE;
        for (const POINT& point : {POINT{10000, 10000}, POINT{10300, 10000}, POINT{10300, 10200}})
        {
            dc.ptCursor.x = point.x;
            dc.ptCursor.y = point.y;
            OnLButtonDown_Draw(&dc);
        }
        for (int nKey : {KEY_ENTER, KEY_END_TOOL})
        {
            dc.nKey = nKey;
            OnKeyDown_Draw(&dc);
        }
        add(dc);
        const std::wstring strDesign = s_pFolder->PathOf(strName.c_str()).GetString();
        EXPECT_TRUE(pDoc->OnSaveDocument(strDesign.c_str()));
        SetObjModifiedFlag(&dc, 0);
        pDoc->OnCloseDocument();
        Pump();
        return strDesign;
    }

    // A design of one run line over a sound 60 x 40 PNG as its backdrop, saved; then the PNG's bytes in the file
    // replaced by the damaged picture's (its count and type with them), as a file damaged on disk would hold it.
    static std::wstring DesignHolding(const DamagedPicture& picture)
    {
        const std::vector<BYTE> sound =
            PictureFiles::Encode(GUID_ContainerFormatPng, 60, 40, [](UINT, UINT) { return 0xFF3070C0; });
        const std::wstring strSound = s_pFolder->Write(L"sound.png", sound).GetString();
        const std::wstring strDesignName = std::wstring(picture.pszName) + L".tsf";
        const std::wstring strDesign = SaveRunLine(strDesignName, [&](MYCDC& dc) {
            su_dPOINT at;
            at.x = at.y = 10100;
            EXPECT_TRUE(CreateImageObject_Draw(&dc, at, 10, strSound.c_str(), g_GlobePara.strProgramFolder));
        });

        std::vector<BYTE> bytes = ReadBytes(strDesign);
        const auto found = std::search(bytes.begin(), bytes.end(), sound.begin(), sound.end());
        EXPECT_NE(found, bytes.end());
        const size_t nAt = static_cast<size_t>(found - bytes.begin());
        const int nCount = static_cast<int>(picture.bytes.size());
        std::memcpy(&bytes[nAt - 4], &nCount, 4);
        std::memcpy(&bytes[nAt - 4 - 4 * 8 - 4], &picture.nType, 4);  // type, four doubles, count
        bytes.erase(found, found + static_cast<std::ptrdiff_t>(sound.size()));
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(nAt), picture.bytes.begin(), picture.bytes.end());
        s_pFolder->Write(strDesignName.c_str(), bytes);
        return strDesign;
    }

    // The preview of the open dialog as it shows: white, with grey words across its middle and nothing else.
    static bool PreviewSaysUnreadable(COwnFileDlg& dialog)
    {
        CRect rect;
        dialog.GetDlgItem(IDC_PREVIEW_FRAME)->GetWindowRect(&rect);
        dialog.ScreenToClient(&rect);
        rect.DeflateRect(4, 10, 4, 4);
        const std::vector<COLORREF> pixels = ShownPixels(dialog.m_hWnd, rect);
        int nInk = 0;
        for (const COLORREF colour : pixels)
        {
            const bool bGrey = GetRValue(colour) == GetGValue(colour) && GetGValue(colour) == GetBValue(colour);
            if (!bGrey)
                return false;
            nInk += colour != RGB(255, 255, 255) ? 1 : 0;
        }
        return nInk > 30;
    }

    // The program's message box: its text read, its picture kept, closed with its button.
    void ReadMessageBox(const AFX_MODAL_INFO& info, const std::wstring& strShot)
    {
        ASSERT_TRUE(info.pObject != nullptr && info.pObject->IsKindOf(RUNTIME_CLASS(CAMessageBoxEx)));
        wchar_t szText[1024] = {};
        ::GetDlgItemTextW(info.hWnd, IDC_MESSAGEBOX_TEXT, szText, 1024);
        m_messages.push_back(szText);
        if (!strShot.empty())
            SaveScreenshot(info.hWnd, strShot.c_str());
        ::PostMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
    }

    static CRoadApp* s_pApp;
    static CScratchFolder* s_pFolder;
    CScriptHook m_hook;
    std::vector<std::wstring> m_messages;
};

CRoadApp* DamagedPicturesRoad::s_pApp = nullptr;
CScratchFolder* DamagedPicturesRoad::s_pFolder = nullptr;
}  // namespace

TEST_F(DamagedPicturesRoad, EachIsRefusedWithAMessageInThePreviewTheInsertAndTheOpen)
{
    bool bFirst = true;
    for (const DamagedPicture& picture : DamagedPictures())
    {
        const std::wstring strName = picture.pszName;
        SCOPED_TRACE(CStringA(strName.c_str()).GetString());
        const std::wstring strDesign = DesignHolding(picture);
        const std::wstring strPicture = s_pFolder->Write(picture.pszName, picture.bytes).GetString();

        // 打开 the design that holds it: it opens without the backdrop and says so.
        g_GlobePara.strLastOpenPath = strDesign.c_str();
        g_GlobePara.byPreview = 1;
        g_GlobePara.byDesignInfo = 1;
        m_messages.clear();
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            if (info.pObject != nullptr && info.pObject->IsKindOf(RUNTIME_CLASS(COwnFileDlg)))
                ConfirmExplorerName(info.hWnd, (strName + L".tsf").c_str());
            else
                ReadMessageBox(info, bFirst ? L"damaged-picture-open-message" : L"");
        };
        Frame().SendMessage(WM_COMMAND, ID_FILE_OPEN);
        Pump();
        ASSERT_EQ(m_messages.size(), 1u);
        CString strLeftOut = LoadLanguageStringCopy(IDS_PICTURES_LEFT_OUT);
        strLeftOut.Replace(L"%2", L"1");
        strLeftOut.Replace(L"%1", strDesign.c_str());
        EXPECT_EQ(m_messages[0], strLeftOut.GetString());
        CTessaloomView* pView = ActiveView();
        ASSERT_NE(pView, nullptr);
        EXPECT_EQ(std::wstring(pView->GetDocument()->GetPathName()), strDesign);
        EXPECT_EQ(Engine(*pView).Objects().size(), 1u) << "the run line";
        EXPECT_TRUE(Engine(*pView).Images().empty());
        EXPECT_FALSE(pView->GetDocument()->IsModified());

        // 图像 > 插入图像 into it: the preview says it cannot read the picture, and confirming it is refused.
        OPTIONTSF_DATA options;
        options.strLastPath = strPicture.c_str();
        options.nOption1 = options.nOption2 = 1;
        WriteOptionPicData_Export(options);
        m_messages.clear();
        bool bPreviewed = false;
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            COwnFileDlg* pDialog = dynamic_cast<COwnFileDlg*>(info.pObject);
            if (pDialog == nullptr)
                return ReadMessageBox(info, bFirst ? L"damaged-picture-insert-message" : L"");
            ASSERT_TRUE(SelectExplorerFile(info.hWnd, picture.pszName));
            CScriptHook::PumpMessages(100);
            bPreviewed = PreviewSaysUnreadable(*pDialog);
            EXPECT_TRUE(bPreviewed);
            for (int nID : {IDC_PREVIEW_WIDTH, IDC_PREVIEW_HEIGHT})
            {
                CString strSize;
                pDialog->GetDlgItemText(nID, strSize);
                EXPECT_TRUE(strSize.IsEmpty()) << CStringA(strSize).GetString();
            }
            if (bFirst)
                SaveScreenshot(info.hWnd, L"damaged-picture-preview");
            ConfirmExplorerName(info.hWnd, strName.c_str());
        };
        Frame().SendMessage(WM_COMMAND, ID_INSERT_IMAGE);
        Pump();
        m_hook.m_onIdle = nullptr;
        EXPECT_TRUE(bPreviewed);
        EXPECT_EQ(m_messages, std::vector<std::wstring>{LoadLanguageStringCopy(IDS_UNSUPPORTED_FORMAT).GetString()});
        EXPECT_TRUE(Engine(*pView).Images().empty());
        EXPECT_EQ(Engine(*pView).Objects().size(), 1u);
        s_pApp->CloseAllDocuments(FALSE);
        Pump();
        bFirst = false;
    }
}

// 打开 gave the keyboard to the preview's read-only path field: a typed name went nowhere and Enter opened the file
// shown before. The dialog opens with the caret in its name box; a name typed over the last file's and Enter open it.
TEST_F(DamagedPicturesRoad, OpenTakesTheNameTypedAsTheDialogOpens)
{
    const std::wstring strLast = SaveRunLine(L"上次.tsf", [](MYCDC&) {});
    const std::wstring strTyped = SaveRunLine(L"typed.tsf", [](MYCDC&) {});
    g_GlobePara.strLastOpenPath = strLast.c_str();
    bool bFocused = false;
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        ASSERT_TRUE(info.pObject != nullptr && info.pObject->IsKindOf(RUNTIME_CLASS(COwnFileDlg)));
        ::SetForegroundWindow(info.hWnd);
        Pump();
        bFocused = ::GetFocus() == ExplorerNameField(info.hWnd);
        SaveScreenshot(info.hWnd, L"file-open-caret-in-name");
        QueueKeys(L"typed.tsf");  // the keys go to the dialog's own loop, as a user's do
        QueueKey(VK_RETURN);
    };
    Frame().SendMessage(WM_COMMAND, ID_FILE_OPEN);
    Pump();
    m_hook.m_onIdle = nullptr;
    EXPECT_TRUE(bFocused) << "the caret in 文件名";
    CTessaloomView* pView = ActiveView();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(std::wstring(pView->GetDocument()->GetPathName()), strTyped);
    s_pApp->CloseAllDocuments(FALSE);
    Pump();
}
