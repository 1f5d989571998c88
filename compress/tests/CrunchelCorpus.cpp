/*
 * Generates sample data from a 32-bit xorshift generator whose whole state is one word, so a seed
 * fixes every byte that follows. Text draws words from a fixed list with a skew towards its start
 * and breaks lines after 4 to 15 words. Random keeps the top byte of each draw. Runs alternates
 * runs of a single byte with repeats of short patterns. Text and Runs overshoot their goal and
 * then trim to exactly nSize bytes.
 */
#include "CrunchelCorpus.h"

#include <cstring>

namespace CrunchelCorpus {
namespace {

class Xorshift
{
public:
    // A zero state would stay zero forever under the shifts and xors, so a seed of 0 is replaced
    // by a fixed nonzero value.
    explicit Xorshift(uint32_t nSeed) : m_nState(nSeed != 0 ? nSeed : 0x9E3779B9u) {}
    uint32_t Next()
    {
        m_nState ^= m_nState << 13;
        m_nState ^= m_nState >> 17;
        m_nState ^= m_nState << 5;
        return m_nState;
    }
    // Gives 0 to nLimit - 1 by taking the remainder.
    uint32_t Below(uint32_t nLimit) { return Next() % nLimit; }

private:
    uint32_t m_nState;
};

const char* const kWords[] = {
    "the", "stitch", "needle", "thread", "colour", "design", "satin", "fill", "running", "jump",
    "trim", "hoop", "fabric", "density", "underlay", "sequin", "border", "pattern", "motif", "and",
    "of", "to", "a", "in", "with", "for", "on", "at", "length", "width",
    "angle", "machine", "speed", "tension", "bobbin", "stop", "change", "point", "curve", "line",
    "刺绣", "针迹", "线色", "花样", "图案", "绣框", "亮片", "面料", "密度", "跳针",
    "0.4mm", "12", "360", "#FF8800", "DST", "(x, y)", "1024", "--", "=", ";",
};
constexpr uint32_t kWordCount = sizeof kWords / sizeof kWords[0];

void Append(std::vector<unsigned char>& out, const char* psz)
{
    out.insert(out.end(), psz, psz + std::strlen(psz));
}

// Cubing a uniform fraction favours the first words, roughly like natural word frequencies.
uint32_t SkewedWord(Xorshift& rng)
{
    // u lies in [0, 1) in steps of 2^-20, so its cube times kWordCount stays below kWordCount. For
    // example, u = 0.5 gives 0.125 * 60 = 7.5, which is word index 7.
    const double u = rng.Below(1u << 20) / double(1u << 20);
    return static_cast<uint32_t>(u * u * u * kWordCount);
}

}  // namespace

std::vector<unsigned char> Text(size_t nSize, uint32_t nSeed)
{
    Xorshift rng(nSeed);
    std::vector<unsigned char> out;
    out.reserve(nSize + 64);
    // 4 + Below(12) gives 4 to 15 words per line.
    uint32_t nWordsLeftInLine = 4 + rng.Below(12);
    while (out.size() < nSize) {
        Append(out, kWords[SkewedWord(rng)]);
        if (--nWordsLeftInLine == 0) {
            // One line break in eight is doubled into a blank line.
            Append(out, rng.Below(8) == 0 ? "\r\n\r\n" : "\r\n");
            nWordsLeftInLine = 4 + rng.Below(12);
        } else {
            Append(out, rng.Below(10) == 0 ? ", " : " ");
        }
    }
    out.resize(nSize);
    return out;
}

std::vector<unsigned char> Random(size_t nSize, uint32_t nSeed)
{
    Xorshift rng(nSeed);
    std::vector<unsigned char> out(nSize);
    for (unsigned char& byte : out)
        byte = static_cast<unsigned char>(rng.Next() >> 24);
    return out;
}

std::vector<unsigned char> Runs(size_t nSize, uint32_t nSeed)
{
    Xorshift rng(nSeed);
    std::vector<unsigned char> out;
    out.reserve(nSize + 4096);
    while (out.size() < nSize) {
        // Lengths run from 1 to 4000. The reserve of nSize + 4096 covers the last segment's
        // overshoot before resize trims it.
        const uint32_t nLength = 1 + rng.Below(4000);
        if (rng.Below(2) == 0) {
            out.insert(out.end(), nLength, static_cast<unsigned char>(rng.Next()));
        } else {
            unsigned char pattern[8];
            // Patterns of 2 to 8 bytes, which always fit the 8-byte array.
            const uint32_t nPattern = 2 + rng.Below(7);
            for (uint32_t i = 0; i < nPattern; i++)
                pattern[i] = static_cast<unsigned char>(rng.Next());
            for (uint32_t i = 0; i < nLength; i++)
                out.push_back(pattern[i % nPattern]);
        }
    }
    out.resize(nSize);
    return out;
}

}  // namespace CrunchelCorpus
