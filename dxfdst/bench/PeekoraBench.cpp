// Times what the open dialog does per selection change into a 280 x 200 box: for a 1,000,000-record
// DST the same call once for the information and once for the picture, for a DXF of 100,000 LINE
// entities its one preview call.
#include "Peekora.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
const int kRepeats = 7;
const CSize kBox(280, 200);

double Now()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return static_cast<double>(counter.QuadPart) / frequency.QuadPart;
}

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
    std::string bytes(512, ' ');
    bytes.reserve(512 + 3 * 1000000);
    unsigned seed = 12345;
    for (int i = 0; i < 1000000; ++i)
    {
        seed = seed * 1103515245u + 12345u;
        if (i % 10000 == 9999)
        {
            bytes += std::string("\x00\x00\xC3", 3);
            continue;
        }
        BYTE b0 = static_cast<BYTE>((seed >> 8) & 0xFF);
        BYTE b2 = static_cast<BYTE>(i % 50 == 0 ? 0x83 : 0x03);
        bytes += static_cast<char>(b0);
        bytes += static_cast<char>((seed >> 20) & 0x0F);
        bytes += static_cast<char>(b2);
    }
    return bytes;
}

std::string LargeDxf()
{
    std::string text = "  0\nSECTION\n  2\nENTITIES\n";
    char entity[256];
    for (int i = 0; i < 100000; ++i)
    {
        snprintf(entity, sizeof entity,
                 "  0\nLINE\n  5\n%X\n  8\n0\n 10\n%d.5\n 20\n%d.25\n 30\n0.0\n 11\n%d.5\n 21\n%d.75\n 31\n0.0\n", i + 100,
                 i % 1000, i / 100, (i * 7) % 1000, (i * 13) % 1000);
        text += entity;
    }
    return text + "  0\nENDSEC\n  0\nEOF\n";
}

void Report(const char* what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    printf("  %-26s min %8.1f ms   median %8.1f ms\n", what, times.front() * 1000, times[times.size() / 2] * 1000);
}

// One selection change: the dialog makes the call once per field it shows.
template <class Call>
void Measure(const char* name, int callsPerSelection, Call call)
{
    HDC screen = GetDC(nullptr);
    CDC dc;
    dc.Attach(screen);
    std::vector<double> calls, selections;
    for (int r = 0; r < kRepeats; ++r)
    {
        double start = Now();
        for (int c = 0; c < callsPerSelection; ++c)
        {
            double before = Now();
            call(&dc);
            calls.push_back(Now() - before);
        }
        selections.push_back(Now() - start);
    }
    dc.Detach();
    ReleaseDC(nullptr, screen);
    printf("%s\n", name);
    Report("one call", calls);
    Report("selection change", selections);
}
} // namespace

int main()
{
    CString dst = TempFile(L"peekora_bench.dst");
    CString dxf = TempFile(L"peekora_bench.dxf");
    Write(dst, LargeDst());
    Write(dxf, LargeDxf());

    Measure("DST, 1,000,000 records (information, then picture)", 2, [&](CDC* pDC) {
        CBitmap bitmap;
        CBitmap* pBitmap = &bitmap;
        CRect rect;
        int colours = 0;
        long stitches = 0;
        GetFromFileToBitmap(pDC, dst, kBox, &pBitmap, rect, colours, stitches);
    });
    Measure("DXF, 100,000 LINE entities (one preview call)", 1, [&](CDC* pDC) {
        CBitmap bitmap;
        CBitmap* pBitmap = &bitmap;
        CRect rect;
        GetDxfInfoToBitmap(pDC, dxf, kBox, &pBitmap, rect);
    });
    DeleteFileW(dst);
    DeleteFileW(dxf);
    return 0;
}
