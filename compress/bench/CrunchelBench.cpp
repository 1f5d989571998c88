// Speed of Crunchel over generated corpora against its targets, the median of several runs each: encoding
// and decoding text-like and pseudo-random data in memory, and file mode against memory mode. The library's
// progress output goes to a file during the timed calls, so only the figures reach the console.
#include "CBenchReport.h"
#include "CrunchelCalls.h"
#include "CrunchelCorpus.h"
#include "CrunchelExports.h"
#include "StdoutCapture.h"
#include "TempPath.h"

#include <functional>
#include <string>

namespace {

constexpr size_t kCorpusSize = 4 << 20;
constexpr int kRuns = 7;

// Seconds of each run of the four kinds of work. The runs of memory and file mode alternate, so the
// ratios between them compare runs made under the same load of a shared machine.
struct Runs
{
    std::vector<double> memoryEncode, memoryDecode, fileEncode, fileDecode;
    bool bIdentical = true;
};

// Times with standard output captured, as a program that redirects it would run the library.
double Quiet(const std::function<void()>& work)
{
    StdoutCapture quiet;
    const double dStart = CBenchReport::Now();
    work();
    const double dSeconds = CBenchReport::Now() - dStart;
    quiet.Finish();
    return dSeconds;
}

Runs Measure(const Bytes& input)
{
    TempPath source, packed, restored;
    WriteFileBytes(source.Get(), input);
    Runs runs;
    void* pHandle = nullptr;
    unsigned char* pOut = nullptr;
    int nOutLen = 0;
    for (int i = 0; i < kRuns; ++i) {
        Bytes stream;
        runs.memoryEncode.push_back(Quiet([&] {
            Crunchelage_EXCH(input.data(), static_cast<int>(input.size()), &pOut, nOutLen, &pHandle);
            stream.assign(pOut, pOut + nOutLen);
            DataRelease_EXCH(&pHandle);
        }));
        runs.fileEncode.push_back(Quiet([&] { FileExchage_EXCH(source.Get(), packed.Get()); }));
        runs.memoryDecode.push_back(Quiet([&] {
            DataUnExchage_EXCH(stream.data(), static_cast<int>(stream.size()), &pOut, nOutLen, &pHandle);
            runs.bIdentical = runs.bIdentical && Bytes(pOut, pOut + nOutLen) == input;
            DataRelease_EXCH(&pHandle);
        }));
        runs.fileDecode.push_back(Quiet([&] { FileUnExchage_EXCH(packed.Get(), restored.Get()); }));
        runs.bIdentical = runs.bIdentical && ReadFileBytes(packed.Get()) == stream && ReadFileBytes(restored.Get()) == input;
    }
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
        const Runs runs = Measure(corpus.input);
        const std::string strKind = corpus.pszKind;
        report.Rate(("LZARI encode, " + strKind + ", memory mode").c_str(), corpus.input.size(), runs.memoryEncode,
                    corpus.dEncodeTarget);
        report.Rate(("LZARI decode, " + strKind + ", memory mode").c_str(), corpus.input.size(), runs.memoryDecode,
                    corpus.dDecodeTarget);
        report.Ratio(("LZARI encode, " + strKind + ", file mode against memory").c_str(), runs.memoryEncode,
                     runs.fileEncode, 1.2);
        report.Ratio(("LZARI decode, " + strKind + ", file mode against memory").c_str(), runs.memoryDecode,
                     runs.fileDecode, 1.2);
        report.Check(("round trips of " + strKind + " data give the same bytes in both modes").c_str(),
                     runs.bIdentical);
    }
    return report.ExitCode();
}
