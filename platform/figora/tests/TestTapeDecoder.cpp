#include "TestTapeDecoder.h"

namespace
{
int Bit(unsigned char by, int nBit)
{
    return (by >> nBit) & 1;
}
}  // namespace

// Tajima: byte 0 y+1 y-1 y+9 y-9 x-9 x+9 x-1 x+1 (bit 7 to 0); byte 1 the same with 3 and 27; byte 2 jump,
// colour, y+81, y-81, x-81, x+81, 1, 1.
DecodedRecord TestTapeDecoder::Dst(const unsigned char* p)
{
    DecodedRecord r;
    if (p[2] == 0xF3)
    {
        r.kind = 'e';
        return r;
    }
    if ((p[2] & 0xC3) == 0xC3)
    {
        r.kind = 'c';
        return r;
    }
    r.kind = Bit(p[2], 7) ? 'j' : 's';
    r.dx = Bit(p[0], 0) - Bit(p[0], 1) + 9 * (Bit(p[0], 2) - Bit(p[0], 3)) + 3 * (Bit(p[1], 0) - Bit(p[1], 1)) +
           27 * (Bit(p[1], 2) - Bit(p[1], 3)) + 81 * (Bit(p[2], 2) - Bit(p[2], 3));
    r.dy = Bit(p[0], 7) - Bit(p[0], 6) + 9 * (Bit(p[0], 5) - Bit(p[0], 4)) + 3 * (Bit(p[1], 7) - Bit(p[1], 6)) +
           27 * (Bit(p[1], 5) - Bit(p[1], 4)) + 81 * (Bit(p[2], 5) - Bit(p[2], 4));
    return r;
}

// Barudan: control, |dy|, |dx|; 0x20 x negative, 0x40 y negative; 0x80 stitch, 0x81 jump, 0xE7 trim, 0xE8 stop,
// 0xE9-0xEF colour, 0xF8 end.
DecodedRecord TestTapeDecoder::Dsb(const unsigned char* p)
{
    DecodedRecord r;
    if (p[0] == 0xF8)
        r.kind = 'e';
    else if (p[0] == 0xE7)
        r.kind = 't';
    else if (p[0] == 0xE8)
        r.kind = 'h';
    else if (p[0] >= 0xE9 && p[0] <= 0xEF)
        r.kind = 'c';
    else
    {
        r.kind = (p[0] & 0x9F) == 0x81 ? 'j' : 's';
        r.dx = (p[0] & 0x20) ? -p[2] : p[2];
        r.dy = (p[0] & 0x40) ? -p[1] : p[1];
    }
    return r;
}

// ZSK: |dy|, |dx|, control; 0x40 x negative, 0x20 y negative; 0x80 stitch, 0x81 jump, 0x82 stop, 0x85-0x8F odd
// colour, 0x91 end.
DecodedRecord TestTapeDecoder::Dsz(const unsigned char* p)
{
    DecodedRecord r;
    if (p[2] == 0x91)
        r.kind = 'e';
    else if (p[2] == 0x82)
        r.kind = 'h';
    else if (p[2] >= 0x85 && p[2] <= 0x8F && (p[2] & 1))
        r.kind = 'c';
    else
    {
        r.kind = (p[2] & 0x9F) == 0x81 ? 'j' : 's';
        r.dx = (p[2] & 0x40) ? -p[1] : p[1];
        r.dy = (p[2] & 0x20) ? -p[0] : p[0];
    }
    return r;
}

std::vector<DecodedRecord> TestTapeDecoder::File(const std::vector<unsigned char>& bytes, int nTape)
{
    std::vector<DecodedRecord> out;
    for (size_t i = 512; i + 3 <= bytes.size(); i += 3)
    {
        const unsigned char* p = &bytes[i];
        out.push_back(nTape == 0 ? Dst(p) : (nTape == 1 ? Dsb(p) : Dsz(p)));
        if (out.back().kind == 'e')
            break;
    }
    return out;
}
