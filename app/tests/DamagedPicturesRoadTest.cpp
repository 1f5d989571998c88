// 打开 with a name typed as a user types it; and every damaged or hostile picture of the kept fixtures, as a user
// meets it: picked in 图像 > 插入图像's open dialog (the preview says why it cannot show it), confirmed there (the
// program's message saying the same, nothing placed), and as the backdrop of a design opened with 文件 > 打开 (the
// design opens without it and says why). The 29-byte GIF without colour tables crashed all three in Wine's decoder;
// a 41-byte PNG announcing a text of 2 GB, a BMP of 16,777,216 x 4 pixels and a progressive JPEG of 1,000 scans kept
// them busy for seconds to minutes and took gigabytes; a 120-byte BMP coded in runs, and a GIF and a TIFF of a few
// hundred kilobytes, that the system's decoders expand whole to 8,192 x 8,192 pixels took seconds and hundreds of
// megabytes.
#include "AppIds.h"
#include "CFigoraEngine.h"
#include "COwnFileDlg.h"
#include "CTessaloomDoc.h"
#include "CTessaloomView.h"
#include "DocumentIds.h"
#include "Figora.h"
#include "FileDialogIds.h"
#include "GLOBE_PARA.h"
#include "HostilePictures.h"
#include "InputTool.h"
#include "Libora.h"
#include "Localisation.h"
#include "OPTIONTSF_DATA.h"
#include "PictureFiles.h"
#include "ProgramFixture.h"
#include "TestSupport.h"
#include "resource.h"

#include <gtest/gtest.h>
#include <wincodec.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace
{
const int KEY_ENTER = 13;
const int KEY_END_TOOL = 15;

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
    PictureRefusal refusal;  // NONE: decoded
};

// Each a few bytes to a few hundred kilobytes.
std::vector<DamagedPicture> DamagedPictures()
{
    using namespace HostilePictures;
    using Refusal = PictureRefusal;
    const DWORD ALL_BUT_A_BYTE = 0x7FFFFFFF;
    std::vector<BYTE> notAPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    notAPng.resize(208, 'x');
    return {
        {L"nocolour.gif", GifWithoutColourTables(), 4, Refusal::UNREADABLE},
        {L"huge.bmp", Bmp(30000, 30000), 7, Refusal::TOO_MANY_PIXELS},
        {L"wide.bmp", Bmp(1 << 24, 4), 7, Refusal::SIDE_TOO_LONG},
        {L"deep-scans.jpg", ProgressiveJpeg(8192, 8192, 3, 300), 1, Refusal::TOO_MUCH_MEMORY},
        {L"texts.png", PngWithTextChunks(300, 1u << 20), 10, Refusal::NONE},
        {L"nocolour.bmp", PaletteBmp(8, 0, 0), 7, Refusal::UNREADABLE},
        {L"nocolour.png", PalettePng(false), 10, Refusal::UNREADABLE},
        {L"nocolour.tif", PaletteTiff(0), 8, Refusal::UNREADABLE},
        {L"bits.tif", Tiff(0x1A000000), 8, Refusal::UNREADABLE},
        {L"over.png", Png(8193, 8192), 10, Refusal::TOO_MANY_PIXELS},
        {L"sound-9000.png", Png(9000, 9000), 10, Refusal::TOO_MANY_PIXELS},
        {L"huge.jpg", Jpeg(65535, 65535), 1, Refusal::TOO_MANY_PIXELS},
        {L"huge.gif", Gif(65535, 65535, 65535, 65535), 4, Refusal::TOO_MANY_PIXELS},
        {L"damaged.png", notAPng, 10, Refusal::UNREADABLE},
        {L"text.png", PngAnnouncingChunk("tEXt", ALL_BUT_A_BYTE), 10, Refusal::UNREADABLE},
        {L"ztext.png", PngAnnouncingChunk("zTXt", ALL_BUT_A_BYTE), 10, Refusal::UNREADABLE},
        {L"itext.png", PngAnnouncingChunk("iTXt", ALL_BUT_A_BYTE), 10, Refusal::UNREADABLE},
        {L"line.bmp", Bmp(1 << 26, 1), 7, Refusal::SIDE_TOO_LONG},
        {L"line.tif", Tiff(3, 1 << 26, 1), 9, Refusal::SIDE_TOO_LONG},
        {L"scans.jpg", ProgressiveJpeg(4096, 4096, 3, 1000), 1, Refusal::TOO_MANY_SCANS},
        {L"rle4.bmp", RleBmp(8192, 8192, 4), 7, Refusal::DECODED_WHOLE_TOO_LARGE},
        {L"rle8.bmp", RleBmp(32768, 2048, 8), 7, Refusal::DECODED_WHOLE_TOO_LARGE},
        {L"flat.gif", FlatGif(8192, 8192), 4, Refusal::DECODED_WHOLE_TOO_LARGE},
        {L"strip.tif", StripTiff(2048, 4097, 4, 16, 4097), 8, Refusal::TIFF_PIECE_TOO_LARGE},
    };
}

// What the program says of each refusal, its caps as the read-me gives them: pinned here, so that a cap changed in
// the code and not in the texts, or a text naming the wrong unit, fails.
CString ReasonOf(PictureRefusal refusal)
{
    static const struct
    {
        PictureRefusal refusal;
        const wchar_t* pszText;
    } REASONS[] = {
        {PictureRefusal::TOO_MANY_PIXELS, L"图片太大，无法读取：像素数（宽 × 高）最多为 8192 × 8192。"},
        {PictureRefusal::SIDE_TOO_LONG, L"图片太大，无法读取：宽和高最多为 32768 像素。"},
        {PictureRefusal::FILE_TOO_LARGE, L"图片文件太大，无法读取：文件最多为 64 MiB。"},
        {PictureRefusal::TOO_MUCH_MEMORY,
         L"图片太大，无法读取：这种 JPEG（渐进式或分多次扫描）解码时需要的内存最多为 200 MiB。"},
        {PictureRefusal::TOO_MANY_SCANS, L"无法读取此图片：这种 JPEG（渐进式或分多次扫描）的扫描太多，解码会太慢。"},
        {PictureRefusal::DECODED_WHOLE_TOO_LARGE,
         L"图片太大，无法读取：GIF（各帧合计）和 RLE 压缩的 BMP 最多为 4096 × 4096 像素。"},
        {PictureRefusal::TIFF_PIECE_TOO_LARGE, L"无法读取此图片：TIFF 的每个条带、图块或一行图块解码后最多为 64 MiB。"},
    };
    for (const auto& reason : REASONS)
        if (reason.refusal == refusal)
            return reason.pszText;
    return L"无法读取此图片，可能已损坏。";
}

// A refusal's short name, for the screenshots.
std::wstring RefusalName(PictureRefusal refusal)
{
    static const struct
    {
        PictureRefusal refusal;
        const wchar_t* pszName;
    } NAMES[] = {{PictureRefusal::UNREADABLE, L"unreadable"},  {PictureRefusal::TOO_MANY_PIXELS, L"pixels"},
                 {PictureRefusal::SIDE_TOO_LONG, L"side"},     {PictureRefusal::FILE_TOO_LARGE, L"file"},
                 {PictureRefusal::TOO_MUCH_MEMORY, L"memory"}, {PictureRefusal::TOO_MANY_SCANS, L"scans"},
                 {PictureRefusal::DECODED_WHOLE_TOO_LARGE, L"whole"}, {PictureRefusal::TIFF_PIECE_TOO_LARGE, L"strip"}};
    for (const auto& name : NAMES)
        if (name.refusal == refusal)
            return name.pszName;
    return L"decoded";
}

class DamagedPicturesRoad : public ProgramFixture
{
protected:
    static void SetUpTestSuite() { StartProgram(L"损坏的图片", L"Sorvane Damaged Pictures Road Test"); }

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
        const std::vector<BYTE> bytes =
            HostilePictures::WithBackdrop(ReadBytes(strDesign), sound, picture.bytes, picture.nType);
        EXPECT_FALSE(bytes.empty());
        s_pFolder->Write(strDesignName.c_str(), bytes);
        return strDesign;
    }

    // The preview of the open dialog shows the text as it says why it shows no picture, and nothing else.
    static bool PreviewSays(COwnFileDlg& dialog, const CString& strText)
    {
        const CRect rect = dialog.GetPreviewRect();
        CPictureDC expected(rect.Width(), rect.Height());
        const CRect rcExpected(0, 0, rect.Width(), rect.Height());
        CBrush white(RGB(255, 255, 255));
        expected.FillRect(rcExpected, &white);
        COwnFileDlg::DrawNote(&expected, rcExpected, strText, dialog.GetFont());
        std::vector<COLORREF> pixels;
        for (int y = 0; y < rect.Height(); ++y)
            for (int x = 0; x < rect.Width(); ++x)
                pixels.push_back(expected.GetPixel(x, y));
        return DifferingPixels(ShownPixels(dialog.m_hWnd, rect), pixels) == 0;
    }
};
}  // namespace

// Each says what is true in all three places: the preview, the message of 插入图像, and the message of 打开 for the
// design holding it. A hostile picture that decodes is shown, placed and opened with the design.
TEST_F(DamagedPicturesRoad, EachIsRefusedWithItsReasonInThePreviewTheInsertAndTheOpenOrShown)
{
    std::set<PictureRefusal> shot;  // the refusals whose pictures are kept
    for (const DamagedPicture& picture : DamagedPictures())
    {
        const std::wstring strName = picture.pszName;
        SCOPED_TRACE(CStringA(strName.c_str()).GetString());
        const bool bRefused = picture.refusal != PictureRefusal::NONE;
        const std::wstring strShot =
            shot.insert(picture.refusal).second ? L"picture-" + RefusalName(picture.refusal) : L"";
        const CString strReason = ReasonOf(picture.refusal);
        const std::wstring strDesign = DesignHolding(picture);
        const std::wstring strPicture = s_pFolder->Write(picture.pszName, picture.bytes).GetString();

        // 打开 the design that holds it: it opens without the backdrop and says why, or with it and says nothing.
        g_GlobePara.strLastOpenPath = strDesign.c_str();
        g_GlobePara.byPreview = 1;
        g_GlobePara.byDesignInfo = 1;
        m_messages.clear();
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            if (info.pObject != nullptr && info.pObject->IsKindOf(RUNTIME_CLASS(COwnFileDlg)))
                ConfirmExplorerName(info.hWnd, (strName + L".tsf").c_str());
            else
                ReadMessageBox(info, strShot.empty() ? L"" : strShot + L"-open-message");
        };
        Frame().SendMessage(WM_COMMAND, ID_FILE_OPEN);
        Pump();
        CTessaloomView* pView = ActiveView();
        ASSERT_NE(pView, nullptr);
        EXPECT_EQ(std::wstring(pView->GetDocument()->GetPathName()), strDesign);
        EXPECT_EQ(Engine(*pView).Objects().size(), 1u) << "the run line";
        EXPECT_EQ(Engine(*pView).Images().size(), bRefused ? 0u : 1u);
        EXPECT_FALSE(pView->GetDocument()->IsModified());
        if (bRefused)
        {
            CString strLeftOut = LoadLanguageStringCopy(IDS_PICTURES_LEFT_OUT);
            strLeftOut.Replace(L"%3", strReason);
            strLeftOut.Replace(L"%2", L"1");
            strLeftOut.Replace(L"%1", strDesign.c_str());
            EXPECT_EQ(m_messages, std::vector<std::wstring>{strLeftOut.GetString()});
        }
        else
            EXPECT_TRUE(m_messages.empty());
        const size_t nImages = Engine(*pView).Images().size();

        // 图像 > 插入图像 into it: the preview says why it shows no picture, and confirming it says the same; or the
        // preview shows the picture with its size and confirming places it.
        OPTIONTSF_DATA options;
        options.strLastPath = strPicture.c_str();
        options.nOption1 = options.nOption2 = 1;
        WriteOptionPicData_Export(options);
        m_messages.clear();
        bool bPreviewed = false;
        m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            COwnFileDlg* pDialog = dynamic_cast<COwnFileDlg*>(info.pObject);
            if (pDialog == nullptr)
                return ReadMessageBox(info, strShot.empty() ? L"" : strShot + L"-insert-message");
            ASSERT_TRUE(SelectExplorerFile(info.hWnd, picture.pszName));
            CScriptHook::PumpMessages(100);
            bPreviewed = PreviewSays(*pDialog, strReason) == bRefused;
            for (int nID : {IDC_PREVIEW_WIDTH, IDC_PREVIEW_HEIGHT})
            {
                CString strSize;
                pDialog->GetDlgItemText(nID, strSize);
                EXPECT_EQ(strSize.IsEmpty(), bRefused) << CStringA(strSize).GetString();
            }
            if (!strShot.empty())
                SaveScreenshot(info.hWnd, (strShot + L"-preview").c_str());
            ConfirmExplorerName(info.hWnd, strName.c_str());
        };
        Frame().SendMessage(WM_COMMAND, ID_INSERT_IMAGE);
        Pump();
        m_hook.m_onIdle = nullptr;
        EXPECT_TRUE(bPreviewed);
        if (bRefused)
            EXPECT_EQ(m_messages, std::vector<std::wstring>{strReason.GetString()});
        else
            EXPECT_TRUE(m_messages.empty());
        EXPECT_EQ(Engine(*pView).Images().size(), nImages + (bRefused ? 0 : 1));
        EXPECT_EQ(Engine(*pView).Objects().size(), 1u);
        s_pApp->CloseAllDocuments(FALSE);
        Pump();
    }
}

// A picture's file one byte beyond the size cap of 64 MiB, a sound PNG in its first bytes: the preview and 插入图像 say the file is too
// large, before it is read.
TEST_F(DamagedPicturesRoad, AFileBeyondTheSizeCapIsRefusedAsTooLarge)
{
    Frame().SendMessage(WM_COMMAND, ID_FILE_NEW);
    Pump();
    CTessaloomView* pView = ActiveView();
    ASSERT_NE(pView, nullptr);
    const std::wstring strPicture =
        s_pFolder
            ->Write(L"large.png",
                    PictureFiles::Encode(GUID_ContainerFormatPng, 60, 40, [](UINT, UINT) { return 0xFF3070C0; }))
            .GetString();
    const HANDLE hFile = ::CreateFileW(strPicture.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    LARGE_INTEGER end;
    end.QuadPart = (64LL << 20) + 1;
    EXPECT_TRUE(::SetFilePointerEx(hFile, end, nullptr, FILE_BEGIN) && ::SetEndOfFile(hFile));
    ::CloseHandle(hFile);
    const CString strReason = ReasonOf(PictureRefusal::FILE_TOO_LARGE);
    OPTIONTSF_DATA options;
    options.strLastPath = strPicture.c_str();
    options.nOption1 = options.nOption2 = 1;
    WriteOptionPicData_Export(options);
    bool bPreviewed = false;
    m_hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
        COwnFileDlg* pDialog = dynamic_cast<COwnFileDlg*>(info.pObject);
        if (pDialog == nullptr)
            return ReadMessageBox(info, L"picture-file-insert-message");
        ASSERT_TRUE(SelectExplorerFile(info.hWnd, L"large.png"));
        CScriptHook::PumpMessages(100);
        bPreviewed = PreviewSays(*pDialog, strReason);
        SaveScreenshot(info.hWnd, L"picture-file-preview");
        ConfirmExplorerName(info.hWnd, L"large.png");
    };
    Frame().SendMessage(WM_COMMAND, ID_INSERT_IMAGE);
    Pump();
    m_hook.m_onIdle = nullptr;
    EXPECT_TRUE(bPreviewed);
    EXPECT_EQ(m_messages, std::vector<std::wstring>{strReason.GetString()});
    EXPECT_TRUE(Engine(*pView).Images().empty());
    s_pApp->CloseAllDocuments(FALSE);
    Pump();
    ::DeleteFileW(strPicture.c_str());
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
