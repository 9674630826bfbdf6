#pragma once

#include "common/study_ui/study_page.h"
#include "earthwork/stepped_slope/ground_point_input.h"
#include "earthwork/stepped_slope/stepped_slope_study.h"
#include "earthwork/stepped_slope/stepped_slope_terms.h"

inline constexpr FieldStyle kGradientField{.format = {.min = 0.0, .max = 99.999}, .unit = "", .prefix = "1:"};
inline constexpr FieldStyle kStepField{{.min = 0.0, .max = 99.999}};
inline constexpr FieldStyle kWidthField{{.min = 0.0, .max = 9999.999}};
inline constexpr FieldStyle kGradientPitchField{.format = kStepField.format, .unit = ""};

/// The page of a stepped-slope study: its dimensions, a group that places the earthwork on the ground, and a figure.
class CSteppedSlopePage : public CStudyPage {
protected:
    CSteppedSlopePage(SteppedSlopeConditions& conditions, const SteppedSlopeTerms& terms);

    /// Lays the page out; call it once, in the constructor.
    void SetDimensions(const ui::Grid& dimensions);

    ui::Row GradientRow();
    ui::Row HeightRow();
    ui::Row BermWidthRow();
    ui::Row BermGradientRow();
    ui::Row FlatElevationRow();
    ui::Row RangeRow(const char* caption, const FieldStyle& style);
    ui::Row PitchRow(const FieldStyle& style);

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
