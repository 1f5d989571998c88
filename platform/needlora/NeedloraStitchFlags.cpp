/*
 * Packs stitch codes and a colour index into the flag bytes of a STITCH_PT: three signed 8-bit
 * codes and a little-endian 16-bit colour. Each setter clamps its value to its field's range, so a
 * write never spills into a neighbouring byte. Because of that, getters and setters touch only
 * their own bytes and can be called in any order.
 */
#include "Needlora.h"

// Flag bytes: 0 big code, 1 small code, 2 run code (each signed 8-bit), 3-4 colour index (unsigned 16-bit,
// little-endian), 5-7 zero.
namespace
{
enum FlagByte
{
    BYTE_BIG = 0,
    BYTE_SMALL = 1,
    BYTE_RUN = 2,
    BYTE_COLOR_LOW = 3,
    BYTE_COLOR_HIGH = 4
};

int SignedCode(const STITCH_PT& stitch, int nByte)
{
    return static_cast<signed char>(stitch.byFlags[nByte]);
}

void SetSignedCode(STITCH_PT& stitch, int nByte, int nCode)
{
    // Saturates to the signed 8-bit range, so 200 is stored as 127 and -300 as -128; reading back
    // sign-extends through signed char.
    const int nClamped = nCode < -128 ? -128 : (nCode > 127 ? 127 : nCode);
    stitch.byFlags[nByte] = static_cast<BYTE>(static_cast<signed char>(nClamped));
}
}  // namespace

int get_pos_big(const STITCH_PT& stitch)
{
    return SignedCode(stitch, BYTE_BIG);
}

int get_pos_small(const STITCH_PT& stitch)
{
    return SignedCode(stitch, BYTE_SMALL);
}

int get_pos_run(const STITCH_PT& stitch)
{
    return SignedCode(stitch, BYTE_RUN);
}

int get_pos_color(const STITCH_PT& stitch)
{
    return stitch.byFlags[BYTE_COLOR_LOW] | (stitch.byFlags[BYTE_COLOR_HIGH] << 8);
}

void set_pos_big(STITCH_PT& stitch, int nCode)
{
    SetSignedCode(stitch, BYTE_BIG, nCode);
}

void set_pos_small(STITCH_PT& stitch, int nCode)
{
    SetSignedCode(stitch, BYTE_SMALL, nCode);
}

void set_pos_run(STITCH_PT& stitch, int nCode)
{
    SetSignedCode(stitch, BYTE_RUN, nCode);
}

void set_pos_color(STITCH_PT& stitch, int nColorIndex)
{
    // Out-of-range indexes saturate: 70000 is stored as 0xFFFF, as a low byte and a high byte of
    // 0xFF, and -5 is stored as 0.
    const int nClamped = nColorIndex < 0 ? 0 : (nColorIndex > 0xFFFF ? 0xFFFF : nColorIndex);
    stitch.byFlags[BYTE_COLOR_LOW] = static_cast<BYTE>(nClamped & 0xFF);
    stitch.byFlags[BYTE_COLOR_HIGH] = static_cast<BYTE>(nClamped >> 8);
}
