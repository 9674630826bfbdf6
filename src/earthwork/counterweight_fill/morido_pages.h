/*
 * Defines the four pages as aliases of one tab template, which differ in their base page, study
 * and layout. The terms and layouts are template arguments, so they must stay constant
 * expressions.
 */
#pragma once

#include "earthwork/counterweight_fill/morido_base.h"
#include "earthwork/counterweight_fill/morido_figure.h"
#include "earthwork/stepped_slope/stepped_slope_pages.h"

// All four pages share these terms, and with them the function that draws the figure.
inline constexpr SteppedSlopeTerms kMoridoTerms{"天端高", "天端幅", "法尻", "法尻の指定", DrawMoridoFigure};

namespace morido_pages {

/// A given crest width may be negative, like one that the construction finds.
inline constexpr FieldStyle kCrestWidthField = kCoordinateField;

inline constexpr SteppedSlopeLayout kTenbaTaka{FlatElevationSweep("天端高変化"), kCrestWidthField};
// No style for a given crest width is passed, because the width is what this page sweeps.
inline constexpr SteppedSlopeLayout kTenbaHaba{FlatWidthSweep("天端幅変化", kWidthField)};
inline constexpr SteppedSlopeLayout kNoriTaka{SlopeHeightSweep(), kCrestWidthField, true};
inline constexpr SteppedSlopeLayout kNoriKoubai{SlopeGradientSweep(), kCrestWidthField};

}  // namespace morido_pages

// The pages "天端高変化", "天端幅変化", "法高変化" and "法勾配変化".
using CMoridoTenbaTakaDlg = SteppedSlopeTab<CDesignationPage, CMoridoTenbaTaka, kMoridoTerms, morido_pages::kTenbaTaka>;
using CMoridoTenbaHabaDlg = SteppedSlopeTab<CFlatStartPage, CMoridoTenbaHaba, kMoridoTerms, morido_pages::kTenbaHaba>;
using CMoridoNoriTakaDlg = SteppedSlopeTab<CDesignationPage, CMoridoNoriTaka, kMoridoTerms, morido_pages::kNoriTaka>;
using CMoridoNoriKoubaiDlg =
    SteppedSlopeTab<CDesignationPage, CMoridoNoriKoubai, kMoridoTerms, morido_pages::kNoriKoubai>;
