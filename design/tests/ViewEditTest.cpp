// The edit and layout commands of the view: what reaches the engine through the real dialogs (scripted through
// the modal hook), when each command runs, what its items show, and the clipboard between two open designs.
#include "CClipboardBlock.h"
#include "CFigoraEngine.h"
#include "CRecordingApp.h"
#include "CommandDialogsIds.h"
#include "Figora.h"
#include "HostileItems.h"
#include "Localisation.h"
#include "Needlora.h"
#include "SharedStringIds.h"
#include "UnitScale.h"
#include "ViewIds.h"
#include "ViewToolsFixture.h"
#include "resource.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
const double CLOSE = 0.5;  // logical units: 0.05 mm
const double INCH = 1.0 / 25.4;
const double SQUARE_AT = 2000;  // logical units from the design area's corner to the copy tools' square

struct Box
{
    double dLeft, dTop, dRight, dBottom;
};

class ViewEditTest : public ViewToolsFixture
{
protected:
    void TearDown() override
    {
        g_dUnitScale = 1.0;
        ViewToolsFixture::TearDown();
    }
    CFigoraEngine& Engine(CTessaloomView* pView = nullptr) { return *CFigoraEngine::Of(&Context(pView ? pView : m_pView)); }
    const ObjectList& Objects() { return Engine().Objects(); }

    // A run line round a rectangle (logical units), selected alone; or a closed polyline; or a fill with the
    // rectangle as its hole.
    enum Kind
    {
        RUN_LINE,
        POLYLINE,
        FILL,
        FILL_WITH_HOLE
    };
    void AddBox(Box b, Kind kind = RUN_LINE)
    {
        MYCDC& dc = Context(m_pView);
        const bool bFill = kind == FILL || kind == FILL_WITH_HOLE;
        const int nType = kind == RUN_LINE ? CDesignObject::TYPE_RUN_LINE
                          : kind == POLYLINE ? CDesignObject::TYPE_POLYLINE
                                             : CDesignObject::TYPE_FILL;
        auto object = std::make_unique<CDesignObject>(nType, *dc.pDefDrawState, *dc.pDefStitchFill, *dc.pDefStitchEffect);
        object->fill.byStitchType = bFill ? STITCH_FILL::CODE_TATAMI : STITCH_FILL::CODE_RUN;
        object->bClosed = kind == POLYLINE;
        const auto ring = [](Box r) {
            const double xs[] = {r.dLeft, r.dRight, r.dRight, r.dLeft};
            const double ys[] = {r.dTop, r.dTop, r.dBottom, r.dBottom};
            std::vector<su_dPOINT> line(4);
            for (size_t i = 0; i < line.size(); ++i)
            {
                OffSetData(line[i]);
                line[i].x = xs[i];
                line[i].y = ys[i];
            }
            return line;
        };
        if (kind == FILL_WITH_HOLE)
            object->contours.push_back(ring({b.dLeft - 150, b.dTop - 150, b.dRight + 150, b.dBottom + 150}));
        object->contours.push_back(ring(b));
        if (kind == RUN_LINE)
            object->contours.back().push_back(object->contours.back().front());
        Engine().Restitch(*object);
        for (const auto& other : Objects())
            other->bSelected = false;
        object->bSelected = true;
        Engine().Append(std::move(object));
        Engine().Publish(dc);
    }
    static Box BoxOf(const CDesignObject& object)
    {
        Box box{0, 0, 0, 0};
        bool bAny = false;
        object.Widen(box.dLeft, box.dTop, box.dRight, box.dBottom, bAny);
        return box;
    }
    void ExpectBoxes(const std::vector<Box>& expected)
    {
        ASSERT_EQ(Objects().size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
        {
            const Box box = BoxOf(*Objects()[i]);
            EXPECT_NEAR(box.dLeft, expected[i].dLeft, CLOSE) << "object " << i;
            EXPECT_NEAR(box.dTop, expected[i].dTop, CLOSE) << "object " << i;
            EXPECT_NEAR(box.dRight, expected[i].dRight, CLOSE) << "object " << i;
            EXPECT_NEAR(box.dBottom, expected[i].dBottom, CLOSE) << "object " << i;
        }
    }
    void Fresh()
    {
        Engine().Clear();
        MYCDC& dc = Context(m_pView);
        dc.nBusy = 0;
        dc.nInputStep = 0;
        dc.nInsertType = -1;
        dc.nToolMode = 0;
        Engine().Publish(dc);
    }

    // Sends the command; the script gets the dialog it opens (once) and ends it. False when none opened.
    bool WithDialog(UINT nCommand, const std::function<void(HWND)>& script)
    {
        return WithDialog([this, nCommand] { Command(nCommand); }, script);
    }
    // The same for a dialog that an action opens (a bar's button, a frame command).
    bool WithDialog(const std::function<void()>& action, const std::function<void(HWND)>& script)
    {
        bool bShown = false;
        CScriptHook hook;
        hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            if (bShown)
                return;
            bShown = true;
            script(info.hWnd);
        };
        AfxSetModalHook(&hook);
        action();
        AfxSetModalHook(nullptr);
        Pump();
        EXPECT_FALSE(hook.m_bTimedOut);
        return bShown;
    }
    static void Type(HWND hDialog, int nID, const wchar_t* pszText) { ::SetDlgItemTextW(hDialog, nID, pszText); }
    static std::wstring Text(HWND hDialog, int nID)
    {
        wchar_t szText[64] = L"";
        ::GetDlgItemTextW(hDialog, nID, szText, 64);
        return szText;
    }
    static void Press(HWND hDialog, int nID) { ::SendMessageW(::GetDlgItem(hDialog, nID), BM_CLICK, 0, 0); }
    static void Ok(HWND hDialog) { Press(hDialog, IDOK); }

    // A new design of one 40 mm square fill at (SQUARE_AT, SQUARE_AT), selected, zoomed out so that the copies
    // placed round it are in sight, all inside the design area.
    void SquareFillInSight()
    {
        Fresh();
        AddBox({SQUARE_AT, SQUARE_AT, SQUARE_AT + 400, SQUARE_AT + 400}, FILL);
        for (UINT nCommand : {ID_VIEW_ZOOM_FIT, ID_VIEW_ZOOM_OUT, ID_VIEW_ZOOM_OUT, ID_VIEW_ZOOM_OUT})
            Command(nCommand);
        Pump();
    }
    // A logical point of the design on the screen, where a real click lands on it.
    POINT OnScreen(double x, double y)
    {
        const MYCDC& dc = Context(m_pView);
        CPoint point(static_cast<int>((x - dc.ptOrigin.x) * dc.dZoom),
                     static_cast<int>((y - dc.ptOrigin.y) * dc.dZoom));
        CRect rectClient;
        m_pView->GetClientRect(&rectClient);
        EXPECT_TRUE(rectClient.PtInRect(point)) << x << ", " << y << " is not in sight";
        m_pView->ClientToScreen(&point);
        return point;
    }
    // A point relative to the square of SquareFillInSight on the screen.
    POINT OnSquare(double x, double y) { return OnScreen(SQUARE_AT + x, SQUARE_AT + y); }
    // Real key presses into the window with the focus: digits, '.', '-' and '\b' (Backspace).
    static void TypeKeys(const wchar_t* pszKeys)
    {
        for (const wchar_t* p = pszKeys; *p != L'\0'; ++p)
        {
            const WORD wVk = *p == L'.' ? VK_OEM_PERIOD : *p == L'-' ? VK_OEM_MINUS : *p == L'\b' ? VK_BACK : WORD(*p);
            PressKey(wVk);
            Pump();
        }
    }
    // The field focused in its dialog in front, its text selected, as a user's double click leaves it.
    static void FocusField(HWND hDialog, int nID)
    {
        ::SetForegroundWindow(hDialog);
        const HWND hField = ::GetDlgItem(hDialog, nID);
        ::SetFocus(hField);
        ::SendMessageW(hField, EM_SETSEL, 0, -1);
        Pump();
    }
    static std::vector<std::wstring> Messages()
    {
        std::vector<std::wstring> messages = TestApp().m_messages;
        TestApp().m_messages.clear();
        return messages;
    }

    // A user's road through a refusal in the dialog the command opens: prepare (may be empty) first, then the bad
    // text retyped with the keys into the field and a click on 确定: the one message, shown and closed with Enter,
    // the dialog still there with the field keeping what was typed, selected, with the focus, and no button keeping
    // the mouse; refused (may be empty) checks more; then the good text retyped and 确定, which closes the dialog.
    // pszShots names pictures of the message and of the dialog it leaves.
    struct Refusal
    {
        UINT nCommand;
        int nField;
        const wchar_t* pszBad;
        std::wstring strMessage;
        const wchar_t* pszGood;
        const wchar_t* pszShots;
    };
    void RefuseThenTake(const Refusal& r, const std::function<void(HWND)>& prepare,
                        const std::function<void()>& refused)
    {
        TestApp().m_messages.clear();
        TestApp().m_bShowBoxes = true;
        bool bShown = false, bStayed = false;
        CScriptHook hook;
        hook.m_onIdle = [&](const AFX_MODAL_INFO& info) {
            if (info.nKind == afxModalMessageBox)
            {
                if (r.pszShots != nullptr && TestApp().m_messages.size() == 1)
                    SaveScreenshot(info.hWnd, (std::wstring(L"message_") + r.pszShots).c_str());
                QueueKey(VK_RETURN);
                return;
            }
            if (bShown || info.nKind != afxModalDialog)
                return;
            bShown = true;
            CDialog& dialog = *static_cast<CDialog*>(info.pObject);
            ::SetForegroundWindow(info.hWnd);
            Pump();
            if (prepare)
                prepare(info.hWnd);
            CWnd& field = *dialog.GetDlgItem(r.nField);
            const HWND hOk = dialog.GetDlgItem(IDOK)->m_hWnd;
            ClickAndRetype(field, r.pszBad);
            ClickWithPointer(hOk);
            bStayed = ::IsWindowVisible(info.hWnd) != FALSE;
            EXPECT_EQ(std::vector<std::wstring>{r.strMessage}, TestApp().m_messages);
            EXPECT_EQ(Text(info.hWnd, r.nField), r.pszBad) << "what was typed stays";
            EXPECT_EQ(&field, CWnd::GetFocus());
            EXPECT_TRUE(IsAllSelected(field));
            EXPECT_EQ(nullptr, ::GetCapture()) << "no button keeps the mouse";
            if (r.pszShots != nullptr)
                SaveScreenshot(info.hWnd, (std::wstring(L"dialog_") + r.pszShots).c_str());
            if (refused)
                refused();
            ClickAndRetype(field, r.pszGood);
            EXPECT_EQ(Text(info.hWnd, r.nField), r.pszGood) << "the keys reach the field";
            ClickWithPointer(hOk);
        };
        AfxSetModalHook(&hook);
        Command(r.nCommand);
        AfxSetModalHook(nullptr);
        Pump();
        TestApp().m_bShowBoxes = false;
        EXPECT_TRUE(bShown);
        EXPECT_TRUE(bStayed) << "确定 refused";
        EXPECT_FALSE(hook.m_bTimedOut) << "the good value is taken";
        EXPECT_EQ(TestApp().m_messages.size(), 1u);
    }
};
}  // namespace

TEST_F(ViewEditTest, TheDialogsHandTheirArgumentsToTheEngine)
{
    const Box square{1000, 1000, 1100, 1100}, wide{1000, 1000, 1200, 1100};
    struct Case
    {
        const char* pszCase;
        double dUnit;
        std::vector<Box> boxes;  // all selected
        UINT nCommand;
        std::function<void(HWND)> script;
        std::vector<Box> expected;
        wchar_t const* pszScreenshot;
    } cases[] = {
        {"move X 3, Y 5 (mm)", 1.0, {{1000, 1100, 1100, 1200}}, ID_LAYOUT_MOVE,
         [](HWND h) { Type(h, IDC_MOVE_X, L"3"); Type(h, IDC_MOVE_Y, L"5"); Ok(h); }, {{1030, 1050, 1130, 1150}},
         L"dialog_move"},
        {"move X 1 (inch)", INCH, {square}, ID_LAYOUT_MOVE, [](HWND h) { Type(h, IDC_MOVE_X, L"1"); Ok(h); },
         {{1254, 1000, 1354, 1100}}, nullptr},
        {"rotate 90 clockwise", 1.0, {square, {1200, 1000, 1300, 1100}}, ID_LAYOUT_ROTATE,
         [](HWND h) { Type(h, IDC_ROTATE_ANGLE, L"90"); Ok(h); }, {{1100, 900, 1200, 1000}, {1100, 1100, 1200, 1200}},
         L"dialog_rotate"},
        {"rotate 90 counter-clockwise", 1.0, {square, {1200, 1000, 1300, 1100}}, ID_LAYOUT_ROTATE,
         [](HWND h) { Type(h, IDC_ROTATE_ANGLE, L"90"); Press(h, IDC_ROTATE_COUNTER_CLOCKWISE); Ok(h); },
         {{1100, 1100, 1200, 1200}, {1100, 900, 1200, 1000}}, nullptr},
        {"rotate 0", 1.0, {wide}, ID_LAYOUT_ROTATE,
         [](HWND h) { Press(h, IDC_ROTATE_COUNTER_CLOCKWISE); Ok(h); }, {wide}, nullptr},
        {"mirror mode 0", 1.0, {wide}, ID_LAYOUT_MIRROR, [](HWND h) { Press(h, IDC_REFLECT_COPY); Ok(h); }, {wide},
         L"dialog_mirror"},
        {"mirror X about right, with copies", 1.0, {wide}, ID_LAYOUT_MIRROR,
         [](HWND h) { Press(h, IDC_REFLECT_X_RIGHT); Press(h, IDC_REFLECT_COPY); Ok(h); },
         {wide, {1200, 1000, 1400, 1100}}, nullptr},
        {"mirror X about left", 1.0, {wide}, ID_LAYOUT_MIRROR, [](HWND h) { Press(h, IDC_REFLECT_X_LEFT); Ok(h); },
         {{800, 1000, 1000, 1100}}, nullptr},
        {"mirror Y about the second corner", 1.0, {wide}, ID_LAYOUT_MIRROR,
         [](HWND h) { Press(h, IDC_REFLECT_Y_SECOND_CORNER); Ok(h); }, {{1000, 1100, 1200, 1200}}, nullptr},
        {"mirror Y about the first corner", 1.0, {wide}, ID_LAYOUT_MIRROR,
         [](HWND h) { Press(h, IDC_REFLECT_Y_FIRST_CORNER); Ok(h); }, {{1000, 900, 1200, 1000}}, nullptr},
        {"resize with 同步 to width 5 (mm)", 1.0, {{0, 0, 100, 40}}, ID_LAYOUT_RESIZE,
         [](HWND h) { Type(h, IDC_RESIZE_WIDTH, L"5"); Ok(h); }, {{0, 0, 50, 20}}, L"dialog_resize"},
        {"offset defaults (mm)", 1.0, {{1000, 1000, 1200, 1100}}, ID_INSERT_OFFSET, [](HWND h) { Ok(h); },
         {{1000, 1000, 1200, 1100}, {987.3, 987.3, 1212.7, 1112.7}, {1012.7, 1012.7, 1187.3, 1087.3}},
         L"dialog_offset"},
        {"fill hole at 0", 1.0, {{150, 150, 250, 250}}, ID_INSERT_FILL_HOLE, [](HWND h) { Ok(h); },
         {{0, 0, 400, 400}, {150, 150, 250, 250}}, L"dialog_fill_hole"},
        {"matrix copy defaults", 1.0, {square}, ID_MATRIX_COPY, [](HWND h) { Ok(h); },
         {square, {1100, 1000, 1200, 1100}, {1000, 1100, 1100, 1200}, {1100, 1100, 1200, 1200}}, L"dialog_matrix_copy"},
        {"matrix copy 1 x 1", 1.0, {square}, ID_MATRIX_COPY,
         [](HWND h) { Type(h, IDC_MATRIX_ROWS, L"1"); Type(h, IDC_MATRIX_COLUMNS, L"1"); Ok(h); }, {square}, nullptr},
        {"matrix copy 2 x 3, gaps 0.5 and 0.2 (cm)", 0.1, {square}, ID_MATRIX_COPY,
         [](HWND h) {
             Type(h, IDC_MATRIX_COLUMNS, L"3");
             Type(h, IDC_MATRIX_ROW_SPACING, L"0.5");
             Type(h, IDC_MATRIX_COLUMN_SPACING, L"0.2");
             Ok(h);
         },
         {square, {1120, 1000, 1220, 1100}, {1240, 1000, 1340, 1100}, {1000, 1150, 1100, 1250},
          {1120, 1150, 1220, 1250}, {1240, 1150, 1340, 1250}},
         nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        Fresh();
        const Kind kind = c.nCommand == ID_INSERT_OFFSET      ? POLYLINE
                          : c.nCommand == ID_INSERT_FILL_HOLE ? FILL_WITH_HOLE
                                                              : RUN_LINE;
        for (const Box& b : c.boxes)
            AddBox(b, kind);
        Command(ID_SELECT_ALL);
        g_dUnitScale = c.dUnit;
        const size_t nSteps = Engine().UndoCount();
        EXPECT_TRUE(WithDialog(c.nCommand, [&](HWND h) {
            if (c.pszScreenshot != nullptr)
                SaveScreenshot(h, c.pszScreenshot);
            c.script(h);
        }));
        ExpectBoxes(c.expected);
        const bool bChanged = Engine().UndoCount() != nSteps;
        if (bChanged)
        {
            EXPECT_EQ(Engine().UndoCount(), nSteps + 1) << "one step";
            Command(ID_UNDO);
            EXPECT_EQ(Objects().size(), c.boxes.size());
        }
    }
}

TEST_F(ViewEditTest, ResizeKeepsWidthHeightAndPercentagesInStepAndApplyActsAtOnce)
{
    Fresh();
    AddBox({0, 0, 1000, 400});  // 100 x 40 mm
    const size_t nSteps = Engine().UndoCount();
    EXPECT_TRUE(WithDialog(ID_LAYOUT_RESIZE, [&](HWND h) {
        EXPECT_EQ(Text(h, IDC_RESIZE_WIDTH), L"100.00");
        EXPECT_EQ(Text(h, IDC_RESIZE_WIDTH_PERCENT), L"100.00");
        Type(h, IDC_RESIZE_WIDTH, L"50");
        EXPECT_EQ(Text(h, IDC_RESIZE_HEIGHT), L"20.00");
        EXPECT_EQ(Text(h, IDC_RESIZE_WIDTH_PERCENT), L"50.00");
        EXPECT_EQ(Text(h, IDC_RESIZE_HEIGHT_PERCENT), L"50.00");
        Type(h, IDC_RESIZE_WIDTH, L"12.");
        EXPECT_EQ(Text(h, IDC_RESIZE_WIDTH), L"12.") << "the field typed in keeps its text";
        EXPECT_EQ(Text(h, IDC_RESIZE_HEIGHT), L"4.80");
        Type(h, IDC_RESIZE_WIDTH, L"12.5");
        EXPECT_EQ(Text(h, IDC_RESIZE_HEIGHT), L"5.00");

        // Without 同步: a width takes its own percentage along and leaves the height's, a width percentage sets the
        // width.
        Press(h, IDC_RESIZE_KEEP_RATIO);
        Type(h, IDC_RESIZE_WIDTH, L"80");
        EXPECT_EQ(Text(h, IDC_RESIZE_WIDTH_PERCENT), L"80.00");
        EXPECT_EQ(Text(h, IDC_RESIZE_HEIGHT_PERCENT), L"12.50");
        EXPECT_EQ(Text(h, IDC_RESIZE_HEIGHT), L"5.00");
        Type(h, IDC_RESIZE_HEIGHT, L"8");
        EXPECT_EQ(Text(h, IDC_RESIZE_HEIGHT_PERCENT), L"20.00");
        EXPECT_EQ(Text(h, IDC_RESIZE_WIDTH), L"80.00");
        Type(h, IDC_RESIZE_WIDTH_PERCENT, L"30");
        EXPECT_EQ(Text(h, IDC_RESIZE_WIDTH), L"30.00");
        EXPECT_EQ(Text(h, IDC_RESIZE_HEIGHT), L"8.00");
        Type(h, IDC_RESIZE_HEIGHT, L"10");
        Press(h, IDC_RESIZE_APPLY);
        const Box applied = BoxOf(*Objects()[0]);
        EXPECT_NEAR(applied.dRight - applied.dLeft, 300, CLOSE) << "Apply resizes at once";
        EXPECT_NEAR(applied.dBottom - applied.dTop, 100, CLOSE);
        Press(h, IDCANCEL);
    }));
    ExpectBoxes({{0, 0, 300, 100}});  // Cancel keeps what was applied
    EXPECT_EQ(Engine().UndoCount(), nSteps + 1);
    Command(ID_UNDO);
    ExpectBoxes({{0, 0, 1000, 400}});
}

// Typed key by key into the field with the focus: the field keeps what is typed and its caret, only the other
// fields follow; 应用 then resizes to the typed size.
TEST_F(ViewEditTest, ResizeTypedKeyByKeyKeepsTheTypedFieldAndGivesTheTypedSize)
{
    struct Case
    {
        const char* pszCase;
        bool bKeepRatio;
        int nField;
        const wchar_t* pszKeys;
        const wchar_t* pszShown[4];  // width, height, width %, height %
        Box applied;
    } cases[] = {
        {"60 in 宽度, 同步", true, IDC_RESIZE_WIDTH, L"60", {L"60", L"60.00", L"150.00", L"150.00"}, {0, 0, 600, 600}},
        {"60 in 宽度 without 同步", false, IDC_RESIZE_WIDTH, L"60", {L"60", L"40.00", L"150.00", L"100.00"},
         {0, 0, 600, 400}},
        {"78.34, two Backspaces and 5", true, IDC_RESIZE_WIDTH, L"78.34\b\b5",
         {L"78.5", L"78.50", L"196.25", L"196.25"}, {0, 0, 785, 785}},
        {"150 in 高度 %", true, IDC_RESIZE_HEIGHT_PERCENT, L"150", {L"60.00", L"60.00", L"150.00", L"150"},
         {0, 0, 600, 600}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        Fresh();
        AddBox({0, 0, 400, 400});  // 40 mm square
        EXPECT_TRUE(WithDialog(ID_LAYOUT_RESIZE, [&](HWND h) {
            if (!c.bKeepRatio)
                ClickWithPointer(::GetDlgItem(h, IDC_RESIZE_KEEP_RATIO));
            FocusField(h, c.nField);
            TypeKeys(c.pszKeys);
            const int FIELDS[] = {IDC_RESIZE_WIDTH, IDC_RESIZE_HEIGHT, IDC_RESIZE_WIDTH_PERCENT,
                                  IDC_RESIZE_HEIGHT_PERCENT};
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(Text(h, FIELDS[k]), c.pszShown[k]) << "field " << k;
            DWORD nStart = 0, nEnd = 0;
            ::SendMessageW(::GetDlgItem(h, c.nField), EM_GETSEL, reinterpret_cast<WPARAM>(&nStart),
                           reinterpret_cast<LPARAM>(&nEnd));
            EXPECT_EQ(nEnd, std::wstring(c.pszShown[c.nField == IDC_RESIZE_WIDTH ? 0 : 3]).size()) << "the caret";
            ClickWithPointer(::GetDlgItem(h, IDC_RESIZE_APPLY));
            Pump();
            ExpectBoxes({c.applied});
            ClickWithPointer(::GetDlgItem(h, IDCANCEL));
        }));
        ExpectBoxes({c.applied});
    }
}

// 移动... with an offset that would take the selection out of the 2 x 2 m design area: OK says so, naming the
// area and the offsets that fit, the dialog stays with the typed value in its field, and a corrected value moves.
TEST_F(ViewEditTest, MoveBeyondTheDesignAreaIsRefusedAndTheFieldKeepsTheValue)
{
    struct Case
    {
        const char* pszCase;
        double dUnit;
        Box box;  // logical units: the area spans 0-20000
        int nField;
        const wchar_t* pszTyped;
        const wchar_t* pszRange;  // the offsets the message offers
        const wchar_t* pszCorrected;
        Box moved;
    } cases[] = {
        {"X 99999 (mm)", 1.0, {1000, 1000, 1400, 1400}, IDC_MOVE_X, L"99999", L"-100.00 和 1860.00", L"1860",
         {19600, 1000, 20000, 1400}},
        {"Y -99999 (mm), downwards", 1.0, {1000, 1000, 1400, 1400}, IDC_MOVE_Y, L"-99999", L"-1860.00 和 100.00",
         L"-1860", {1000, 19600, 1400, 20000}},
        {"X 100 (inch)", INCH, {1000, 1000, 1400, 1400}, IDC_MOVE_X, L"100", L"-3.93 和 73.22", L"-3.93",
         {2.0, 1000, 402.0, 1400}},
        {"X -5 beyond the left edge already (mm)", 1.0, {-200, 0, 200, 400}, IDC_MOVE_X, L"-5", L"0.00 和 1980.00",
         L"20", {0, 0, 400, 400}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        Fresh();
        AddBox(c.box);
        g_dUnitScale = c.dUnit;
        Messages();
        bool bStayed = false;
        EXPECT_TRUE(WithDialog(ID_LAYOUT_MOVE, [&](HWND h) {
            FocusField(h, c.nField);
            TypeKeys(c.pszTyped);
            ClickWithPointer(::GetDlgItem(h, IDOK));
            Pump();
            bStayed = ::IsWindow(h) && ::IsWindowVisible(h);
            EXPECT_TRUE(bStayed) << "OK refused";
            const std::vector<std::wstring> messages = Messages();
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_NE(messages[0].find(L"2 x 2 米的设计区域"), std::wstring::npos) << messages[0];
            EXPECT_NE(messages[0].find(c.pszRange), std::wstring::npos) << messages[0];
            EXPECT_NE(messages[0].find(c.nField == IDC_MOVE_X ? L"X轴" : L"Y轴"), std::wstring::npos) << messages[0];
            EXPECT_EQ(Text(h, c.nField), c.pszTyped) << "the field keeps the value";
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(h, c.nField)) << "for correction";
            SaveScreenshot(h, L"dialog_move_refused");
            FocusField(h, c.nField);
            TypeKeys(c.pszCorrected);
            ClickWithPointer(::GetDlgItem(h, IDOK));
            Pump();
        }));
        EXPECT_TRUE(bStayed);
        EXPECT_TRUE(Messages().empty()) << "the corrected value is taken";
        ExpectBoxes({c.moved});
    }
}

// A user's road through the sizes and offsets a selection cannot take: the command from its menu, a value typed
// with the keys, a click on 确定. One message names the field, says why and which values fit; the dialog stays with
// what was typed in the field, selected; nothing runs (the design, its stitch count and its undo steps as they
// were). The largest value offered, typed then, is taken. The selections lie 100 mm in from the design area's
// top-left corner; a 78 x 60 mm one may grow 1822 mm to the right and 1840 mm downwards.
TEST_F(ViewEditTest, SizesAndOffsetsBeyondTheDesignAreaAreRefusedAndTheFieldKeepsTheValue)
{
    const Box piece{1000, 1000, 1780, 1600};  // 78 x 60 mm
    const Box square{1000, 1000, 1500, 1500};  // 50 mm
    const Box hole{1150, 1150, 1350, 1350};    // in a 50 mm fill
    const std::wstring area = L"2 x 2 米的设计区域。\n请输入一个介于 ";
    const std::wstring resized = L"重置尺寸后选中的对象会消失或超出 " + area;
    const std::wstring offset = L"偏移出的对象会超出 " + area;
    const std::wstring filled = L"这个偏移会让填绣洞的对象消失或超出 " + area;
    const std::wstring copied = L"复制出的对象会超出 " + area;
    struct Case
    {
        const char* pszCase;
        double dUnit;
        Kind kind;
        Box box;
        bool bKeepRatio;  // 重置尺寸's 同步
        Refusal refusal;  // the largest value offered taken
    } cases[] = {
        {"重置尺寸, 宽度 -40 with 同步 (mm)", 1.0, RUN_LINE, piece, true,
         {ID_LAYOUT_RESIZE, IDC_RESIZE_WIDTH, L"-40", L"宽度：" + resized + L"0.01 和 1900.00 之间的数字。", L"1900",
          L"resize_refused"}},
        {"重置尺寸, 宽度 0 without 同步 (mm)", 1.0, RUN_LINE, piece, false,
         {ID_LAYOUT_RESIZE, IDC_RESIZE_WIDTH, L"0", L"宽度：" + resized + L"0.01 和 1900.00 之间的数字。", L"0.5",
          nullptr}},
        {"重置尺寸, 宽度 6000 with 同步 (mm)", 1.0, RUN_LINE, piece, true,
         {ID_LAYOUT_RESIZE, IDC_RESIZE_WIDTH, L"6000", L"宽度：" + resized + L"0.01 和 1900.00 之间的数字。", L"100",
          nullptr}},
        {"重置尺寸, 高度 6000 with 同步 (inch): the width follows and must fit too", INCH, RUN_LINE, piece, true,
         {ID_LAYOUT_RESIZE, IDC_RESIZE_HEIGHT, L"6000", L"高度：" + resized + L"0.01 和 57.54 之间的数字。", L"57.54",
          nullptr}},
        {"重置尺寸, 高度 6000 without 同步 (inch)", INCH, RUN_LINE, piece, false,
         {ID_LAYOUT_RESIZE, IDC_RESIZE_HEIGHT, L"6000", L"高度：" + resized + L"0.01 和 74.80 之间的数字。", L"74.8",
          nullptr}},
        {"重置尺寸, 高度 % 99999 without 同步 (mm)", 1.0, RUN_LINE, piece, false,
         {ID_LAYOUT_RESIZE, IDC_RESIZE_HEIGHT_PERCENT, L"99999",
          L"高度(%)：" + resized + L"0.02 和 3166.66 之间的数字。", L"3166.66", nullptr}},
        {"填绣洞, 偏移 999 (mm)", 1.0, FILL_WITH_HOLE, hole, true,
         {ID_INSERT_FILL_HOLE, IDC_FILL_HOLE_OFFSET, L"999", L"偏移：" + filled + L"-25.00 和 50.00 之间的数字。",
          L"50", L"fill_hole_refused"}},
        {"填绣洞, 偏移 -999 (mm)", 1.0, FILL_WITH_HOLE, hole, true,
         {ID_INSERT_FILL_HOLE, IDC_FILL_HOLE_OFFSET, L"-999", L"偏移：" + filled + L"-25.00 和 50.00 之间的数字。",
          L"-5", nullptr}},
        {"偏移对象, A边偏移数 99999: the engine's cap", 1.0, POLYLINE, square, true,
         {ID_INSERT_OFFSET, IDC_OFFSET_COUNT_A, L"99999", L"A边偏移数：请输入一个介于 1 和 100 之间的数字。", L"39",
          nullptr}},
        {"偏移对象, A边偏移数 40 of 1.27 mm", 1.0, POLYLINE, square, true,
         {ID_INSERT_OFFSET, IDC_OFFSET_COUNT_A, L"40", L"A边偏移数：" + offset + L"1 和 39 之间的数字。", L"39",
          L"offset_refused"}},
        {"偏移对象, A边偏移尺寸 999", 1.0, POLYLINE, square, true,
         {ID_INSERT_OFFSET, IDC_OFFSET_A, L"999", L"A边偏移尺寸：" + offset + L"0.00 和 50.00 之间的数字。", L"50",
          nullptr}},
        {"偏移对象, B边偏移尺寸 2000", 1.0, POLYLINE, square, true,
         {ID_INSERT_OFFSET, IDC_OFFSET_B, L"2000",
          L"B边偏移尺寸：向内偏移 1 米以上，什么也不会留下。\n请输入一个介于 0.00 和 1000.00 之间的数字。", L"1000",
          nullptr}},
        {"矩阵复制, 列间距 1900", 1.0, RUN_LINE, square, true,
         {ID_MATRIX_COPY, IDC_MATRIX_COLUMN_SPACING, L"1900", L"列间距：" + copied + L"0.00 和 1800.00 之间的数字。",
          L"1800", L"matrix_copy_area_refused"}},
        {"矩阵复制, 列数 30 of 78 mm", 1.0, RUN_LINE, piece, true,
         {ID_MATRIX_COPY, IDC_MATRIX_COLUMNS, L"30", L"列 数：" + copied + L"1 和 24 之间的数字。", L"24", nullptr}},
    };
    const MYCDC& dc = Context(m_pView);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        Fresh();
        AddBox(c.box, c.kind);
        g_dUnitScale = c.dUnit;
        const int nStitches = dc.nStitchCount;
        const size_t nSteps = Engine().UndoCount();
        std::vector<Box> before;
        for (const auto& object : Objects())
            before.push_back(BoxOf(*object));
        RefuseThenTake(
            c.refusal,
            [&](HWND h) {
                if (!c.bKeepRatio)
                    ClickWithPointer(::GetDlgItem(h, IDC_RESIZE_KEEP_RATIO));
            },
            [&] {
                ExpectBoxes(before);
                EXPECT_EQ(dc.nStitchCount, nStitches) << "nothing runs";
                EXPECT_EQ(Engine().UndoCount(), nSteps);
            });
        EXPECT_EQ(Engine().UndoCount(), nSteps + 1) << "the largest value offered runs";
    }
}

TEST_F(ViewEditTest, BadInputIsBoundedOrRefusedAndCancelChangesNothing)
{
    Fresh();
    AddBox({0, 0, 100, 100}, POLYLINE);
    struct Case
    {
        const char* pszField;
        UINT nCommand;
        int nField;
        const wchar_t* pszTyped;  // pasted: a signed field's typing stops at its bounds
        const wchar_t* pszRefusal;  // null: the value is taken
    } cases[] = {
        {"rows 0", ID_MATRIX_COPY, IDC_MATRIX_ROWS, L"0", L"行 数：请输入一个介于 1 和 30 之间的数字。"},
        {"a minimum stitch of 5 mm", ID_STITCH_SHORT, IDC_SHORT_MINIMUM, L"5",
         L"最小针迹：请输入一个介于 0.30 和 3.30 之间的数字。"},
        {"columns 31", ID_MATRIX_COPY, IDC_MATRIX_COLUMNS, L"31", L"列 数：请输入一个介于 1 和 30 之间的数字。"},
        {"rotation angle x", ID_LAYOUT_ROTATE, IDC_ROTATE_ANGLE, L"x", L"旋转角度：请输入一个数字。"},
        {"a negative offset", ID_INSERT_OFFSET, IDC_OFFSET_A, L"-2", L"A边偏移尺寸：请输入一个不小于 0.00 的数字。"},
        {"a lone minus as the offset", ID_INSERT_OFFSET, IDC_OFFSET_A, L"-", L"A边偏移尺寸：请输入一个数字。"},
        {"a factor of 1.5", ID_INSERT_OFFSET, IDC_OFFSET_FACTOR, L"1.5",
         L"圆滑斜边系数：请输入一个介于 0.00 和 1.00 之间的数字。"},
        {"an offset count of 500", ID_INSERT_OFFSET, IDC_OFFSET_COUNT_A, L"500",
         L"A边偏移数：请输入一个介于 1 和 100 之间的数字。"},
        // Open bounds: no minimum below a move.
        {"a move left", ID_LAYOUT_MOVE, IDC_MOVE_X, L"-2", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszField);
        TestApp().m_messages.clear();
        EXPECT_TRUE(WithDialog(c.nCommand, [&](HWND h) {
            Type(h, c.nField, c.pszTyped);
            if (c.pszRefusal != nullptr)
            {
                Ok(h);
                EXPECT_TRUE(::IsWindow(h) && ::IsWindowVisible(h)) << "OK refused";
                EXPECT_EQ(std::vector<std::wstring>{c.pszRefusal}, TestApp().m_messages);
                EXPECT_EQ(Text(h, c.nField), c.pszTyped) << "what was typed stays";
                EXPECT_EQ(::GetDlgItem(h, c.nField), ::GetFocus());
            }
            Press(h, IDCANCEL);
        }));
        ExpectBoxes({{0, 0, 100, 100}});
        EXPECT_EQ(Engine().UndoCount(), 0u);
    }
}

// A user's road through a refusal: a value out of range typed with the keys, a click on OK, the message (shown,
// and closed with Enter), a click back into the field, a good value typed key by key and OK: the command runs
// with what was typed, never with a bound.
TEST_F(ViewEditTest, ARefusedValueIsCorrectedInItsFieldAndTheCommandRunsWithWhatWasTyped)
{
    MYCDC& dc = Context(m_pView);
    struct Case
    {
        const char* pszCase;
        Refusal refusal;
        std::function<void()> check;
    } cases[] = {
        {"矩阵复制, 行数 31 then 3",
         {ID_MATRIX_COPY, IDC_MATRIX_ROWS, L"31", L"行 数：请输入一个介于 1 和 30 之间的数字。", L"3",
          L"matrix_copy_refused"},
         [&] { EXPECT_EQ(6u, Objects().size()) << "3 rows of 2"; }},
        {"短针迹, 5 mm then 2",
         {ID_STITCH_SHORT, IDC_SHORT_MINIMUM, L"5", L"最小针迹：请输入一个介于 0.30 和 3.30 之间的数字。", L"2", nullptr},
         [&] { EXPECT_EQ(2.0, dc.dShortMinLength); }},
        {"移动, X a lone minus then 2", {ID_LAYOUT_MOVE, IDC_MOVE_X, L"-", L"X轴：请输入一个数字。", L"2", nullptr},
         [&] { ExpectBoxes({{20, 0, 120, 100}}); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        Fresh();
        AddBox({0, 0, 100, 100});
        dc.dShortMinLength = 0.3;
        RefuseThenTake(c.refusal, nullptr, nullptr);
        c.check();
    }
}

TEST_F(ViewEditTest, EachEditCommandRunsOnlyWhereItsGateIsOpen)
{
    struct Case
    {
        const char* pszCommand;
        UINT nCommand;
        size_t nObjectsAfter;  // from two boxes, the second selected, copied
        bool bRunsInInsertTool;
    } cases[] = {
        {"cut", ID_CUT, 1, false},
        {"paste", ID_PASTE, 3, false},
        {"offset paste", ID_PASTE_OFFSET, 3, false},
        {"paste at the current stitch", ID_PASTE_STITCH_CENTER, 3, false},
        {"paste from the current stitch", ID_PASTE_STITCH_START, 3, false},
        {"delete", ID_DELETE, 1, false},
        {"duplicate", ID_DUPLICATE, 3, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszCommand);
        for (bool bInsertTool : {true, false})
        {
            Fresh();
            AddBox({1000, 1000, 1100, 1100});
            AddBox({1200, 1000, 1300, 1100});
            Command(ID_COPY);
            if (bInsertTool)
                Context(m_pView).nInsertType = 8;
            Command(c.nCommand);
            EXPECT_EQ(Objects().size(), bInsertTool && !c.bRunsInInsertTool ? 2u : c.nObjectsAfter)
                << (bInsertTool ? "with an insert tool" : "without");
        }
    }
    // Busy: nothing copies; alignment waits for no insert tool.
    Fresh();
    AddBox({0, 0, 100, 100});
    Context(m_pView).nBusy = 2;
    Command(ID_DUPLICATE);
    EXPECT_EQ(Objects().size(), 1u);
    Fresh();
    AddBox({100, 0, 300, 100});
    AddBox({500, 200, 700, 300});
    Command(ID_SELECT_ALL);
    Context(m_pView).nInsertType = 8;
    Command(ID_ALIGN_LEFT);
    ExpectBoxes({{100, 0, 300, 100}, {500, 200, 700, 300}});
    Context(m_pView).nInsertType = -1;
    Command(ID_ALIGN_LEFT);
    ExpectBoxes({{100, 0, 300, 100}, {100, 200, 300, 300}});

    // Reference and unreference run with an insert tool active; closing does not.
    Fresh();
    AddBox({0, 0, 100, 100});
    Context(m_pView).nInsertType = 8;
    Command(ID_ARRANGE_CLOSE);
    EXPECT_FALSE(Objects()[0]->bClosed);
    Command(ID_ARRANGE_REFERENCE);
    EXPECT_TRUE(Objects()[0]->bReference);
    EXPECT_TRUE(StateOf(ID_ARRANGE_UNREFERENCE).bEnabled);
    Command(ID_ARRANGE_UNREFERENCE);
    EXPECT_FALSE(Objects()[0]->bReference);
    EXPECT_FALSE(StateOf(ID_ARRANGE_UNREFERENCE).bEnabled);
    Context(m_pView).nInsertType = -1;
    Command(ID_ARRANGE_CLOSE);
    EXPECT_TRUE(Objects()[0]->bClosed);
}

TEST_F(ViewEditTest, ItemsNeedingASelectionAreGreyedWithoutOneAndTheObjectMenuOffersOnlyPaste)
{
    const UINT needSelection[] = {ID_MATRIX_COPY,  ID_LAYOUT_RESIZE, ID_LAYOUT_MOVE,      ID_LAYOUT_ROTATE,
                                  ID_LAYOUT_MIRROR, ID_ARRANGE_CLOSE, ID_ARRANGE_REFERENCE};
    Fresh();
    for (UINT nID : needSelection)
        EXPECT_FALSE(StateOf(nID).bEnabled) << nID;
    EXPECT_FALSE(StateOf(ID_ALIGN_LEFT).bEnabled);
    AddBox({0, 0, 100, 100});
    for (UINT nID : needSelection)
        EXPECT_TRUE(StateOf(nID).bEnabled) << nID;
    EXPECT_FALSE(StateOf(ID_ALIGN_LEFT).bEnabled) << "one object";
    AddBox({200, 0, 300, 100});
    Command(ID_SELECT_ALL);
    EXPECT_TRUE(StateOf(ID_ALIGN_LEFT).bEnabled);
    IdleUpdate();
    EXPECT_TRUE(ButtonEnabled(136, ID_ALIGN_LEFT)) << "bar 排列";
    EXPECT_TRUE(ButtonEnabled(135, ID_COPY_MATRIX_OFFSET)) << "bar 万花筒";

    // The object menu as it opens: what answers is enabled.
    const auto opened = [this](HMENU hPopup, UINT nID) {
        m_pView->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hPopup), 0);
        return (::GetMenuState(hPopup, nID, MF_BYCOMMAND) & MF_GRAYED) == 0;
    };
    ASSERT_TRUE(ReadContextMenu(m_pView, CPoint(400, 300), [&](HMENU hTrack) {
        const struct
        {
            int nSubmenu;  // -1: the first popup itself
            UINT nID;
            bool bEnabled;
        } items[] = {{-1, ID_CUT, true},          {-1, ID_LAYOUT_MOVE, true},
                     {CTessaloomView::MENU_PASTE_POS, ID_PASTE_STITCH_CENTER, true},
                     {8, ID_COPY_ARC_ROTATE, true}, {12, ID_ENVELOPE_FIRST, true}};
        for (const auto& item : items)
        {
            HMENU hPopup = item.nSubmenu < 0 ? hTrack : ::GetSubMenu(hTrack, item.nSubmenu);
            EXPECT_EQ(opened(hPopup, item.nID), item.bEnabled) << item.nID;
        }
    }));

    // Copied, then nothing selected: the object menu is its paste submenu.
    Command(ID_COPY);
    Command(ID_SELECT_NONE);
    EXPECT_FALSE(IsSelSomeObjs(&Context(m_pView))) << "Esc drops the selection";
    std::vector<UINT> shown;
    ASSERT_TRUE(ReadContextMenu(m_pView, CPoint(400, 300), [&](HMENU hTrack) {
        for (int i = 0; i < ::GetMenuItemCount(hTrack); ++i)
            shown.push_back(::GetMenuItemID(hTrack, i));
    }));
    EXPECT_EQ(shown, (std::vector<UINT>{ID_PASTE, ID_PASTE_OFFSET, ID_PASTE_STITCH_CENTER, ID_PASTE_STITCH_START}));
}

TEST_F(ViewEditTest, EscInBoxZoomReturnsToTheToolBefore)
{
    struct Case
    {
        UINT nTool;
        int nMode;
    } cases[] = {{ID_TOOL_RESHAPE, 3}, {ID_TOOL_EDIT_STITCHES, 10}, {ID_TOOL_SELECT, 0}};
    Fresh();
    AddBox({0, 0, 100, 100});
    for (const Case& c : cases)
    {
        Command(c.nTool);
        Command(ID_VIEW_ZOOM_BOX);
        ASSERT_EQ(Context(m_pView).nToolMode, 1);
        Command(ID_SELECT_NONE);
        EXPECT_EQ(Context(m_pView).nToolMode, c.nMode);
    }
}

TEST_F(ViewEditTest, CopiedObjectsPasteIntoAnotherOpenDesignAtTheirPlace)
{
    Fresh();
    AddBox({0, 0, 100, 100});
    AddBox({200, 50, 400, 150});
    Command(ID_COPY);
    const Box copied = BoxOf(*Objects()[1]);
    CTessaloomView* pOther = NewView();
    ASSERT_NE(pOther, nullptr);
    Command(pOther, ID_PASTE);
    const ObjectList& pasted = Engine(pOther).Objects();
    ASSERT_EQ(pasted.size(), 1u);
    const Box box = BoxOf(*pasted[0]);
    EXPECT_NEAR(box.dLeft, copied.dLeft, CLOSE);
    EXPECT_NEAR(box.dBottom, copied.dBottom, CLOSE);
    EXPECT_EQ(pasted[0]->stitches.size(), Objects()[1]->stitches.size());
    EXPECT_TRUE(Engine(pOther).bModified);
    Command(pOther, ID_UNDO);
    EXPECT_TRUE(Engine(pOther).Objects().empty());
    Activate(m_pView);
}

TEST_F(ViewEditTest, OffsetFieldsStartAt127HundredthsOfAMillimetreInTheDisplayUnit)
{
    Fresh();
    AddBox({0, 0, 200, 100}, POLYLINE);
    g_dUnitScale = INCH;
    EXPECT_TRUE(WithDialog(ID_INSERT_OFFSET, [](HWND h) {
        EXPECT_EQ(Text(h, IDC_OFFSET_A), L"0.05");
        EXPECT_EQ(Text(h, IDC_OFFSET_B), L"0.05");
        EXPECT_EQ(Text(h, IDC_OFFSET_COUNT_A), L"1");
        EXPECT_EQ(::IsDlgButtonChecked(h, IDC_OFFSET_CORNER_MITRE), BST_CHECKED);
        EXPECT_EQ(::IsDlgButtonChecked(h, IDC_OFFSET_END_NONE), BST_CHECKED);
        Press(h, IDCANCEL);
    }));
    EXPECT_EQ(Objects().size(), 1u);
    EXPECT_FALSE(StateOf(ID_INSERT_FILL_HOLE).bEnabled) << "no hole";
    EXPECT_TRUE(StateOf(ID_INSERT_OFFSET).bEnabled);
    Fresh();
    AddBox({0, 0, 200, 100});
    EXPECT_FALSE(StateOf(ID_INSERT_OFFSET).bEnabled) << "not a vector outline";
}

TEST_F(ViewEditTest, ShortStitchSettingsGoThroughTheDialogInTheDisplayUnit)
{
    MYCDC& dc = Context(m_pView);
    dc.bShortRemove = 0;
    dc.dShortMinLength = 0.3;
    g_dUnitScale = 0.1;  // centimetres
    EXPECT_TRUE(WithDialog(ID_STITCH_SHORT, [](HWND h) {
        SaveScreenshot(h, L"dialog_short_stitches");
        EXPECT_EQ(Text(h, IDC_SHORT_MINIMUM), L"0.03");
        Type(h, IDC_SHORT_MINIMUM, L"0.2");
        Press(h, IDC_SHORT_REMOVE);
        Ok(h);
    }));
    EXPECT_EQ(dc.bShortRemove, 1);
    EXPECT_NEAR(dc.dShortMinLength, 2.0, 1e-9);
    TestApp().m_messages.clear();
    EXPECT_TRUE(WithDialog(ID_STITCH_SHORT, [](HWND h) {
        Type(h, IDC_SHORT_MINIMUM, L"0.4");
        Press(h, IDC_SHORT_REMOVE);
        Ok(h);
        EXPECT_TRUE(::IsWindowVisible(h)) << "3.3 mm at most";
        EXPECT_EQ(Text(h, IDC_SHORT_MINIMUM), L"0.4");
        Press(h, IDCANCEL);
    }));
    EXPECT_EQ(std::vector<std::wstring>{L"最小针迹：请输入一个介于 0.03 和 0.33 之间的数字。"}, TestApp().m_messages);
    EXPECT_EQ(dc.bShortRemove, 1) << "Cancel keeps the settings";
    EXPECT_NEAR(dc.dShortMinLength, 2.0, 1e-9);
}

TEST_F(ViewEditTest, MultiCopyCountsComeFromTheDialogAndAClickPlacesTheCopies)
{
    struct Case
    {
        const char* pszCase;
        UINT nCommand;
        const wchar_t* pszRows;
        const wchar_t* pszColumns;
        size_t nCopies;
        const wchar_t* pszScreenshot;
    } cases[] = {
        {"矩阵偏移 3 x 4", ID_COPY_MATRIX_OFFSET, L"3", L"4", 11, L"dialog_multi_copy"},
        {"圆弧偏移 1 row", ID_COPY_ARC_OFFSET, L"1", nullptr, 1, nullptr},
        {"圆弧偏移 5 rows", ID_COPY_ARC_OFFSET, L"5", L"9", 4, L"dialog_multi_copy_arc"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        Fresh();
        AddBox({1000, 1000, 1100, 1100});
        Command(ID_VIEW_ZOOM_FIT);
        EXPECT_TRUE(WithDialog(c.nCommand, [&](HWND h) {
            EXPECT_EQ(::IsWindowEnabled(::GetDlgItem(h, IDC_MULTI_COLUMNS)) != FALSE, c.nCommand == ID_COPY_MATRIX_OFFSET);
            Type(h, IDC_MULTI_ROWS, c.pszRows);
            if (c.pszColumns != nullptr)
                Type(h, IDC_MULTI_COLUMNS, c.pszColumns);
            if (c.pszScreenshot != nullptr)
                SaveScreenshot(h, c.pszScreenshot);
            Ok(h);
        }));
        su_dPOINT target;
        OffSetData(target);
        target.x = 1130;
        target.y = 1130;
        POINT device;
        LogicToDevice(&Context(m_pView), target, device);
        Click(m_pView, CPoint(device));
        Pump();
        EXPECT_EQ(Objects().size(), 1 + c.nCopies);
        EXPECT_EQ(Engine().UndoCount(), 1u);
        if (c.nCommand == ID_COPY_MATRIX_OFFSET)
        {
            Command(ID_VIEW_ZOOM_FIT);
            Pump();
            SaveScreenshot(m_pView->GetSafeHwnd(), L"view_matrix_offset_copies");
        }
    }
    // 取消 (as Esc and the close box) closes the dialog: the tool that ran before stays, nothing is placed.
    Fresh();
    AddBox({0, 0, 100, 100});
    EXPECT_TRUE(WithDialog(ID_COPY_MATRIX_MIRROR, [](HWND h) {
        const HWND hCancel = ::GetDlgItem(h, IDCANCEL);
        ASSERT_NE(hCancel, nullptr);
        EXPECT_EQ(Text(h, IDCANCEL), L"取消");
        ClickWithPointer(hCancel);
    }));
    EXPECT_EQ(Context(m_pView).nToolMode, 0);
    Click(m_pView, CPoint(300, 300));
    EXPECT_EQ(Objects().size(), 1u);
    Fresh();
    EXPECT_FALSE(StateOf(ID_COPY_ARC_OFFSET).bEnabled) << "nothing selected";
}

// A language file whose text for the copy tools' prompt is faulty: a copy tool running says how it ends in the
// built-in words.
TEST_F(ViewEditTest, ACopyToolsPromptFromAFaultyLanguageFileIsTheBuiltInOne)
{
    WithEachFaultyLanguageFile({IDS_STATUS_COPY_TOOL}, [this] {
        Fresh();
        AddBox({1000, 1000, 1100, 1100});
        EXPECT_TRUE(WithDialog(ID_COPY_ARC_ROTATE, [](HWND h) { Ok(h); }));
        IdleUpdate();
        EXPECT_EQ(Pane(ID_INDICATOR_PROMPT), CString(L"圆弧旋转：单击放置选中对象的副本，按 Esc 结束"));
    });
    Fresh();
    IdleUpdate();
}

// A new user's road through the copy tools placed with the mouse, with real clicks and keys: each tool started
// from bar 万花筒 (拉伸复制 from the menu) shows pressed and says how it ends; every click copies the 40 mm fill
// the tool started on, never the copies it made, so the stitches grow by the same count per click; Esc ends the
// tool, Ctrl+Z takes the last copies back and a click then selects.
TEST_F(ViewEditTest, RoadThroughTheCopyToolsNeverCopiesCopiesAndEscEndsThem)
{
    struct Case
    {
        const char* pszCase;
        UINT nCommand;
        const wchar_t* pszRows;  // null: 拉伸复制, a drag two and a half squares long
        size_t nPerPlacing;
    } cases[] = {
        {"圆弧旋转, 6 rows", ID_COPY_ARC_ROTATE, L"6", 5},  {"圆弧镜像, 4 rows", ID_COPY_ARC_MIRROR, L"4", 3},
        {"圆弧偏移, 3 rows", ID_COPY_ARC_OFFSET, L"3", 2},  {"矩阵偏移, 2 x 2", ID_COPY_MATRIX_OFFSET, L"2", 3},
        {"矩阵镜像, 2 x 2", ID_COPY_MATRIX_MIRROR, L"2", 3}, {"拉伸复制", ID_STRETCH_COPY, nullptr, 2},
    };
    const int CLICKS = 3;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        SquareFillInSight();
        const MYCDC& dc = Context(m_pView);
        const int nAlone = dc.nStitchCount;
        ASSERT_GT(nAlone, 0);
        if (c.pszRows != nullptr)
            EXPECT_TRUE(WithDialog([&] { ClickButton(135, c.nCommand); }, [&](HWND h) {
                Type(h, IDC_MULTI_ROWS, c.pszRows);
                if (::IsWindowEnabled(::GetDlgItem(h, IDC_MULTI_COLUMNS)))
                    Type(h, IDC_MULTI_COLUMNS, c.pszRows);
                Ok(h);
            }));
        else
            m_pFrame->SendMessage(WM_COMMAND, ID_STRETCH_COPY);
        IdleUpdate();
        EXPECT_EQ(StateOf(c.nCommand).nCheck, 1) << "the tool shows pressed";
        if (c.pszRows != nullptr)
        {
            EXPECT_TRUE(ButtonChecked(135, c.nCommand));
        }
        EXPECT_NE(Pane(ID_INDICATOR_PROMPT).Find(L"Esc"), -1) << static_cast<LPCWSTR>(Pane(ID_INDICATOR_PROMPT));
        if (c.nCommand == ID_COPY_ARC_ROTATE)
            SaveScreenshot(m_pFrame->m_hWnd, L"road_copy_tool_running");

        for (int nClick = 1; nClick <= CLICKS; ++nClick)
        {
            if (c.pszRows != nullptr)
                ClickAt(OnSquare(500.0 + 200.0 * nClick, 600.0));
            else  // each drag from its own point, so that no press makes a double click with the one before
                DragWithPointer(OnSquare(150.0 + 50.0 * nClick, 200), OnSquare(1150.0 + 50.0 * nClick, 210));
            Pump();
            const size_t nObjects = 1 + nClick * c.nPerPlacing;
            ASSERT_EQ(Objects().size(), nObjects) << "click " << nClick;
            EXPECT_NEAR(dc.nStitchCount, double(nObjects) * nAlone, 0.1 * nObjects * nAlone) << "click " << nClick;
        }
        // Esc ends the tool: the button comes up and the status bar says no more of it.
        PressKey(VK_ESCAPE);
        Pump();
        IdleUpdate();
        EXPECT_EQ(dc.nToolMode, 0);
        EXPECT_EQ(StateOf(c.nCommand).nCheck, 0);
        EXPECT_EQ(Pane(ID_INDICATOR_PROMPT).Find(L"Esc"), -1);
        // Ctrl+Z takes the last copies back; Esc again drops the selection, and a click on the fill then selects it
        // and copies nothing.
        PressKeys({VK_CONTROL, 'Z'});
        Pump();
        ASSERT_EQ(Objects().size(), 1 + (CLICKS - 1) * c.nPerPlacing);
        PressKey(VK_ESCAPE);
        Pump();
        EXPECT_FALSE(IsSelSomeObjs(&Context(m_pView)));
        ClickAt(OnSquare(100, 300));  // away from where the next drag starts: no double click
        Pump();
        EXPECT_EQ(Objects().size(), 1 + (CLICKS - 1) * c.nPerPlacing);
        EXPECT_TRUE(Objects()[0]->bSelected);
    }
}

// 矩阵复制 copies the selection once, rows by columns, and starts no tool: a click afterwards places nothing.
TEST_F(ViewEditTest, MatrixCopyCopiesOnceAndLeavesNoTool)
{
    SquareFillInSight();
    EXPECT_TRUE(WithDialog([this] { m_pFrame->SendMessage(WM_COMMAND, ID_MATRIX_COPY); }, [](HWND h) { Ok(h); }));
    ASSERT_EQ(Objects().size(), 4u);
    EXPECT_EQ(Context(m_pView).nToolMode, 0);
    ClickAt(OnSquare(1000, 600));
    Pump();
    EXPECT_EQ(Objects().size(), 4u);
}

TEST_F(ViewEditTest, OffsetOutlinesShowInTheDesign)
{
    Fresh();
    AddBox({1000, 1000, 1200, 1100}, POLYLINE);
    EXPECT_TRUE(WithDialog(ID_INSERT_OFFSET, [](HWND h) {
        Type(h, IDC_OFFSET_COUNT_A, L"3");
        Press(h, IDC_OFFSET_CORNER_ROUND);
        Ok(h);
    }));
    EXPECT_EQ(Objects().size(), 5u);
    Command(ID_VIEW_ZOOM_FIT);
    Pump();
    SaveScreenshot(m_pView->GetSafeHwnd(), L"view_offset_outlines");
}

// A new user's road: copy from an opened design into a new one, transform it through the dialogs, align, offset,
// multi-copy from bar 万花筒, paste at the current stitch, step back with Ctrl+Z, save and reopen.
TEST_F(ViewEditTest, RoadOfANewUserThroughCopyingAndLayingOut)
{
    CScratchFolder folder;
    const std::wstring strTwo(folder.PathOf(L"two.tsf")), strResult(folder.PathOf(L"result.tsf"));
    Fresh();
    AddBox({0, 0, 100, 100});
    AddBox({300, 0, 400, 100});
    ASSERT_TRUE(m_pView->GetDocument()->OnSaveDocument(strTwo.c_str()));
    CTessaloomView* pSource = OpenView(strTwo);
    ASSERT_NE(pSource, nullptr);
    m_pView = pSource;
    ASSERT_EQ(Objects().size(), 2u);
    for (size_t i = 0; i < Objects().size(); ++i)
        Objects()[i]->bSelected = i == 1;
    m_pFrame->SendMessage(WM_COMMAND, ID_COPY);  // Ctrl+C goes to the active design window

    // File > 新建, Ctrl+V: the object at its place.
    m_pView = NewView();
    ASSERT_NE(m_pView, nullptr);
    m_pFrame->SendMessage(WM_COMMAND, ID_PASTE);
    ExpectBoxes({{300, 0, 400, 100}});

    // 移动... 10, 0; 旋转... 90 顺时针; 镜像... about the middle with 复制镜像.
    EXPECT_TRUE(WithDialog(ID_LAYOUT_MOVE, [](HWND h) { Type(h, IDC_MOVE_X, L"10"); Ok(h); }));
    ExpectBoxes({{400, 0, 500, 100}});
    EXPECT_TRUE(WithDialog(ID_LAYOUT_ROTATE, [](HWND h) { Type(h, IDC_ROTATE_ANGLE, L"90"); Ok(h); }));
    EXPECT_TRUE(WithDialog(ID_LAYOUT_MIRROR, [](HWND h) {
        Press(h, IDC_REFLECT_X_CENTRE);
        Press(h, IDC_REFLECT_COPY);
        Ok(h);
    }));
    ExpectBoxes({{400, 0, 500, 100}, {400, 0, 500, 100}});

    // Ctrl+A, 排列 > 对齐 > 左 (after moving the copy away), 插入 > 偏移对象... on a rectangle outline.
    EXPECT_TRUE(WithDialog(ID_LAYOUT_MOVE, [](HWND h) { Type(h, IDC_MOVE_X, L"30"); Type(h, IDC_MOVE_Y, L"-20"); Ok(h); }));
    m_pFrame->SendMessage(WM_COMMAND, ID_SELECT_ALL);
    m_pFrame->SendMessage(WM_COMMAND, ID_ALIGN_LEFT);
    ExpectBoxes({{400, 0, 500, 100}, {400, 200, 500, 300}});
    AddBox({100, 400, 300, 500}, POLYLINE);  // 10 mm in: room for the rings
    EXPECT_TRUE(WithDialog(ID_INSERT_OFFSET, [](HWND h) { Ok(h); }));
    ASSERT_EQ(Objects().size(), 5u);

    // 矩阵偏移 on bar 万花筒, 2 x 2, then a click.
    for (size_t i = 0; i < Objects().size(); ++i)
        Objects()[i]->bSelected = i == 0;
    IdleUpdate();
    ASSERT_TRUE(ButtonEnabled(135, ID_COPY_MATRIX_OFFSET));
    EXPECT_TRUE(WithDialog([this] { ClickButton(135, ID_COPY_MATRIX_OFFSET); }, [](HWND h) { Ok(h); }));
    su_dPOINT target;
    OffSetData(target);
    target.x = 600;
    target.y = 150;
    POINT device;
    LogicToDevice(&Context(m_pView), target, device);
    Click(m_pView, CPoint(device));
    ASSERT_EQ(Objects().size(), 8u);
    Command(ID_TOOL_SELECT);

    // The object menu's 粘贴 > 粘贴到当前针迹的中心.
    Context(m_pView).nCurStitch = 3;
    Command(ID_PASTE_STITCH_CENTER);
    ASSERT_EQ(Objects().size(), 9u);

    // Ctrl+Z steps back through each: the paste, the copies, the offset rings; Ctrl+Y brings the rings back.
    for (size_t nExpected : {8u, 5u, 3u})
    {
        m_pFrame->SendMessage(WM_COMMAND, ID_UNDO);
        EXPECT_EQ(Objects().size(), nExpected);
    }
    m_pFrame->SendMessage(WM_COMMAND, ID_REDO);
    ASSERT_EQ(Objects().size(), 5u);

    // Save, reopen: what remains is as left.
    std::vector<Box> left;
    for (const auto& object : Objects())
        left.push_back(BoxOf(*object));
    ASSERT_TRUE(m_pView->GetDocument()->OnSaveDocument(strResult.c_str()));
    m_pView = OpenView(strResult);
    ASSERT_NE(m_pView, nullptr);
    ExpectBoxes(left);
    SaveScreenshot(m_pView->GetParentFrame()->GetSafeHwnd(), L"road_edit_result");
}

// Damaged blocks on the clipboard, pasted as a user does. A text whose one coordinate is 2e-289 (a point at the
// design's left edge, which a design file holding the text opens with too) pastes with 粘贴到偏移对象位置 twice,
// turns 2 degrees through 旋转 with its stitches bounded, and saves and reopens as it was; the same block with
// that number not finite pastes nothing.
TEST_F(ViewEditTest, ADamagedTextOnTheClipboardPastesAsADesignFileHoldingItOpens)
{
    CScratchFolder folder;
    const std::wstring strSaved(folder.PathOf(L"pasted.tsf"));
    Fresh();
    const std::vector<BYTE> block = HostileItems::DamagedTextBlock(Context(m_pView));
    const double dTiny = 2e-289, dNan = std::numeric_limits<double>::quiet_NaN();
    const BYTE* pTiny = reinterpret_cast<const BYTE*>(&dTiny);
    std::vector<BYTE> refused = block;
    const auto at = std::search(refused.begin(), refused.end(), pTiny, pTiny + sizeof dTiny);
    ASSERT_NE(at, refused.end());
    std::memcpy(&*at, &dNan, sizeof dNan);
    ASSERT_TRUE(CClipboardBlock::Put(m_pView->GetSafeHwnd(), refused));
    m_pFrame->SendMessage(WM_COMMAND, ID_PASTE);
    EXPECT_TRUE(Objects().empty()) << "a number that is not finite: nothing pasted";
    EXPECT_EQ(Engine().UndoCount(), 0u);

    ASSERT_TRUE(CClipboardBlock::Put(m_pView->GetSafeHwnd(), block));
    m_pFrame->SendMessage(WM_COMMAND, ID_PASTE_OFFSET);
    m_pFrame->SendMessage(WM_COMMAND, ID_PASTE_OFFSET);
    ASSERT_EQ(Objects().size(), 2u);
    const STITCH_PT first = Objects()[0]->stitches.front();
    m_pFrame->SendMessage(WM_COMMAND, ID_SELECT_ALL);
    EXPECT_TRUE(WithDialog(ID_LAYOUT_ROTATE, [](HWND h) { Type(h, IDC_ROTATE_ANGLE, L"2"); Ok(h); }));
    std::vector<size_t> counts;
    for (const auto& object : Objects())
    {
        EXPECT_GT(object->stitches.size(), 100u);
        EXPECT_LT(object->stitches.size(), 20000u);
        counts.push_back(object->stitches.size());
    }
    EXPECT_NE(Objects()[0]->stitches.front().x, first.x) << "turned and sewn again";

    ASSERT_TRUE(m_pView->GetDocument()->OnSaveDocument(strSaved.c_str()));
    m_pView = OpenView(strSaved);
    ASSERT_NE(m_pView, nullptr);
    ASSERT_EQ(Objects().size(), 2u);
    for (size_t i = 0; i < counts.size(); ++i)
        EXPECT_EQ(Objects()[i]->stitches.size(), counts[i]);
    SaveScreenshot(m_pView->GetParentFrame()->GetSafeHwnd(), L"view_damaged_text_pasted");
}

// The prompt pane speaks of the input at work. Two real clicks of a run line bring "Enter键结束输入"; Esc drops what
// was drawn and the tool waits for its first point, which has no prompt; drawn again and ended with Enter, the
// pane names the new object; Esc then ends the tool and the select tool shows that selection. The angle line and
// the start and end points withdraw their prompts as they end, as polygon select does.
TEST_F(ViewEditTest, EscAndEnterLeaveThePromptOfTheInputAtWork)
{
    const CString ENTER_ENDS = LoadLanguageStringCopy(IDS_STATUS_END_INPUT);
    const CString NONE = L" ";
    SquareFillInSight();
    Command(ID_SELECT_NONE);
    ASSERT_TRUE(ClickButton(IDR_BAR_INPUT, ID_TOOL_AUTO_STITCH));
    Pump();
    const auto drawLine = [&](double y) {
        ClickAt(OnSquare(500.0, y));
        Pump();
        ClickAt(OnSquare(900.0, y));
        Pump();
        EXPECT_EQ(ENTER_ENDS, Pane(ID_INDICATOR_PROMPT));
    };
    drawLine(600.0);
    PressKey(VK_ESCAPE);
    Pump();
    EXPECT_EQ(Context(m_pView).nInsertType, 8) << "the run-line tool stays";
    EXPECT_EQ(Objects().size(), 1u);
    EXPECT_EQ(NONE, Pane(ID_INDICATOR_PROMPT));

    drawLine(700.0);
    PressKey(VK_RETURN);
    Pump();
    ASSERT_EQ(Objects().size(), 2u);
    const CString RUN_LINE = Pane(ID_INDICATOR_PROMPT);
    EXPECT_EQ(LoadLanguageStringCopy(IDS_OBJKIND_FIRST + Context(m_pView).nObjKind), RUN_LINE);
    PressKey(VK_ESCAPE);
    Pump();
    EXPECT_EQ(Context(m_pView).nInsertType, -1) << "the select tool";
    EXPECT_EQ(RUN_LINE, Pane(ID_INDICATOR_PROMPT));
}

// Every command that would take objects beyond the 2 x 2 m design area, on an object at its edge, as a user gives it
// (a key, a menu command, a bar's button and a click, a dialog, a drag with the pointer): those that place new
// objects (副本, 偏移粘贴, the copy tools, 镜像 with copies) and those that change objects (旋转, 镜像, 封套) are
// refused with one message saying so and leave the design as it was; a drag stops at the edge. Nothing is beyond the
// area afterwards; inside it the same commands work.
TEST_F(ViewEditTest, CommandsKeepEveryObjectInsideTheDesignArea)
{
    const std::wstring placed = L"新的对象会超出 2 x 2 米的设计区域，没有放置。";
    const std::wstring changed = L"这样改会让对象超出 2 x 2 米的设计区域，对象保持原样。";
    const Box atRight{19000, 1000, 19990, 1400};  // 1 mm from the right edge
    const Box nearRight{18000, 1000, 19800, 1400};
    const Box strip{1000, 19900, 5000, 20000};  // 400 x 10 mm on the bottom edge
    const Box atBottom{1000, 19600, 1400, 20000};
    const Box inside{1000, 1000, 1400, 1400};
    const auto ctrlD = [this] {
        ::SetForegroundWindow(m_pFrame->m_hWnd);
        m_pView->SetFocus();
        PressKeys({VK_CONTROL, 'D'});
    };
    const auto menu = [this](std::initializer_list<UINT> commands) {
        return [this, commands] {
            for (UINT nCommand : commands)
                m_pFrame->SendMessage(WM_COMMAND, nCommand);
        };
    };
    const auto dialog = [this](UINT nCommand, std::function<void(HWND)> script) {
        return [this, nCommand, script] {
            EXPECT_TRUE(WithDialog([&] { m_pFrame->SendMessage(WM_COMMAND, nCommand); }, script));
        };
    };
    const auto copyTool = [this](double dClickX, double dClickY) {
        return [this, dClickX, dClickY] {
            EXPECT_TRUE(WithDialog([this] { ClickButton(135, ID_COPY_MATRIX_OFFSET); }, [](HWND h) {
                Type(h, IDC_MULTI_ROWS, L"2");
                Type(h, IDC_MULTI_COLUMNS, L"2");
                Ok(h);
            }));
            su_dPOINT target;
            OffSetData(target);
            target.x = dClickX;
            target.y = dClickY;
            POINT device;
            LogicToDevice(&Context(m_pView), target, device);
            Click(m_pView, CPoint(device));
            PressKey(VK_ESCAPE);
        };
    };
    struct Case
    {
        const char* pszCase;
        Box box;
        std::function<void()> act;
        const std::wstring* pMessage;  // null: none
        std::vector<Box> after;        // empty: only the count is known
        size_t nObjects;
        const wchar_t* pszShot;
    } cases[] = {
        {"副本 (Ctrl+D) past the right edge", atRight, ctrlD, &placed, {atRight}, 1, L"message_place_beyond_area"},
        {"副本 (Ctrl+D) inside", inside, ctrlD, nullptr, {inside, {1020, 1020, 1420, 1420}}, 2, nullptr},
        {"复制, 偏移粘贴 past the right edge", atRight, menu({ID_COPY, ID_PASTE_OFFSET}), &placed, {atRight}, 1, nullptr},
        {"复制, 粘贴 at the copied place", atRight, menu({ID_COPY, ID_PASTE}), nullptr, {atRight, atRight}, 2,
         nullptr},
        {"矩阵偏移 from bar 万花筒, a click 50 mm right", {19000, 1000, 19600, 1400}, copyTool(19500, 1200), &placed,
         {{19000, 1000, 19600, 1400}}, 1, nullptr},
        {"矩阵偏移 inside", inside, copyTool(1500, 1200), nullptr, {}, 4, nullptr},
        {"旋转 90 of a strip on the bottom edge", strip,
         dialog(ID_LAYOUT_ROTATE, [](HWND h) { Type(h, IDC_ROTATE_ANGLE, L"90"); Ok(h); }), &changed, {strip}, 1,
         nullptr},
        {"镜像 about the right side, at the right edge", atRight,
         dialog(ID_LAYOUT_MIRROR, [](HWND h) { Press(h, IDC_REFLECT_X_RIGHT); Ok(h); }), &changed, {atRight}, 1,
         nullptr},
        {"镜像 about the right side with a copy, at the right edge", atRight,
         dialog(ID_LAYOUT_MIRROR, [](HWND h) { Press(h, IDC_REFLECT_X_RIGHT); Press(h, IDC_REFLECT_COPY); Ok(h); }),
         &placed, {atRight}, 1, nullptr},
        {"封套 bulging below, on the bottom edge", atBottom, menu({ID_ENVELOPE_FIRST + 4}), &changed, {atBottom}, 1,
         L"message_change_beyond_area"},
        {"a drag 60 mm to the right stops at the edge", nearRight,
         [this] { DragWithPointer(OnScreen(18900, 1200), OnScreen(19500, 1200)); }, nullptr,
         {{18200, 1000, 20000, 1400}}, 1, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.pszCase);
        Fresh();
        AddBox(c.box);
        m_pFrame->SendMessage(WM_COMMAND, ID_VIEW_ZOOM_FIT);
        Pump();
        Messages();
        CScriptHook hook;
        if (c.pszShot != nullptr)
        {
            TestApp().m_bShowBoxes = true;
            hook.m_onIdle = [&c](const AFX_MODAL_INFO& info) {
                if (info.nKind != afxModalMessageBox)
                    return;
                SaveScreenshot(info.hWnd, c.pszShot);
                ::PostMessageW(info.hWnd, WM_COMMAND, IDOK, 0);
            };
            AfxSetModalHook(&hook);
        }
        c.act();
        Pump();
        if (c.pszShot != nullptr)
        {
            AfxSetModalHook(nullptr);
            TestApp().m_bShowBoxes = false;
            EXPECT_FALSE(hook.m_bTimedOut);
        }
        const std::vector<std::wstring> expected =
            c.pMessage != nullptr ? std::vector<std::wstring>{*c.pMessage} : std::vector<std::wstring>{};
        EXPECT_EQ(Messages(), expected);
        EXPECT_EQ(Objects().size(), c.nObjects);
        if (!c.after.empty())
            ExpectBoxes(c.after);
        for (const auto& object : Objects())
        {
            const Box box = BoxOf(*object);
            EXPECT_TRUE(box.dLeft >= -CLOSE && box.dTop >= -CLOSE && box.dRight <= MYCDC::DESIGN_AREA + CLOSE &&
                        box.dBottom <= MYCDC::DESIGN_AREA + CLOSE)
                << box.dLeft << ", " << box.dTop << " - " << box.dRight << ", " << box.dBottom;
        }
    }
}
