#pragma once
// The letters of a device mask: "A", "B", "C", "D" for bits 0-3 in that order ("AC" for 5, empty for 0).
// Sequin schemes read four devices, rhinestone schemes two.
#include "ClassLib.h"

CString DeviceLetters(int nMask, int nDevices);

// One entry per scheme of a catalogue, by its letters, in catalogue order; nothing without a catalogue.
template <class SCHEME>
void AddDeviceLetters(CComboBox& combo, const CList<SCHEME*>* pCatalogue, int nDevices)
{
    if (pCatalogue == nullptr)
        return;
    for (POSITION pos = pCatalogue->GetHeadPosition(); pos != nullptr;)
        combo.AddString(DeviceLetters(pCatalogue->GetNext(pos)->nDevices, nDevices));
}
