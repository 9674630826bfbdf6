#pragma once

#include <optional>

#include "common/study/plan.h"

/// How the change of a wedge goes on beyond its change point.
enum class WedgeContinuation {
    Parallel = 0,   ///< It stays at its full size.
    Extension = 1,  ///< It keeps growing at the same rate.
};

/// A change of the water level that grows evenly from nothing at one point of the line to its full size at another.
struct WaterWedge {
    CDPoint influenceLimit;
    CDPoint changePoint;
    WedgeContinuation continuation = WedgeContinuation::Parallel;

    /// Whether both points are set and give the change everywhere. Two points at one x make a step, which has no rate
    /// to extend.
    bool IsDefined() const;
};

/// One trial of the groundwater lowering: the case with its water line moved up or down.
struct CTikaSuii : CPlan {
    double change = kNotSet;          ///< Δh (m); negative for a lowering.
    std::optional<WaterWedge> wedge;  ///< Without one, the whole line moves.

    /// Makes the trial's water level from the current one, and keeps it from standing above the ground unless that
    /// fitting is switched off. False when there is no line to make a wedge in.
    bool CreateTikaSuii(const CSpWaterLevel& current, const CShape& ground);

private:
    CSpWaterLevel CreateTikaSuiiHeikou(const CSpWaterLevel& current) const;
    /// The line runs from the side of the influence limit, so it may come out from right to left.
    CSpWaterLevel CreateTikaSuiiKusabi(const CSpWaterLevel& current) const;
};
