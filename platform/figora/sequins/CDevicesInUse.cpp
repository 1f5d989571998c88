/*
 * Keeps a copy of each sequin and rhinestone device's parameters as last taken from the context.
 * Take compares one context device with its copy, copies it when they differ and reports whether
 * it changed. TakeAll does this for every device of one kind or both. Uses is a static test of
 * whether an object's enabled effect has a scheme whose device mask holds the device.
 */
#include "CDevicesInUse.h"

#include "CDesignObject.h"
#include "Needlora.h"

namespace
{
const int EMPTY_LIST_MASK = 1;  // the catalogue's first scheme: device A alone

// nDevices is a bit mask with bit n for device n.
template <class TScheme>
bool ListUses(const CList<TScheme*>& schemes, int nDevice)
{
    if (schemes.IsEmpty())
        return (EMPTY_LIST_MASK & (1 << nDevice)) != 0;
    for (POSITION pos = schemes.GetHeadPosition(); pos != nullptr;)
        if ((schemes.GetNext(pos)->nDevices & (1 << nDevice)) != 0)
            return true;
    return false;
}

template <class TDraw, size_t N>
bool TakeOne(const TDraw (&written)[N], TDraw (&used)[N], int nDevice)
{
    // The range check comes before indexing; equal parameters report no change and are left as
    // they are.
    if (nDevice < 0 || static_cast<size_t>(nDevice) >= N || CMP_STITCH_PARA(written[nDevice], used[nDevice]))
        return false;
    COPY_STITCH_PARA(written[nDevice], used[nDevice]);
    return true;
}
}  // namespace

void CDevicesInUse::TakeAll(const MYCDC& context)
{
    // Sequin devices are taken first, then rhinestone devices.
    TakeAll(context, false);
    TakeAll(context, true);
}

void CDevicesInUse::TakeAll(const MYCDC& context, bool bStone)
{
    const int nDevices = bStone ? MYCDC::RHINESTONE_DEVICES : MYCDC::SEQUIN_DEVICES;
    for (int i = 0; i < nDevices; ++i)
        Take(context, bStone, i);
}

bool CDevicesInUse::Take(const MYCDC& context, bool bStone, int nDevice)
{
    return bStone ? TakeOne(context.RhinestoneDevices, m_rhinestone, nDevice)
                  : TakeOne(context.SequinDevices, m_sequin, nDevice);
}

bool CDevicesInUse::Uses(const CDesignObject& object, bool bStone, int nDevice)
{
    if (bStone)
        return object.effect.rhinestone.bOn != 0 && ListUses(object.effect.rhinestone.lstScheme, nDevice);
    return object.effect.sequin.bOn != 0 && ListUses(object.effect.sequin.lstScheme, nDevice);
}
