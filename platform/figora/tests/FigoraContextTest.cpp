// Context life through the exported calls: what init gives the context, that uninit frees it once and is
// harmless without an init, the switches, and the clean-up of the engine's temporary image files.
#include "Figora.h"
#include "FigoraTestFiles.h"
#include "STITCH_FILL.h"

#include <gtest/gtest.h>
#include <windows.h>

TEST(ContextLife, InitGivesListsDefaultsAndSchemeCatalogues)
{
    // A default-built MYCDC is given to InitDeviceContext, which must return true and fill in
    // every pointer checked below.
    MYCDC context;
    ASSERT_TRUE(InitDeviceContext(&context));
    EXPECT_NE(context.pEngine, nullptr);
    ASSERT_NE(context.pDefDrawState, nullptr);
    ASSERT_NE(context.pDefStitchFill, nullptr);
    ASSERT_NE(context.pDefStitchEffect, nullptr);
    EXPECT_EQ(context.pDefStitchFill->byStitchType, STITCH_FILL::CODE_SATIN);
    EXPECT_NE(context.pObjList, nullptr);
    EXPECT_NE(context.pColorObjList, nullptr);
    ASSERT_NE(context.pStitchList, nullptr);
    EXPECT_TRUE(context.pStitchList->IsEmpty());
    ASSERT_NE(context.pSequinSchemes, nullptr);
    // The sequin catalogue holds 15 schemes. The walk checks that the n-th scheme's nDevices is n,
    // from 1 up to 15, following GetNext until pos comes back null.
    ASSERT_EQ(context.pSequinSchemes->GetCount(), 15);
    int nMask = 1;
    for (POSITION pos = context.pSequinSchemes->GetHeadPosition(); pos != nullptr; ++nMask)
        EXPECT_EQ(context.pSequinSchemes->GetNext(pos)->nDevices, nMask);
    ASSERT_NE(context.pRhinestoneSchemes, nullptr);
    EXPECT_EQ(context.pRhinestoneSchemes->GetCount(), 3);
    // The first library items point at the engine's holders of its current texture, motif and pattern.
    EXPECT_NE(context.pFirstTexture, nullptr);
    EXPECT_NE(context.pFirstMotif, nullptr);
    EXPECT_NE(context.pFirstPattern, nullptr);
    // A new context starts with nBusy at zero.
    EXPECT_EQ(context.nBusy, 0);

    ASSERT_TRUE(InitDeviceContext(&context));  // a second init starts afresh
    // The count is still 15, not 30, after the second init, so re-initialising does not add a
    // second copy of the catalogue.
    EXPECT_EQ(context.pSequinSchemes->GetCount(), 15);
    UninitDeviceContext(&context);
    // Uninit sets the pointers back to null. That is why the second call just below, on the same
    // context, finds nothing left to free.
    EXPECT_EQ(context.pEngine, nullptr);
    EXPECT_EQ(context.pDefDrawState, nullptr);
    EXPECT_EQ(context.pStitchList, nullptr);
    EXPECT_EQ(context.pSequinSchemes, nullptr);
    EXPECT_EQ(context.pFirstMotif, nullptr);
    UninitDeviceContext(&context);  // twice is harmless
    UninitDeviceContext(nullptr);
}

TEST(ContextLife, SwitchesAndTheModifiedFlag)
{
    // bare is never initialised, so both getters report false.
    MYCDC bare;
    EXPECT_FALSE(GetCurCreateStitchSwitch_Draw(&bare));
    EXPECT_FALSE(GetObjModifiedFlag(&bare));
    SetCreateStitchSwitch_Draw(&bare, true);  // ignored without an init
    // Like the switch above, this has no effect on an uninitialised context, as the next check
    // shows.
    SetObjModifiedFlag(&bare, 1);
    EXPECT_FALSE(GetObjModifiedFlag(&bare));

    MYCDC context;
    InitDeviceContext(&context);
    // After init the create-stitch switch defaults to true and the modified flag to false.
    EXPECT_TRUE(GetCurCreateStitchSwitch_Draw(&context));
    SetCreateStitchSwitch_Draw(&context, false);
    EXPECT_FALSE(GetCurCreateStitchSwitch_Draw(&context));
    EXPECT_FALSE(GetObjModifiedFlag(&context));
    // Any nonzero value, here 5, reads back as true. Only 0 clears the flag.
    SetObjModifiedFlag(&context, 5);
    EXPECT_TRUE(GetObjModifiedFlag(&context));
    SetObjModifiedFlag(&context, 0);
    EXPECT_FALSE(GetObjModifiedFlag(&context));
    UninitDeviceContext(&context);
}

TEST(ContextLife, ClearingRemovesOnlyTheEnginesImageFiles)
{
    FigoraTestFiles files;
    ::CreateDirectoryW(files.Path(L"Temporary").c_str(), nullptr);
    const std::vector<unsigned char> bytes = {1, 2, 3};
    // The four files cover these cases: two FigoraImage names in Temporary with different
    // extensions, another name in Temporary, and a FigoraImage name directly in the program
    // folder.
    for (const wchar_t* pszName : {L"Temporary\\FigoraImage1.bmp", L"Temporary\\FigoraImage-x.png",
                                   L"Temporary\\tmp.para", L"FigoraImage9.bmp"})
        FigoraTestFiles::Write(files.Path(pszName), bytes);
    GLOBE_PARA globe;
    globe.strProgramFolder = files.Folder().c_str();
    // Only files named FigoraImage inside Temporary are removed, whatever their extension. Other
    // names in Temporary and FigoraImage files outside it are kept.
    ClearImageObjFiles_Draw(globe);
    EXPECT_FALSE(FigoraTestFiles::Exists(files.Path(L"Temporary\\FigoraImage1.bmp")));
    EXPECT_FALSE(FigoraTestFiles::Exists(files.Path(L"Temporary\\FigoraImage-x.png")));
    EXPECT_TRUE(FigoraTestFiles::Exists(files.Path(L"Temporary\\tmp.para")));
    EXPECT_TRUE(FigoraTestFiles::Exists(files.Path(L"FigoraImage9.bmp")));
    ::DeleteFileW(files.Path(L"Temporary\\tmp.para").c_str());
    ::RemoveDirectoryW(files.Path(L"Temporary").c_str());

    // A program folder that does not exist must not crash the clean-up. Nothing is expected beyond
    // returning.
    GLOBE_PARA missing;
    missing.strProgramFolder = L"Z:\\no\\such\\folder";
    ClearImageObjFiles_Draw(missing);
}
