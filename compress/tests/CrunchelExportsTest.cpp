// Crunchel through its five exports, in memory and in files.
#include "CCrunchelg.h"
#include "CrunchelCalls.h"
#include "CrunchelCorpus.h"
#include "CrunchelExports.h"
#include "StdoutCapture.h"
#include "TempPath.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// The coder's error messages, with the line breaks around them exactly as they are printed.
const std::string kReadError = "\nRead Error\n";
const std::string kWriteError = "\nWrite Error\n";

// Builds a stream from an announced length, stored little-endian in the first four bytes, followed
// by the code bytes. For example, 0x12345678 gives 78 56 34 12.
Bytes WithHeader(uint32_t nLength, const Bytes& code)
{
    Bytes stream(4 + code.size());
    for (int i = 0; i < 4; i++)
        stream[i] = static_cast<unsigned char>(nLength >> (8 * i));
    std::copy(code.begin(), code.end(), stream.begin() + 4);
    return stream;
}

// Drops the four length bytes and keeps only the code.
Bytes CodeOf(const Bytes& stream)
{
    return Bytes(stream.begin() + 4, stream.end());
}

// ---------------------------------------------------------------------------------------------

using MemoryExport = void (*)(const unsigned char*, int, unsigned char**, int&, void**);

TEST(CrunchelMemory, RefusedArgumentsLeaveHandlePointerAndLengthUntouched)
{
    // The stream for "A" from the short-text case, so only the broken argument can stop the call.
    const unsigned char in[] = {1, 0, 0, 0, 0xCA, 0x80};
    struct Case
    {
        const char* name;
        const unsigned char* pIn;
        int nInLen;
        bool bNullOut;
        bool bNullHandle;
    };
    // Each case breaks exactly one argument. INT_MIN covers the most negative length.
    const Case cases[] = {
        {"zero length", in, 0, false, false},      {"negative length", in, -1, false, false},
        {"INT_MIN length", in, INT_MIN, false, false}, {"null input", nullptr, 6, false, false},
        {"null output pointer", in, 6, true, false}, {"null handle pointer", in, 6, false, true},
    };
    const MemoryExport exports[] = {&Crunchelage_EXCH, &DataUnExchage_EXCH};
    for (MemoryExport pExport : exports) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The sentinel's address seeds both the output pointer and the handle, so a write to
            // either one shows up as a change.
            unsigned char sentinel = 0x5A;
            unsigned char* pOut = &sentinel;
            int nOutLen = 1234;
            void* pHandle = &sentinel;
            StdoutCapture capture;
            // A null output or handle pointer replaces &pOut or &pHandle, and the export must
            // write through neither.
            pExport(c.pIn, c.nInLen, c.bNullOut ? nullptr : &pOut, nOutLen, c.bNullHandle ? nullptr : &pHandle);
            EXPECT_EQ("", capture.Finish());
            EXPECT_EQ(&sentinel, pOut);
            EXPECT_EQ(1234, nOutLen);
            EXPECT_EQ(&sentinel, pHandle);
        }
    }
}

TEST(CrunchelMemory, ZeroLengthStreamGivesOneZeroByte)
{
    // A header that announces zero bytes, with no code after it, still creates a coder and gives
    // an empty result followed by the zero byte.
    const CallResult result = ExpandInMemory({0, 0, 0, 0});
    EXPECT_FALSE(result.threw);
    EXPECT_TRUE(result.data.empty());
    EXPECT_TRUE(result.zeroAfter);
    EXPECT_TRUE(result.handleHeld);
    EXPECT_EQ("", result.printed);
}

TEST(CrunchelMemory, ReleaseTwiceOrOfNothingDoesNothing)
{
    const unsigned char in[] = "abc";
    unsigned char* pOut = nullptr;
    int nOutLen = 0;
    void* pHandle = nullptr;
    StdoutCapture capture;
    // The length 3 leaves out the literal's terminator.
    Crunchelage_EXCH(in, 3, &pOut, nOutLen, &pHandle);
    capture.Finish();
    ASSERT_NE(nullptr, pHandle);
    DataRelease_EXCH(&pHandle);
    EXPECT_EQ(nullptr, pHandle);
    // The second release finds a null handle and returns, and so does a null pointer to the
    // handle.
    DataRelease_EXCH(&pHandle);
    EXPECT_EQ(nullptr, pHandle);
    DataRelease_EXCH(nullptr);
}

// ---------------------------------------------------------------------------------------------

TEST(CrunchelStream, EmptyFileCompressesToZeroHeaderSilently)
{
    // An empty input file gives only the zero header, with no progress or statistics lines.
    const CallResult result = CompressFile({});
    EXPECT_FALSE(result.threw);
    // The braced list sits in parentheses because the macro would otherwise split it at its
    // commas.
    EXPECT_EQ((Bytes{0, 0, 0, 0}), result.data);
    EXPECT_EQ("", result.printed);

    // Expanding that header creates an empty output file rather than no file.
    const CallResult back = ExpandFile(result.data);
    EXPECT_FALSE(back.threw);
    EXPECT_TRUE(back.outputExists);
    EXPECT_TRUE(back.data.empty());
}

// Both streams were worked out by hand from the initial model: one or two literals.
TEST(CrunchelStream, ShortTextsGiveExactStreamsAndStatistics)
{
    struct Case
    {
        std::string text;
        Bytes stream;
        std::string encodePrint;
        std::string decodePrint;
    };
    // Progress counts end in a carriage return so that each one overwrites the last. The encoder
    // then prints its sizes and the Out/In ratio: 6 bytes out for 1 in gives 6.000, and 7 for 2
    // gives 3.500.
    const Case cases[] = {
        {"A", {1, 0, 0, 0, 0xCA, 0x80}, "           1\rIn : 1 bytes\nOut: 6 bytes\nOut/In: 6.000\n",
         "           1\r           1\n"},
        {"AB", {2, 0, 0, 0, 0xCA, 0xD4, 0x80}, "           2\rIn : 2 bytes\nOut: 7 bytes\nOut/In: 3.500\n",
         "           1\r           2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CallResult memory = CompressInMemory(ToBytes(c.text));
        // Memory mode and file mode must give the same stream and print the same lines.
        EXPECT_EQ(c.stream, memory.data);
        EXPECT_EQ(c.encodePrint, memory.printed);
        const CallResult file = CompressFile(ToBytes(c.text));
        EXPECT_EQ(c.stream, file.data);
        EXPECT_EQ(c.encodePrint, file.printed);

        const CallResult back = ExpandInMemory(c.stream);
        EXPECT_EQ(ToBytes(c.text), back.data);
        EXPECT_EQ(c.decodePrint, back.printed);
    }
}

// The window starts as spaces, so 100 spaces are two matches (60 and 40 bytes), no literal.
// The decoder always completes a match, so announcing 1 byte reveals the first symbol's length
// and announcing 61 the second's.
TEST(CrunchelStream, HundredSpacesAreTwoMatches)
{
    // Only the code bytes are kept, so that other lengths can be announced in front of them.
    const CallResult packed = CompressInMemory(Bytes(100, ' '));
    ASSERT_FALSE(packed.threw);
    const Bytes code = CodeOf(packed.data);
    const struct
    {
        uint32_t nAnnounced;
        size_t nExpanded;
    } cases[] = {{1, 60}, {60, 60}, {61, 100}, {100, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nAnnounced);
        const CallResult back = ExpandInMemory(WithHeader(c.nAnnounced, code));
        EXPECT_FALSE(back.threw);
        EXPECT_EQ(Bytes(c.nExpanded, ' '), back.data);
    }
}

Bytes AllByteValues()
{
    Bytes bytes;
    // 512 bytes: 0 up to 255, then 255 back down to 0.
    for (int pass = 0; pass < 2; pass++)
        for (int i = 0; i < 256; i++)
            bytes.push_back(static_cast<unsigned char>(pass == 0 ? i : 255 - i));
    return bytes;
}

// Memory and file mode give the same stream; each mode expands the other's stream.
TEST(CrunchelStream, RoundTripsInMemoryAndFiles)
{
    struct Case
    {
        std::string name;
        Bytes input;
    };
    std::vector<Case> cases;
    // Sizes just around the 60-byte look-ahead and the 4096-byte window, each with its own seed.
    for (size_t nSize : {59, 60, 61, 4095, 4096, 4097, 8192})
        cases.push_back({"text of " + std::to_string(nSize), CrunchelCorpus::Text(nSize, 7 + nSize)});
    cases.push_back({"all byte values", AllByteValues()});
    cases.push_back({"a few KB of text", CrunchelCorpus::Text(5000, 11)});
    cases.push_back({"1 MB pseudo-random", CrunchelCorpus::Random(1 << 20, 13)});
    // About 52000 matches of 60 bytes: the symbol total passes 0x7FFF and the model rescales.
    cases.push_back({"3 MB of one byte", Bytes(3 << 20, 'z')});
    cases.push_back({"runs and patterns", CrunchelCorpus::Runs(200000, 17)});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CallResult memory = CompressInMemory(c.input);
        const CallResult file = CompressFile(c.input);
        ASSERT_FALSE(memory.threw);
        ASSERT_FALSE(file.threw);
        ASSERT_EQ(memory.data, file.data);
        // WithHeader with no code gives exactly the four bytes the input's length should produce.
        EXPECT_EQ(WithHeader(static_cast<uint32_t>(c.input.size()), {}), Bytes(memory.data.begin(), memory.data.begin() + 4));
        // The statistics line must report the size of the whole stream, header included.
        EXPECT_NE(std::string::npos, memory.printed.find("Out: " + std::to_string(memory.data.size()) + " bytes\n"));

        // The modes are crossed: the file stream is expanded in memory, and the memory stream in
        // files.
        const CallResult fromFileStream = ExpandInMemory(file.data);
        EXPECT_FALSE(fromFileStream.threw);
        EXPECT_TRUE(fromFileStream.data == c.input);
        EXPECT_TRUE(fromFileStream.zeroAfter);
        const CallResult fromMemoryStream = ExpandFile(memory.data);
        EXPECT_FALSE(fromMemoryStream.threw);
        EXPECT_TRUE(fromMemoryStream.data == c.input);
    }
}

// ---------------------------------------------------------------------------------------------
// Streams recorded from the straightforward coder (a bit, a model step and a tree step at a time) for
// seeded inputs of every kind, each as its length and FNV-1a hash: the faster coder gives them byte for
// byte, and expands damaged streams to the same bytes as well.

uint64_t Fnv1a(const Bytes& bytes)
{
    uint64_t nHash = 0xCBF29CE484222325ull;
    for (unsigned char byte : bytes)
        nHash = (nHash ^ byte) * 0x100000001B3ull;
    return nHash;
}

Bytes TextWithNoise()
{
    Bytes text = CrunchelCorpus::Text(1 << 19, 105);
    const Bytes noise = CrunchelCorpus::Random(text.size(), 106);
    // Replaces every 997th byte of 512 KB of text with a random byte, so that matches break at
    // regular places.
    for (size_t i = 0; i < text.size(); i += 997)
        text[i] = noise[i];
    return text;
}

Bytes TwoBitNoise()
{
    Bytes bytes = CrunchelCorpus::Random(300000, 107);
    // Masking to two bits leaves only four byte values, in random order.
    for (unsigned char& byte : bytes)
        byte &= 3;
    return bytes;
}

Bytes Sweeps()
{
    Bytes bytes;
    for (int pass = 0; pass < 10; pass++)
        for (int i = 0; i < 256; i++)
            bytes.push_back(static_cast<unsigned char>(pass % 2 == 0 ? i : 255 - i));
    return bytes;
}

struct Recorded
{
    const char* pszName;
    Bytes input;
    size_t nSize;
    uint64_t nHash;
};

std::vector<Recorded> RecordedStreams()
{
    return {
        {"text, 1 MB", CrunchelCorpus::Text(1 << 20, 101), 267858, 0x92FBE2A29D111FF8ull},
        {"text, 200 KB", CrunchelCorpus::Text(200000, 102), 51590, 0x629C7FDCE9CEB4A6ull},
        {"pseudo-random, 256 KB", CrunchelCorpus::Random(1 << 18, 103), 262526, 0x8BEBE9766F68E3FFull},
        {"runs and patterns, 1 MB", CrunchelCorpus::Runs(1 << 20, 104), 23968, 0x054305E8A8B8B5CBull},
        {"one byte, 100 KB", Bytes(100000, 'z'), 2076, 0x5BB7710016249AC7ull},
        {"text with a random byte every 997", TextWithNoise(), 135603, 0x41754F5972509860ull},
        {"two-bit noise", TwoBitNoise(), 91396, 0xCB7792899C8EEAFBull},
        {"sweeps through all byte values", Sweeps(), 630, 0xDC558EC119494B68ull},
    };
}

TEST(CrunchelRecorded, SeededInputsGiveTheRecordedStreams)
{
    for (const Recorded& c : RecordedStreams()) {
        SCOPED_TRACE(c.pszName);
        const CallResult packed = CompressInMemory(c.input);
        ASSERT_FALSE(packed.threw);
        EXPECT_EQ(c.nSize, packed.data.size());
        EXPECT_EQ(c.nHash, Fnv1a(packed.data));
        // Besides matching its recorded size and hash, each stream must expand back to its input.
        EXPECT_TRUE(ExpandInMemory(packed.data).data == c.input);
    }
}

Bytes Changed(Bytes stream, size_t nStep)
{
    // Starts at offset 5, so the header and the first code byte stay as they were, and flips bits
    // in every nStep-th byte after that.
    for (size_t i = 5; i < stream.size(); i += nStep)
        stream[i] ^= 0x5A;
    return stream;
}

Bytes HalfCut(Bytes stream)
{
    // Keeps the header and half of the code bytes, rounded down. The announced length is still
    // that of the whole input.
    stream.resize(4 + (stream.size() - 4) / 2);
    return stream;
}

TEST(CrunchelRecorded, DamagedStreamsExpandToTheRecordedBytes)
{
    // The same seeded inputs as three of the recorded streams, compressed again here.
    const Bytes text = CompressInMemory(CrunchelCorpus::Text(200000, 102)).data;
    const Bytes random = CompressInMemory(CrunchelCorpus::Random(1 << 18, 103)).data;
    const Bytes runs = CompressInMemory(CrunchelCorpus::Runs(1 << 20, 104)).data;
    const struct
    {
        const char* pszName;
        Bytes stream;
        size_t nSize;
        uint64_t nHash;
    } cases[] = {
        {"text, every 37th code byte changed", Changed(text, 37), 200000, 0xAFF645657D18FA65ull},
        {"pseudo-random, half the code", HalfCut(random), 262144, 0xC249243D7475CA1Full},
        {"runs, every 101st code byte changed", Changed(runs, 101), 1048576, 0x00DA345A4D87FF33ull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Damaged streams must not throw. Each expands to its full announced length: 200000,
        // 262144 or 1048576 bytes.
        const CallResult expanded = ExpandInMemory(c.stream);
        ASSERT_FALSE(expanded.threw);
        EXPECT_EQ(c.nSize, expanded.data.size());
        EXPECT_EQ(c.nHash, Fnv1a(expanded.data));
    }
}

// ---------------------------------------------------------------------------------------------

void ExpectReadError(const CallResult& result)
{
    // An error leaves as the int 1 and prints nothing but the message.
    EXPECT_TRUE(result.threw);
    EXPECT_EQ(1, result.thrown);
    EXPECT_EQ(kReadError, result.printed);
}

TEST(CrunchelStream, StreamsWithoutFullLengthAreReadErrors)
{
    for (size_t nSize = 0; nSize < 4; nSize++) {
        SCOPED_TRACE(nSize);
        // Streams of 0 to 3 bytes, none of which can hold the four-byte length.
        const Bytes stream(nSize, 0x01);
        if (nSize > 0) {  // a memory length of 0 is refused before anything happens
            const CallResult memory = ExpandInMemory(stream);
            ExpectReadError(memory);
            // The handle still holds the coder after the failure, so the caller must still release
            // it.
            EXPECT_TRUE(memory.handleHeld);
        }
        ExpectReadError(ExpandFile(stream));
    }
}

TEST(CrunchelStream, ForgedHugeLengthIsRefusedAtOnce)
{
    for (size_t nCode = 0; nCode <= 8; nCode++) {
        SCOPED_TRACE(nCode);
        // 0xFFFFFFFF is far above the bound for at most 8 code bytes, which is 8 * 640 = 5120.
        const Bytes stream = WithHeader(0xFFFFFFFF, Bytes(nCode, 0x3C));
        ExpectReadError(ExpandInMemory(stream));  // nothing but the message: no decoding started
        ExpectReadError(ExpandFile(stream));
    }
}

// The length bound counts code bytes only, in memory and in files alike.
TEST(CrunchelStream, LengthBoundIsInclusive)
{
    const Bytes code(10, 0x55);
    // Ten code bytes allow 10 * 640 = 6400 bytes of text.
    const uint32_t nBound = static_cast<uint32_t>(CCrunchelg::MaxTextSize(code.size()));
    for (bool bFile : {false, true}) {
        SCOPED_TRACE(bFile ? "file" : "memory");
        const CallResult accepted = bFile ? ExpandFile(WithHeader(nBound, code)) : ExpandInMemory(WithHeader(nBound, code));
        EXPECT_FALSE(accepted.threw);
        EXPECT_GE(accepted.data.size(), nBound);
        // A match that begins at byte nBound - 1 can run 60 bytes, so the output may end at most
        // 59 bytes past the bound.
        EXPECT_LE(accepted.data.size(), nBound + 59u);
        // One byte more than the bound must be refused as a read error.
        ExpectReadError(bFile ? ExpandFile(WithHeader(nBound + 1, code)) : ExpandInMemory(WithHeader(nBound + 1, code)));
    }
}

// ---------------------------------------------------------------------------------------------

using FileExport = void (*)(const char*, const char*);

TEST(CrunchelFiles, UnopenableFilesReturnSilentlyAndKeepTheOutput)
{
    TempPath missing;
    TempPath existing;
    TempPath absent;
    const Bytes kept = ToBytes("keep me");
    char szTempDir[MAX_PATH];
    // The temporary folder serves as an output path that names a directory.
    ASSERT_NE(0u, GetTempPathA(MAX_PATH, szTempDir));
    const FileExport exports[] = {&FileExchage_EXCH, &FileUnExchage_EXCH};
    for (FileExport pExport : exports) {
        WriteFileBytes(existing.Get(), kept);
        StdoutCapture capture;
        // Each call fails to open one of its two sides. None may print anything, change existing
        // or create absent.
        pExport(missing.Get(), existing.Get());
        pExport(missing.Get(), absent.Get());
        pExport(existing.Get(), szTempDir);  // an output that is a folder cannot be opened
        // Null paths count as files that cannot be opened.
        pExport(nullptr, absent.Get());
        pExport(existing.Get(), nullptr);
        EXPECT_EQ("", capture.Finish());
        EXPECT_EQ(kept, ReadFileBytes(existing.Get()));
        EXPECT_FALSE(FileExists(absent.Get()));
    }
}

TEST(CrunchelFiles, ChinesePathsInTheAnsiCodePage)
{
    TempPath source(L"\x538B\x7F29\x6837\x672C");  // 压缩样本
    TempPath packed(L"\x538B\x7F29\x7ED3\x679C");  // 压缩结果
    TempPath restored(L"\x8FD8\x539F");            // 还原
    // A '?' in the narrow path would show that the Chinese characters were not carried over.
    ASSERT_EQ(std::string::npos, std::string(source.Get()).find('?'));
    const Bytes text = CrunchelCorpus::Text(3000, 5);
    WriteFileBytes(source.Get(), text);
    StdoutCapture capture;
    FileExchage_EXCH(source.Get(), packed.Get());
    FileUnExchage_EXCH(packed.Get(), restored.Get());
    capture.Finish();
    // The file round trip must restore the text exactly through the Chinese names.
    EXPECT_TRUE(ReadFileBytes(restored.Get()) == text);
}

// A sparse file of 4 GiB: the header cannot describe it, so nothing is written.
TEST(CrunchelFiles, InputOfFourGigabytesIsAWriteError)
{
    TempPath huge;
    TempPath out;
    // CREATE_NEW takes a fresh name. Moving the pointer to 2^32 and setting the end of file gives
    // a 4 GiB file without writing its bytes.
    HANDLE hFile = CreateFileA(huge.Get(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hFile);
    LARGE_INTEGER size;
    size.QuadPart = 1LL << 32;
    // The handle is closed before the assertion, whether or not sizing succeeded.
    const bool bSized = SetFilePointerEx(hFile, size, nullptr, FILE_BEGIN) && SetEndOfFile(hFile);
    CloseHandle(hFile);
    ASSERT_TRUE(bSized);

    StdoutCapture capture;
    int nThrown = 0;
    try {
        FileExchage_EXCH(huge.Get(), out.Get());
    } catch (int value) {
        nThrown = value;
    }
    // The length does not fit the 32-bit header, so the export prints a write error and throws 1.
    // The output file is created and holds nothing, because ReadFileBytes would throw if it were
    // missing.
    EXPECT_EQ(kWriteError, capture.Finish());
    EXPECT_EQ(1, nThrown);
    EXPECT_TRUE(ReadFileBytes(out.Get()).empty());
}

}  // namespace
