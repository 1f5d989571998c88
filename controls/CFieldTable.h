#pragma once
// The fields of a page or dialog bound to a record R, one row per control: which value of the record a numeric
// field, a check box, a drop-down list or a group of radio buttons shows. Load and Store carry the values between
// the record and the rows; the page's base sets the rows up and exchanges them with the controls.
#include "CFieldControls.h"
#include "Localisation.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <type_traits>
#include <utility>

// An entry of a list by item data: its text and the value it stands for.
struct ChoiceEntry
{
    CString strText;
    int nData;
};

template <class R>
class CFieldTable : public CFieldControls
{
public:
    using Get = std::function<double(const R&)>;
    using Set = std::function<void(R&, double)>;

    struct Row
    {
        FieldSpec spec;  // of an option, only the control id
        Get get;
        Set set;
        bool bOption = false;
        OptionSpec option;

        // Bounds as shown, asked when the field is set up (instead of the record's range through the unit).
        Row&& ShownWithin(std::function<ValueRange()> shownRange) &&
        {
            spec.shownRange = std::move(shownRange);
            return std::move(*this);
        }
        // A drop-down list filled with strings (through the language file) when it is set up.
        Row&& FilledWith(std::initializer_list<UINT> strings) &&
        {
            option.fill = [ids = std::vector<UINT>(strings)](CComboBox& list) {
                for (UINT nString : ids)
                    list.AddString(LoadLanguageStringCopy(nString));
            };
            return std::move(*this);
        }
        // An empty field counts as 0 instead of being refused.
        Row&& EmptyIsZero() &&
        {
            spec.bEmptyIsZero = true;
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
    static Row Value(UINT nID, Get get, Set set, FieldUnit unit, const ValueRange& range, double dStep, int nDecimals)
    {
        return Row{FieldSpec{nID, unit, range, dStep, nDecimals, {}, {}}, std::move(get), std::move(set), false, {}};
    }

    // A check box of flag pMember (a byte or an int), which stores 0 or 1.
    template <class M>
    static Row Flag(UINT nID, M R::*pMember)
    {
        auto get = [pMember](const R& record) { return record.*pMember != 0 ? 1.0 : 0.0; };
        auto set = [pMember](R& record, double dValue) { record.*pMember = static_cast<M>(dValue != 0.0 ? 1 : 0); };
        return Option(OptionKind::Flag, nID, get, set);
    }

    // A drop-down list of choice pMember by entry, filled with strings (through the language file) when given;
    // a byte keeps the choice's low byte.
    template <class M>
    static Row Choice(UINT nID, M R::*pMember, std::initializer_list<UINT> strings = {})
    {
        Row row = Option(OptionKind::Choice, nID, Getter(pMember), Setter(pMember));
        return strings.size() != 0 ? std::move(row).FilledWith(strings) : row;
    }

    // A drop-down list of value pMember by the item data of its entries.
    template <class M>
    static Row ChoiceData(UINT nID, M R::*pMember, std::vector<ChoiceEntry> entries)
    {
        Row row = Option(OptionKind::ChoiceData, nID, Getter(pMember), Setter(pMember));
        row.option.fill = [entries = std::move(entries)](CComboBox& list) {
            for (const ChoiceEntry& entry : entries)
                list.SetItemData(list.AddString(entry.strText), static_cast<DWORD_PTR>(entry.nData));
        };
        return row;
    }

    // A group of radio buttons from nIDFirst on, of choice pMember.
    template <class M>
    static Row Radio(UINT nIDFirst, M R::*pMember)
    {
        return Option(OptionKind::Radio, nIDFirst, Getter(pMember), Setter(pMember));
    }

    // An option showing a value the record holds in some other way.
    static Row Option(OptionKind kind, UINT nID, Get get, Set set)
    {
        Row row{FieldSpec{nID, FieldUnit::Plain, ANY_VALUE, 0.0, 0, {}, {}}, std::move(get), std::move(set), true, {}};
        row.bOption = true;
        row.option = {nID, kind, {}};
        return row;
    }

    // An option the page keeps for itself, in no record (a switch of how the page edits): Load and Store leave
    // it, and the page reads it with State.
    static Row Own(OptionKind kind, UINT nID) { return Option(kind, nID, nullptr, nullptr); }

    // pBound: the record of an owner that keeps its values where its callers set and read them (a dialog's own
    // members); the exchange loads it before it shows the rows and stores it after it saves them.
    explicit CFieldTable(std::vector<Row> rows, R* pBound = nullptr)
        : CFieldControls(NumericSpecsOf(rows), OptionSpecsOf(rows)), m_pBound(pBound)
    {
        for (Row& row : rows)
            (row.bOption ? m_optionAccess : m_access).push_back({std::move(row.get), std::move(row.set)});
    }

    void Load(const R& record)
    {
        for (size_t i = 0; i < Count(); ++i)
            CFieldControls::Load(At(i), m_access[i].get(record));
        for (size_t i = 0; i < OptionCount(); ++i)
            if (m_optionAccess[i].get)
                OptionAt(i) = static_cast<int>(std::lround(m_optionAccess[i].get(record)));
    }

    void Store(R& record) const
    {
        for (size_t i = 0; i < Count(); ++i)
            m_access[i].set(record, CFieldControls::Store(At(i)));
        for (size_t i = 0; i < OptionCount(); ++i)
            if (m_optionAccess[i].set)
                m_optionAccess[i].set(record, OptionAt(i));
    }

    void Exchange(CDataExchange* pDX) override
    {
        if (m_pBound != nullptr && !pDX->m_bSaveAndValidate)
        {
            Load(*m_pBound);
            KeepLoadedAtBounds();
        }
        CFieldControls::Exchange(pDX);
        if (m_pBound != nullptr && pDX->m_bSaveAndValidate)
            Store(*m_pBound);
    }

private:
    struct Access
    {
        Get get;
        Set set;
    };
    template <class M>
    static Get Getter(M R::*pMember)
    {
        return [pMember](const R& record) { return static_cast<double>(record.*pMember); };
    }

    template <class M>
    static Set Setter(M R::*pMember)
    {
        return [pMember](R& record, double dValue) { record.*pMember = static_cast<M>(std::lround(dValue)); };
    }

    template <class M>
    static M Converted(double dValue, const ValueRange& range)
    {
        if constexpr (std::is_integral_v<M>)
            return static_cast<M>(std::lround(std::min(std::max(dValue, range.dMin), range.dMax)));
        else
            return static_cast<M>(dValue);
    }

    static std::vector<FieldSpec> NumericSpecsOf(const std::vector<Row>& rows)
    {
        std::vector<FieldSpec> specs;
        for (const Row& row : rows)
            if (!row.bOption)
                specs.push_back(row.spec);
        return specs;
    }

    static std::vector<OptionSpec> OptionSpecsOf(const std::vector<Row>& rows)
    {
        std::vector<OptionSpec> specs;
        for (const Row& row : rows)
            if (row.bOption)
                specs.push_back(row.option);
        return specs;
    }

    std::vector<Access> m_access;
    std::vector<Access> m_optionAccess;
    R* m_pBound;
};
