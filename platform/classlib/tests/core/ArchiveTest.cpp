/*
 * Tests CArchive's binary format and its error behaviour through temporary files. Stored runs a
 * writer over a storing archive and returns the bytes it left in the file; Loaded writes given
 * bytes and runs a reader over a loading archive. Value<T> turns a value into a pair of store and
 * check callbacks, and ByteTable pairs each with the exact little-endian bytes expected, including
 * the length forms of strings. Further tests cover mixed records, end of file, oversized length
 * claims, short reads, blocks larger than the buffer, wrong direction, Abort, Close and
 * RequireBytes.
 */
#include "ClassLibCore.h"
#include "TempFile.h"
#include "ThrowCapture.h"
#include <functional>
#include <gtest/gtest.h>

namespace
{
typedef std::vector<BYTE> Bytes;

// The bytes an archive of nBufSize writes through pfnStore.
Bytes Stored(const std::function<void(CArchive&)>& pfnStore, int nBufSize = 4096)
{
    // The inner block destroys the archive before the file, so the buffered bytes are flushed and
    // the file is closed before ReadBytes runs.
    TempFile temp;
    {
        CFile file(temp.Path(), CFile::modeCreate | CFile::modeWrite);
        // Tests pass a small nBufSize so that values and long strings have to cross buffer
        // refills.
        CArchive ar(&file, CArchive::store, nBufSize);
        pfnStore(ar);
    }
    return temp.ReadBytes();
}

// Runs pfnLoad on a loading archive of nBufSize over the bytes.
void Loaded(const Bytes& bytes, const std::function<void(CArchive&)>& pfnLoad, int nBufSize = 4096)
{
    TempFile temp;
    temp.WriteBytes(bytes);
    // The file is declared before the archive, so the archive is destroyed first while its file is
    // still open.
    CFile file(temp.Path(), CFile::modeRead);
    CArchive ar(&file, CArchive::load, nBufSize);
    pfnLoad(ar);
}

Bytes Concat(Bytes head, const Bytes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// n UTF-16 units cycling through ASCII and Chinese, and their little-endian bytes.
CString Units(int n)
{
    CString s;
    LPWSTR p = s.GetBuffer(n);
    for (int i = 0; i < n; ++i)
        p[i] = i % 3 ? WCHAR(L'a' + i % 26) : WCHAR(0x4E00 + i % 500);
    s.ReleaseBuffer(n);
    return s;
}

Bytes UnitBytes(const CString& s)
{
    const BYTE* p = reinterpret_cast<const BYTE*>(s.GetString());
    // Two bytes per unit, taken straight from the string's memory in platform order.
    return Bytes(p, p + 2 * s.GetLength());
}

template <class T>
struct Value
{
    static std::function<void(CArchive&)> Store(T value)
    {
        return [value](CArchive& ar) { ar << value; };
    }
    static std::function<void(CArchive&)> Check(T expected)
    {
        return [expected](CArchive& ar) {
            // The check reads into a value-initialised T, so a read that never fills it shows up
            // as a mismatch.
            T value{};
            ar >> value;
            EXPECT_TRUE(value == expected);
        };
    }
};

struct ByteCase
{
    const char* pszName;
    std::function<void(CArchive&)> pfnStore;
    std::function<void(CArchive&)> pfnCheck;
    Bytes bytes;
};

std::vector<ByteCase> ByteTable()
{
    // The lengths sit on either side of the points where the stored length prefix changes size.
    CString s254 = Units(254), s255 = Units(255), s65534 = Units(65534), s70000 = Units(70000);
    return {
        {"int32 -2", Value<int>::Store(-2), Value<int>::Check(-2), {0xFE, 0xFF, 0xFF, 0xFF}},
        {"LONG", Value<LONG>::Store(0x12345678), Value<LONG>::Check(0x12345678), {0x78, 0x56, 0x34, 0x12}},
        {"DWORD", Value<DWORD>::Store(0xFFFFFFFE), Value<DWORD>::Check(0xFFFFFFFE), {0xFE, 0xFF, 0xFF, 0xFF}},
        {"UINT", Value<UINT>::Store(1), Value<UINT>::Check(1), {1, 0, 0, 0}},
        {"float 1.6", Value<float>::Store(1.6f), Value<float>::Check(1.6f), {0xCD, 0xCC, 0xCC, 0x3F}},
        {"double 1.6", Value<double>::Store(1.6), Value<double>::Check(1.6),
         {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xF9, 0x3F}},
        {"BYTE 5", Value<BYTE>::Store(5), Value<BYTE>::Check(5), {0x05}},
        {"bool true", Value<bool>::Store(true), Value<bool>::Check(true), {0x01}},
        {"bool false", Value<bool>::Store(false), Value<bool>::Check(false), {0x00}},
        {"char", Value<char>::Store('A'), Value<char>::Check('A'), {0x41}},
        {"WORD", Value<WORD>::Store(0xABCD), Value<WORD>::Check(0xABCD), {0xCD, 0xAB}},
        {"short -2", Value<short>::Store(-2), Value<short>::Check(-2), {0xFE, 0xFF}},
        {"LONGLONG -2", Value<LONGLONG>::Store(-2), Value<LONGLONG>::Check(-2),
         {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"ULONGLONG", Value<ULONGLONG>::Store(0x0102030405060708ULL), Value<ULONGLONG>::Check(0x0102030405060708ULL),
         {8, 7, 6, 5, 4, 3, 2, 1}},
        {"CString empty", Value<CString>::Store(CString()), Value<CString>::Check(CString()), {0xFF, 0xFE, 0xFF, 0x00}},
        {"CString ab", Value<CString>::Store(L"ab"), Value<CString>::Check(L"ab"),
         {0xFF, 0xFE, 0xFF, 0x02, 0x61, 0x00, 0x62, 0x00}},
        {"CString 中", Value<CString>::Store(L"中"), Value<CString>::Check(L"中"), {0xFF, 0xFE, 0xFF, 0x01, 0x2D, 0x4E}},
        {"CString 254", Value<CString>::Store(s254), Value<CString>::Check(s254),
         Concat({0xFF, 0xFE, 0xFF, 0xFE}, UnitBytes(s254))},
        {"CString 255", Value<CString>::Store(s255), Value<CString>::Check(s255),
         Concat({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0x00}, UnitBytes(s255))},
        {"CString 65534", Value<CString>::Store(s65534), Value<CString>::Check(s65534),
         Concat({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}, UnitBytes(s65534))},
        {"CString 70000", Value<CString>::Store(s70000), Value<CString>::Check(s70000),
         Concat({0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}, UnitBytes(s70000))},
    };
}

TEST(CArchive, ByteFormatWrittenAndReadBack)
{
    // At 512 bytes the 70000-unit string, 140000 bytes of text, spans hundreds of buffer fills.
    for (int nBufSize : {512, 4096})
    {
        for (const ByteCase& c : ByteTable())
        {
            SCOPED_TRACE(testing::Message() << c.pszName << ", buffer " << nBufSize);
            // Each case checks the written bytes exactly and then reads the same table bytes back.
            EXPECT_EQ(c.bytes, Stored(c.pfnStore, nBufSize));
            Loaded(c.bytes, c.pfnCheck, nBufSize);
        }
    }
}

TEST(CArchive, ReadsTheAnsiStringForm)
{
    struct
    {
        Bytes bytes;
        const wchar_t* pszExpected;
    } const cases[] = {
        {{0x03, 'a', 'b', 'c'}, L"abc"},
        {{0x00}, L""},
        {{0x02, 0xD6, 0xD0}, L"中"},  // code page 936
        {{0xFF, 0x03, 0x00, 'x', 'y', 'z'}, L"xyz"},
    };
    for (const auto& c : cases)
        Loaded(c.bytes, Value<CString>::Check(c.pszExpected));
}

TEST(CArchive, MixedRecordRoundTrip)
{
    Bytes bytes = Stored([](CArchive& ar) {
        ar << 1.6 << 7 << CString(L"线") << BYTE(2) << true << 1.6f;
    });
    // 24 bytes: a double (8), an int (4), the string (3-byte prefix, 1 length byte and 2 bytes for
    // one unit), a BYTE, a bool and a float (4).
    EXPECT_EQ(8u + 4 + 6 + 1 + 1 + 4, bytes.size());
    Loaded(bytes, [](CArchive& ar) {
        double d;
        int n;
        CString s;
        BYTE b;
        bool f;
        float x;
        ar >> d >> n >> s >> b >> f >> x;
        EXPECT_EQ(1.6, d);
        EXPECT_EQ(7, n);
        EXPECT_STREQ(L"线", s);
        EXPECT_EQ(2, b);
        EXPECT_TRUE(f);
        EXPECT_EQ(1.6f, x);
        EXPECT_TRUE(ar.IsLoading());
        EXPECT_FALSE(ar.IsStoring());
    });
}

TEST(CArchive, ReadingPastTheEndThrowsEndOfFile)
{
    Loaded({1, 2, 3}, [](CArchive& ar) {
        int n = 0;
        // Three bytes cannot supply a four-byte int.
        EXPECT_EQ(CArchiveException::endOfFile, ArchiveCause([&] { ar >> n; }));
    });
    Loaded({}, [](CArchive& ar) {
        double d;
        EXPECT_EQ(CArchiveException::endOfFile, ArchiveCause([&] { ar >> d; }));
    });
    // The header claims 5 units but only one follows. The failed read leaves the target string as
    // it was.
    Loaded({0xFF, 0xFE, 0xFF, 0x05, 0x61, 0x00}, [](CArchive& ar) {
        CString s(L"kept");
        EXPECT_EQ(CArchiveException::endOfFile, ArchiveCause([&] { ar >> s; }));
        EXPECT_STREQ(L"kept", s);
    });
}

// Lengths come from outside input: a huge claimed length must fail before anything of that size is
// allocated. The 64-bit claim would end in a memory error if the allocation came first.
TEST(CArchive, HugeStringLengthsEndInEndOfFile)
{
    const Bytes claims[] = {
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},               // 0x7FFFFFFF units
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x10},               // 0x10000000 units
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0x40},  // 2^62 units
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},                                 // ANSI, 64-bit length
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},                                 // ANSI, 0x7FFFFFFF bytes
    };
    for (const Bytes& claim : claims)
    {
        Bytes file = claim;
        // Every claim is shorter than 20 bytes, so each file becomes 20 bytes, far below any
        // claimed length.
        file.resize(20 > claim.size() ? 20 : claim.size() + 2, 'x');
        Loaded(file, [](CArchive& ar) {
            CString s;
            EXPECT_EQ(CArchiveException::endOfFile, ArchiveCause([&] { ar >> s; }));
        });
    }
}

TEST(CArchive, ReadGivesAShortCountWithoutException)
{
    Loaded({1, 2, 3, 4, 5}, [](CArchive& ar) {
        BYTE buffer[8] = {};
        // Read returns what it could get: 2 bytes, then the 3 that remain, then 0, without
        // throwing.
        EXPECT_EQ(2u, ar.Read(buffer, 2));
        EXPECT_EQ(3u, ar.Read(buffer, 8));
        EXPECT_EQ(5, buffer[2]);
        EXPECT_EQ(0u, ar.Read(buffer, 8));
    });
}

TEST(CArchive, LargeBlocksCrossTheBuffer)
{
    Bytes data(10000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = BYTE(i * 7);
    // The 10000 bytes pass through a 512-byte buffer, yet the file holds them unchanged.
    EXPECT_EQ(data, Stored([&](CArchive& ar) { ar.Write(data.data(), UINT(data.size())); }, 512));
    Loaded(data, [&](CArchive& ar) {
        Bytes back(data.size());
        EXPECT_EQ(UINT(back.size()), ar.Read(back.data(), UINT(back.size())));
        EXPECT_EQ(data, back);
    }, 512);
}

TEST(CArchive, WrongDirectionThrows)
{
    Loaded({1, 2, 3, 4}, [](CArchive& ar) {
        // Storing to a loading archive throws readOnly, and loading from a storing archive throws
        // writeOnly.
        EXPECT_EQ(CArchiveException::readOnly, ArchiveCause([&] { ar << 1; }));
    });
    Stored([](CArchive& ar) {
        int n;
        EXPECT_EQ(CArchiveException::writeOnly, ArchiveCause([&] { ar >> n; }));
    });
}

TEST(CArchive, AbortLeavesTheFileOpenAndUnflushed)
{
    TempFile temp;
    CFile file(temp.Path(), CFile::modeCreate | CFile::modeReadWrite);
    {
        CArchive ar(&file, CArchive::store);
        ar << 1 << 2;
        // Abort drops the 8 buffered bytes and detaches the file without closing it.
        ar.Abort();
        EXPECT_EQ(NULL, ar.GetFile());
    }
    EXPECT_EQ(0u, file.GetLength());
    file.Write("ok", 2);  // still open for its owner
    EXPECT_EQ(2u, file.GetLength());
}

TEST(CArchive, DestructorAndCloseFlushAndLeaveTheFileOpen)
{
    TempFile temp;
    CFile file(temp.Path(), CFile::modeCreate | CFile::modeReadWrite);
    {
        CArchive ar(&file, CArchive::store);
        EXPECT_EQ(&file, ar.GetFile());
        ar << 1 << 2;
    }
    // Only the destructor flushed, and the two ints make 8 bytes.
    EXPECT_EQ(8u, file.GetLength());
    {
        CArchive ar(&file, CArchive::store);
        ar << 3;
        ar.Close();
        // Close flushes at once: 8 + 4 = 12 bytes, before the archive is destroyed.
        EXPECT_EQ(12u, file.GetLength());
    }
    EXPECT_EQ(12u, file.GetLength());

    // A loading archive that stops early hands the unread rest back to the file.
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load, 512);
        int n;
        ar >> n;
        ar.Close();
    }
    // Even if the archive buffered all 12 bytes, the file ends just past the one int it consumed.
    EXPECT_EQ(4u, file.GetPosition());
}

TEST(CArchive, PreviewStyleReadThenAbort)
{
    TempFile temp;
    temp.WriteBytes({5, 0, 0, 0, 9, 9, 9, 9});
    CFile file;
    ASSERT_TRUE(file.Open(temp.Path(), CFile::modeRead));
    CArchive ar(&file, CArchive::load, 4096);
    int nHeader;
    ar >> nHeader;
    EXPECT_EQ(5, nHeader);
    // Abort after a partial read leaves closing the file to its owner.
    ar.Abort();
    file.Close();
}

TEST(CArchive, CountsReadFromTheFileCanBeChecked)
{
    Loaded({1, 2, 3, 4, 5, 6}, [](CArchive& ar) {
        // RequireBytes passes while at least n unread bytes remain: 6 at the start, then 5 after
        // one byte. Asking for 6 then fails, and so does the largest possible count, without
        // wrapping around.
        ar.RequireBytes(6);
        BYTE b;
        ar >> b;
        ar.RequireBytes(5);
        EXPECT_EQ(CArchiveException::endOfFile, ArchiveCause([&] { ar.RequireBytes(6); }));
        EXPECT_EQ(CArchiveException::endOfFile, ArchiveCause([&] { ar.RequireBytes(ULONGLONG(-1)); }));
    });
}
}  // namespace
