#pragma once

/// Where a segment of a slip surface takes its cohesion and friction angle from.
enum class StrengthType {
    BackCalculated = 0,  ///< The case's strength set.
    BackCalculatedNoCohesion = 1,
    Stratum = 2,  ///< The stratum that the segment runs through.
    StratumNoCohesion = 3,
    Specified1 = 4,  ///< The section's first specified strength.
    Specified2 = 5,
};
