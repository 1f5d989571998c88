#pragma once
// A design context holding the two scheme catalogues as the engine lays them out (mask n at position n - 1),
// each scheme with a spacing of its own, and a round form on every device, for the scheme pages and editors.
#include "MYCDC.h"

#include <cmath>

class CSchemeContext
{
public:
    explicit CSchemeContext(int nSequinSchemes = 15, int nStoneSchemes = 3)
    {
        m_dc.pSequinSchemes = new CList<SEQUIN_SCHEME*>;
        for (int nMask = 1; nMask <= nSequinSchemes; ++nMask)
        {
            SEQUIN_SCHEME* pScheme = new SEQUIN_SCHEME;
            pScheme->nDevices = nMask;
            pScheme->byWrapDir = 1;
            pScheme->dWrapExtend = 0.2;
            pScheme->dSpacing = SpacingOf(nMask);
            pScheme->dOutAngle = 270.0;
            pScheme->dFlyAngle = 90.0;
            pScheme->lineWrap.lstAngle.AddTail(0.0);
            m_dc.pSequinSchemes->AddTail(pScheme);
        }
        m_dc.pRhinestoneSchemes = new CList<RHINESTONE_SCHEME*>;
        for (int nMask = 1; nMask <= nStoneSchemes; ++nMask)
            m_dc.pRhinestoneSchemes->AddTail(new RHINESTONE_SCHEME{nMask, SpacingOf(nMask)});
        for (int d = 0; d < MYCDC::SEQUIN_DEVICES; ++d)
            RoundForm(m_dc.SequinDevices[d], 15.0 + 5.0 * d);
        for (int d = 0; d < MYCDC::RHINESTONE_DEVICES; ++d)
            RoundForm(m_dc.RhinestoneDevices[d], 10.0 + 5.0 * d);
    }
    ~CSchemeContext()
    {
        for (POSITION pos = m_dc.pSequinSchemes->GetHeadPosition(); pos != nullptr;)
            delete m_dc.pSequinSchemes->GetNext(pos);
        for (POSITION pos = m_dc.pRhinestoneSchemes->GetHeadPosition(); pos != nullptr;)
            delete m_dc.pRhinestoneSchemes->GetNext(pos);
        delete m_dc.pSequinSchemes;
        delete m_dc.pRhinestoneSchemes;
    }
    CSchemeContext(const CSchemeContext&) = delete;
    CSchemeContext& operator=(const CSchemeContext&) = delete;

    // Millimetres: 1.5 for A, 2.0 for B, 2.5 for AB and so on.
    static double SpacingOf(int nMask) { return 1.0 + 0.5 * nMask; }

    SEQUIN_SCHEME& Sequin(int nMask) { return *m_dc.pSequinSchemes->GetAt(m_dc.pSequinSchemes->FindIndex(nMask - 1)); }
    RHINESTONE_SCHEME& Stone(int nMask)
    {
        return *m_dc.pRhinestoneSchemes->GetAt(m_dc.pRhinestoneSchemes->FindIndex(nMask - 1));
    }
    MYCDC* Context() { return &m_dc; }

    // A closed 16-gon of the radius, in logical units, as the device's reference group.
    static void RoundForm(DEVICE_DRAW& device, double dRadius)
    {
        device.lstPoint.RemoveAll();
        device.lstGroup.RemoveAll();
        for (int k = 0; k < 16; ++k)
        {
            su_dPOINT point;
            point.x = 100.0 + dRadius * std::cos(k * 3.14159265358979 / 8);
            point.y = 100.0 + dRadius * std::sin(k * 3.14159265358979 / 8);
            device.lstPoint.AddTail(point);
        }
        GROUP_INDEX group;
        group.nFirst = 0;
        group.nLast = 15;
        group.byClosed = 1;
        group.byKind = GROUP_INDEX::KIND_REFERENCE;
        device.lstGroup.AddTail(group);
        device.dSize = 2 * dRadius / 10.0;
    }

private:
    MYCDC m_dc;
};
