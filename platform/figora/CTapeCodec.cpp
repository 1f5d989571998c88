/*
 * Creates the codec for a tape type and holds the move coding shared by formats that store a move
 * as a control byte plus unsigned Y and X distance bytes. Each format passes its own sign-bit
 * masks, and the control byte carries the signs.
 */
#include "CTapeCodec.h"

#include "CDsbCodec.h"
#include "CDstCodec.h"
#include "CDszCodec.h"

#include <cstdlib>

std::unique_ptr<CTapeCodec> CTapeCodec::Create(int nTape)
{
    switch (nTape)
    {
    case TAPE_DST: return std::make_unique<CDstCodec>();
    case TAPE_DSB: return std::make_unique<CDsbCodec>();
    case TAPE_DSZ: return std::make_unique<CDszCodec>();
    default: return nullptr;
    }
}

void CTapeCodec::EncodeMove(const TapeRecord& record, SignBits bits, BYTE& byControl, BYTE& byY, BYTE& byX)
{
    // 0x80 is a stitch and 0x81 a jump, with the sign bits ORed on top.
    byControl = record.kind == TapeRecord::JUMP ? 0x81 : 0x80;
    if (record.dx < 0)
        byControl |= bits.xNegative;
    if (record.dy < 0)
        byControl |= bits.yNegative;
    // Only the magnitude is stored, so a move must fit in a byte (MAX_MOVE in the header) to
    // survive a round trip.
    byY = static_cast<BYTE>(std::abs(record.dy));
    byX = static_cast<BYTE>(std::abs(record.dx));
}

bool CTapeCodec::DecodeMove(BYTE byControl, SignBits bits, BYTE byY, BYTE byX, TapeRecord& record)
{
    // The sign bits are masked out before the kind is checked, so any sign combination decodes,
    // and any other set bit makes the record invalid.
    const BYTE byKind = byControl & ~(bits.xNegative | bits.yNegative);
    if (byKind != 0x80 && byKind != 0x81)
        return false;
    record.kind = byKind == 0x81 ? TapeRecord::JUMP : TapeRecord::STITCH;
    // For example, a control byte with xNegative set and byX of 5 gives dx = -5.
    record.dx = (byControl & bits.xNegative) ? -byX : byX;
    record.dy = (byControl & bits.yNegative) ? -byY : byY;
    return true;
}
