#pragma once

#include "earthwork/soil_removal/haido_base.h"
#include "earthwork/soil_removal/haido_figure.h"
#include "earthwork/stepped_slope/stepped_slope_pages.h"

inline constexpr SteppedSlopeTerms kHaidoTerms{"基面高", "基面幅", "法肩", "法肩の指定", DrawHaidoFigure};

namespace haido_pages {

inline constexpr SteppedSlopeLayout kKimenTaka{FlatElevationSweep("基面高変化")};
inline constexpr SteppedSlopeLayout kKimenHaba{FlatWidthSweep("基面幅変化", kPitchField)};
inline constexpr SteppedSlopeLayout kNoriTaka{SlopeHeightSweep()};
inline constexpr SteppedSlopeLayout kNoriKoubai{SlopeGradientSweep()};

}  // namespace haido_pages

// The pages "基面高変化", "基面幅変化", "法高変化" and "法勾配変化".
using CHaidoKimenTakaDlg = SteppedSlopeTab<CDesignationPage, CHaidoKimenTaka, kHaidoTerms, haido_pages::kKimenTaka>;
using CHaidoKimenHabaDlg = SteppedSlopeTab<CFlatStartPage, CHaidoKimenHaba, kHaidoTerms, haido_pages::kKimenHaba>;
using CHaidoNoriTakaDlg = SteppedSlopeTab<CDesignationPage, CHaidoNoriTaka, kHaidoTerms, haido_pages::kNoriTaka>;
using CHaidoNoriKoubaiDlg = SteppedSlopeTab<CDesignationPage, CHaidoNoriKoubai, kHaidoTerms, haido_pages::kNoriKoubai>;
