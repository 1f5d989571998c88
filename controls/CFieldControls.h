#pragma once
// The controls of a page's or dialog's field table, one row each: a numeric field (the unit its value is shown
// in, its bounds, step and decimals), created in place of its placeholder, or an option (a check box, a drop-down
// list, a group of radio buttons). The rows exchange their values with the controls; CFieldTable adds where each
// value lives in a record. Nothing about a field is written elsewhere.
#include "CGeneralEdit.h"
#include "CShownValue.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

// How a record's value is shown: lengths in the display unit, fractions in per cent, the rest as they are
// (counts rounded to whole numbers when stored).
enum class FieldUnit
{
    Length,
    Percent,
    Angle,
    Count,
    Plain
};

// An infinite bound leaves that side of a field open: no check, and a minus sign may be typed without a minimum.
const ValueRange ANY_VALUE = {-HUGE_VAL, HUGE_VAL};

struct FieldSpec
{
    UINT nID;
    FieldUnit unit;
    ValueRange range;  // in the record's terms; shown through the unit; an infinite bound is no bound
    double dStep;
    int nDecimals;
    // Bounds as shown that depend on the display unit or on other values: asked when the field is set up.
    std::function<ValueRange()> shownRange;
    // The field's name in its refusals, where the template gives it none of its own (a field of a grid, a second
    // field after one label); empty: the template's label.
    CString strLabel;
    // An empty field stands for 0 instead of being refused.
    bool bEmptyIsZero = false;
};

// What an option row shows: a check box 0 or 1, a drop-down list the index or the item data of its entry, a group
// of radio buttons the index of its button from the first.
enum class OptionKind
{
    Flag,
    Choice,
    ChoiceData,
    Radio
};

struct OptionSpec
{
    UINT nID;  // of a radio group, its first button
    OptionKind kind;
    // The entries a drop-down list is filled with when it is set up; none: the page fills it.
    std::function<void(CComboBox&)> fill;
};

class CFieldControls
{
public:
    explicit CFieldControls(std::vector<FieldSpec> specs, std::vector<OptionSpec> options = {});
    virtual ~CFieldControls();
    CFieldControls(const CFieldControls&) = delete;
    CFieldControls& operator=(const CFieldControls&) = delete;

    // From the owner's OnInitDialog, after the base initialisation: every field with its spin button in the place
    // of its placeholder, with bounds, step, decimals and the loaded value (shown at a bound when beyond it); the
    // lists that have their entries filled, and every option showing its value.
    void SetUp(CWnd& owner);
    // While SetUp creates and fills the fields: their change notifications are no edits.
    bool IsSettingUp() const { return m_bSettingUp; }
    // After a load into fields already set up, before the exchange shows it: a loaded value beyond a bound, which
    // its field shows at the bound, still stores unchanged while the field is left alone (as after SetUp).
    void KeepLoadedAtBounds();
    // The same, and every field and option shows its value at once.
    void Show();
    // From the owner's DoDataExchange.
    virtual void Exchange(CDataExchange* pDX);
    // A field that shows one of several values (chosen elsewhere on the page) takes the unit, bounds, step and
    // decimals of the value it is to show; a load follows.
    void Respecify(const FieldSpec& spec);

    bool Has(UINT nID) const;
    CGeneralEdit& Edit(UINT nID);
    // The value as the field shows it (what the field exchanges).
    double& Shown(UINT nID);
    // The value a check box, list or radio group shows (what its row exchanges).
    int& State(UINT nID);
    int State(UINT nID) const;
    // The bounds as the spec gives them in the display unit (the field shows them rounded inwards to its
    // decimals).
    ValueRange ShownRange(UINT nID) const;
    // After the fields are confirmed: whether field nID holds one of the values its command can take (allowed, as
    // shown, known when the dialog opens), else its refusal, with string nReason saying why. The field's own bounds
    // stay wider, so that its typing never stops short of what the user means to type.
    bool ConfirmWithin(UINT nID, const ValueRange& allowed, UINT nReason);

protected:
    struct Field
    {
        explicit Field(FieldSpec fieldSpec) : spec(std::move(fieldSpec)) {}
        FieldSpec spec;
        CGeneralEdit edit;
        CShownValue value;
    };
    size_t Count() const { return m_fields.size(); }
    Field& At(size_t i) { return *m_fields[i]; }
    const Field& At(size_t i) const { return *m_fields[i]; }
    static void Load(Field& field, double dValue);
    static double Store(const Field& field);
    size_t OptionCount() const { return m_options.size(); }
    int& OptionAt(size_t i) { return m_options[i].nValue; }
    int OptionAt(size_t i) const { return m_options[i].nValue; }

private:
    const Field& Find(UINT nID) const;
    Field& Find(UINT nID);
    static ValueRange ShownRange(const FieldSpec& spec);
    static void KeepLoadedAtBound(Field& field);
    // The spec's bounds as shown, step, decimals and name on the field's edit.
    static void Specify(Field& field);

    struct Option
    {
        OptionSpec spec;
        int nValue;
    };
    static void ExchangeOption(CDataExchange* pDX, Option& option);
    void ShowOptions();

    std::vector<std::unique_ptr<Field>> m_fields;
    std::vector<Option> m_options;
    CWnd* m_pOwner = nullptr;
    bool m_bSettingUp = false;
};
