// Peekora's heavy calls, each figure the median of several runs against its target: the preview of a
// 1,000,000-record DST (one call, as the open dialog makes it for its picture and again for its information),
// the import of a DXF of 100,000 entities (19 MB) and, for information, that DXF's preview.
#include "CBenchReport.h"
#include "Peekora.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{
const int kRuns = 7;
const CSize kBox(280, 200);

// GetTempPathW's folder ends with a backslash, so the name is appended directly.
CString TempFile(const wchar_t* name)
{
    wchar_t folder[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    return CString(folder) + name;
}

void Write(const CString& path, const std::string& bytes)
{
    FILE* file = _wfopen(path, L"wb");
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
}

// A walk of stitches with a jump every 50 records and a colour change every 10,000.
std::string LargeDst()
{
    // A 512-byte header of spaces, then exactly 1,000,000 three-byte records: 3,000,512 bytes,
    // which the reader counts back as (3,000,512 - 512) / 3 = 1,000,000.
    std::string bytes(512, ' ');
    bytes.reserve(512 + 3 * 1000000);
    unsigned seed = 12345;
    for (int i = 0; i < 1000000; ++i)
    {
        // A fixed seed makes every run write the same file; the move bytes come from bits 8 to 15
        // and 20 to 23 of the state.
        seed = seed * 1103515245u + 12345u;
        if (i % 10000 == 9999)
        {
            // Written as record 9,999 of each 10,000 in place of a move, so the record count stays
            // exactly a million.
            bytes += std::string("\x00\x00\xC3", 3);
            continue;
        }
        bytes += static_cast<char>((seed >> 8) & 0xFF);
        bytes += static_cast<char>((seed >> 20) & 0x0F);
        // Every 50th record, from record 0 on, gets the jump byte the comment above names.
        bytes += static_cast<char>(i % 50 == 0 ? 0x83 : 0x03);
    }
    return bytes;
}

// 100,000 entities as a drawing program writes them (handles, owners, subclass markers, layers, six
// decimals): lines, polylines of six vertices, circles and arcs.
std::string LargeDxf()
{
    std::string text = "  0\nSECTION\n  2\nENTITIES\n";
    char entity[1024];
    for (int i = 0; i < 100000; ++i)
    {
        // Entities lie on a grid of 1,000 columns 1.25 apart and 100 rows 2.5 apart, so i = 1,234
        // sits at (292.623456, 3.154321).
        const double x = (i % 1000) * 1.25 + 0.123456, y = (i / 1000) * 2.5 + 0.654321;
        const char* common = "330\n1F\n100\nAcDbEntity\n  8\nOUTLINES\n 62\n     7\n370\n    -1\n";
        // In each ten, i % 10 gives two polylines, one circle, one arc and six lines: 20,000,
        // 10,000, 10,000 and 60,000 of each kind.
        switch (i % 10)
        {
        case 0:
        case 1:
            snprintf(entity, sizeof entity,
                     "  0\nLWPOLYLINE\n  5\n%X\n%s100\nAcDbPolyline\n 90\n        6\n 70\n     1\n 43\n0.0\n"
                     " 10\n%.6f\n 20\n%.6f\n 10\n%.6f\n 20\n%.6f\n 10\n%.6f\n 20\n%.6f\n"
                     " 10\n%.6f\n 20\n%.6f\n 10\n%.6f\n 20\n%.6f\n 10\n%.6f\n 20\n%.6f\n",
                     i + 0x100, common, x, y, x + 1, y, x + 1.5, y + 0.5, x + 1, y + 1, x, y + 1, x - 0.5, y + 0.5);
            break;
        case 2:
            snprintf(entity, sizeof entity,
                     "  0\nCIRCLE\n  5\n%X\n%s100\nAcDbCircle\n 10\n%.6f\n 20\n%.6f\n 30\n0.0\n 40\n%.6f\n", i + 0x100,
                     common, x, y, 0.5 + (i % 7) * 0.1);
            break;
        case 3:
            snprintf(entity, sizeof entity,
                     "  0\nARC\n  5\n%X\n%s100\nAcDbCircle\n 10\n%.6f\n 20\n%.6f\n 30\n0.0\n 40\n%.6f\n100\nAcDbArc\n"
                     " 50\n%.6f\n 51\n%.6f\n",
                     i + 0x100, common, x, y, 0.75, (i % 360) * 1.0, (i % 360) * 1.0 + 135.0);
            break;
        default:
            snprintf(entity, sizeof entity,
                     "  0\nLINE\n  5\n%X\n%s100\nAcDbLine\n 10\n%.6f\n 20\n%.6f\n 30\n0.0\n 11\n%.6f\n 21\n%.6f\n"
                     " 31\n0.0\n",
                     i + 0x100, common, x, y, x + 0.9 + (i % 13) * 0.1, y + (i % 5) * 0.2);
            break;
        }
        text += entity;
    }
    return text + "  0\nENDSEC\n  0\nEOF\n";
}
}  // namespace

int main()
{
    const CString dst = TempFile(L"peekora_bench.dst");
    const CString dxf = TempFile(L"peekora_bench.dxf");
    Write(dst, LargeDst());
    const std::string dxfText = LargeDxf();
    Write(dxf, dxfText);
    std::printf("DXF of 100,000 entities: %.1f MB\n", dxfText.size() / (1024.0 * 1024.0));

    CBenchReport report;
    HDC screen = GetDC(nullptr);
    CDC dc;
    // The CDC wraps the screen DC only for the timed calls; detaching it before ReleaseDC hands
    // the DC back without the CDC deleting it.
    dc.Attach(screen);
    long nRecords = 0;
    // Each run makes its own bitmap object, which the export fills and the object's destructor
    // frees at the end of the run; 0.030 is the target in seconds.
    report.Seconds("Preview a 1,000,000-record DST (one call)", CBenchReport::Time(kRuns, [&] {
                       CBitmap bitmap;
                       CBitmap* pBitmap = &bitmap;
                       CRect rect;
                       int colours = 0;
                       GetFromFileToBitmap(&dc, dst, kBox, &pBitmap, rect, colours, nRecords);
                   }),
                   0.030);
    // nRecords holds the record count from the last timed run.
    report.Check("the DST preview counts its records", nRecords == 1000000);

    INT_PTR nPoints = 0;
    report.Seconds("Import a DXF of 100,000 entities", CBenchReport::Time(kRuns, [&] {
                       CList<GROUP_INFO> groups;
                       CList<su_dPOINT> points;
                       GetInfoFromDxfFile(dxf, &groups, &points);
                       nPoints = points.GetCount();
                   }),
                   0.250);
    // nPoints is the point count of the last run.
    report.Check("the DXF import gives its points", nPoints > 250000);
    // Reported for information only, with no target.
    report.Info("Preview that DXF (one call)", CBenchReport::Time(kRuns, [&] {
                    CBitmap bitmap;
                    CBitmap* pBitmap = &bitmap;
                    CRect rect;
                    GetDxfInfoToBitmap(&dc, dxf, kBox, &pBitmap, rect);
                }));
    dc.Detach();
    ReleaseDC(nullptr, screen);
    // The generated files are removed before the exit code is returned.
    DeleteFileW(dst);
    DeleteFileW(dxf);
    return report.ExitCode();
}
