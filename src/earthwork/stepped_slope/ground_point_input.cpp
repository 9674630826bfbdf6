#include "earthwork/stepped_slope/ground_point_input.h"

#include "common/study/plan_base.h"
#include "platform/input/units/unit_filter.h"

GroundPointInput::GroundPointInput(const CPlanBase& study, double& x, double& y) : m_study(study), m_x(x), m_y(y) {
    xField.OnChange([this] { OnEntry(Axis::X); });
    xField.OnKillFocus([this] { OnEntry(Axis::X); });
    yField.OnChange([this] { OnEntry(Axis::Y); });
    yField.OnKillFocus([this] { OnEntry(Axis::Y); });
}

void GroundPointInput::ShowDerivedFrom(Axis given) {
    xField.SetValue(m_x);
    yField.SetValue(m_y);
    DeriveFrom(given);
}

void GroundPointInput::Enable(std::optional<Axis> given) {
    xField.EnableWindow(given == Axis::X);
    yField.EnableWindow(given == Axis::Y);
}

void GroundPointInput::OnEntry(Axis given) {
    if (given == Axis::X) {
        m_x = xField.GetValue();
    } else {
        m_y = yField.GetValue();
    }
    DeriveFrom(given);
}

void GroundPointInput::DeriveFrom(Axis given) {
    const auto kept = [this](double value, UnitKind kind) {
        return roundsDerived ? CUnitFilter::RoundUnit2(value, kind) : value;
    };
    if (given == Axis::X) {
        m_y = kept(m_study.GetTopoY(m_x), UnitKind::Elevation);
        yField.SetValue(m_y);
    } else {
        m_x = kept(m_study.GetTopoX(m_y), UnitKind::X);
        xField.SetValue(m_x);
    }
}
