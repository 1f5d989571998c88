/*
 * Keeps one Field per numeric spec (its spec, its CGeneralEdit and its CShownValue) and one Option
 * per option spec, each found by control id. The owner calls SetUp from OnInitDialog, Exchange
 * from DoDataExchange, and Show or KeepLoadedAtBounds after loading new values. A field's value
 * goes from the record through Load, which converts it by unit into m_dShown, to the edit, and
 * back through Store. Lookups by an id that no row has throw std::out_of_range. Fields are held
 * through unique_ptr, so each Field and the edit window object inside it keeps its address.
 */
#include "CFieldControls.h"

#include "ChoiceExchange.h"
#include "Localisation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

CFieldControls::CFieldControls(std::vector<FieldSpec> specs, std::vector<OptionSpec> options)
{
    for (FieldSpec& spec : specs)
        m_fields.push_back(std::make_unique<Field>(std::move(spec)));
    for (OptionSpec& spec : options)
        m_options.push_back({std::move(spec), 0});
}

CFieldControls::~CFieldControls() = default;

void CFieldControls::SetUp(CWnd& owner)
{
    // Raised for the whole loop so change handlers asking IsSettingUp ignore the notifications
    // caused by creating and filling the fields.
    m_bSettingUp = true;
    for (auto& field : m_fields)
    {
        // Bounds, step and decimals go onto the edit object before its window is created in place
        // of the placeholder.
        Specify(*field);
        // Told first: the field's change handler may take its value while it is being set up.
        KeepLoadedAtBound(*field);
        field->edit.CreateInPlaceOf(&owner, field->spec.nID);
        field->edit.SetValue(field->value.m_dShown);
    }
    m_bSettingUp = false;
    // Set only after the fields exist, so ShowOptions does nothing before SetUp.
    m_pOwner = &owner;
    for (Option& option : m_options)
        if (option.spec.fill)
        {
            CComboBox* pList = static_cast<CComboBox*>(owner.GetDlgItem(static_cast<int>(option.spec.nID)));
            // Emptied first, so a second SetUp does not duplicate the entries.
            pList->ResetContent();
            option.spec.fill(*pList);
        }
    // Fields already show their values here; only the options still need showing.
    ShowOptions();
}

void CFieldControls::KeepLoadedAtBounds()
{
    for (auto& field : m_fields)
        KeepLoadedAtBound(*field);
}

void CFieldControls::Show()
{
    KeepLoadedAtBounds();
    for (auto& field : m_fields)
        field->edit.SetValue(field->value.m_dShown);
    ShowOptions();
}

void CFieldControls::ShowOptions()
{
    // Before SetUp, or once the owner's window is gone, there is nothing to show into.
    if (m_pOwner == nullptr || m_pOwner->m_hWnd == NULL)
        return;
    // FALSE makes the exchange move values from the options into the controls.
    CDataExchange dx(m_pOwner, FALSE);
    for (Option& option : m_options)
        ExchangeOption(&dx, option);
}

void CFieldControls::ExchangeOption(CDataExchange* pDX, Option& option)
{
    const int nID = static_cast<int>(option.spec.nID);
    // One routine serves both directions; pDX decides which.
    switch (option.spec.kind)
    {
    case OptionKind::Flag:
        DDX_Check(pDX, nID, option.nValue);
        break;
    case OptionKind::Choice:
        DDX_Choice(pDX, nID, option.nValue);
        break;
    case OptionKind::ChoiceData:
        DDX_ChoiceData(pDX, nID, option.nValue);
        break;
    case OptionKind::Radio:
        DDX_RadioChoice(pDX, nID, option.nValue);
        break;
    }
}

void CFieldControls::Respecify(const FieldSpec& spec)
{
    // Find throws when nID is not a field. Before SetUp, with no window yet, only the spec is kept
    // and SetUp applies it.
    Field& field = Find(spec.nID);
    field.spec = spec;
    if (field.edit.m_hWnd != NULL)
        Specify(field);
}

// The field shows a value beyond its bounds at the bound it takes.
void CFieldControls::KeepLoadedAtBound(Field& field)
{
    field.value.ShownAs(field.edit.WithinBounds(field.value.m_dShown));
}

void CFieldControls::Specify(Field& field)
{
    const ValueRange shown = ShownRange(field.spec);
    CGeneralEdit& edit = field.edit;
    // An infinite bound is not passed on, so the edit keeps its own setting on that side.
    if (std::isfinite(shown.dMin))
        edit.SetMin(shown.dMin);
    if (std::isfinite(shown.dMax))
        edit.SetMax(shown.dMax);
    edit.SetStep(field.spec.dStep);
    edit.SetDecimals(field.spec.nDecimals);
    edit.SetLabel(field.spec.strLabel);
    edit.SetEmptyIsZero(field.spec.bEmptyIsZero);
}

void CFieldControls::Exchange(CDataExchange* pDX)
{
    for (auto& field : m_fields)
    {
        DDX_Control(pDX, static_cast<int>(field->spec.nID), field->edit);
        double& dShown = field->value.m_dShown;
        // A value the page worked out shows as it is; a loaded one beyond the bounds at the bound it stores as.
        field->edit.Exchange(pDX, dShown,
                             field->value.IsChanged() ? CGeneralEdit::Beyond::AS_IS : CGeneralEdit::Beyond::AT_BOUND);
        // Counts are rounded only when saving, half away from zero: a typed 2.5 stores 3.
        if (pDX->m_bSaveAndValidate && field->spec.unit == FieldUnit::Count)
            dShown = std::round(dShown);
    }
    for (Option& option : m_options)
        ExchangeOption(pDX, option);
}

bool CFieldControls::Has(UINT nID) const
{
    // Lets callers test an id before Edit or Shown, which throw on an unknown one.
    return std::any_of(m_fields.begin(), m_fields.end(),
                       [nID](const std::unique_ptr<Field>& field) { return field->spec.nID == nID; });
}

CGeneralEdit& CFieldControls::Edit(UINT nID)
{
    return Find(nID).edit;
}

double& CFieldControls::Shown(UINT nID)
{
    return Find(nID).value.m_dShown;
}

int& CFieldControls::State(UINT nID)
{
    for (Option& option : m_options)
        if (option.spec.nID == nID)
            return option.nValue;
    // Only option rows are searched; a numeric field's id also throws.
    throw std::out_of_range("no option with this id");
}

int CFieldControls::State(UINT nID) const
{
    // The const version only reads through the non-const lookup.
    return const_cast<CFieldControls*>(this)->State(nID);
}

ValueRange CFieldControls::ShownRange(UINT nID) const
{
    return ShownRange(Find(nID).spec);
}

bool CFieldControls::ConfirmWithin(UINT nID, const ValueRange& allowed, UINT nReason)
{
    return Edit(nID).ConfirmWithin(allowed.dMin, allowed.dMax, LoadLanguageStringCopy(nReason));
}

void CFieldControls::Load(Field& field, double dValue)
{
    // Angle, Count and Plain all load unconverted.
    switch (field.spec.unit)
    {
    case FieldUnit::Length:
        field.value.LoadLength(dValue);
        break;
    case FieldUnit::Percent:
        field.value.LoadPercent(dValue);
        break;
    default:
        field.value.LoadPlain(dValue);
        break;
    }
}

double CFieldControls::Store(const Field& field)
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

const CFieldControls::Field& CFieldControls::Find(UINT nID) const
{
    // A linear search; when two fields share an id, the first one wins.
    for (const auto& field : m_fields)
        if (field->spec.nID == nID)
            return *field;
    throw std::out_of_range("no numeric field with this id");
}

CFieldControls::Field& CFieldControls::Find(UINT nID)
{
    return const_cast<Field&>(static_cast<const CFieldControls&>(*this).Find(nID));
}

// Told first: the field's change handler may take its value while it is being shown.
ValueRange CFieldControls::ShownRange(const FieldSpec& spec)
{
    // A callback replaces the unit conversion entirely and is asked on every call, so bounds
    // follow later changes to the display unit.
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
