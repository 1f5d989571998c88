/*
 * Tests CList and CArray from the class library, including their typed forms. The list tests hold
 * POSITION values across inserts, removals and block growth, check editing and search operations,
 * and expect invalid positions to be refused. The array tests trace inserts past the end,
 * removals, self-appends, growth and out-of-range indices. Values flattens an int list so that
 * whole sequences can be compared. EXPECT_INVALID_ARG comes from ThrowCapture.h.
 */
#include "ClassLibCore.h"
#include "ThrowCapture.h"
#include <gtest/gtest.h>

namespace
{
struct Point
{
    double x;
    double y;
};

// The values of an int list from head to tail.
std::vector<int> Values(const CList<int, int>& list)
{
    std::vector<int> values;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        values.push_back(list.GetNext(pos));
    return values;
}

TEST(CList, PositionsSurviveGrowthAndRemovalInTheMiddle)
{
    // With a block size of 10, the 1000 inserts below take many node blocks, and the saved
    // positions must stay valid throughout.
    CList<Point, const Point&> list(10);
    POSITION first = list.AddTail(Point{1, 1});
    POSITION middle = list.AddTail(Point{2, 2});
    POSITION last = list.AddTail(Point{3, 3});
    for (int i = 0; i < 1000; ++i)
        list.InsertAfter(i % 2 ? first : last, Point{double(i), -1});
    EXPECT_EQ(1003, list.GetCount());
    list.RemoveAt(middle);
    EXPECT_EQ(1002, list.GetCount());
    EXPECT_EQ(1.0, list.GetAt(first).x);
    EXPECT_EQ(3.0, list.GetAt(last).x);
    // GetAt returns a reference, so assigning through it changes the stored element.
    list.GetAt(last).y = 30;
    EXPECT_EQ(30.0, list.GetAt(last).y);

    // Walking backwards reaches every element exactly once.
    int nSeen = 0;
    // GetPrev moves pos toward the head and leaves it NULL after the head.
    for (POSITION pos = list.GetTailPosition(); pos != NULL; list.GetPrev(pos))
        ++nSeen;
    EXPECT_EQ(1002, nSeen);
}

TEST(CList, EditingOperations)
{
    CList<int, int> list;
    list.AddTail(2);
    list.AddHead(1);
    POSITION pos3 = list.AddTail(3);
    // Inserting before pos3 puts 25 between 2 and 3.
    list.InsertBefore(pos3, 25);
    list.InsertBefore(NULL, 0);  // NULL: at the head
    list.InsertAfter(NULL, 4);   // NULL: at the tail
    EXPECT_EQ((std::vector<int>{0, 1, 2, 25, 3, 4}), Values(list));
    // pos3 is still valid after the inserts around it; SetAt replaces 3 with 30 in place.
    list.SetAt(pos3, 30);
    EXPECT_EQ(0, list.RemoveHead());
    EXPECT_EQ(4, list.RemoveTail());
    EXPECT_EQ(1, list.GetHead());
    EXPECT_EQ(30, list.GetTail());
    EXPECT_EQ((std::vector<int>{1, 2, 25, 30}), Values(list));

    EXPECT_EQ(pos3, list.Find(30));
    // The search starts after pos3, which is the tail, so nothing is found.
    EXPECT_EQ(NULL, list.Find(30, pos3));
    EXPECT_EQ(NULL, list.Find(99));
    // Indices start at 0, so index 2 of {1, 2, 25, 30} is 25.
    EXPECT_EQ(25, list.GetAt(list.FindIndex(2)));
    EXPECT_EQ(NULL, list.FindIndex(4));  // past the end
    EXPECT_EQ(NULL, list.FindIndex(-1));

    CList<int, int> other;
    other.AddTail(7);
    other.AddTail(8);
    // The other list's elements are copied in their own order, at the head and then again at the
    // tail.
    list.AddHead(&other);
    list.AddTail(&other);
    EXPECT_EQ((std::vector<int>{7, 8, 1, 2, 25, 30, 7, 8}), Values(list));

    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(NULL, list.GetHeadPosition());
    list.AddTail(5);  // usable again after RemoveAll
    EXPECT_EQ(1, list.GetCount());
}

TEST(CList, NullForeignOrRemovedPositionsFailFast)
{
    CList<int, int> list;
    CList<int, int> other;
    POSITION mine = list.AddTail(1);
    list.AddTail(2);
    POSITION foreign = other.AddTail(1);
    POSITION null = NULL;
    // NULL, a position from another list and an already removed position are all refused; the
    // other list keeps its one element.
    EXPECT_INVALID_ARG(list.GetAt(NULL));
    EXPECT_INVALID_ARG(list.GetNext(null));
    EXPECT_INVALID_ARG(list.GetAt(foreign));
    EXPECT_INVALID_ARG(list.RemoveAt(foreign));
    EXPECT_INVALID_ARG(list.InsertAfter(foreign, 3));
    list.RemoveAt(mine);
    EXPECT_INVALID_ARG(list.GetAt(mine));
    EXPECT_EQ(1, other.GetCount());

    CList<int, int> empty;
    // Head and tail operations on an empty list are refused too.
    EXPECT_INVALID_ARG(empty.GetHead());
    EXPECT_INVALID_ARG(empty.RemoveTail());
}

TEST(CList, TypedListsOwnTheirStrings)
{
    // A block size of 2 spreads the 51 strings over many small blocks.
    CStringList strings(2);
    for (int i = 0; i < 50; ++i)
    {
        CString s;
        s.Format(L"线%d", i);
        strings.AddTail(s);
    }
    strings.AddHead(L"头");
    EXPECT_STREQ(L"线49", strings.GetTail());
    POSITION pos = strings.Find(L"线7");
    ASSERT_NE(nullptr, pos);
    strings.RemoveAt(pos);
    EXPECT_EQ(NULL, strings.Find(L"线7"));
    // 50 strings plus the head, minus the removed one, leaves 50.
    EXPECT_EQ(50, strings.GetCount());
    EXPECT_STREQ(L"头", strings.RemoveHead());

    CObList objects;
    CObject* pNone = NULL;
    // A NULL element is stored and found like any other.
    objects.AddTail(pNone);
    EXPECT_EQ(objects.GetHeadPosition(), objects.Find(pNone));

    CPtrList pointers;
    int n = 0;
    pointers.AddTail(&n);
    EXPECT_EQ(&n, pointers.GetHead());
}

TEST(CArray, KeepsStringsThroughInsertsAndRemovals)
{
    CArray<CString, const CString&> strings;
    for (int i = 0; i < 100; ++i)
    {
        CString s;
        s.Format(L"项%d", i);
        strings.Add(s);
    }
    strings.InsertAt(0, CString(L"first"));
    strings.InsertAt(50, CString(L"x"), 3);
    strings.InsertAt(200, CString(L"far"));  // past the end extends the array
    strings.RemoveAt(10, 5);
    strings.Add(strings[0]);  // an element of itself while growing
    // Trace: 100 + 1 = 101 elements; 3 inserted at 50 gives 104; inserting at 200 gives 201, with
    // 104 to 199 empty; removing 5 gives 196; the Add gives 197. After that, 项9 to 项13 are gone,
    // the x strings sit at 45 to 47, far is at 195 and first at 196.
    EXPECT_EQ(197, strings.GetSize());
    EXPECT_STREQ(L"first", strings[0]);
    EXPECT_STREQ(L"项8", strings[9]);
    EXPECT_STREQ(L"项14", strings[10]);
    EXPECT_STREQ(L"x", strings[45]);
    EXPECT_STREQ(L"x", strings[47]);
    EXPECT_STREQ(L"项49", strings[48]);
    EXPECT_TRUE(strings[150].IsEmpty());
    EXPECT_STREQ(L"far", strings[195]);
    EXPECT_STREQ(L"first", strings[strings.GetUpperBound()]);

    CArray<CString, const CString&> copy;
    copy.Add(CString(L"old"));
    // Copy replaces the old contents rather than adding to them.
    copy.Copy(strings);
    EXPECT_EQ(strings.GetSize(), copy.GetSize());
    // Append returns the index of its first new element, which is the old size. Appending the
    // array to itself doubles it and ends with first.
    EXPECT_EQ(strings.GetSize(), copy.Append(copy));
    EXPECT_STREQ(L"first", copy[copy.GetSize() - 1]);
    copy.RemoveAll();
    EXPECT_EQ(0, copy.GetSize());

    CStringArray names;
    names.Add(L"甲");
    names.InsertAt(0, L"乙");
    // SetAtGrow extends the array to 4; the gap at index 2 is an empty string, and names[0] is 乙
    // after the insert at 0.
    names.SetAtGrow(3, names[0]);
    EXPECT_STREQ(L"乙", names[3]);
    EXPECT_TRUE(names[2].IsEmpty());
}

TEST(CArray, SizeGrowthAndRanges)
{
    CByteArray bytes;
    // The four new elements are zero; the second argument is only the grow-by step.
    bytes.SetSize(4, 2);
    EXPECT_EQ(0, bytes[3]);
    bytes.SetAtGrow(9, 7);
    EXPECT_EQ(10, bytes.GetCount());
    EXPECT_EQ(7, bytes.GetData()[9]);
    bytes.SetAt(0, 1);
    bytes.ElementAt(1) = 2;
    EXPECT_EQ(2, bytes.GetAt(1));
    // Shrinking to 2 keeps only the two elements just set.
    bytes.SetSize(2);
    EXPECT_EQ(2, bytes.GetSize());

    CArray<int, int> big;
    for (int i = 0; i < 200000; ++i)
        big.Add(i);  // geometric growth: linear overall
    EXPECT_EQ(199999, big[199999]);

    CUIntArray empty;
    EXPECT_INVALID_ARG(empty[0]);
    EXPECT_INVALID_ARG(bytes.GetAt(2));
    EXPECT_INVALID_ARG(bytes.SetAt(-1, 0));
    // Removing 2 elements from index 1 needs index 2, past the end of the 2 elements.
    EXPECT_INVALID_ARG(bytes.RemoveAt(1, 2));
    EXPECT_INVALID_ARG(bytes.InsertAt(-1, BYTE(0)));
    EXPECT_INVALID_ARG(bytes.SetSize(-1));
    // None of the refused calls changed the size.
    EXPECT_EQ(2, bytes.GetSize());
}
}  // namespace
