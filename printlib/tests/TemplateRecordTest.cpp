// Template records: the bytes on disk, round trips, the archive form and the defaults of new objects.
#include "CRecordCursor.h"
#include "CToolLine.h"
#include "CToolRect.h"
#include "CToolText.h"
#include "PagoraTestSupport.h"
#include <gtest/gtest.h>

using namespace PagoraTest;

namespace
{
// Writes through one cursor action into a fresh file and returns the bytes.
template <class Write>
Bytes Written(Write write)
{
    // Written and ReadBack share one scratch file, and modeCreate empties it first. The inner
    // scope closes the file before its bytes are read.
    const CString path = ScratchPath(L"field.bin");
    {
        CFile file;
        EXPECT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeReadWrite));
        ULONGLONG position = 0;
        CRecordCursor cursor(file, position);
        write(cursor);
        // The cursor advances position by what it writes, so position must match the file length.
        EXPECT_EQ(file.GetLength(), position);
    }
    return ReadFileBytes(path);
}

template <class Read>
void ReadBack(const Bytes& bytes, Read read)
{
    const CString path = ScratchPath(L"field.bin");
    WriteFileBytes(path, bytes);
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    ULONGLONG position = 0;
    CRecordCursor cursor(file, position);
    read(cursor);
}

Bytes SaveObject(CToolObject& object)
{
    const CString path = ScratchPath(L"record.cib");
    {
        CFile file;
        EXPECT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeReadWrite));
        ULONGLONG position = 0;
        // SaveRecord writes the whole record from position 0 of a fresh file.
        object.SaveRecord(file, position);
    }
    return ReadFileBytes(path);
}

template <class T>
T* LoadObject(const Bytes& bytes, ULONGLONG& position)
{
    const CString path = ScratchPath(L"record.cib");
    WriteFileBytes(path, bytes);
    CFile file;
    EXPECT_TRUE(file.Open(path, CFile::modeRead));
    // The caller owns and deletes the object; position reports where loading stopped.
    T* pObject = new T;
    position = 0;
    pObject->LoadRecord(file, position);
    return pObject;
}

CString Repeat(const wchar_t* pszUnit, int nCount)
{
    CString text;
    for (int i = 0; i < nCount; ++i)
        text += pszUnit;
    return text;
}

// Every field differs from the TOOL_FONT defaults, so a field lost in a round trip shows up; 64636
// is the u16 form of -900.
TOOL_FONT SampleFont()
{
    TOOL_FONT font;
    font.nHeight = 22;
    font.nEscapement = 64636;
    font.nWidth = 9;
    font.nWeight = 700;
    font.byItalic = 1;
    font.byUnderline = 1;
    font.byStrikeOut = 1;
    font.strFace = L"宋体";
    font.crText = RGB(1, 2, 3);
    return font;
}
}  // namespace

TEST(TemplateFieldBytes, SignedValuesCarryASignByteAndTheMagnitude)
{
    // The sign byte is 1 for negative and 2 otherwise, followed by the magnitude big-endian: -300
    // is 1, then 0x0000012C.
    const struct
    {
        int nValue;
        Bytes expected;
    } cases[] = {{-5, {1, 0, 0, 0, 5}}, {5, {2, 0, 0, 0, 5}}, {0, {2, 0, 0, 0, 0}}, {-300, {1, 0, 0, 1, 0x2C}}};
    for (const auto& c : cases)
        EXPECT_EQ(Written([&](CRecordCursor& out) { out.WriteS32(c.nValue); }), c.expected) << c.nValue;
}

TEST(TemplateFieldBytes, ReadingTreatsEverySignByteButOneAsPositiveAndClampsHugeMagnitudes)
{
    // Only sign byte 1 makes a value negative. A magnitude of 0xFFFFFFFF, beyond int, clamps to
    // INT_MAX or INT_MIN.
    const struct
    {
        Bytes bytes;
        int nExpected;
    } cases[] = {{{0, 0, 0, 0, 7}, 7},
                 {{3, 0, 0, 0, 7}, 7},
                 {{1, 0, 0, 0, 7}, -7},
                 {{2, 0xFF, 0xFF, 0xFF, 0xFF}, INT_MAX},
                 {{1, 0xFF, 0xFF, 0xFF, 0xFF}, INT_MIN}};
    for (const auto& c : cases)
        ReadBack(c.bytes, [&](CRecordCursor& in) {
            int nValue = 0;
            EXPECT_TRUE(in.ReadS32(nValue));
            EXPECT_EQ(nValue, c.nExpected);
        });
}

TEST(TemplateFieldBytes, UnsignedAndStringFields)
{
    // U16 is big-endian: 0x01 0x2C is 300.
    ReadBack({0x01, 0x2C}, [](CRecordCursor& in) {
        int nValue = 0;
        EXPECT_TRUE(in.ReadU16(nValue));
        EXPECT_EQ(nValue, 300);
    });
    // Only the low 16 bits are written: -900 becomes 65536 - 900 = 64636 = 0xFC7C.
    EXPECT_EQ(Written([](CRecordCursor& out) { out.WriteU16(-900); }), (Bytes{0xFC, 0x7C}));
    EXPECT_EQ(Written([](CRecordCursor& out) { out.WriteU32(0x01020304); }), (Bytes{1, 2, 3, 4}));
    // An empty string is a lone zero length byte. The length byte counts bytes, not characters, so
    // the two characters after it take 4.
    EXPECT_EQ(Written([](CRecordCursor& out) { out.WriteStr(CString()); }), (Bytes{0}));
    EXPECT_EQ(Written([](CRecordCursor& out) { out.WriteStr(L"颜色"); }), (Bytes{4, 0xD1, 0xD5, 0xC9, 0xAB}));
    // 128 Chinese characters are 256 bytes: too long for the length byte, so the field is empty.
    EXPECT_EQ(Written([](CRecordCursor& out) { out.WriteStr(Repeat(L"中", 128)); }), (Bytes{0}));
}

TEST(TemplateFieldBytes, FieldsCutShortKeepTheirValueAndStillAdvance)
{
    // A sign byte and one magnitude byte fall short of the four needed, so the read fails and
    // leaves 42.
    ReadBack({2, 0}, [](CRecordCursor& in) {
        int nValue = 42;
        EXPECT_FALSE(in.ReadS32(nValue));
        EXPECT_EQ(nValue, 42);
    });
    // The length byte promises 5 bytes, but only 2 follow.
    ReadBack({5, 'a', 'b'}, [](CRecordCursor& in) {
        CString text = L"keep";
        EXPECT_FALSE(in.ReadStr(text));
        EXPECT_EQ(text, CString(L"keep"));
    });
    // An empty file has not even the length byte.
    ReadBack({}, [](CRecordCursor& in) {
        CString text = L"keep";
        EXPECT_FALSE(in.ReadStr(text));
        EXPECT_EQ(text, CString(L"keep"));
    });
}

TEST(TemplateRecords, LineRecordWithEmptyKeyIs40BytesAfterItsTypeByte)
{
    CToolLine line;
    // Default fields and an empty key give a 40-byte record.
    EXPECT_EQ(SaveObject(line).size(), 40u);
}

TEST(TemplateRecords, OverlongTextKeepsTheRestOfTheRecordAligned)
{
    CToolText text;
    // 128 wide characters exceed the length byte and are stored empty. The key and kind that
    // follow must still read back, and loading must end at the record's end.
    text.SetText(Repeat(L"中", 128));
    text.SetKey(L"CODE");
    text.SetKind(3);
    const Bytes bytes = SaveObject(text);
    ULONGLONG position = 0;
    CToolText* pLoaded = LoadObject<CToolText>(bytes, position);
    EXPECT_EQ(pLoaded->GetText(), CString());
    EXPECT_EQ(pLoaded->GetKey(), CString(L"CODE"));
    EXPECT_EQ(pLoaded->GetKind(), 3);
    EXPECT_EQ(position, bytes.size());
    delete pLoaded;
}

TEST(TemplateRecords, EveryTypeSurvivesSaveAndLoad)
{
    // 255 single-byte characters, the most a length byte can count.
    const CString strLong = Repeat(L"x", 255);
    CToolLine line;
    // Negative coordinates and kind, and a bottom of 60000, push the fields past small positive
    // values.
    line.SetRect(CRect(-10, -20, 300, -400));
    line.SetKind(-7);
    line.SetKey(strLong);
    line.SetLocked(1);
    line.SetDisplayMode(3);
    line.SetPen(RGB(10, 20, 30), 4, PS_DASH);

    CToolRect rect;
    rect.SetRect(CRect(-100, 5, 200, 60000));
    rect.SetText(L"文字");
    rect.SetFont(SampleFont());
    rect.SetKind(3);
    rect.SetKey(L"SINGLE1");
    rect.SetFillStyle(4);
    rect.SetLocked(1);
    rect.SetPen(RGB(200, 0, 1), 2, PS_DOT);

    CToolText text;
    text.SetRect(CRect(-1, -2, -3, -4));
    text.SetText(strLong);
    text.SetFont(SampleFont());
    text.SetKind(1);
    text.SetKey(L"NAME");
    text.SetDisplayMode(1);

    ULONGLONG position = 0;
    // position is reused for each load, and each LoadObject resets it to 0.
    CToolLine* pLine = LoadObject<CToolLine>(SaveObject(line), position);
    // operator== leaves the pen out, so SamePen checks it separately.
    EXPECT_TRUE(*pLine == line);
    EXPECT_TRUE(pLine->SamePen(line));
    CToolRect* pRect = LoadObject<CToolRect>(SaveObject(rect), position);
    EXPECT_TRUE(*pRect == rect);
    EXPECT_TRUE(pRect->SamePen(rect));
    CToolText* pText = LoadObject<CToolText>(SaveObject(text), position);
    EXPECT_TRUE(*pText == text);
    EXPECT_TRUE(pText->SamePen(text));
    TOOL_FONT font;
    pText->GetFont(font);
    EXPECT_EQ(font.nEscapement, 64636) << "u16 fields never read back negative";
    delete pLine;
    delete pRect;
    delete pText;
}

TEST(TemplateRecords, ArchiveFormRoundTrips)
{
    CToolRect rect;
    rect.SetRect(CRect(-5, 6, 70, 80));
    rect.SetText(L"颜色");
    rect.SetFont(SampleFont());
    rect.SetFillStyle(1);
    rect.SetKey(L"FILL");
    CToolText text;
    text.SetText(L"设计人");
    text.SetKey(L"DESINER");
    text.SetFont(SampleFont());
    CToolLine line;
    line.SetRect(CRect(1, 2, 3, 4));
    line.SetKey(L"L");

    const CString path = ScratchPath(L"archive.bin");
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        // One archive holds all three objects, so they must be read back in the same order.
        CArchive ar(&file, CArchive::store);
        rect.Serialize(ar);
        text.Serialize(ar);
        line.Serialize(ar);
        // Close flushes the archive's buffer into the file before the file leaves scope.
        ar.Close();
    }
    CFile file(path, CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    CToolRect rectBack;
    CToolText textBack;
    CToolLine lineBack;
    rectBack.Serialize(ar);
    textBack.Serialize(ar);
    lineBack.Serialize(ar);
    EXPECT_TRUE(rectBack == rect);
    EXPECT_TRUE(textBack == text);
    EXPECT_TRUE(lineBack == line);
}

TEST(TemplateObjects, DefaultsCopiesAndRuntimeCreation)
{
    CToolText text;
    EXPECT_EQ(text.GetText(), CString(L"文"));
    TOOL_FONT font;
    text.GetFont(font);
    // CToolText sets its own height of 6, not the TOOL_FONT default of 15.
    EXPECT_EQ(font.nHeight, 6);
    EXPECT_EQ(font.strFace, CString(L"Arail"));
    COLORREF crPen = 0;
    int nWidth = 0;
    int nStyle = -1;
    // GetPen returns 1 and fills the outputs for an object, and returns 0 for null.
    EXPECT_EQ(CToolObject::GetPen(&text, crPen, nWidth, nStyle), 1);
    EXPECT_EQ(crPen, RGB(255, 0, 0));
    EXPECT_EQ(CToolObject::GetPen(nullptr, crPen, nWidth, nStyle), 0);

    CToolRect prototype;
    prototype.SetKey(L"FILL");
    prototype.SetFillStyle(4);
    prototype.SetFillColor(RGB(1, 1, 1));
    prototype.SetPen(RGB(9, 9, 9), 3, PS_DOT);
    // The copy keeps the key and fill style but not the pen or the fill colour. operator== still
    // holds, so it compares neither.
    CToolRect copy(prototype);
    EXPECT_TRUE(copy == prototype);
    EXPECT_FALSE(copy.SamePen(prototype)) << "a cell keeps the default pen";
    EXPECT_EQ(copy.GetFillColor(), 0u);

    // Each tool class must be creatable through its runtime class and must derive from
    // CToolObject.
    for (CRuntimeClass* pClass : {RUNTIME_CLASS(CToolLine), RUNTIME_CLASS(CToolRect), RUNTIME_CLASS(CToolText)})
    {
        CObject* pObject = pClass->CreateObject();
        ASSERT_NE(pObject, nullptr);
        EXPECT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CToolObject)));
        delete pObject;
    }
}

TEST(TemplateObjects, DesignerOperations)
{
    CToolLine line;
    line.SetRect(CRect(10, 10, 40, 12));
    // The bottom of 12 drops to the top of 10 once SetText runs.
    line.SetText(CString());
    EXPECT_EQ(line.GetRect(), CRect(10, 10, 40, 10)) << "a flat line straightens horizontally";
    line.MoveRight(false);
    line.MoveUp(true);
    EXPECT_EQ(line.GetRect(), CRect(24, 9, 54, 9));
    // The left end is mirrored about the right: 2 × 54 - 24 = 84.
    line.Mirror();
    EXPECT_EQ(line.GetRect(), CRect(84, 9, 54, 9));
    // StartAt returns 2 for a line and 4 for a rectangle, and leaves either one degenerate.
    EXPECT_EQ(line.StartAt(3, 4), 2);
    EXPECT_TRUE(line.IsDegenerate());

    CToolRect rect;
    rect.SetRect(CRect(10, 10, 20, 20));
    // IsInside normalizes the rectangle it is given, in place, before testing.
    CRect flipped(30, 30, 0, 0);
    EXPECT_EQ(rect.IsInside(flipped), 1);
    EXPECT_EQ(flipped, CRect(0, 0, 30, 30));
    CRect tight(10, 10, 20, 20);
    EXPECT_EQ(rect.IsInside(tight), 0) << "right and bottom edges are outside";
    EXPECT_EQ(rect.StartAt(5, 6), 4);
    EXPECT_TRUE(rect.IsDegenerate());
}

TEST(TemplateObjects, HitTestTable)
{
    CToolLine line;
    line.SetRect(CRect(0, 0, 100, 0));
    CToolRect rect;
    rect.SetRect(CRect(0, 0, 100, 50));
    CToolText text;
    text.SetRect(CRect(0, 0, 40, 30));
    // Line parts are 3 near the start, 2 near the end and 1 within 2 units of the body. Rectangle
    // parts are 5, 2, 3 and 4 at the corners, 1 on an edge and 0 inside. For the text, x 39 gives
    // part 1 only up to y 14.
    const struct
    {
        CToolObject* pObject;
        int x, y;
        int nPart;
    } cases[] = {{&line, 5, 5, 3},    {&line, 95, -6, 2},  {&line, 50, 2, 1},   {&line, 50, 3, 0},
                 {&line, 106, 0, 0},  {&rect, -6, -6, 5},  {&rect, 105, 5, 2},  {&rect, 5, 50, 3},
                 {&rect, 99, 49, 4},  {&rect, 50, 1, 1},   {&rect, 100, 25, 1}, {&rect, 50, 25, 0},
                 {&text, 39, 14, 1},  {&text, 39, 15, 0},  {&text, 40, 5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.pObject->HitTest(c.x, c.y), c.nPart) << c.pObject->GetToolId() << " " << c.x << "," << c.y;
}

TEST(TemplateObjects, DraggingMovesPartsUnlessLockedAndHandlesEraseThemselves)
{
    CDC memory;
    // A white 120 by 120 memory bitmap gives the drags and handles something to draw on.
    memory.CreateCompatibleDC(nullptr);
    CBitmap target;
    target.CreateBitmap(120, 120, 1, 32, nullptr);
    CBitmap* pOld = memory.SelectObject(&target);
    memory.FillSolidRect(0, 0, 120, 120, RGB(255, 255, 255));

    CToolRect rect;
    rect.SetRect(CRect(10, 10, 50, 40));
    EXPECT_EQ(rect.HitTest(30, 10), 1);
    // Part 1 moves the whole rectangle by the drag from the hit point: (30,10) to (35,20) is
    // +5,+10.
    rect.DragTo(&memory, 1, 35, 20);
    EXPECT_EQ(rect.GetRect(), CRect(15, 20, 55, 50));
    // Part 4 moves only the bottom-right corner to the point.
    rect.DragTo(&memory, 4, 70, 80);
    EXPECT_EQ(rect.GetRect(), CRect(15, 20, 70, 80));
    rect.SetLocked(1);
    rect.DragTo(&memory, 5, 0, 0);
    EXPECT_EQ(rect.GetRect(), CRect(15, 20, 70, 80));
    EXPECT_EQ(memory.GetROP2(), R2_COPYPEN) << "the mix mode is restored";

    memory.FillSolidRect(0, 0, 120, 120, RGB(255, 255, 255));
    CToolLine line;
    line.SetRect(CRect(20, 20, 90, 20));
    // (16,20) lies 4 units left of the start point (20,20).
    line.ShowHandles(&memory, true);
    EXPECT_NE(memory.GetPixel(16, 20), RGB(255, 255, 255)) << "a handle circle at the start";
    line.ShowHandles(&memory, true);
    EXPECT_NE(memory.GetPixel(16, 20), RGB(255, 255, 255)) << "no change, no redraw";
    line.ShowHandles(&memory, false);
    EXPECT_EQ(memory.GetPixel(16, 20), RGB(255, 255, 255)) << "the second pass erases it";
    memory.SelectObject(pOld);
}
