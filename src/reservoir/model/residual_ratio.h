#pragma once

#include <optional>
#include <vector>

#include "platform/base/text.h"
#include "platform/input/geometry/point.h"

class CCase;
class CConditionList;

/// The residual ratio of a drawdown from the highest level to a lower one: of the soil inside the sliding mass and the
/// drawdown band that lay between the ground and the groundwater, the share that stays under the residual line.
struct ResidualRatio {
    double ratio = 0.0;  ///< A fraction; 0 when nothing of the band is drained.
    /// The residual line leaves no more saturated than the groundwater did, so the ratio means what it says.
    bool meaningful = true;
};

/// Sums the areas over the slices of the case's slip surface (dividing-line tests with a tolerance of 1 mm). Empty when
/// the residual line has fewer than two points or a level is not set.
std::optional<ResidualRatio> CalcResidualRatio(const CConditionList& list, const CCase& analysisCase,
                                               const std::vector<CDPoint>& residualLine, double highest,
                                               double drawdown);

/// The same for the stages with a circle search, which have no slip surface: over columns of the soil above the
/// drawdown level from one end of the ground to the other, each bounded below by the bedrock line, visited from the
/// lower end of the slope up to the first column whose groundwater or bedrock stands above the highest level. Empty
/// also when the case has no groundwater line and the bedrock line has fewer than two points; a groundwater line of
/// fewer than two points is a line all the same, and the soil drains down to the drawdown level.
std::optional<ResidualRatio> CalcResidualRatioOverBedrock(const CConditionList& list, const CCase& analysisCase,
                                                          const std::vector<CDPoint>& residualLine,
                                                          const std::vector<CDPoint>& bedrockLine, double highest,
                                                          double drawdown);

/// The text of a ratio cell: "12.3 (%)", or "- " where the ratio is missing or means nothing.
std::string ResidualRatioText(const std::optional<ResidualRatio>& ratio);
