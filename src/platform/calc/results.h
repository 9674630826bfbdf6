#pragma once

#include "platform/input/model/fs_pr.h"

/// The sums over all slices that result tables show. Forces are in kN/m.
struct SliceTotals {
    double length = kNotSet;     ///< ΣL, of the slice bases (m)
    double area = kNotSet;       ///< ΣA (m²)
    double poreForce = kNotSet;  ///< ΣU
    double resisting = kNotSet;  ///< ΣS
    double driving = kNotSet;    ///< ΣT
};

/// Why a case cannot be calculated.
enum class CalcFault {
    None = 0,
    NoMethod,           ///< the formula code has no method here
    NoStrata,           ///< no topography, or one without stratum polygons
    NoSlipSurface,      ///< none is active, or it has no width
    Overhang,           ///< the slip surface turns back on itself
    OutsideSection,     ///< the slip surface misses the ground or leaves the strata
    MissingUnitWeight,  ///< a soil above the slip surface has no unit weight
    MissingStrength,    ///< a part of the slip surface has no cohesion or no friction angle
    NoResidualLine,     ///< a drawdown to a residual water-level line has no such line
};
