#include "CTapeCodec.h"

#include "CDsbCodec.h"
#include "CDstCodec.h"
#include "CDszCodec.h"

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
