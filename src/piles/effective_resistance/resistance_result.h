#pragma once

#include <vector>

#include "piles/effective_resistance/ru_curve.h"

/// What the effective resistance at a place allows, by its size against the required restraining force.
enum class PileZone {
    Restraining = 0,       ///< Ru < 0.7 Pr: the mass below cannot be counted on, so only a restraining pile will do.
    ConditionalWedge = 1,  ///< 0.7 Pr <= Ru < Pr: a wedge pile, on conditions.
    WedgeOrShear = 2,      ///< Pr <= Ru
};

/// A force that Ru is held against, and where it first meets it.
struct RuLevel {
    double force = kNotSet;  ///< kN/m
    /// The two crossings nearest to the toe, the smaller x first. A single one is `x1`.
    double x1 = kNotSet;
    double x2 = kNotSet;
};

/// The effective resistance of a sliding mass, compared with the restraining force that the mass requires.
struct ResistanceResult {
    ResistanceResult() = default;
    /// Without a positive Pr no pile is needed, and there are no crossings.
    ResistanceResult(double safetyFactor, double requiredForce, RuCurve ru);

    bool NeedsPiles() const { return pr.force > 0.0; }

    /// The zone of the middle between two abscissae.
    PileZone GetAreaCode(double x1, double x2) const;
    /// The Ru that a graph of these results spans (kN/m): the curve and, where piles are needed, both levels, so that
    /// no line of the graph lies beyond its axis.
    ValueRange GetGraphRange() const;

    double fs = kNotSet;
    RuLevel pr;
    RuLevel reducedPr;  ///< 0.7 Pr
    RuCurve curve;
    /// The borders of the zones as (x, Ru), from right to left: the ends of the curve and all its crossings.
    std::vector<CDPoint> crossPoints;

private:
    void CalcRuCross();
};
