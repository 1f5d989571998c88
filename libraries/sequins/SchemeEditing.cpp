/*
 * Helpers the sequin and rhinestone scheme editors share. One moves a device's whole outline so
 * that its reference group is centred on the origin, then appends it. The other two keep a spacing
 * field and a name box in step with the stored values. TakeSpacing compares the field's text with
 * SpacingText's formatting, so the two must format alike.
 */
#include "SchemeEditing.h"

#include "Basora.h"
#include "GeometryHelpers.h"
#include "ListHelpers.h"
#include "UnitScale.h"

#include <algorithm>
#include <cwchar>

void AppendCentredDevice(const DEVICE_DRAW& device, CList<su_dPOINT>& points, CList<GROUP_INFO>& groups)
{
    for (POSITION pos = device.lstGroup.GetHeadPosition(); pos != nullptr;)
    {
        const GROUP_INDEX& group = device.lstGroup.GetNext(pos);
        if (group.byKind != GROUP_INDEX::KIND_REFERENCE)
            continue;
        CList<su_dPOINT> reference;
        ExtractGroupByIndex(&device.lstPoint, group, &reference);
        su_dRECT box;
        GetPointListBoundRect(&reference, &box);
        CList<su_dPOINT> moved;
        CopyPointList(&moved, &device.lstPoint);
        // Minus the box centre: a reference box from (10, 20) to (30, 40) gives (-20, -30), and
        // this moves every point of the device, not only the reference group's.
        const double delta[2] = {-(box.ptLow.x + box.ptHigh.x) / 2.0, -(box.ptLow.y + box.ptHigh.y) / 2.0};
        OffsetPointList(&moved, delta);
        AppendIndexGroups(&moved, &device.lstGroup, &points, &groups);
        // Only the first reference group counts; the loop stops here.
        return;
    }
}

CString SpacingText(double dShown)
{
    CString strText;
    strText.Format(L"%.2f", dShown);
    return strText;
}

bool TakeSpacing(const CString& strText, double dStored, const ValueRange& range, double& dTaken)
{
    if (strText == SpacingText(ToUserUnit(dStored)))
        return false;
    const wchar_t* pszStart = strText.GetString();
    while (*pszStart == L' ' || *pszStart == L'\t')
        ++pszStart;
    wchar_t* pszEnd = nullptr;
    // This parse only checks that a number begins the text after spaces and tabs; the value taken
    // comes from StringToDouble below.
    std::wcstod(pszStart, &pszEnd);
    if (pszEnd == pszStart)
        return false;
    // Clamped: a text whose millimetres exceed range.dMax yields dMax and still returns true.
    dTaken = std::min(range.dMax, std::max(range.dMin, FromUserUnit(StringToDouble(strText))));
    return true;
}

void ExchangeNameBox(CDataExchange* pDX, CComboBox& box, CString& strName)
{
    const int nCurrent = box.GetCurSel();
    if (pDX->m_bSaveAndValidate)
    {
        if (nCurrent != CB_ERR)
            box.GetLBText(nCurrent, strName);
        return;
    }
    // An empty name is not searched, so the current selection stays.
    const int nFound = strName.IsEmpty() ? CB_ERR : box.FindString(-1, strName);
    if (nFound != CB_ERR)
        box.SetCurSel(nFound);
}
