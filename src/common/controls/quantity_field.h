#pragma once

#include "platform/input/units/unit_filter.h"
#include "platform/ui/controls/field.h"

/// A field for a force, stress or unit weight. It takes and gives the held value (kN), while the user reads and types
/// the program's unit, to which the range applies too. Bind it as this class, not as a NumberField.
class QuantityField : public ui::NumberField {
public:
    QuantityField(UnitKind unit, const ui::NumberFormat& format) : NumberField(format), m_unit(unit) {}

    /// A value that the user left alone comes back as it was set, not as it was rounded for showing.
    double GetValue() const {
        const double shown = NumberField::GetValue();
        return shown == m_shownWhenSet ? m_heldWhenSet : CUnitFilter::FromShown(shown, m_unit);
    }

    void SetValue(double held) {
        NumberField::SetValue(CUnitFilter::ToShown(held, m_unit));
        m_heldWhenSet = held;
        m_shownWhenSet = NumberField::GetValue();
    }

private:
    UnitKind m_unit;
    double m_heldWhenSet = kNotSet;
    double m_shownWhenSet = kNotSet;
};
