#pragma once

#include <cmath>
#include <vector>

#include "platform/base/angle.h"
#include "support/sections.h"

namespace test {

/// A dry slope of 1:2 from (0, 0) to (40, 20) in one soil: γ = 20, c = 10, φ = 30°. Its slip surface rises 1:4 from the
/// toe to (40, 10), and on at 45° to the crest.
inline Section PlainSlope(Side side = Side::AsWritten) {
    return LoadSection(R"({
      "soils": [{"name": "土", "unit_weight": 20, "saturated_unit_weight": 20, "cohesion": 10, "friction_angle": 30}],
      "strength_sets": [{"name": "逆算", "cohesion": 7, "friction_angle": 12}],
      "specified_strengths": [{"cohesion": 40, "friction_angle": 5}, {"cohesion": 2, "friction_angle": 38}],
      "topographies": [{"name": "地形", "strata": [
        {"soil": "土", "polygon": [[-10, 0], [-10, -10], [60, -10], [60, 20], [40, 20], [0, 0]]}]}],
      "slip_surfaces": [{"name": "すべり面", "points": [[0, 0], [40, 10], [50, 20]]}],
      "cases": [{"name": "斜面", "topography": "地形", "slip_surface": "すべり面", "formula": 0, "strength_set": "逆算",
                 "planned_fs": 1.2}]
    })",
                       side);
}

/// The soil of that slope over one straight base, which climbs `rise` over `run` on its way upslope.
struct Block {
    double area;
    double run;
    double rise;
    Strength strength = {10, 30};
};

/// The block under the crest.
inline constexpr Block kHeadBlock{50, 10, 10};

/// The sums of the ordinary method over such blocks.
struct HandSums {
    double resisting = 0.0;
    double driving = 0.0;

    HandSums(std::initializer_list<Block> blocks) {
        for (const Block& block : blocks) {
            const double weight = 20 * block.area;
            const double length = std::hypot(block.run, block.rise);
            driving += weight * block.rise / length;
            resisting += block.strength.cohesion * length +
                         weight * block.run / length * std::tan(ToRadians(block.strength.phi));
        }
    }

    double Fs() const { return resisting / driving; }
    double Pr(double plannedFs) const { return plannedFs * driving - resisting; }
};

/// A kick-up at 45° from (24, 6) to the ground at (20, 10).
inline HandSums KickUpAt20(Strength ofSegment = {10, 30}) {
    return {{12, 4, -4, ofSegment}, {128, 16, 4}, kHeadBlock};
}

}  // namespace test
