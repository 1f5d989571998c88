// Corrupt streams: every truncation and thousands of mutations expand without a crash, without a
// read past the input (memory input ends where a PAGE_NOACCESS page begins), within the length
// bound, and to the same bytes in memory and in files. An int 1 after "Read Error" is a clean end.
#include "CCrunchelg.h"
#include "CrunchelCalls.h"
#include "CrunchelCorpus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace {

uint32_t Announced(const Bytes& stream)
{
    return stream[0] | stream[1] << 8 | stream[2] << 16 | static_cast<uint32_t>(stream[3]) << 24;
}

// Refused exactly when the length is missing or above the bound; otherwise expanded to the
// announced length plus at most the rest of the last match.
void ExpectCleanExpansion(const Bytes& stream, const CallResult& result)
{
    const bool bRefused =
        stream.size() < 4 || Announced(stream) > CCrunchelg::MaxTextSize(stream.size() - 4);
    ASSERT_EQ(bRefused, result.threw);
    if (bRefused) {
        EXPECT_EQ(1, result.thrown);
        EXPECT_EQ("\nRead Error\n", result.printed);
        return;
    }
    EXPECT_GE(result.data.size(), Announced(stream));
    EXPECT_LE(result.data.size(), Announced(stream) + 59ull);
}

void ExpectCleanInBothModes(const Bytes& stream, bool bAlsoFile)
{
    const CallResult memory = ExpandInMemory(stream);
    ExpectCleanExpansion(stream, memory);
    if (!memory.threw) {
        EXPECT_TRUE(memory.zeroAfter);
    }
    if (bAlsoFile) {
        const CallResult file = ExpandFile(stream);
        EXPECT_EQ(memory.threw, file.threw);
        EXPECT_TRUE(memory.data == file.data);
    }
}

std::vector<Bytes> ValidStreams()
{
    const Bytes inputs[] = {
        CrunchelCorpus::Text(3000, 1),
        CrunchelCorpus::Random(700, 2),
        CrunchelCorpus::Runs(5000, 3),
        ToBytes("A"),
        Bytes(100, ' '),
    };
    std::vector<Bytes> streams;
    for (const Bytes& input : inputs) {
        const CallResult packed = CompressInMemory(input);
        EXPECT_FALSE(packed.threw);
        streams.push_back(packed.data);
    }
    return streams;
}

TEST(CrunchelRobustness, EveryTruncationExpandsCleanly)
{
    for (const Bytes& stream : ValidStreams()) {
        for (size_t nSize = 1; nSize < stream.size(); nSize++) {
            SCOPED_TRACE(nSize);
            ExpectCleanInBothModes(Bytes(stream.begin(), stream.begin() + nSize), nSize % 16 == 1);
            if (HasFatalFailure())
                return;
        }
    }
}

class Mutator
{
public:
    explicit Mutator(uint32_t nSeed) : m_rng(nSeed) {}

    Bytes Mutate(Bytes stream)
    {
        const uint32_t nChanges = 1 + Below(3);
        for (uint32_t i = 0; i < nChanges && !stream.empty(); i++)
            MutateOnce(stream);
        return stream;
    }

private:
    uint32_t Below(uint32_t nLimit) { return m_rng() % nLimit; }

    void SetAnnounced(Bytes& stream, uint32_t nLength)
    {
        for (int i = 0; i < 4; i++)
            stream[i] = static_cast<unsigned char>(nLength >> (8 * i));
    }

    void MutateOnce(Bytes& stream)
    {
        const uint32_t nSize = static_cast<uint32_t>(stream.size());
        switch (Below(6)) {
        case 0:
            stream[Below(nSize)] ^= static_cast<unsigned char>(1u << Below(8));
            break;
        case 1:
            stream[Below(nSize)] = static_cast<unsigned char>(m_rng());
            break;
        case 2:
            if (nSize >= 4)
                SetAnnounced(stream, m_rng());
            break;
        case 3:
            if (nSize >= 4)
                SetAnnounced(stream, Below(4 * nSize + 100));
            break;
        case 4:
            stream.resize(Below(nSize));
            break;
        default:
            for (uint32_t n = 1 + Below(16); n > 0; n--)
                stream.push_back(static_cast<unsigned char>(m_rng()));
            break;
        }
    }

    std::mt19937 m_rng;
};

TEST(CrunchelRobustness, MutatedStreamsExpandCleanly)
{
    const std::vector<Bytes> streams = ValidStreams();
    const uint32_t nSeed = 20240611;
    Mutator mutator(nSeed);
    for (int i = 0; i < 3000; i++) {
        SCOPED_TRACE(testing::Message() << "seed " << nSeed << ", mutant " << i);
        const Bytes stream = mutator.Mutate(streams[i % streams.size()]);
        if (stream.empty())
            continue;  // a memory length of 0 does nothing
        ExpectCleanInBothModes(stream, i % 25 == 0);
        if (HasFatalFailure())
            return;
    }
}

}  // namespace
