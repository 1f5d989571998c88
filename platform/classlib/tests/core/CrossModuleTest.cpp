/*
 * Tests that the program and the probe module share exceptions, heap blocks and run-time classes.
 * Objects the probe allocates or throws are caught, freed or compared in the program. The tests
 * check that exceptions are caught by base type, that strings and list nodes made by the probe are
 * freed here, and that each run-time class is one object in the process.
 */
#include "ClassLibProbe.h"
#include "TempFile.h"
#include <gtest/gtest.h>

namespace
{
TEST(CrossModule, LayerExceptionCaughtAsBaseInTheProgram)
{
    TempFile temp;
    try
    {
        // The temporary path starts out absent; the probe creates the 3-byte file there itself.
        ProbeReadIntFromShortFile(temp.Path());
        ADD_FAILURE() << "no exception";
    }
    catch (CException* e)
    {
        ASSERT_TRUE(e->IsKindOf(RUNTIME_CLASS(CArchiveException)));
        EXPECT_EQ(CArchiveException::endOfFile, static_cast<CArchiveException*>(e)->m_cause);
        e->Delete();  // allocated in the layer, freed through it from here
    }
}

TEST(CrossModule, IntThrownInADllIsCaught)
{
    try
    {
        ProbeThrowInt(1);
        ADD_FAILURE() << "no exception";
    }
    catch (int n)
    {
        EXPECT_EQ(1, n);
    }
}

TEST(CrossModule, StringsAndListNodesMadeThereAreFreedHere)
{
    CString s(L"short");
    // The probe replaces the short string with one of 100000 units allocated on its side.
    ProbeFillString(s, 100000);
    EXPECT_EQ(100000, s.GetLength());
    s = L"replaced";  // frees the probe's block here
    s.Empty();

    CList<CString, const CString&> list(3);
    list.AddTail(CString(L"mine"));
    // The list then mixes a node made here with 50 made by the probe, and the removals below free
    // both kinds.
    ProbeFillList(list, 50);
    EXPECT_EQ(51, list.GetCount());
    EXPECT_STREQ(L"节点49", list.GetTail());
    list.RemoveAt(list.FindIndex(10));
    while (list.GetCount() > 1)
        list.RemoveTail();
    EXPECT_STREQ(L"mine", list.GetHead());
    list.RemoveAll();

    int* pInts = ProbeNewInts(1000);  // every static runtime copy shares the msvcrt heap
    EXPECT_EQ(999, pInts[999]);
    delete[] pInts;
}

TEST(CrossModule, RunTimeClassesAreOnePerProcess)
{
    // The same pointer from both modules means there is a single CRuntimeClass object for the
    // class.
    EXPECT_EQ(RUNTIME_CLASS(CArchiveException), ProbeArchiveExceptionClass());

    CObject* pShape = ProbeNewShape();
    EXPECT_TRUE(pShape->IsKindOf(RUNTIME_CLASS(CProbeShape)));
    EXPECT_TRUE(pShape->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(pShape->IsKindOf(RUNTIME_CLASS(CException)));
    delete pShape;

    CObject* pCreated = RUNTIME_CLASS(CProbeShape)->CreateObject();
    ASSERT_NE(nullptr, pCreated);
    EXPECT_EQ(RUNTIME_CLASS(CProbeShape), pCreated->GetRuntimeClass());
    // Dynamic creation runs the default member initialisers, so m_nSides starts at 5.
    EXPECT_EQ(5, static_cast<CProbeShape*>(pCreated)->m_nSides);
    delete pCreated;

    EXPECT_EQ(nullptr, RUNTIME_CLASS(CFile)->CreateObject());  // a layer class without run-time creation
    EXPECT_TRUE(RUNTIME_CLASS(CStdioFile)->IsDerivedFrom(RUNTIME_CLASS(CFile)));
}
}  // namespace
