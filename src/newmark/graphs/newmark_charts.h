#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "common/figure/time_chart.h"
#include "platform/calc/quake/newmark_step.h"

class CNewmarkCommon;

/// One quantity of a Newmark result that the result graph can show against time.
struct ResultQuantity {
    CString name;
    std::function<double(const DatNewmark&)> value;
    bool isYieldCoefficient = false;  ///< ends where the mass no longer has a yield coefficient (|Ky| = 100)
};

/// A circular part of a composite slip surface: its radius (m) and the factor a by which the straight part's
/// displacement becomes its rotation.
struct ArcPart {
    double radius = 0.0;
    double a = 1.0;
};

/// The eight quantities of the circular model, the displacement along its circle of `radius` first.
std::vector<ResultQuantity> CircularQuantities(double radius);
/// The six quantities of the composite model; an arc that the surface lacks shows 0.
std::vector<ResultQuantity> CompositeQuantities(std::optional<ArcPart> arc1, std::optional<ArcPart> arc2);

/// The yield coefficient that a mass without one is given; such a step shows no yield coefficient.
inline constexpr double kNoYieldCoefficient = 100.0;

/// The chart of one quantity of a result: automatic value axis with its power of ten, whole seconds of time, and the
/// step `timeSpan` long before a yield coefficient of 100 ending the curve. `timePitch`, where above 0, replaces the
/// automatic grid step of the time axis.
TimeChartContent ResultChart(const DatNewmarkArray& steps, const ResultQuantity& quantity, double timeSpan,
                             double timePitch);

/// Which yield coefficient the waveform chart lays over the waveform.
struct YieldOverlay {
    enum class Kind { None, Before, After };
    Kind kind = Kind::None;
    /// Before displacement: the constant yield coefficient of the mass, not set where there is none.
    double before = kNotSet;
};

/// The chart of the current waveform of the model in the unit and on the axes of its drawing settings, with the
/// yield coefficient laid over it and the exceedance hatched; `result` adds the yield coefficient after displacement,
/// taken from the current result. An acceleration in gal is a seismic coefficient times `kGravityGal`.
TimeChartContent WaveformChart(const CNewmarkCommon& model, const YieldOverlay& overlay, bool result);
