#pragma once
// The numeric fields of a page or dialog bound to a record R: each row says which value of the record the field
// shows. Load and Store carry the values between the record and the fields.
#include "CNumericFields.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

template <class R>
class CFieldTable : public CNumericFields
{
public:
    struct Row
    {
        FieldSpec spec;
        std::function<double(const R&)> get;
        std::function<void(R&, double)> set;

        // Bounds as shown, asked when the field is set up (instead of the record's range through the unit).
        Row&& ShownWithin(std::function<ValueRange()> shownRange) &&
        {
            spec.shownRange = std::move(shownRange);
            return std::move(*this);
        }
        // The field's name in its refusals, where the template gives it none.
        Row&& Named(const CString& strLabel) &&
        {
            spec.strLabel = strLabel;
            return std::move(*this);
        }
    };

    // A field showing member pMember; a whole-number member takes the value rounded and kept within the range.
    template <class M>
    static Row Member(UINT nID, M R::*pMember, FieldUnit unit, const ValueRange& range, double dStep, int nDecimals)
    {
        auto get = [pMember](const R& record) { return static_cast<double>(record.*pMember); };
        auto set = [pMember, range](R& record, double dValue) { record.*pMember = Converted<M>(dValue, range); };
        return Value(nID, get, set, unit, range, dStep, nDecimals);
    }

    // A field showing a value the record holds in some other way (an array entry, a value shown with its sign
    // turned ...).
    static Row Value(UINT nID, std::function<double(const R&)> get, std::function<void(R&, double)> set,
                     FieldUnit unit, const ValueRange& range, double dStep, int nDecimals)
    {
        return Row{FieldSpec{nID, unit, range, dStep, nDecimals, {}, {}}, std::move(get), std::move(set)};
    }

    explicit CFieldTable(std::vector<Row> rows) : CNumericFields(SpecsOf(rows))
    {
        for (Row& row : rows)
            m_access.push_back({std::move(row.get), std::move(row.set)});
    }

    void Load(const R& record)
    {
        for (size_t i = 0; i < Count(); ++i)
            CNumericFields::Load(At(i), m_access[i].get(record));
    }

    void Store(R& record) const
    {
        for (size_t i = 0; i < Count(); ++i)
            m_access[i].set(record, CNumericFields::Store(At(i)));
    }

    // For an owner whose record is kept where its callers set and read it (a dialog's own members): the fields
    // load it when the exchange shows them and store it when the exchange saves them.
    using CNumericFields::Exchange;
    void Exchange(CDataExchange* pDX, R& record)
    {
        if (!pDX->m_bSaveAndValidate)
        {
            Load(record);
            KeepLoadedAtBounds();
        }
        CNumericFields::Exchange(pDX);
        if (pDX->m_bSaveAndValidate)
            Store(record);
    }

private:
    struct Access
    {
        std::function<double(const R&)> get;
        std::function<void(R&, double)> set;
    };

    template <class M>
    static M Converted(double dValue, const ValueRange& range)
    {
        if constexpr (std::is_integral_v<M>)
            return static_cast<M>(std::lround(std::min(std::max(dValue, range.dMin), range.dMax)));
        else
            return static_cast<M>(dValue);
    }

    static std::vector<FieldSpec> SpecsOf(const std::vector<Row>& rows)
    {
        std::vector<FieldSpec> specs;
        for (const Row& row : rows)
            specs.push_back(row.spec);
        return specs;
    }

    std::vector<Access> m_access;
};
