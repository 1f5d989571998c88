#pragma once
// One value of a parameter record as its page shows it: a length in the display unit, a fraction in per cent, a
// step in millimetres. Storing converts back, except that a value still shown as it was loaded gives back the
// record's value exactly: a conversion there and back can miss the last bit, a field shows a loaded value beyond
// its bounds at the bound, and a visit changes nothing.
#include "RecordBounds.h"

class CShownValue
{
public:
    // A record's range (RecordBounds) as a page shows it: lengths in the display unit, fractions in per cent.
    static ValueRange LengthRange(const ValueRange& millimetres);
    static ValueRange PercentRange(const ValueRange& fractions);

    explicit CShownValue(double dShown = 0.0) : m_dShown(dShown) {}

    void Load(double dValue, double dShown);
    // Plain numbers: the same on the page as in the record.
    void LoadPlain(double dValue) { Load(dValue, dValue); }
    // The value the field took for the loaded one (a bound, when the loaded value lies beyond it): while the page
    // still holds it, the loaded value is stored.
    void ShownAs(double dFieldValue);
    // dConverted: m_dShown converted back into the record's terms.
    double Store(double dConverted) const;
    // The page has put another value in place of the loaded one (typed, or worked out from another field).
    bool IsChanged() const { return m_bLoaded && !IsAsLoaded(); }

    // Lengths: millimetres in the record, the display unit on the page.
    void LoadLength(double dMillimetres);
    double StoreLength() const;
    // Fractions: 0-1 in the record, per cent on the page.
    void LoadPercent(double dFraction);
    double StorePercent() const;
    double StorePlain() const { return Store(m_dShown); }

    double m_dShown;  // what the page's field exchanges

private:
    bool IsAsLoaded() const;

    bool m_bLoaded = false;
    double m_dLoaded = 0.0;
    double m_dLoadedShown = 0.0;
    bool m_bBound = false;
    double m_dBound = 0.0;
};
