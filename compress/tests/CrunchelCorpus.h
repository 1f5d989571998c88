#pragma once
// Deterministic sample data for measuring and testing the coder: the same seed gives the same
// bytes on every platform.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace CrunchelCorpus {

// Lines of words with skewed frequencies, some of them Chinese (UTF-8), CR LF line breaks.
std::vector<unsigned char> Text(size_t nSize, uint32_t nSeed);
// Uniform pseudo-random bytes.
std::vector<unsigned char> Random(size_t nSize, uint32_t nSeed);
// Runs of one byte and repetitions of short patterns.
std::vector<unsigned char> Runs(size_t nSize, uint32_t nSeed);

}  // namespace CrunchelCorpus
