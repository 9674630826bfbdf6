#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/calc/search/repeate_key.h"

class CircleReinforcement;

/// What a search calculates its circles under: the key, the strength of the arcs and the crack settings.
struct SearchConditions {
    CRepeateKey key;
    CRepStrengthKey strength;
    CrackDepthSetting crackDepth;
    /// Whether each circle gets its yield seismic coefficient, which costs some twenty solutions a circle.
    bool yieldCoefficient = false;
};

/// Options of the slices of a reservoir stage's search. They apply to a case in reservoir calculation only; a search
/// of any other case refuses options that are set.
struct COptionForSlice {
    bool falling = false;  ///< the stage is one of a drawdown
    int residualMode = 0;  ///< 1: the water of a drawdown is the residual water-level line, bounded by the bedrock
    /// Circles that run below it are no slip surfaces: the bedrock does not slide. Empty for none.
    std::vector<CDPoint> bedrockLine;
    /// In residual mode 1, the water left in the slope after a drawdown, fitted to the ground.
    std::vector<CDPoint> residualWaterLine;
    /// The first is the groundwater line under the reservoir in place of the case's active water level.
    std::vector<std::vector<CDPoint>> extraWaterLevels;

    bool IsDefault() const {
        return !falling && residualMode == 0 && bedrockLine.empty() && residualWaterLine.empty() &&
               extraWaterLevels.empty();
    }
};

/// How a search runs: on how many threads, with what it reports and what stops it.
struct SearchControl {
    /// 0 for every core. The result does not depend on it.
    int threads = 0;
    /// Read between circles: a search that sees it set stops within a circle on each thread and keeps what it found.
    const std::atomic<bool>* stop = nullptr;
    /// Called on the calling thread, about ten times a second, with the circles done and the circles to do.
    std::function<void(std::int64_t done, std::int64_t total)> progress;
    /// Called for each condition of each circle; null for none.
    const CircleReinforcement* reinforcement = nullptr;
    /// The caller needs only the extremes, as a report does: each centre keeps its governing circles, whatever the key.
    bool extremesOnly = false;
    COptionForSlice slices;
};
