#include <cstdlib>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "earthwork/soil_removal/haido_data.h"
#include "support/sections.h"

namespace {

/// The bytes that the heap has handed out and not had back.
double BytesInUse() {
    return static_cast<double>(mallinfo2().uordblks);
}

/// So many trials of soil removal, each built, cut and calculated, on a section of 20 strata of `range(0)` corners
/// each. The counters give the bytes that the trials keep, per trial, and what is left once they are dropped.
void SoilRemovalTrialMemory(benchmark::State& state) {
    test::Section section = test::LoadSection(test::LayeredSectionText(20, static_cast<int>(state.range(0))));
    const int trials = static_cast<int>(state.range(1));
    CHaidoData data;
    data.SetData(nullptr, section.conditions, section.Case("現況"));
    data.plannedFs = {1.2, 1.0};
    SteppedSlopeConditions& conditions = data.kimenTaka.conditions;
    conditions.slope = {.gradient = 1, .height = 5, .bermWidth = 2, .bermGradient = 2, .daylight = {118, 139}};
    conditions.sweep = {120, 135, 15.0 / (trials - 1)};

    double kept = 0;
    double left = 0;
    for (auto _ : state) {
        const double before = BytesInUse();
        const int count = data.kimenTaka.SetDataArray();
        for (int i = 0; i < count; ++i) {
            data.Keisan(i);
        }
        if (std::abs(count - trials) > 1 || !isvalids(data.kimenTaka.GetAt(count / 2).result.fs)) {
            state.SkipWithError("the trials were not all calculated");
            return;
        }
        kept = (BytesInUse() - before) / count;
        data.kimenTaka.Delete();
        left = BytesInUse() - before;
    }
    state.counters["bytes_per_trial"] = kept;
    state.counters["bytes_left_after_delete"] = left;
}

// Twice the trials should keep twice the bytes, and a section of half the corners the same bytes a trial.
BENCHMARK(SoilRemovalTrialMemory)
    ->Args({5000, 2000})
    ->Args({5000, 4000})
    ->Args({2500, 4000})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
