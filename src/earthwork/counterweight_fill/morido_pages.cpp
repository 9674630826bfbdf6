/*
 * Lays out the input rows of the four pages, one for each dimension that can be swept. Each
 * constructor hands its study and the shared terms to the base page and then lists its rows in
 * order. The swept dimension has a range row and a pitch row in place of a single value.
 */
#include "earthwork/counterweight_fill/morido_pages.h"

namespace {

/// A given crest width may be negative, like one that the construction finds.
constexpr FieldStyle kCrestWidthField = kCoordinateField;

}  // namespace

CMoridoTenbaTakaDlg::CMoridoTenbaTakaDlg(CMoridoTenbaTaka& study)
    : CDesignationPage(study, kMoridoTerms, kCrestWidthField) {
    SetDimensions({
        GradientRow(),
        HeightRow(),
        BermWidthRow(),
        BermGradientRow(),
        RangeRow("天端高変化", kCoordinateField),
        PitchRow(kPitchField),
    });
}

// The crest width is itself swept here, so the base takes no field style for a given one.
CMoridoTenbaHabaDlg::CMoridoTenbaHabaDlg(CMoridoTenbaHaba& study) : CFlatStartPage(study, kMoridoTerms) {
    SetDimensions({
        GradientRow(),
        HeightRow(),
        BermWidthRow(),
        BermGradientRow(),
        RangeRow("天端幅変化", kWidthField),
        PitchRow(kWidthField),
    });
}

CMoridoNoriTakaDlg::CMoridoNoriTakaDlg(CMoridoNoriTaka& study)
    : CDesignationPage(study, kMoridoTerms, kCrestWidthField) {
    // Among the four pages, only this one asks for the derived coordinate to be rounded.
    RoundDerivedCoordinate();
    SetDimensions({
        GradientRow(),
        RangeRow("法高変化", kStepField),
        PitchRow(kStepField),
        BermWidthRow(),
        BermGradientRow(),
        FlatElevationRow(),
    });
}

CMoridoNoriKoubaiDlg::CMoridoNoriKoubaiDlg(CMoridoNoriKoubai& study)
    : CDesignationPage(study, kMoridoTerms, kCrestWidthField) {
    SetDimensions({
        RangeRow("法勾配変化", kGradientField),
        PitchRow(kGradientPitchField),
        HeightRow(),
        BermWidthRow(),
        BermGradientRow(),
        FlatElevationRow(),
    });
}
