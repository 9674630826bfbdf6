#pragma once

#include <optional>

#include "newmark/graphs/newmark_charts.h"
#include "platform/calc/quake/newmark_step.h"

/// The shape of the moving mass as the results show it: one circle, or a line between up to two arcs.
struct MovingMass {
    bool circular = true;
    double radius = 1.0;  ///< of the circle, m
    std::optional<ArcPart> arc1;
    std::optional<ArcPart> arc2;

    /// The displacement shown for a step: along the circle, or along the line.
    double Displacement(const DatNewmark& step) const;
    /// An arc's displacement, not set for an arc that the surface lacks.
    static double ArcDisplacement(const DatNewmark& step, const std::optional<ArcPart>& arc);
};
