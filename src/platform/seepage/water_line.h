#pragma once

#include <vector>

#include "platform/seepage/model.h"

namespace seepage {

/// The most points a water line has.
constexpr int kMostWaterLinePoints = 1000;

/// The water line of one pressure field (one ψ per node), left to right across the section, by the rule of the
/// seepage settings: 0 the lowest level on each vertical, 1 unsaturated gaps thinner than the saturated distance
/// ignored. See docs/formulas.md, "Water line".
std::vector<Point> ExtractWaterLine(const Model& model, const std::vector<double>& pressure, int rule,
                                    double saturatedDistance);

/// The water level on the vertical at x, or false where no element crosses it.
bool WaterLevelAt(const Model& model, const std::vector<double>& pressure, double x, int rule, double saturatedDistance,
                  double& level);

}  // namespace seepage
