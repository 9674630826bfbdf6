#pragma once

#include <optional>

#include "platform/calc/results.h"
#include "platform/calc/search/circle.h"

class CCase;
class CConditionList;
class CShapeArray;
class CSpSlideFace;
class CSpWaterLevel;
class PoreWaterField;

/// Shapes that stand in for the case's own during one calculation; null means the case's own.
struct TrialShapes {
    const CShapeArray* strata = nullptr;
    const CSpWaterLevel* water = nullptr;  ///< a line without points means a dry slope
    const CSpSlideFace* slipSurface = nullptr;
    /// Sets the pressure on the bases where it has a value, as docs/formulas.md says; null for the water line alone.
    const PoreWaterField* field = nullptr;
};

/// The outcome of one stability calculation.
struct Stability {
    FsPr result;
    SliceTotals totals;
    CalcFault fault = CalcFault::None;
};

/// Divides the slip surface into slices and calculates it with the case's formula, seismic switch and planned safety
/// factors:
///
///     const double fs = CalculateStability(list, workingCase, {.water = &loweredLine}).result.fs;
Stability CalculateStability(const CConditionList& list, const CCase& analysisCase, const TrialShapes& shapes = {});

/// The yield seismic coefficient Ky of the case's slip surface, or of the one given, by the case's formula: the Kh at
/// which its seismic Fs is 1 (`CCalcDriver::KeisanKhReverse`). Not set where the case has no method, the surface cannot
/// be divided or no Kh up to 2 brings it to Fs 1; 0 where it stands at Fs ≦ 1 without an earthquake.
double CalculateYieldCoefficient(const CConditionList& list, const CCase& analysisCase, const TrialShapes& shapes = {});

/// The outcome of a case as a whole.
struct CaseResult {
    FsPr result;                               ///< of a search, the least Fs and the greatest Pr of each condition
    std::optional<SlipCircle> criticalCircle;  ///< of a search, the circle of the least normal Fs
    std::optional<SlipCircle> criticalCircleSeismic;  ///< of a search, the circle of the least seismic Fs
    CalcFault fault = CalcFault::None;
    /// Cancel stopped the search before it reached every circle: its least Fs is that of part of the mesh only.
    bool cutShort = false;
};

/// Calculates the case's slip surface, or runs its circle search when it is set up for one. Unlike
/// CalculateStability, it gives no normal values for a case of the seismic condition alone.
CaseResult CalculateCase(const CConditionList& list, const CCase& analysisCase);
