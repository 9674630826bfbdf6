#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/calc/search/repeate_key.h"

class CircleReinforcement;
class SectionWater;

/// What a search calculates its circles under: the key, the strength of the arcs and the crack settings.
struct SearchConditions {
    CRepeateKey key;
    CRepStrengthKey strength;
    CrackDepthSetting crackDepth;
    /// Whether each circle gets its yield seismic coefficient, which costs some twenty solutions a circle.
    bool yieldCoefficient = false;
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
    /// The water of every circle in place of the case's own (SectionWater::OfCase), such as a reservoir stage's with
    /// its bedrock or a seepage output time's; null for the case's. Borrowed.
    const SectionWater* water = nullptr;
};
