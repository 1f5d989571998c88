// Speed of Crunchel over generated corpora against its targets, the median of several runs each: encoding
// and decoding text-like and pseudo-random data in memory, and file mode against memory mode. The library's
// progress output goes to a file during the timed calls, so only the figures reach the console.
#include "CBenchReport.h"
#include "CrunchelCalls.h"
#include "CrunchelCorpus.h"
#include "CrunchelExports.h"
#include "StdoutCapture.h"
#include "TempPath.h"

#include <cstdio>
#include <functional>
#include <string>

namespace {

constexpr size_t kCorpusSize = 4 << 20;
constexpr int kRuns = 5;

struct Runs
{
    std::vector<double> encode, decode;
    bool bIdentical = true;
};

// Times with standard output captured, as a program that redirects it would run the library.
std::vector<double> Quiet(const std::function<void()>& work, const std::function<void()>& prepare = nullptr)
{
    std::vector<double> seconds;
    for (int i = 0; i < kRuns; ++i) {
        if (prepare)
            prepare();
        StdoutCapture quiet;
        const double dStart = CBenchReport::Now();
        work();
        seconds.push_back(CBenchReport::Now() - dStart);
        quiet.Finish();
    }
    return seconds;
}

Runs InMemory(const Bytes& input)
{
    Runs runs;
    void* pHandle = nullptr;
    unsigned char* pOut = nullptr;
    int nOutLen = 0;
    Bytes stream;
    runs.encode = Quiet(
        [&] {
            Crunchelage_EXCH(input.data(), static_cast<int>(input.size()), &pOut, nOutLen, &pHandle);
            stream.assign(pOut, pOut + nOutLen);
            DataRelease_EXCH(&pHandle);
        });
    runs.decode = Quiet([&] {
        DataUnExchage_EXCH(stream.data(), static_cast<int>(stream.size()), &pOut, nOutLen, &pHandle);
        runs.bIdentical = runs.bIdentical && Bytes(pOut, pOut + nOutLen) == input;
        DataRelease_EXCH(&pHandle);
    });
    return runs;
}

Runs InFiles(const Bytes& input)
{
    TempPath source, packed, restored;
    WriteFileBytes(source.Get(), input);
    Runs runs;
    runs.encode = Quiet([&] { FileExchage_EXCH(source.Get(), packed.Get()); });
    runs.decode = Quiet([&] { FileUnExchage_EXCH(packed.Get(), restored.Get()); });
    runs.bIdentical = ReadFileBytes(restored.Get()) == input;
    return runs;
}

}  // namespace

int main()
{
    const struct
    {
        const char* pszKind;
        Bytes input;
        double dEncodeTarget, dDecodeTarget;
    } corpora[] = {
        {"text-like", CrunchelCorpus::Text(kCorpusSize, 1), 12.0, 60.0},
        {"pseudo-random", CrunchelCorpus::Random(kCorpusSize, 2), 8.0, 15.0},
    };
    CBenchReport report;
    for (const auto& corpus : corpora) {
        const Runs memory = InMemory(corpus.input);
        const Runs files = InFiles(corpus.input);
        const std::string strKind = corpus.pszKind;
        report.Rate(("LZARI encode, " + strKind + ", memory mode").c_str(), corpus.input.size(), memory.encode,
                    corpus.dEncodeTarget);
        report.Rate(("LZARI decode, " + strKind + ", memory mode").c_str(), corpus.input.size(), memory.decode,
                    corpus.dDecodeTarget);
        report.Ratio(("LZARI encode, " + strKind + ", file mode against memory").c_str(), memory.encode, files.encode,
                     1.2);
        report.Ratio(("LZARI decode, " + strKind + ", file mode against memory").c_str(), memory.decode, files.decode,
                     1.2);
        report.Check(("round trips of " + strKind + " data give the same bytes").c_str(),
                     memory.bIdentical && files.bIdentical);
    }
    return report.ExitCode();
}
