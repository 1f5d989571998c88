/*
 * Tests CFile and CStdioFile against real temporary files. Open reports failure through its result
 * and an optional CFileException, while the opening constructors and failing operations throw. The
 * tests cover seeking and lengths, sharing, truncation, rename and remove, calls on a never-opened
 * file, and line reading and writing through a text stream. FileCause from ThrowCapture.h returns
 * the cause of the CFileException that a call throws.
 */
#include "ClassLibCore.h"
#include "TempFile.h"
#include "ThrowCapture.h"
#include <gtest/gtest.h>

namespace
{
TEST(CFile, OpenReportsFailureThroughItsResult)
{
    // The temporary path is never written, so it names no file.
    TempFile missing;
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(missing.Path(), CFile::modeRead, &error));
    EXPECT_EQ(CFileException::fileNotFound, error.m_cause);
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, error.m_lOsError);
    EXPECT_STREQ(missing.Path(), error.m_strFileName);
    EXPECT_FALSE(file.Open(missing.Path(), CFile::modeRead));  // without an exception object
    // An empty path fails as badPath rather than fileNotFound.
    EXPECT_FALSE(file.Open(L"", CFile::modeRead, &error));
    EXPECT_EQ(CFileException::badPath, error.m_cause);
    // Failed opens leave the handle null.
    EXPECT_EQ(CFile::hFileNull, file.m_hFile);
}

TEST(CFile, OpeningConstructorThrows)
{
    TempFile missing;
    try
    {
        CFile file(missing.Path(), CFile::modeRead);
        ADD_FAILURE() << "no exception";
    }
    catch (CFileException* e)
    {
        EXPECT_EQ(CFileException::fileNotFound, e->m_cause);
        EXPECT_STREQ(missing.Path(), e->m_strFileName);
        e->Delete();
    }
}

TEST(CFile, ReadWriteSeekAndLength)
{
    TempFile temp(L"-中文.bin");
    CFile file(temp.Path(), CFile::modeCreate | CFile::modeReadWrite);
    file.Write("0123456789", 10);
    EXPECT_EQ(10u, file.GetLength());
    EXPECT_EQ(10u, file.GetPosition());
    // Seek returns the new position: 4, then 4 + 2 = 6, then 10 - 2 = 8.
    EXPECT_EQ(4u, file.Seek(4, CFile::begin));
    EXPECT_EQ(6u, file.Seek(2, CFile::current));
    EXPECT_EQ(8u, file.Seek(-2, CFile::end));
    char buffer[16] = {};
    // From position 8 only 2 bytes remain, so the read is short.
    EXPECT_EQ(2u, file.Read(buffer, sizeof buffer));  // short count at the end
    EXPECT_STREQ("89", buffer);
    EXPECT_EQ(0u, file.Read(buffer, sizeof buffer));
    file.SeekToBegin();
    EXPECT_EQ(10u, file.SeekToEnd());
    file.SetLength(3);
    EXPECT_EQ(3u, file.GetLength());
    // -20 from the start would be a negative position.
    EXPECT_EQ(CFileException::badSeek, FileCause([&] { file.Seek(-20, CFile::begin); }));
    file.Flush();

    CString strPath = file.GetFilePath();
    // The full path ends with the suffix: its position equals the path length minus the suffix
    // length.
    EXPECT_EQ(strPath.GetLength() - int(wcslen(L"中文.bin")), strPath.Find(L"中文.bin"));
    // GetFileName begins with the temporary name itself, with no directory in front of it.
    EXPECT_EQ(0, file.GetFileName().Find(L"classlib-core-"));
    file.Close();
    EXPECT_EQ(CFile::hFileNull, file.m_hFile);
}

TEST(CFile, WriteToAReadOnlyFileThrows)
{
    TempFile temp;
    temp.WriteBytes({1, 2, 3});
    CFile file(temp.Path(), CFile::modeRead);
    EXPECT_EQ(CFileException::accessDenied, FileCause([&] { file.Write("x", 1); }));
}

TEST(CFile, NeverOpenedIsHarmlessAndUnusable)
{
    CFile file;
    // Close, Abort and Flush on a file that was never opened do nothing, but reads, writes and
    // GetLength throw invalidFile.
    file.Close();
    file.Abort();
    file.Flush();
    char c;
    EXPECT_EQ(CFileException::invalidFile, FileCause([&] { file.Read(&c, 1); }));
    EXPECT_EQ(CFileException::invalidFile, FileCause([&] { file.Write(&c, 1); }));
    EXPECT_EQ(CFileException::invalidFile, FileCause([&] { file.GetLength(); }));
}

TEST(CFile, DestructorClosesAndSharingIsHonoured)
{
    TempFile temp;
    {
        CFile file(temp.Path(), CFile::modeCreate | CFile::modeWrite);
        file.Write("abc", 3);
        CFile second;
        CFileException error;
        // The first handle is open without sharing flags, so a second open of the same file fails.
        EXPECT_FALSE(second.Open(temp.Path(), CFile::modeRead, &error));  // exclusive by default
        EXPECT_EQ(CFileException::sharingViolation, error.m_cause);
    }
    CFile again;
    EXPECT_TRUE(again.Open(temp.Path(), CFile::modeRead));  // the destructor closed it
    EXPECT_EQ(3u, again.GetLength());
}

TEST(CFile, CreateNoTruncateKeepsContents)
{
    TempFile temp;
    temp.WriteBytes({1, 2, 3});
    {
        // modeNoTruncate with modeCreate keeps the existing 3 bytes; modeCreate alone empties the
        // file.
        CFile file(temp.Path(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
        EXPECT_EQ(3u, file.GetLength());
    }
    {
        CFile file(temp.Path(), CFile::modeCreate | CFile::modeWrite);
        EXPECT_EQ(0u, file.GetLength());
    }
}

TEST(CFile, RenameAndRemove)
{
    TempFile from, to;
    from.WriteBytes({7});
    CFile::Rename(from.Path(), to.Path());
    EXPECT_EQ(std::vector<BYTE>{7}, to.ReadBytes());
    CFile::Remove(to.Path());
    // Removing the file a second time reports fileNotFound.
    EXPECT_EQ(CFileException::fileNotFound, FileCause([&] { CFile::Remove(to.Path()); }));
}

TEST(CStdioFile, TextLinesThroughTheStreamAndReadString)
{
    TempFile temp(L".txt");
    // The lines are "0", "SEC", four bytes in code page 936, an empty line and "EOF" with no line
    // end.
    temp.WriteBytes({'0', '\r', '\n', 'S', 'E', 'C', '\r', '\n', 0xD6, 0xD0, 0xCE, 0xC4, '\r', '\n', '\r', '\n', 'E', 'O', 'F'});
    CStdioFile file;
    ASSERT_TRUE(file.Open(temp.Path(), CFile::modeRead | CFile::typeText));
    char szLine[260];
    // fgets reads the first line straight from the stream, and ReadString then continues from the
    // second, so both share the stream position.
    ASSERT_NE(nullptr, fgets(szLine, sizeof szLine, file.m_pStream));
    EXPECT_STREQ("0\n", szLine);  // text mode turns CR LF into LF

    CString strLine;
    EXPECT_TRUE(file.ReadString(strLine));
    EXPECT_STREQ(L"SEC", strLine);
    EXPECT_TRUE(file.ReadString(strLine));
    EXPECT_STREQ(L"中文", strLine);
    EXPECT_TRUE(file.ReadString(strLine));
    EXPECT_STREQ(L"", strLine);
    EXPECT_TRUE(file.ReadString(strLine));
    EXPECT_STREQ(L"EOF", strLine);
    // At the end, ReadString returns FALSE and leaves the string empty.
    EXPECT_FALSE(file.ReadString(strLine));
    EXPECT_TRUE(strLine.IsEmpty());
    file.Close();
    EXPECT_EQ(nullptr, file.m_pStream);
    file.Close();  // twice is harmless
}

TEST(CStdioFile, LongLinesAndWriting)
{
    TempFile temp(L".txt");
    CString strLong(L'长', 1000);
    {
        CStdioFile file(temp.Path(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        // Text mode writes this "\n" as CR LF, and "end" has no line end of its own.
        file.WriteString(strLong + L"\n");
        file.WriteString(L"end");
    }
    std::vector<BYTE> bytes = temp.ReadBytes();
    EXPECT_EQ(2000u + 2 + 3, bytes.size());  // 2 bytes per character in 936, CR LF
    CStdioFile file(temp.Path(), CFile::modeRead | CFile::typeText);
    CString strLine;
    EXPECT_TRUE(file.ReadString(strLine));
    // The 1000-character line comes back whole, without its line end.
    EXPECT_EQ(strLong, strLine);
    EXPECT_TRUE(file.ReadString(strLine));
    EXPECT_STREQ(L"end", strLine);
}

TEST(CStdioFile, MissingFileFailsCleanly)
{
    TempFile missing(L".txt");
    CStdioFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(missing.Path(), CFile::modeRead | CFile::typeText, &error));
    EXPECT_EQ(CFileException::fileNotFound, error.m_cause);
    // A failed Open leaves no stream, so a later ReadString throws invalidFile instead of reading.
    EXPECT_EQ(nullptr, file.m_pStream);
    CString strLine;
    EXPECT_EQ(CFileException::invalidFile, FileCause([&] { file.ReadString(strLine); }));
}
}  // namespace
