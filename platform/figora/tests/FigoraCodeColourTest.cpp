// Function codes at an object's start and at the current stitch of stitch editing, and the palette
// renumbering carried to the objects, through the exported calls.
#include "CFigoraEngine.h"
#include "CFunctionCode.h"
#include "Figora.h"
#include "FunctionCode.h"
#include "Needlora.h"
#include "StitchFixtures.h"
#include "PaletteLookup.h"

#include <gtest/gtest.h>

namespace
{
// A function code record: code, argument, count, and where it goes relative to the current stitch.
// Insert hands a list of these to SetFunctionCode_Draw.
CODE_OBJ Code(int nCode, int nArg, int nCount, BYTE byWhere)
{
    CODE_OBJ record;
    record.nCode = nCode;
    record.nArg = nArg;
    record.nCount = nCount;
    record.byWhere = byWhere;
    return record;
}

// An initialised context with six palette entries whose colours differ only in red, entry i at
// position and display index i.
class Design : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitDeviceContext(&context);
        const BYTE rgb[][3] = {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}, {50, 0, 0}, {60, 0, 0}};
        for (BYTE i = 0; i < 6; ++i)
            palette.AddTail(COLOR_SELPAL{i + 1, rgb[i][0], rgb[i][1], rgb[i][2], 0.4, i, i});
        context.pSelPalList = &palette;
    }
    void TearDown() override
    {
        context.pSelPalList = nullptr;
        UninitDeviceContext(&context);
    }
    CFigoraEngine& Engine() { return *CFigoraEngine::Of(&context); }
    // The object is built from the context's default draw state, fill and effect, and the engine
    // takes ownership of it. The reference stays valid because moving the unique_ptr does not move
    // the object.
    CDesignObject& Add(int nType, int nColor)
    {
        auto object = std::make_unique<CDesignObject>(nType, *context.pDefDrawState, *context.pDefStitchFill,
                                                      *context.pDefStitchEffect);
        object->state.nColorIndex = nColor;
        CDesignObject& added = *object;
        Engine().Append(std::move(object));
        return added;
    }
    // Five stitches ten units apart on the x axis.
    CDesignObject& AddManualRow(int nColor)
    {
        CDesignObject& object = Add(CDesignObject::TYPE_MANUAL, nColor);
        for (int i = 0; i < 5; ++i)
            object.stitches.push_back(StitchAt(i * 10.0, 0, i == 0));
        // Publishing makes pStitchList and nStitchCount show the new stitches, which the calls
        // under test read.
        Engine().Publish(context);
        return object;
    }
    std::vector<STITCH_PT> Stitches() const
    {
        std::vector<STITCH_PT> out;
        for (POSITION pos = context.pStitchList->GetHeadPosition(); pos != nullptr;)
            out.push_back(context.pStitchList->GetNext(pos));
        return out;
    }
    // The codes are copied into a CList and applied at byWhere, relative to context.nCurStitch.
    void Insert(std::initializer_list<CODE_OBJ> codes, BYTE byWhere)
    {
        CList<CODE_OBJ> list;
        for (const CODE_OBJ& code : codes)
            list.AddTail(code);
        SetFunctionCode_Draw(&context, list, byWhere);
    }

    MYCDC context;
    CList<COLOR_SELPAL> palette;
};
}  // namespace

TEST_F(Design, StartTrimPutsSmallCode4OnTheFirstStitch)
{
    CDesignObject& line = Add(CDesignObject::TYPE_RUN_LINE, 0);
    su_dPOINT a, b;
    b.x = 200;
    line.contours.push_back({a, b});
    line.fill.byStitchType = STITCH_FILL::CODE_RUN;
    Engine().Restitch(line);
    line.bSelected = true;
    Engine().Publish(context);
    // A trim at the start (true) sets small flag 4 on the first stitch and keeps its jump, then
    // sets the context's start code.
    SetFunctionCode_Draw(&context, FunctionCode::TRIM, 0, true);
    const std::vector<STITCH_PT> stitches = Stitches();
    ASSERT_FALSE(stitches.empty());
    EXPECT_EQ(get_pos_small(stitches.front()), 4);
    EXPECT_EQ(get_pos_run(stitches.front()), 1) << "the move to the object stays a jump";
    EXPECT_EQ(get_pos_small(stitches.back()), -1);
    EXPECT_EQ(context.nStartCode, FunctionCode::TRIM);
    EXPECT_TRUE(GetObjModifiedFlag(&context));

    SetFunctionCode_Draw(&context, FunctionCode::COLOR_CHANGE, 3, false);  // a colour change at the end
    EXPECT_EQ(get_pos_big(Stitches().back()), 3);
    EXPECT_EQ(get_pos_color(Stitches().back()), 3);
    EXPECT_EQ(context.nEndCode, FunctionCode::COLOR_CHANGE);
}

TEST_F(Design, EveryCodeAtTheEndWritesItsFlags)
{
    // code, argument; flags of the last original stitch; what follows it (none, or one zero-length stitch)
    const struct
    {
        int nCode, nArg, nBig, nSmall, nRun, nColor;
        bool bAdded;
        int nAddedBig, nAddedRun;
    } cases[] = {
        {FunctionCode::NORMAL, 0, -1, -1, 0, 0, false, 0, 0},
        {FunctionCode::BLANK, 0, -1, -1, 0, 0, false, 0, 0},
        {FunctionCode::TRIM, 0, -1, 4, 0, 0, false, 0, 0},
        {FunctionCode::TRIM_JUMP, 0, -1, 4, 1, 0, false, 0, 0},
        {FunctionCode::JUMP, 0, -1, -1, 1, 0, false, 0, 0},
        {FunctionCode::STOP, 0, 15, -1, 0, 0, false, 0, 0},
        {FunctionCode::TWO_STOPS, 0, 15, -1, 0, 0, true, 15, 0},
        {FunctionCode::EMPTY_STITCH, 0, -1, -1, 0, 0, true, -1, 0},
        {FunctionCode::EMPTY_JUMP, 0, -1, -1, 0, 0, true, -1, 7},
        {FunctionCode::COLOR_CHANGE, 4, 3, -1, 0, 4, false, 0, 0},
        {FunctionCode::SLOW, 0, 9, -1, 0, 0, false, 0, 0},
        {FunctionCode::FAST, 0, 8, -1, 0, 0, false, 0, 0},
        {FunctionCode::SEQUIN_ON, 0, 16, -1, 0, 0, false, 0, 0},
        {FunctionCode::SEQUIN_OFF, 0, 17, -1, 0, 0, false, 0, 0},
        {FunctionCode::SEQUIN, 2, -1, 11, 0, 2, false, 0, 0},
        {FunctionCode::RHINESTONE_ON, 0, 18, -1, 0, 0, false, 0, 0},
        {FunctionCode::RHINESTONE_OFF, 0, 19, -1, 0, 0, false, 0, 0},
        {FunctionCode::RHINESTONE, 3, -1, 10, 0, 3, false, 0, 0},
        {FunctionCode::CUTTER_ON, 0, 20, -1, 0, 0, false, 0, 0},
        {FunctionCode::CUTTER_OFF, 0, 21, -1, 0, 0, false, 0, 0},
        {FunctionCode::CUTTER, 0, -1, 12, 0, 0, false, 0, 0},
    };
    // A selected row of five stitches. Each code is applied at its end in turn and replaces the
    // one before, so the row holds six stitches only while the current code adds one; TWO_STOPS,
    // EMPTY_STITCH and EMPTY_JUMP give six, then COLOR_CHANGE gives five again.
    CDesignObject& row = AddManualRow(0);
    row.bSelected = true;
    for (const auto& c : cases)
    {
        SetFunctionCode_Draw(&context, c.nCode, c.nArg, false);
        ASSERT_EQ(row.stitches.size(), c.bAdded ? 6u : 5u) << "code " << c.nCode;
        // Index 4 is always the last original stitch, at x 40, whether or not one follows it.
        const STITCH_PT& last = row.stitches[4];
        EXPECT_DOUBLE_EQ(last.x, 40.0) << c.nCode;
        EXPECT_EQ(get_pos_big(last), c.nBig) << c.nCode;
        EXPECT_EQ(get_pos_small(last), c.nSmall) << c.nCode;
        EXPECT_EQ(get_pos_run(last), c.nRun) << c.nCode;
        EXPECT_EQ(get_pos_color(last), c.nColor) << c.nCode;
        if (c.bAdded)
        {
            const STITCH_PT& added = row.stitches[5];
            EXPECT_DOUBLE_EQ(added.x, 40.0) << c.nCode << ": where the code stitch lies";
            EXPECT_EQ(get_pos_big(added), c.nAddedBig) << c.nCode;
            EXPECT_EQ(get_pos_run(added), c.nAddedRun) << c.nCode;
        }
        // The design's count follows the row's own, so each call publishes the design again.
        EXPECT_EQ(context.nStitchCount, static_cast<int>(row.stitches.size())) << c.nCode;
    }
    for (int nCode : {int(FunctionCode::TOWEL_ON), int(FunctionCode::LASER_OFF), -2})
        EXPECT_FALSE(CFunctionCode::IsValid(nCode)) << nCode << ": not an object's code";
}

TEST_F(Design, AddedStitchesFollowTheirCodes)
{
    CDesignObject& line = Add(CDesignObject::TYPE_RUN_LINE, 0);
    su_dPOINT a, b;
    b.x = 200;
    line.contours.push_back({a, b});
    line.fill.byStitchType = STITCH_FILL::CODE_RUN;
    Engine().Restitch(line);
    line.bSelected = true;
    Engine().Publish(context);
    const size_t nPlain = line.stitches.size();

    // The second stop adds one stitch after the first, and the empty jump adds one after the last:
    // two more than the plain line.
    SetFunctionCode_Draw(&context, FunctionCode::TWO_STOPS, 0, true);
    SetFunctionCode_Draw(&context, FunctionCode::EMPTY_JUMP, 0, false);
    ASSERT_EQ(line.stitches.size(), nPlain + 2);
    EXPECT_EQ(get_pos_big(line.stitches[1]), 15) << "the second stop after the first stitch";
    EXPECT_EQ(get_pos_run(line.stitches[0]), 1) << "the move in stays a jump";
    EXPECT_EQ(get_pos_run(line.stitches.back()), 7) << "the empty jump after the last";

    Engine().Restitch(line);  // made again with the stitches, once each
    EXPECT_EQ(line.stitches.size(), nPlain + 2);
    SetFunctionCode_Draw(&context, FunctionCode::TRIM, 0, true);  // another code takes the added stop away
    EXPECT_EQ(line.stitches.size(), nPlain + 1);
    EXPECT_EQ(get_pos_small(line.stitches[0]), 4);
    EXPECT_EQ(get_pos_big(line.stitches[1]), -1);

    // The three codes were three steps. Undoing the trim brings back two added stitches, undoing
    // the empty jump leaves one, and undoing the second stop leaves the plain line.
    OnEdit_Undo_Draw(&context);
    EXPECT_EQ(Engine().Objects()[0]->stitches.size(), nPlain + 2) << "undo brings the stop back";
    OnEdit_Undo_Draw(&context);
    OnEdit_Undo_Draw(&context);
    EXPECT_EQ(Engine().Objects()[0]->stitches.size(), nPlain);
}

TEST_F(Design, RecordsAroundTheCurrentStitch)
{
    AddManualRow(0);
    // The current stitch is the third of the row, at x 20.
    context.nCurStitch = 2;
    Insert({Code(FunctionCode::EMPTY_JUMP, -1, 1, FunctionCode::BEFORE),
            Code(FunctionCode::COLOR_CHANGE, 4, 1, FunctionCode::ON),
            Code(FunctionCode::EMPTY_STITCH, -1, 3, FunctionCode::AFTER)},
           FunctionCode::ON);
    const std::vector<STITCH_PT> stitches = Stitches();
    // 5 + 1 + 3 = 9: the empty jump at x 10 is put before, the colour change goes on the stitch
    // itself, and the three empty stitches at x 20 come after it. One stitch is added in front, so
    // the current index moves from 2 to 3.
    ASSERT_EQ(stitches.size(), 9u);
    EXPECT_EQ(get_pos_run(stitches[2]), 7) << "an empty jump before the current stitch";
    EXPECT_DOUBLE_EQ(stitches[2].x, 10.0) << "without length";
    EXPECT_EQ(context.nCurStitch, 3) << "still the same stitch";
    EXPECT_DOUBLE_EQ(stitches[3].x, 20.0);
    EXPECT_EQ(get_pos_big(stitches[3]), 3) << "a colour change on it";
    EXPECT_EQ(get_pos_color(stitches[3]), 4);
    for (int i = 4; i < 7; ++i)
    {
        EXPECT_DOUBLE_EQ(stitches[i].x, 20.0) << i;
        EXPECT_EQ(get_pos_big(stitches[i]), -1) << i;
        EXPECT_EQ(get_pos_run(stitches[i]), 0) << i << ": three empty stitches after it";
    }
    EXPECT_DOUBLE_EQ(stitches[7].x, 30.0);
    EXPECT_TRUE(Engine().Objects()[0]->KeepsStitches());

    // A single undo takes all three records away together, back to five stitches.
    OnEdit_Undo_Draw(&context);
    EXPECT_EQ(context.nStitchCount, 5);
}

TEST_F(Design, BlankClearsNextColourAndFunctionsBeforeOrAfter)
{
    // Row in colour 2, so the next colour is 3.
    AddManualRow(2);
    // A stop on the first stitch, the move in.
    Insert({Code(FunctionCode::STOP, -1, 1, FunctionCode::ON)}, FunctionCode::ON);
    EXPECT_EQ(get_pos_big(Stitches()[0]), 15);
    EXPECT_EQ(get_pos_run(Stitches()[0]), 1) << "stays a jump";
    context.nCurStitch = 1;
    Insert({Code(FunctionCode::STOP, -1, 1, FunctionCode::ON)}, FunctionCode::ON);  // a stop on the stitch
    EXPECT_EQ(get_pos_big(Stitches()[1]), 15);
    Insert({Code(FunctionCode::BLANK, -1, 1, FunctionCode::ON)}, FunctionCode::ON);  // blank clears it
    EXPECT_EQ(get_pos_big(Stitches()[1]), -1);
    EXPECT_EQ(get_pos_small(Stitches()[1]), -1);

    // A colour change of its own after the stitch takes the next colour.
    Insert({Code(FunctionCode::COLOR_CHANGE, -1, 1, FunctionCode::ON)}, FunctionCode::AFTER);
    std::vector<STITCH_PT> stitches = Stitches();
    // One stitch is added after the current stitch, at its place x 10, carrying colour 3; the
    // current index stays 1.
    ASSERT_EQ(stitches.size(), 6u);
    EXPECT_EQ(get_pos_big(stitches[2]), 3);
    EXPECT_EQ(get_pos_color(stitches[2]), 3);
    EXPECT_DOUBLE_EQ(stitches[2].x, 10.0);
    EXPECT_EQ(context.nCurStitch, 1);

    // Two empty jumps, then a trim, before the stitch.
    Insert({Code(FunctionCode::TRIM, -1, 1, FunctionCode::ON),
            Code(FunctionCode::EMPTY_JUMP, -1, 2, FunctionCode::BEFORE)},
           FunctionCode::BEFORE);
    // Two empty jumps at indices 1 and 2 and the trim at 3 are all put before the stitch. The trim
    // lies at x 0, where the stitch before lies, and the current index moves from 1 to 4; 6 + 3 =
    // 9.
    stitches = Stitches();
    ASSERT_EQ(stitches.size(), 9u);
    EXPECT_EQ(get_pos_run(stitches[1]), 7);
    EXPECT_EQ(get_pos_run(stitches[2]), 7);
    EXPECT_EQ(get_pos_small(stitches[3]), 4);
    EXPECT_DOUBLE_EQ(stitches[3].x, 0.0) << "where the stitch before lies";
    EXPECT_EQ(context.nCurStitch, 4);

    context.nCurStitch = 100;  // no such stitch: nothing changes
    Insert({Code(FunctionCode::STOP, -1, 1, FunctionCode::ON)}, FunctionCode::ON);
    EXPECT_EQ(context.nStitchCount, 9);
}

TEST_F(Design, PaletteRemovalsKeepEveryObjectsColour)
{
    // Colour indices 0, 2, 4 and 5 are used, leaving entries 1 and 3 unused.
    const int colours[] = {0, 2, 4, 5};
    for (int nColor : colours)
        AddManualRow(nColor);
    std::vector<COLORREF> before;
    for (const auto& object : Engine().Objects())
    {
        COLORREF crColor = 0;
        ASSERT_TRUE(GetColorByIndex(&context, &crColor, object->state.nColorIndex));
        before.push_back(crColor);
    }
    Engine().RecordStep();  // an undo step kept from before the renumbering
    const int removals[] = {3, 1};  // unused entries, as the clear-surplus command removes them
    // The higher entry goes first, so that after 3 is removed, place 1 still holds the original
    // entry 1.
    for (int nRemoved : removals)
    {
        ASSERT_FALSE(IsColorInObjs_Draw(&context, nRemoved));
        int nIndex = 0;  // the document's palette removal: later entries show one display index less
        for (POSITION pos = palette.GetHeadPosition(); pos != nullptr; ++nIndex)
        {
            POSITION at = pos;
            COLOR_SELPAL& entry = palette.GetNext(pos);
            // Entries after the removed one get a display index one below their position index.
            // The removed entry is unlinked after GetNext has already moved pos past it, so the
            // walk goes on. The two calls below then carry the change to the objects.
            if (nIndex > nRemoved)
                entry.byDispIndex = static_cast<BYTE>(entry.byPosIndex - 1);
            if (nIndex == nRemoved)
                palette.RemoveAt(at);
        }
        ExchangeColorIndex_Draw(&context);
        RefurbishColor_Draw(&context);
    }
    ASSERT_EQ(palette.GetCount(), 4);
    for (size_t i = 0; i < Engine().Objects().size(); ++i)
    {
        COLORREF crColor = 0;
        ASSERT_TRUE(GetColorByIndex(&context, &crColor, Engine().Objects()[i]->state.nColorIndex));
        EXPECT_EQ(crColor, before[i]) << i;
    }
    // Two entries below index 5 were removed, so the last object's index drops from 5 to 3 while
    // its colour stays the same.
    EXPECT_EQ(Engine().Objects()[3]->state.nColorIndex, 3);
    int nPlace = 0;
    for (POSITION pos = palette.GetHeadPosition(); pos != nullptr; ++nPlace)
    {
        const COLOR_SELPAL& entry = palette.GetNext(pos);
        EXPECT_EQ(entry.byPosIndex, nPlace);
        EXPECT_EQ(entry.byDispIndex, nPlace);
    }
    OnEdit_Undo_Draw(&context);  // the kept step was renumbered too
    ASSERT_EQ(Engine().Objects().size(), before.size());
    for (size_t i = 0; i < Engine().Objects().size(); ++i)
    {
        COLORREF crColor = 0;
        ASSERT_TRUE(GetColorByIndex(&context, &crColor, Engine().Objects()[i]->state.nColorIndex));
        EXPECT_EQ(crColor, before[i]) << "after undo " << i;
    }
}
