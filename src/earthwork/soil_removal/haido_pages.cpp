#include "earthwork/soil_removal/haido_pages.h"

CHaidoKimenTakaDlg::CHaidoKimenTakaDlg(CHaidoKimenTaka& study) : CDesignationPage(study, kHaidoTerms) {
    SetDimensions({
        GradientRow(),
        HeightRow(),
        BermWidthRow(),
        BermGradientRow(),
        RangeRow("基面高変化", kCoordinateField),
        PitchRow(kPitchField),
    });
}

CHaidoKimenHabaDlg::CHaidoKimenHabaDlg(CHaidoKimenHaba& study) : CFlatStartPage(study, kHaidoTerms) {
    SetDimensions({
        GradientRow(),
        HeightRow(),
        BermWidthRow(),
        BermGradientRow(),
        RangeRow("基面幅変化", kWidthField),
        PitchRow(kPitchField),
    });
}

CHaidoNoriTakaDlg::CHaidoNoriTakaDlg(CHaidoNoriTaka& study) : CDesignationPage(study, kHaidoTerms) {
    SetDimensions({
        GradientRow(),
        RangeRow("法高変化", kStepField),
        PitchRow(kStepField),
        BermWidthRow(),
        BermGradientRow(),
        FlatElevationRow(),
    });
}

CHaidoNoriKoubaiDlg::CHaidoNoriKoubaiDlg(CHaidoNoriKoubai& study) : CDesignationPage(study, kHaidoTerms) {
    SetDimensions({
        RangeRow("法勾配変化", kGradientField),
        PitchRow(kGradientPitchField),
        HeightRow(),
        BermWidthRow(),
        BermGradientRow(),
        FlatElevationRow(),
    });
}
