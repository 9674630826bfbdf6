#include "earthwork/stepped_slope/stepped_slope_pages.h"

#include <stdexcept>

namespace {

using Axis = GroundPointInput::Axis;

constexpr FieldStyle kBermGradientField{.format = {.decimals = 2, .min = -99.99, .max = 99.99}, .unit = "(%)"};

}  // namespace

CSteppedSlopePage::CSteppedSlopePage(const CPlanBase& study, SteppedSlopeConditions& conditions,
                                     const SteppedSlopeTerms& terms)
    : CStudyPage(study), m_conditions(conditions), m_terms(terms) {
    m_figure.OnPaint([this](CDC& dc, const CRect& area) { m_terms.drawFigure(dc, area, m_conditions); });
}

void CSteppedSlopePage::SetDimensions(const ui::Grid& dimensions) {
    SetConditionLayout(ui::Row{ui::Group{"形状", dimensions}, PlacementGroup(), m_figure});
}

ui::Row CSteppedSlopePage::GradientRow() {
    return FieldRow("法勾配", m_conditions.slope.gradient, kGradientField);
}

ui::Row CSteppedSlopePage::HeightRow() {
    return FieldRow("法高", m_conditions.slope.height, kStepField);
}

ui::Row CSteppedSlopePage::BermWidthRow() {
    return FieldRow("小段幅", m_conditions.slope.bermWidth, kStepField);
}

ui::Row CSteppedSlopePage::BermGradientRow() {
    return FieldRow("小段勾配", m_conditions.slope.bermGradient, kBermGradientField);
}

ui::Row CSteppedSlopePage::FlatElevationRow() {
    return FieldRow(m_terms.flatElevation, m_conditions.slope.flatElevation, kCoordinateField);
}

ui::Row CSteppedSlopePage::RangeRow(const char* caption, const FieldStyle& style) {
    return SweepRow(caption, m_conditions.sweep, style);
}

ui::Row CSteppedSlopePage::PitchRow(const FieldStyle& style) {
    return FieldRow("ピッチ", m_conditions.sweep.pitch, style);
}

ui::Grid CSteppedSlopePage::DimensionRows(const SteppedSlopeLayout& layout) {
    const auto row = [&](const Dimension& dimension) {
        using enum Dimension::Kind;
        switch (dimension.kind) {
            case Gradient: return GradientRow();
            case Height: return HeightRow();
            case BermWidth: return BermWidthRow();
            case BermGradient: return BermGradientRow();
            case FlatElevation: return FlatElevationRow();
            case Sweep: return RangeRow(dimension.sweepCaption, dimension.style);
            case Pitch: return PitchRow(dimension.style);
        }
        throw std::logic_error("unknown dimension");
    };
    const auto& rows = layout.dimensions;
    return {row(rows[0]), row(rows[1]), row(rows[2]), row(rows[3]), row(rows[4]), row(rows[5])};
}

CDesignationPage::CDesignationPage(const CPlanBase& study, SteppedSlopeConditions& conditions,
                                   const SteppedSlopeTerms& terms, const FieldStyle& widthStyle)
    : CSteppedSlopePage(study, conditions, terms),
      m_daylight(study, conditions.slope.daylight.x, conditions.slope.daylight.y),
      m_flatWidth(Field(conditions.slope.flatWidth, widthStyle.format)) {
    Bind(m_designation, conditions.slope.designation);
    Bind(m_daylightInput, conditions.daylightInput);
    m_designation.OnChange([this] { OnDesignationChange(); });
    m_daylightInput.OnChange([this] { OnDaylightInputChange(); });
}

ui::Item CDesignationPage::PlacementGroup() {
    return ui::Group{
        m_terms.designationTitle,
        m_designation[0],
        ui::Indent{
            ui::Grid{{m_daylightInput[0], m_daylight.xField, "(m)"}, {m_daylightInput[1], m_daylight.yField, "(m)"}}},
        m_designation[1],
        ui::Indent{ui::Row{m_terms.flatWidth, m_flatWidth, "(m)"}},
    };
}

void CDesignationPage::OnInitDialog() {
    // It is the designation, not the chosen coordinate, that decides which one survives a change of the ground.
    m_daylight.ShowDerivedFrom(m_conditions.IsDaylightGiven() ? Axis::X : Axis::Y);
    UpdateEnable();
}

void CDesignationPage::OnDesignationChange() {
    m_conditions.slope.designation = static_cast<Designation>(m_designation.GetValue());
    UpdateEnable();
    m_figure.Invalidate();
    NotifyColumnsChanged();
}

void CDesignationPage::OnDaylightInputChange() {
    m_conditions.daylightInput = static_cast<DaylightInput>(m_daylightInput.GetValue());
    UpdateEnable();
}

void CDesignationPage::UpdateEnable() {
    const bool daylightGiven = m_conditions.IsDaylightGiven();
    const Axis entered = m_conditions.daylightInput == DaylightInput::X ? Axis::X : Axis::Y;
    m_daylightInput.EnableWindow(daylightGiven);
    m_daylight.Enable(daylightGiven ? std::optional(entered) : std::nullopt);
    m_flatWidth.EnableWindow(!daylightGiven);
}

CFlatStartPage::CFlatStartPage(const CPlanBase& study, SteppedSlopeConditions& conditions,
                               const SteppedSlopeTerms& terms)
    : CSteppedSlopePage(study, conditions, terms),
      m_flatInput{terms.flatElevation, "X座標指定"},
      m_start(study, conditions.slope.flatX, conditions.slope.flatElevation) {
    Bind(m_flatInput, conditions.flatInput);
    m_flatInput.OnChange([this] { OnFlatInputChange(); });
}

ui::Item CFlatStartPage::PlacementGroup() {
    return ui::Group{"始点の指定",
                     ui::Grid{{m_flatInput[0], m_start.yField, "(m)"}, {m_flatInput[1], m_start.xField, "(m)"}}};
}

void CFlatStartPage::OnInitDialog() {
    m_start.ShowDerivedFrom(GivenAxis());
    m_start.Enable(GivenAxis());
}

void CFlatStartPage::OnFlatInputChange() {
    m_conditions.flatInput = static_cast<FlatInput>(m_flatInput.GetValue());
    m_start.Enable(GivenAxis());
}

Axis CFlatStartPage::GivenAxis() const {
    return m_conditions.flatInput == FlatInput::X ? Axis::X : Axis::Y;
}
