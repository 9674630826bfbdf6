#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/seepage/model.h"

namespace seepage {

enum class SolveStatus { Done, Stopped, NotConverged, BadModel };

/// What a run cost: counts of steps and Picard iterates, and the seconds spent in factorizing and solving.
struct SolveStats {
    int steps = 0;
    int failedSteps = 0;
    int iterations = 0;
    double factorSeconds = 0.0;
    double totalSeconds = 0.0;
};

/// The records of the output times that a run finished, and why it ended.
struct SolveOutcome {
    SolveStatus status = SolveStatus::Done;
    std::vector<Record> records;
    std::string message;
    SolveStats stats;
};

/// What a run tells its caller and asks it: a progress line per output time, and whether to stop.
struct SolveHooks {
    std::function<void(const std::string&)> progress;
    std::function<bool()> stopRequested;
};

/// The fault of the settings that keeps a model from being solved (a tolerance that is not positive, output or rain
/// times that do not advance, …), or empty.
std::string CheckSettings(const SolverSettings& settings);
/// The fault that keeps a model from being solved (an element without area, a material without table, the settings),
/// or empty.
std::string CheckModel(const Model& model);

/// The mean rain rate over [t0, t1] (m/T): each amount held from the previous time to its own, none after the last.
double MeanRain(const std::vector<RainPoint>& rain, double t0, double t1);

/// The step range that the run uses: a smallest step of 0 or less raised to its floor, the largest at least that.
struct StepRange {
    double smallest;
    double largest;
};
StepRange UsableSteps(const SolverSettings& settings);

/// Solves the model: one record for a steady analysis, one per output time for a transient one.
SolveOutcome Solve(const Model& model, const SolveHooks& hooks = {});

}  // namespace seepage
