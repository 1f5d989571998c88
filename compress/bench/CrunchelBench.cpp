// Speed and ratio of Crunchel over generated corpora, in memory and in files. The library's own
// progress output is captured during the timed calls so only the figures reach the console.
#include "CrunchelCalls.h"
#include "CrunchelCorpus.h"
#include "CrunchelExports.h"
#include "StdoutCapture.h"
#include "TempPath.h"

#include <windows.h>

#include <cstdio>
#include <functional>

namespace {

constexpr size_t kCorpusSize = 4 << 20;

double Seconds(const std::function<void()>& work)
{
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    StdoutCapture quiet;
    QueryPerformanceCounter(&start);
    work();
    QueryPerformanceCounter(&end);
    quiet.Finish();
    return double(end.QuadPart - start.QuadPart) / double(frequency.QuadPart);
}

double MegabytesPerSecond(size_t nBytes, double seconds)
{
    return nBytes / (1024.0 * 1024.0) / seconds;
}

struct Figures
{
    size_t nStream = 0;
    double encodeSeconds = 0;
    double decodeSeconds = 0;
    bool bIdentical = false;
};

Figures MeasureMemory(const Bytes& input)
{
    Figures figures;
    void* pHandle = nullptr;
    unsigned char* pOut = nullptr;
    int nOutLen = 0;
    figures.encodeSeconds = Seconds([&] {
        Crunchelage_EXCH(input.data(), static_cast<int>(input.size()), &pOut, nOutLen, &pHandle);
    });
    const Bytes stream(pOut, pOut + nOutLen);
    DataRelease_EXCH(&pHandle);
    figures.nStream = stream.size();
    figures.decodeSeconds = Seconds([&] {
        DataUnExchage_EXCH(stream.data(), static_cast<int>(stream.size()), &pOut, nOutLen, &pHandle);
    });
    figures.bIdentical = Bytes(pOut, pOut + nOutLen) == input;
    DataRelease_EXCH(&pHandle);
    return figures;
}

Figures MeasureFiles(const Bytes& input)
{
    TempPath source, packed, restored;
    WriteFileBytes(source.Get(), input);
    Figures figures;
    figures.encodeSeconds = Seconds([&] { FileExchage_EXCH(source.Get(), packed.Get()); });
    figures.nStream = ReadFileBytes(packed.Get()).size();
    figures.decodeSeconds = Seconds([&] { FileUnExchage_EXCH(packed.Get(), restored.Get()); });
    figures.bIdentical = ReadFileBytes(restored.Get()) == input;
    return figures;
}

void PrintRow(const char* pszKind, const char* pszMode, size_t nInput, const Figures& figures)
{
    printf("%-7s %-6s %10zu %10zu %7.3f %9.2f %9.2f  %s\n", pszKind, pszMode, nInput, figures.nStream,
           double(figures.nStream) / double(nInput), MegabytesPerSecond(nInput, figures.encodeSeconds),
           MegabytesPerSecond(nInput, figures.decodeSeconds), figures.bIdentical ? "ok" : "MISMATCH");
}

}  // namespace

int main()
{
    const struct
    {
        const char* pszKind;
        Bytes input;
    } corpora[] = {
        {"text", CrunchelCorpus::Text(kCorpusSize, 1)},
        {"binary", CrunchelCorpus::Random(kCorpusSize, 2)},
        {"runs", CrunchelCorpus::Runs(kCorpusSize, 3)},
    };
    printf("%-7s %-6s %10s %10s %7s %9s %9s  %s\n", "corpus", "mode", "input", "stream", "ratio", "enc MB/s",
           "dec MB/s", "check");
    bool bAllIdentical = true;
    for (const auto& corpus : corpora) {
        const Figures memory = MeasureMemory(corpus.input);
        PrintRow(corpus.pszKind, "memory", corpus.input.size(), memory);
        const Figures files = MeasureFiles(corpus.input);
        PrintRow(corpus.pszKind, "file", corpus.input.size(), files);
        bAllIdentical = bAllIdentical && memory.bIdentical && files.bIdentical;
    }
    return bAllIdentical ? 0 : 1;
}
