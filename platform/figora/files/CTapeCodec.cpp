/*
 * Creates the codec for a tape type and holds the move coding shared by formats that keep a move's
 * direction in the control byte. EncodeMove splits a record into control, y and x bytes, and
 * DecodeWithControl puts them back together.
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
    // A jump of dx -5, dy 3 gives 0x81 with the x sign bit set, a y byte of 3 and an x byte of 5.
    byControl = record.kind == TapeRecord::JUMP ? 0x81 : 0x80;
    if (record.dx < 0)
        byControl |= bits.xNegative;
    if (record.dy < 0)
        byControl |= bits.yNegative;
    byY = static_cast<BYTE>(std::abs(record.dy));
    byX = static_cast<BYTE>(std::abs(record.dx));
}

TapeRecord CTapeCodec::DecodeWithControl(CTapeControl::Code code, BYTE byControl, SignBits bits, BYTE byY, BYTE byX)
{
    TapeRecord record;
    record.kind = static_cast<TapeRecord::Kind>(code.kind);
    record.nNeedle = code.nNeedle;
    record.dx = (byControl & bits.xNegative) ? -byX : byX;
    record.dy = (byControl & bits.yNegative) ? -byY : byY;
    return record;
}
