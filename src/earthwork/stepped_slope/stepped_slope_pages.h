#pragma once

#include <array>
#include <concepts>
#include <type_traits>

#include "common/study_ui/study_page.h"
#include "earthwork/stepped_slope/ground_point_input.h"
#include "earthwork/stepped_slope/stepped_slope_study.h"
#include "earthwork/stepped_slope/stepped_slope_terms.h"

inline constexpr FieldStyle kGradientField{.format = {.min = 0.0, .max = 99.999}, .unit = "", .prefix = "1:"};
inline constexpr FieldStyle kStepField{{.min = 0.0, .max = 99.999}};
inline constexpr FieldStyle kWidthField{{.min = 0.0, .max = 9999.999}};
inline constexpr FieldStyle kGradientPitchField{.format = kStepField.format, .unit = ""};

/// One row of the dimensions of a stepped-slope page.
struct Dimension {
    enum class Kind { Gradient, Height, BermWidth, BermGradient, FlatElevation, Sweep, Pitch };

    Kind kind;
    const char* sweepCaption = nullptr;  ///< Names what the sweep varies.
    FieldStyle style = {};               ///< Of the sweep or its pitch.
};

/// What tells the pages of the stepped-slope studies apart.
struct SteppedSlopeLayout {
    std::array<Dimension, 6> dimensions;
    /// Of the flat's width, on a page that designates it.
    FieldStyle widthStyle = kWidthField;
    /// Rounds the coordinate that follows from the given one, on a page that designates the width.
    bool roundsDerivedCoordinate = false;
};

// The dimensions of the four stepped-slope studies, named by what each varies.

constexpr std::array<Dimension, 6> FlatSweepDimensions(Dimension sweep, FieldStyle pitch) {
    using enum Dimension::Kind;
    return {{{Gradient}, {Height}, {BermWidth}, {BermGradient}, sweep, {Pitch, nullptr, pitch}}};
}

/// Varies the elevation of the flat.
constexpr std::array<Dimension, 6> FlatElevationSweep(const char* caption) {
    return FlatSweepDimensions({Dimension::Kind::Sweep, caption, kCoordinateField}, kPitchField);
}

/// Varies the width of the flat, in steps of `pitch`.
constexpr std::array<Dimension, 6> FlatWidthSweep(const char* caption, FieldStyle pitch) {
    return FlatSweepDimensions({Dimension::Kind::Sweep, caption, kWidthField}, pitch);
}

/// Varies the height of each slope.
constexpr std::array<Dimension, 6> SlopeHeightSweep() {
    using enum Dimension::Kind;
    return {{{Gradient},
             {Sweep, "法高変化", kStepField},
             {Pitch, nullptr, kStepField},
             {BermWidth},
             {BermGradient},
             {FlatElevation}}};
}

/// Varies the gradient of the slopes.
constexpr std::array<Dimension, 6> SlopeGradientSweep() {
    using enum Dimension::Kind;
    return {{{Sweep, "法勾配変化", kGradientField},
             {Pitch, nullptr, kGradientPitchField},
             {Height},
             {BermWidth},
             {BermGradient},
             {FlatElevation}}};
}

/// The page of a stepped-slope study: its dimensions, a group that places the earthwork on the ground, and a figure.
class CSteppedSlopePage : public CStudyPage {
protected:
    CSteppedSlopePage(const CPlanBase& study, SteppedSlopeConditions& conditions, const SteppedSlopeTerms& terms);

    /// Lays the page out; call it once, in the constructor.
    void SetDimensions(const ui::Grid& dimensions);

    ui::Row GradientRow();
    ui::Row HeightRow();
    ui::Row BermWidthRow();
    ui::Row BermGradientRow();
    ui::Row FlatElevationRow();
    ui::Row RangeRow(const char* caption, const FieldStyle& style);
    ui::Row PitchRow(const FieldStyle& style);
    /// The rows of a layout, in its order.
    ui::Grid DimensionRows(const SteppedSlopeLayout& layout);

    virtual ui::Item PlacementGroup() = 0;

    SteppedSlopeConditions& m_conditions;
    const SteppedSlopeTerms& m_terms;
    ui::Canvas m_figure{{.width = 330, .height = 210}};
};

/// A page on which the user fixes either the daylight point or the width of the flat.
class CDesignationPage : public CSteppedSlopePage {
protected:
    template <class Trial>
    CDesignationPage(SteppedSlopeStudy<Trial>& study, const SteppedSlopeTerms& terms,
                     const FieldStyle& widthStyle = kWidthField)
        : CDesignationPage(study, study.conditions, terms, widthStyle) {}

    void RoundDerivedCoordinate() { m_daylight.roundsDerived = true; }

private:
    CDesignationPage(const CPlanBase& study, SteppedSlopeConditions& conditions, const SteppedSlopeTerms& terms,
                     const FieldStyle& widthStyle);

    ui::Item PlacementGroup() override;
    void OnInitDialog() override;
    void OnDesignationChange();
    void OnDaylightInputChange();
    void UpdateEnable();

    ui::RadioGroup m_designation{"指定する", "指定しない"};
    ui::RadioGroup m_daylightInput{"X =", "Y ="};
    GroundPointInput m_daylight;
    ui::NumberField& m_flatWidth;
};

/// The page of the study of the flat's width, on which the user fixes where the flat starts.
class CFlatStartPage : public CSteppedSlopePage {
protected:
    template <class Trial>
    CFlatStartPage(SteppedSlopeStudy<Trial>& study, const SteppedSlopeTerms& terms)
        : CFlatStartPage(study, study.conditions, terms) {}

private:
    CFlatStartPage(const CPlanBase& study, SteppedSlopeConditions& conditions, const SteppedSlopeTerms& terms);

    ui::Item PlacementGroup() override;
    void OnInitDialog() override;
    void OnFlatInputChange();
    GroundPointInput::Axis GivenAxis() const;

    ui::RadioGroup m_flatInput;
    GroundPointInput m_start;
};

/// The page of one stepped-slope study, made from the page of its kind, the terms of its countermeasure and its layout.
template <class Page, class Study, const SteppedSlopeTerms& terms, const SteppedSlopeLayout& layout>
requires std::derived_from<Page, CSteppedSlopePage>
class SteppedSlopeTab : public Page {
public:
    explicit SteppedSlopeTab(Study& study)
        : SteppedSlopeTab(study, std::bool_constant<std::derived_from<Page, CDesignationPage>>{}) {}

private:
    SteppedSlopeTab(Study& study, std::true_type) : Page(study, terms, layout.widthStyle) {
        if (layout.roundsDerivedCoordinate) {
            this->RoundDerivedCoordinate();
        }
        this->SetDimensions(this->DimensionRows(layout));
    }
    SteppedSlopeTab(Study& study, std::false_type) : Page(study, terms) {
        this->SetDimensions(this->DimensionRows(layout));
    }
};
