#include <benchmark/benchmark.h>

#include "earthwork/soil_removal/haido_data.h"
#include "support/sections.h"

namespace {

/// So many bases between 120 m and 135 m at the head of the example slide, each built, cut and calculated.
void SoilRemovalTrials(benchmark::State& state) {
    test::Section section = test::LoadExample("landslide");
    CHaidoData data;
    data.SetData(nullptr, section.conditions, section.Case("現況"));
    data.plannedFs = {1.2, 1.0};
    SteppedSlopeConditions& conditions = data.kimenTaka.conditions;
    conditions.slope = {.gradient = 1, .height = 5, .bermWidth = 2, .bermGradient = 2, .daylight = {118, 139}};
    conditions.sweep = {120, 135, 15.0 / static_cast<double>(state.range(0))};

    for (auto _ : state) {
        const int count = data.kimenTaka.SetDataArray();
        for (int i = 0; i < count; ++i) {
            data.Keisan(i);
            if (!isvalids(data.kimenTaka.GetAt(i).result.fs)) {
                state.SkipWithError("a trial has no Fs");
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * data.kimenTaka.GetSize());
}

BENCHMARK(SoilRemovalTrials)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
