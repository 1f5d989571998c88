#pragma once
// Reads machine stitch files from their public layouts, independently of the engine's own coding.
#include <string>
#include <vector>

struct DecodedRecord
{
    int dx = 0;
    int dy = 0;
    char kind = 's';  // s stitch, j jump, c colour change, t trim, h stop (halt), e end

    bool operator==(const DecodedRecord& o) const { return dx == o.dx && dy == o.dy && kind == o.kind; }
};

class TestTapeDecoder
{
public:
    static DecodedRecord Dst(const unsigned char* p);
    static DecodedRecord Dsb(const unsigned char* p);
    static DecodedRecord Dsz(const unsigned char* p);
    // Records after the 512-byte header up to and including the end record.
    static std::vector<DecodedRecord> File(const std::vector<unsigned char>& bytes, int nTape);
};
