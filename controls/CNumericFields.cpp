/*
 * Keeps a set of numeric fields, each pairing a FieldSpec, a CGeneralEdit and a CShownValue, and
 * moves record values through them. Load converts a record value into the shown value according to
 * its unit, Exchange passes that shown value to and from the edit's text, and Store converts it
 * back. SetUp runs once the owner's placeholders exist: for each field it applies the spec, notes
 * the bound a loaded value will show at, creates the edit in place and shows the value.
 */
#include "CNumericFields.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

// Each spec becomes a heap-allocated Field, so the edit window object keeps a fixed address and
// references from Find and Edit stay valid as fields are added.
CNumericFields::CNumericFields(std::vector<FieldSpec> specs)
{
    for (FieldSpec& spec : specs)
        m_fields.push_back(std::make_unique<Field>(std::move(spec)));
}

CNumericFields::~CNumericFields() = default;

void CNumericFields::SetUp(CWnd& owner)
{
    for (auto& field : m_fields)
    {
        // Bounds reach the edit before KeepLoadedAtBound asks it to clamp and before the value is
        // shown.
        Specify(*field);
        // Told first: the field's change handler may take its value while it is being set up.
        KeepLoadedAtBound(*field);
        // The window and its spin button are created first, so SetValue then writes the text into
        // them.
        field->edit.CreateInPlaceOf(&owner, field->spec.nID);
        field->edit.SetValue(field->value.m_dShown);
    }
}

void CNumericFields::KeepLoadedAtBounds()
{
    for (auto& field : m_fields)
        KeepLoadedAtBound(*field);
}

void CNumericFields::Show()
{
    // Notes the bounds again first, because a Respecify may have moved a bound past the loaded
    // value.
    KeepLoadedAtBounds();
    for (auto& field : m_fields)
        field->edit.SetValue(field->value.m_dShown);
}

void CNumericFields::Respecify(const FieldSpec& spec)
{
    // Find throws std::out_of_range for an unknown id. Without a window the bounds wait for SetUp.
    Field& field = Find(spec.nID);
    field.spec = spec;
    if (field.edit.m_hWnd != NULL)
        Specify(field);
}

// The field shows a value beyond its bounds at the bound it takes.
void CNumericFields::KeepLoadedAtBound(Field& field)
{
    // ShownAs ignores a field value equal to the loaded shown value, so a bound is recorded only
    // when clamping moved the value.
    field.value.ShownAs(field.edit.WithinBounds(field.value.m_dShown));
}

void CNumericFields::Specify(Field& field)
{
    const ValueRange shown = ShownRange(field.spec);
    CGeneralEdit& edit = field.edit;
    // An infinite end means no bound on that side; SetMin and SetMax are called only for finite
    // values.
    if (std::isfinite(shown.dMin))
        edit.SetMin(shown.dMin);
    if (std::isfinite(shown.dMax))
        edit.SetMax(shown.dMax);
    edit.SetStep(field.spec.dStep);
    edit.SetDecimals(field.spec.nDecimals);
    edit.SetLabel(field.spec.strLabel);
}

void CNumericFields::Exchange(CDataExchange* pDX)
{
    for (auto& field : m_fields)
    {
        // Attaches the edit to the dialog control with this id.
        DDX_Control(pDX, static_cast<int>(field->spec.nID), field->edit);
        double& dShown = field->value.m_dShown;
        field->edit.Exchange(pDX, dShown);
        // Counts are rounded only when storing: a typed 2.6 stores as 3 while the text still reads
        // 2.6.
        if (pDX->m_bSaveAndValidate && field->spec.unit == FieldUnit::Count)
            dShown = std::round(dShown);
    }
}

bool CNumericFields::Has(UINT nID) const
{
    return std::any_of(m_fields.begin(), m_fields.end(),
                       [nID](const std::unique_ptr<Field>& field) { return field->spec.nID == nID; });
}

CGeneralEdit& CNumericFields::Edit(UINT nID)
{
    return Find(nID).edit;
}

double& CNumericFields::Shown(UINT nID)
{
    return Find(nID).value.m_dShown;
}

ValueRange CNumericFields::ShownRange(UINT nID) const
{
    return ShownRange(Find(nID).spec);
}

void CNumericFields::Load(Field& field, double dValue)
{
    switch (field.spec.unit)
    {
    case FieldUnit::Length:
        field.value.LoadLength(dValue);
        break;
    case FieldUnit::Percent:
        field.value.LoadPercent(dValue);
        break;
    // Units other than Length and Percent pass through unconverted.
    default:
        field.value.LoadPlain(dValue);
        break;
    }
}

double CNumericFields::Store(const Field& field)
{
    switch (field.spec.unit)
    {
    case FieldUnit::Length:
        return field.value.StoreLength();
    case FieldUnit::Percent:
        return field.value.StorePercent();
    default:
        return field.value.StorePlain();
    }
}

const CNumericFields::Field& CNumericFields::Find(UINT nID) const
{
    // Linear search; with duplicate ids the first field is found.
    for (const auto& field : m_fields)
        if (field->spec.nID == nID)
            return *field;
    throw std::out_of_range("no numeric field with this id");
}

CNumericFields::Field& CNumericFields::Find(UINT nID)
{
    return const_cast<Field&>(static_cast<const CNumericFields&>(*this).Find(nID));
}

// Told first: the field's change handler may take its value while it is being shown.
ValueRange CNumericFields::ShownRange(const FieldSpec& spec)
{
    // A spec's own shownRange callback takes precedence over the unit conversion.
    if (spec.shownRange)
        return spec.shownRange();
    switch (spec.unit)
    {
    case FieldUnit::Length:
        return CShownValue::LengthRange(spec.range);
    case FieldUnit::Percent:
        return CShownValue::PercentRange(spec.range);
    default:
        return spec.range;
    }
}
