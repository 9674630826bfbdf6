#include <cstdlib>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "earthwork/soil_removal/haido_data.h"
#include "support/sections.h"

namespace {

/// The bytes that the heap has handed out and not had back, those of the blocks that it maps on their own included.
double BytesInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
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

    // Once before, so that what the program allocates once and keeps, such as the caches of the section, does not
    // count as kept by the trials.
    const int warmUp = data.kimenTaka.SetDataArray();
    for (int i = 0; i < warmUp; ++i) {
        data.Keisan(i);
    }
    data.kimenTaka.Delete();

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

// The bytes kept per trial, as the total over the trials. Where the trials keep a part that does not grow with them,
// the figure falls as they grow: the difference of the totals of the first two runs over the 200 trials between
// them is what one more trial keeps, and the third run, of half the corners, gives what the section's size adds.
// The sizes keep the three runs within a minute.
BENCHMARK(SoilRemovalTrialMemory)
    ->Args({500, 200})
    ->Args({500, 400})
    ->Args({250, 400})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
