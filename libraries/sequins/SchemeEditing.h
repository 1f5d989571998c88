#pragma once
// What the sequin and rhinestone scheme editors share: the devices' shape pictures, the spacing field's text
// and the wrap-line name box.
#include "ClassLib.h"
#include "DEVICE_DRAW.h"
#include "GROUP_INFO.h"
#include "RecordBounds.h"

// Appends the device's outline moved so that the centre of its reference group (the first of kind 1) lies on
// the origin; a device without one adds nothing.
void AppendCentredDevice(const DEVICE_DRAW& device, CList<su_dPOINT>& points, CList<GROUP_INFO>& groups);

// A spacing in the display unit as its field shows it.
CString SpacingText(double dShown);
// The millimetres a spacing text stands for, bounded to the range; false when the text still shows the stored
// spacing or does not start with a number, so that nothing is written.
bool TakeSpacing(const CString& strText, double dStored, const ValueRange& range, double& dTaken);

// A drop-down list of names exchanged by text: loading selects the first entry that begins with the name and
// keeps the selection when none does; saving takes the selected entry's text and keeps the name without one.
void ExchangeNameBox(CDataExchange* pDX, CComboBox& box, CString& strName);
