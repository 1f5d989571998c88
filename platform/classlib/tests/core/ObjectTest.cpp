/*
 * Exercises the core library's run-time class records, exceptions, string resources, message-box
 * routing and the CRect, CPoint and CTime value types. Three small CObject classes give one of
 * each kind of declaration: dynamic only, dynamic-create and serial. The tests compare which of
 * them CreateObject can build and which report themselves serializable. MessageBoxCapture swaps in
 * a handler that records what AfxMessageBox would show and returns a chosen answer, then restores
 * the previous handler when it goes out of scope. Its state is static because the handler is a
 * plain function pointer with no object behind it.
 */
#include "ClassLibCore.h"
#include "CoreTestRes.h"
#include "ThrowCapture.h"
#include <gtest/gtest.h>

namespace
{
class CShape : public CObject
{
    // Dynamic only: the class has a run-time record, but CreateObject on it returns nullptr, as
    // the first test checks.
    DECLARE_DYNAMIC(CShape)
};
IMPLEMENT_DYNAMIC(CShape, CObject)

class CCircle : public CShape
{
    // Serial with schema 2, so its record carries that schema and objects made by CreateObject
    // report IsSerializable.
    DECLARE_SERIAL(CCircle)
public:
    // Default-initialised so the test can tell that CreateObject ran the constructor: a new object
    // reads 4.
    int m_nRadius = 4;
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_nRadius;
        else
            ar >> m_nRadius;
    }
};
IMPLEMENT_SERIAL(CCircle, CShape, 2)

class CLine : public CShape
{
    // Dynamic-create without serial: creatable, but IsSerializable is FALSE.
    DECLARE_DYNCREATE(CLine)
};
IMPLEMENT_DYNCREATE(CLine, CShape)

TEST(CRuntimeClass, RecordsAndKinds)
{
    CRuntimeClass* pCircle = RUNTIME_CLASS(CCircle);
    EXPECT_STREQ("CCircle", pCircle->m_lpszClassName);
    EXPECT_EQ(int(sizeof(CCircle)), pCircle->m_nObjectSize);
    EXPECT_EQ(2u, pCircle->m_wSchema);
    EXPECT_EQ(RUNTIME_CLASS(CShape), pCircle->GetBaseClass());
    EXPECT_TRUE(pCircle->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    // Derivation runs one way only: a base is not derived from its subclass, and siblings under
    // CShape are unrelated.
    EXPECT_FALSE(RUNTIME_CLASS(CShape)->IsDerivedFrom(pCircle));
    EXPECT_FALSE(pCircle->IsDerivedFrom(RUNTIME_CLASS(CLine)));
    EXPECT_EQ(NULL, RUNTIME_CLASS(CObject)->GetBaseClass());

    CObject* pObject = pCircle->CreateObject();
    ASSERT_NE(nullptr, pObject);
    EXPECT_EQ(pCircle, pObject->GetRuntimeClass());
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_FALSE(pObject->IsKindOf(RUNTIME_CLASS(CLine)));
    EXPECT_TRUE(pObject->IsSerializable());
    EXPECT_EQ(4, static_cast<CCircle*>(pObject)->m_nRadius);
    delete pObject;

    pObject = RUNTIME_CLASS(CLine)->CreateObject();
    ASSERT_NE(nullptr, pObject);
    EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CLine)));
    EXPECT_FALSE(pObject->IsSerializable());
    delete pObject;

    EXPECT_EQ(nullptr, RUNTIME_CLASS(CShape)->CreateObject());  // not creatable
    EXPECT_EQ(nullptr, RUNTIME_CLASS(CObject)->CreateObject());
}

// Captures what AfxMessageBox shows while it is installed.
class MessageBoxCapture
{
public:
    // Resets every recorded field before installing the handler, so a test reads only what
    // happened while this capture exists.
    explicit MessageBoxCapture(int nAnswer)
    {
        s_nAnswer = nAnswer;
        s_strText.Empty();
        s_nType = s_nHelp = 0;
        m_pfnPrevious = AfxSetMessageBoxHandler(&Capture);
    }
    // Puts back whatever handler was installed before, so later tests see that one again.
    ~MessageBoxCapture() { AfxSetMessageBoxHandler(m_pfnPrevious); }

    static CString s_strText;
    static UINT s_nType;
    static UINT s_nHelp;

private:
    // Matches AFX_MESSAGEBOX_HANDLER and keeps only the last call's arguments, so each check reads
    // the most recent box.
    static int AFXAPI Capture(LPCTSTR lpszText, UINT nType, UINT nIDHelp)
    {
        s_strText = lpszText;
        s_nType = nType;
        s_nHelp = nIDHelp;
        return s_nAnswer;
    }

    static int s_nAnswer;
    AFX_MESSAGEBOX_HANDLER m_pfnPrevious;
};
CString MessageBoxCapture::s_strText;
UINT MessageBoxCapture::s_nType;
UINT MessageBoxCapture::s_nHelp;
int MessageBoxCapture::s_nAnswer;

CString MessageOf(const CException& e)
{
    // Prefilled so a GetErrorMessage that left the buffer alone would show up; the plain
    // CException case expects it overwritten with an empty string.
    TCHAR szText[256] = L"stale";
    e.GetErrorMessage(szText, 256);
    return szText;
}

TEST(CException, ChineseErrorTexts)
{
    struct
    {
        CException* pException;
        const wchar_t* pszText;
    } const cases[] = {
        {new CFileException(CFileException::fileNotFound, ERROR_FILE_NOT_FOUND, L"a.tsf"), L"找不到 a.tsf。"},
        {new CFileException(CFileException::diskFull), L"写入 未命名文件 时磁盘已满。"},
        {new CFileException(99), L"发生了未知错误。"},
        {new CArchiveException(CArchiveException::endOfFile, L"x.tsf"), L"读取 x.tsf 时意外到达文件结尾。"},
        {new CArchiveException(CArchiveException::badSchema, L"x.tsf"), L"x.tsf 的版本不正确。"},
        {new CMemoryException, L"内存不足。"},
        {new CNotSupportedException, L"不支持该操作。"},
        {new CResourceException, L"找不到或无法创建所需的资源。"},
        {new CInvalidArgException, L"参数无效。"},
        {new CException, L""},
    };
    for (const auto& c : cases)
    {
        // Cause 99 has no text of its own, so it expects the generic unknown-error text that
        // ReportError also falls back to further down.
        EXPECT_STREQ(c.pszText, MessageOf(*c.pException));
        delete c.pException;
    }

    TCHAR szShort[4];
    // A buffer of 4 holds three characters and the terminator; the call still returns TRUE when
    // the text is cut.
    EXPECT_TRUE(CMemoryException().GetErrorMessage(szShort, 4));
    EXPECT_STREQ(L"内存不", szShort);  // cut to the buffer, terminated
}

TEST(CException, ThrownAsPointersAndCaughtByBase)
{
    // ThrownClass frees each caught exception through Delete, so these also check that each throw
    // helper throws a CException pointer that can be freed that way.
    EXPECT_EQ(RUNTIME_CLASS(CFileException), ThrownClass([] { AfxThrowFileException(CFileException::badPath); }));
    EXPECT_EQ(RUNTIME_CLASS(CArchiveException), ThrownClass([] { AfxThrowArchiveException(CArchiveException::badIndex); }));
    EXPECT_EQ(RUNTIME_CLASS(CMemoryException), ThrownClass([] { AfxThrowMemoryException(); }));
    EXPECT_EQ(RUNTIME_CLASS(CMemoryException), ThrownClass([] { AfxThrowMemoryException(); }));  // shared, not freed
    EXPECT_EQ(RUNTIME_CLASS(CResourceException), ThrownClass([] { AfxThrowResourceException(); }));
    EXPECT_EQ(RUNTIME_CLASS(CNotSupportedException), ThrownClass([] { AfxThrowNotSupportedException(); }));
    EXPECT_EQ(RUNTIME_CLASS(CUserException), ThrownClass([] { AfxThrowUserException(); }));
    EXPECT_EQ(RUNTIME_CLASS(CInvalidArgException), ThrownClass([] { AfxThrowInvalidArgException(); }));
    try
    {
        // Caught by the base pointer type; the cause and file name given to the throw helper
        // survive in the derived object.
        AfxThrowArchiveException(CArchiveException::badClass, L"d.tsf");
    }
    catch (CException* e)
    {
        ASSERT_TRUE(e->IsKindOf(RUNTIME_CLASS(CArchiveException)));
        EXPECT_EQ(CArchiveException::badClass, static_cast<CArchiveException*>(e)->m_cause);
        EXPECT_STREQ(L"d.tsf", static_cast<CArchiveException*>(e)->m_strFileName);
        e->Delete();
    }
}

TEST(CException, ReportErrorGoesThroughTheMessageBoxHandler)
{
    // The handler answers IDRETRY, so every box in this test returns that without showing
    // anything.
    MessageBoxCapture capture(IDRETRY);
    CFileException* e = new CFileException(CFileException::accessDenied, ERROR_ACCESS_DENIED, L"b.tsf");
    // ReportError returns the handler's answer and passes the type flags through unchanged.
    EXPECT_EQ(IDRETRY, e->ReportError(MB_RETRYCANCEL));
    e->Delete();
    EXPECT_STREQ(L"拒绝访问 b.tsf。", MessageBoxCapture::s_strText);
    EXPECT_EQ(UINT(MB_RETRYCANCEL), MessageBoxCapture::s_nType);

    CException plain;
    plain.ReportError(MB_OK, IDS_CL_NO_MEMORY);  // no description: the given text
    EXPECT_STREQ(L"内存不足。", MessageBoxCapture::s_strText);
    // With neither a description nor an id, the text falls back to the unknown-error message.
    plain.ReportError();
    EXPECT_STREQ(L"发生了未知错误。", MessageBoxCapture::s_strText);

    // Loading the text by id also makes that id the help id; an explicit help id, 7 here, is
    // passed through as given.
    EXPECT_EQ(IDRETRY, AfxMessageBox(IDS_CL_NOT_SUPPORTED, MB_ICONSTOP));
    EXPECT_STREQ(L"不支持该操作。", MessageBoxCapture::s_strText);
    EXPECT_EQ(UINT(IDS_CL_NOT_SUPPORTED), MessageBoxCapture::s_nHelp);
    EXPECT_EQ(IDRETRY, AfxMessageBox(L"直接的文本", MB_OK, 7));
    EXPECT_EQ(7u, MessageBoxCapture::s_nHelp);
}

TEST(Resources, ProgramFirstThenTheLayer)
{
    CString s;
    // LoadString searches the program's own resources first and the library DLL second, so an id
    // defined in both yields the program's text.
    EXPECT_TRUE(s.LoadString(IDS_TEST_OWN));
    EXPECT_STREQ(L"程序自己的字符串", s);
    EXPECT_TRUE(s.LoadString(IDS_CL_USER_CANCELLED));
    EXPECT_STREQ(L"程序改写的文本", s);  // the program overrides the layer
    EXPECT_TRUE(s.LoadString(IDS_CL_INVALID_ARG));  // same string block, only in the layer
    EXPECT_STREQ(L"参数无效。", s);
    // A failed load returns FALSE and leaves the string empty.
    EXPECT_FALSE(s.LoadString(IDS_TEST_ABSENT));
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_STREQ(L"程序自己的字符串", CString(MAKEINTRESOURCE(IDS_TEST_OWN)));

    HINSTANCE hProgram = GetModuleHandleW(NULL);
    EXPECT_EQ(hProgram, AfxGetInstanceHandle());
    EXPECT_EQ(hProgram, AfxGetResourceHandle());
    EXPECT_EQ(GetModuleHandleW(L"ClassLib.dll"), AfxGetClassLibHandle());
    // Strings are stored in blocks of 16, so (id >> 4) + 1 names the block holding an id; for
    // example, ids 32 to 47 sit in block 3.
    EXPECT_EQ(hProgram, AfxFindResourceHandle(MAKEINTRESOURCE((IDS_TEST_OWN >> 4) + 1), RT_STRING));
    EXPECT_EQ(AfxGetClassLibHandle(),
              AfxFindResourceHandle(MAKEINTRESOURCE((IDS_CL_ARCHIVE_FIRST >> 4) + 1), RT_STRING));
    // Block 1 holds ids 0 to 15, which the test expects neither module to contain.
    EXPECT_EQ(NULL, AfxFindResourceHandle(MAKEINTRESOURCE(1), RT_STRING));

    // With the resource handle on the library, the program's own strings are no longer found and
    // the library's text wins; the handle is global, so it is put back at the end.
    AfxSetResourceHandle(AfxGetClassLibHandle());
    EXPECT_FALSE(s.LoadString(IDS_TEST_OWN));
    EXPECT_TRUE(s.LoadString(IDS_CL_USER_CANCELLED));
    EXPECT_STREQ(L"操作已取消。", s);
    AfxSetResourceHandle(hProgram);
}

TEST(CRect, PointsOnTheRightAndBottomEdgesAreOutside)
{
    // Half-open: the left and top edges are inside and the right and bottom edges are not, so (29,
    // 39) is the last inside point.
    CRect rect(10, 20, 30, 40);
    struct
    {
        CPoint point;
        BOOL bInside;
    } const cases[] = {
        {CPoint(10, 20), TRUE}, {CPoint(29, 39), TRUE}, {CPoint(30, 25), FALSE}, {CPoint(15, 40), FALSE},
        {CPoint(9, 25), FALSE}, {CPoint(15, 19), FALSE}, {CPoint(30, 40), FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.bInside, rect.PtInRect(c.point)) << c.point.x << "," << c.point.y;
    // Zero width leaves no point inside, not even on the left edge.
    EXPECT_FALSE(CRect(5, 5, 5, 10).PtInRect(CPoint(5, 6)));
}

TEST(CRect, NormalizeUnionAndIntersect)
{
    // Left beyond right and top beyond bottom count as empty until NormalizeRect swaps each pair.
    CRect flipped(30, 40, 10, 20);
    EXPECT_TRUE(flipped.IsRectEmpty());
    flipped.NormalizeRect();
    EXPECT_EQ(CRect(10, 20, 30, 40), flipped);

    CRect result;
    CRect empty(50, 50, 50, 80);
    // UnionRect ignores an empty rect in either order; with both empty it returns FALSE and sets
    // the result to all zeros.
    EXPECT_TRUE(result.UnionRect(&flipped, &empty));
    EXPECT_EQ(flipped, result);
    EXPECT_TRUE(result.UnionRect(&empty, &flipped));
    EXPECT_EQ(flipped, result);
    EXPECT_FALSE(result.UnionRect(&empty, &empty));
    EXPECT_TRUE(result.IsRectNull());
    CRect other(0, 30, 15, 100);
    EXPECT_TRUE(result.UnionRect(flipped, other));
    // Union takes the smaller left and top and the larger right and bottom: min(10, 0), min(20,
    // 30), max(30, 15) and max(40, 100) give (0, 20, 30, 100).
    EXPECT_EQ(CRect(0, 20, 30, 100), result);

    // Intersection takes the larger left and top and the smaller right and bottom: (10, 30, 15,
    // 40).
    EXPECT_TRUE(result.IntersectRect(flipped, other));
    EXPECT_EQ(CRect(10, 30, 15, 40), result);
    EXPECT_FALSE(result.IntersectRect(flipped, CRect(30, 20, 40, 40)));  // touching edges only
    // A failed intersection also zeroes the result.
    EXPECT_TRUE(result.IsRectNull());
    EXPECT_EQ(CRect(10, 30, 15, 40), flipped & other);
    EXPECT_EQ(CRect(0, 20, 30, 100), flipped | other);
}

TEST(CRect, ArithmeticAndWindowsInterop)
{
    // Point plus size: (10, 20) with 20 by 10 gives (10, 20, 30, 30), whose centre is (20, 25).
    CRect rect(CPoint(10, 20), CSize(20, 10));
    EXPECT_EQ(20, rect.Width());
    EXPECT_EQ(10, rect.Height());
    EXPECT_EQ(CSize(20, 10), rect.Size());
    EXPECT_EQ(CPoint(20, 25), rect.CenterPoint());
    // TopLeft returns a reference into the rect, so the assignment moves that corner and keeps the
    // bottom right.
    rect.TopLeft() = CPoint(0, 0);
    EXPECT_EQ(CPoint(30, 30), rect.BottomRight());
    rect.InflateRect(2, 3);
    EXPECT_EQ(CRect(-2, -3, 32, 33), rect);
    // The four values shrink the left, top, right and bottom sides in that order: (-2+2, -3+3,
    // 32-4, 33-5).
    rect.DeflateRect(2, 3, 4, 5);
    EXPECT_EQ(CRect(0, 0, 28, 28), rect);
    rect.OffsetRect(CPoint(5, 6));
    EXPECT_EQ(CRect(5, 6, 33, 34), rect);
    rect -= CSize(5, 6);
    EXPECT_EQ(CRect(0, 0, 28, 28), rect + CPoint(0, 0));
    rect.SetRect(1, 2, 3, 4);
    CRect copy;
    copy.CopyRect(rect);
    EXPECT_TRUE(copy.EqualRect(rect));

    RECT raw;
    ::SetRect(&raw, 1, 1, 5, 5);
    CRect fromRaw(raw);
    EXPECT_FALSE(::IsRectEmpty(fromRaw));
    ::InflateRect(fromRaw, 1, 1);  // an LPRECT for the Windows API
    EXPECT_EQ(CRect(0, 0, 6, 6), fromRaw);

    // MAKELPARAM stores -5 in the low word; the expected point shows that the constructor reads it
    // back as signed.
    CPoint point(MAKELPARAM(-5, 7));
    EXPECT_EQ(CPoint(-5, 7), point);
    EXPECT_EQ(CSize(3, 4), CPoint(5, 7) - CPoint(2, 3));
    EXPECT_EQ(CPoint(6, 8), CPoint(5, 7) + CSize(1, 1));
}

TEST(CTime, CurrentDateAndComponents)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    CTime today = CTime::GetCurrentTime();
    EXPECT_EQ(now.wYear, today.GetYear());
    EXPECT_EQ(now.wMonth, today.GetMonth());
    EXPECT_EQ(now.wDay, today.GetDay());

    CTime moment(2024, 2, 29, 13, 45, 10);
    EXPECT_EQ(2024, moment.GetYear());
    EXPECT_EQ(2, moment.GetMonth());
    EXPECT_EQ(29, moment.GetDay());
    EXPECT_EQ(13, moment.GetHour());
    EXPECT_EQ(45, moment.GetMinute());
    EXPECT_EQ(10, moment.GetSecond());
    // Days are counted from Sunday as 1.
    EXPECT_EQ(5, moment.GetDayOfWeek());  // Thursday
    EXPECT_TRUE(moment < today);
}
}  // namespace
