// The exported sequin calls on a design drawn through the engine's input: repeat lists of the selected objects
// and the current wrap line.
#include "CFigoraEngine.h"
#include "FigoraBoard.h"
#include "Needlora.h"

namespace
{
const int ENTER = 13;

class SequinCalls : public Board
{
protected:
    // A 31 mm run line with the sequin effect, selected.
    CDesignObject& SequinLine()
    {
        context.nInsertType = 8;
        Click(0, 0);
        Click(310, 0);
        Key(ENTER);
        context.nInsertType = -1;
        CDesignObject& line = *Objects().back();
        line.effect.sequin.bOn = 1;
        line.bSelected = true;
        return line;
    }
    static std::vector<int> Masks(const CList<SEQUIN_SCHEME*>& schemes)
    {
        std::vector<int> masks;
        for (POSITION pos = schemes.GetHeadPosition(); pos != nullptr;)
            masks.push_back(schemes.GetNext(pos)->nDevices);
        return masks;
    }
    static std::vector<int> DropSchemes(const std::vector<STITCH_PT>& stitches)
    {
        std::vector<int> schemes;
        for (const STITCH_PT& stitch : stitches)
            if (get_pos_small(stitch) == 11)
                schemes.push_back(get_pos_color(stitch));
        return schemes;
    }
};
}  // namespace

TEST_F(SequinCalls, TheSequenceBecomesTheSelectedObjectsRepeatListInOneStep)
{
    CDesignObject& line = SequinLine();
    CFigoraEngine& engine = *CFigoraEngine::Of(&context);
    COwningList<SEQUIN_SCHEME> sequence;
    MakeSequinInfo_Draw(&context, sequence);  // empty: nothing changes
    EXPECT_TRUE(line.effect.sequin.lstScheme.IsEmpty());
    const size_t nSteps = engine.UndoCount();
    for (int nMask : {4, 1, 4})
    {
        auto* pScheme = new SEQUIN_SCHEME;
        pScheme->nDevices = nMask;
        pScheme->dSpacing = 3.0;
        sequence.AddTail(pScheme);
    }
    engine.bModified = false;
    MakeSequinInfo_Draw(&context, sequence);
    EXPECT_EQ((std::vector<int>{4, 1, 4}), Masks(line.effect.sequin.lstScheme));
    EXPECT_NE(sequence.GetHead(), line.effect.sequin.lstScheme.GetHead()) << "copies";
    const std::vector<int> drops = DropSchemes(line.stitches);
    ASSERT_EQ(11u, drops.size());
    EXPECT_EQ((std::vector<int>{4, 1, 4, 4, 1}), std::vector<int>(drops.begin(), drops.begin() + 5));
    EXPECT_TRUE(engine.bModified);
    EXPECT_EQ(nSteps + 1, engine.UndoCount());

    OnEdit_Undo_Draw(&context);
    EXPECT_TRUE(Objects().back()->effect.sequin.lstScheme.IsEmpty());

    // Objects without the effect, or not selected, keep their lists.
    Objects().back()->bSelected = false;
    MakeSequinInfo_Draw(&context, sequence);
    EXPECT_TRUE(Objects().back()->effect.sequin.lstScheme.IsEmpty());
}

TEST_F(SequinCalls, TheCurrentWrapLineGoesToTheSchemesWithoutOne)
{
    SEQUIN_LINE named;
    named.strName = L"kept";
    COPY_STITCH_PARA(named, context.pSequinSchemes->GetHead()->lineWrap);
    SEQUIN_LINE line;
    line.strName = L"cross";
    line.lstAngle.AddTail(0.0);
    line.lstAngle.AddTail(90.0);
    InitSequinInfo_Draw(&context, line);
    EXPECT_EQ(CString(L"kept"), context.pSequinSchemes->GetHead()->lineWrap.strName);
    for (POSITION pos = context.pSequinSchemes->GetHeadPosition(); pos != nullptr;)
    {
        const SEQUIN_SCHEME* pScheme = context.pSequinSchemes->GetNext(pos);
        if (pScheme->nDevices != 1)
        {
            EXPECT_EQ(CString(L"cross"), pScheme->lineWrap.strName);
            EXPECT_EQ(2, pScheme->lineWrap.lstAngle.GetCount());
        }
    }
    EXPECT_EQ(CString(L"cross"), CFigoraEngine::Of(&context)->currentWrapLine.strName);
}

// Devices the start-up loaders wrote are taken as they are: nothing sewn again, nothing marked; the same device
// written later by the machine sheet changes nothing either.
TEST_F(SequinCalls, LoadedDevicesAreTakenQuietly)
{
    SequinLine();
    CFigoraEngine& engine = *CFigoraEngine::Of(&context);
    engine.bModified = false;
    for (SEQUIN_DRAW& device : context.SequinDevices)
        device.dSize = 5.0;
    for (RHINESTONE_DRAW& device : context.RhinestoneDevices)
        device.dSize = 4.0;
    InitSequinInfo_Draw(&context, SEQUIN_LINE());
    InitRhinestoneInfo_Draw(&context);
    EXPECT_FALSE(engine.bModified);
    InitSequinDraw(&context, 0);
    InitRhinestoneDraw(&context, 1);
    EXPECT_FALSE(engine.bModified);
    context.SequinDevices[0].dSize = 6.0;
    InitSequinDraw(&context, 0);
    EXPECT_TRUE(engine.bModified);
}

// Sequin editing (tool mode 20): a click picks the sequin object under the cursor alone, even beneath a plain line
// drawn over it; a click on anything else picks nothing; a drag moves nothing.
TEST_F(SequinCalls, SequinEditingPicksSequinObjectsAlone)
{
    SequinLine();
    context.nInsertType = 8;
    Click(150, -50);
    Click(150, 50);
    Key(ENTER);
    context.nInsertType = -1;
    ASSERT_EQ(2u, Objects().size());
    context.nToolMode = 20;
    struct Case
    {
        double x, y;
        bool bSequin, bPlain;
    } cases[] = {{150, 0, true, false}, {150, 40, false, false}, {100, 0, true, false}, {200, 100, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        Click(c.x, c.y);
        context.ptCursor.x = c.x + 50;
        OnMouseMove_Draw(&context);
        OnLButtonUp_Draw(&context);
        EXPECT_EQ(c.bSequin, Objects()[0]->bSelected);
        EXPECT_EQ(c.bPlain, Objects()[1]->bSelected);
        EXPECT_EQ(310.0, Objects()[0]->contours[0].back().x) << "nothing moves";
    }
    context.nToolMode = 0;
}
