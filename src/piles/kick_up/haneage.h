#pragma once

#include "common/study/plan.h"
#include "piles/pile_site/pile_site.h"

/// What is given of a kick-up segment, in the order of the dialog's tabs.
enum class KickUpConstruction {
    HeadElevation = 0,
    HeadPosition = 1,
    StartPoint = 2,  ///< The x at which it leaves the slip surface.
};

/// One kick-up: the mass above the piles leaves the slip surface and rides up to the pile head.
struct CHaneage : CPlan {
    KickUpConstruction construction = KickUpConstruction::HeadElevation;
    KickUpRule rule;
    CDPoint pileHead;
    CDPoint start;

    /// Builds the trial's slip surface, and fills in the two points and the rule's angle as far as it finds them. False
    /// when the slide has no such kick-up, or the crack is in its way or lies outside its mass.
    bool Create(const PileSite& site, const std::optional<CrackLine>& crack);

private:
    /// From the pile head down to the slip surface.
    std::optional<PileFace> CreateHaneage(const PileSite& site);
    /// From the start point up to the ground.
    std::optional<PileFace> CreateKakudo(const PileSite& site);
};
