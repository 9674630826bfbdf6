#include "earthwork/stepped_slope/ground_point_input.h"

#include "common/study/plan_base.h"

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
    if (given == Axis::X) {
        m_y = m_study.GetTopoY(m_x);
        yField.SetValue(m_y);
    } else {
        m_x = m_study.GetTopoX(m_y);
        xField.SetValue(m_x);
    }
}
