#pragma once

#include "piles/pile_range/kuihani_conditions.h"
#include "piles/pile_site/pile_site.h"

/// One way in which the slope can still fail around a pile.
struct PileCheck {
    std::optional<PileFace> face;  ///< Empty while it is not built, and when it is invalid.
    FsPr result;
};

/// One pile position with its three checks.
struct CKuihani {
    PileAxis given = PileAxis::X;
    CDPoint pileHead;
    double diameter = 0.0;  ///< mm
    KickUpRule kickUpRule;
    LowerSlideRule lowerRule;

    PileCheck kickUp;     ///< The upslope mass rides over the pile.
    PileCheck lower;      ///< The downslope mass slides away from it.
    PileCheck soilAbove;  ///< The upslope mass, which the pile must hold.

    /// Completes the pile head and builds the faces, each from the side of the pile on which its mass lies.
    void CreateKuihani(const PileSite& site);
    /// Drops the faces that cut through the crack, and those that do not reach as far downslope as it does.
    void RespectCrack(const CrackLine& crack);

private:
    std::optional<PileFace> CreateHaneage(const PileSite& site) const;
    std::optional<PileFace> CreateKahou(const PileSite& site) const;
    std::optional<PileFace> CreateYokusi(const PileSite& site) const;
    /// The ground half a diameter from the pile's axis, towards `direction` (+1 right, -1 left).
    CDPoint SidePoint(const PileSite& site, double direction) const;
};
