#include <cmath>

#include <benchmark/benchmark.h>

#include "platform/calc/search/arc_set.h"
#include "platform/calc/stability.h"
#include "platform/input/shapes/topograph.h"
#include "support/sections.h"

namespace {

void Evaluate(benchmark::State& state, const char* caseName) {
    const test::Section section = test::LoadExample("landslide");
    const CCase& analysisCase = section.Case(caseName);
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalculateStability(section.conditions, analysisCase));
    }
}
BENCHMARK_CAPTURE(Evaluate, polyline_fellenius, "現況")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Evaluate, polyline_janbu, "現況(Janbu)")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Evaluate, circle_revised, "深い円弧")->Unit(benchmark::kMicrosecond);

/// A slope of one soil whose rough ground has as many vertices as the argument.
void EvaluateByVertices(benchmark::State& state) {
    const test::Section section = test::LoadExample("landslide");
    CSpStratum soil({{140, 80}, {0, 80}});
    for (int i = 0; i < state.range(0); ++i) {
        const double x = 140.0 * i / static_cast<double>(state.range(0) - 1);
        soil.Add(x, 96 + 0.35 * x + 0.1 * std::sin(i));
    }
    CShapeArray strata;
    strata.Add(soil);
    section.conditions.AssignNewGround(strata, 0);
    const CCase& analysisCase = section.Case("深い円弧");
    for (auto _ : state) {
        if (!isvalids(CalculateStability(section.conditions, analysisCase, {.strata = &strata}).result.fs)) {
            state.SkipWithError("no Fs");
            break;
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(EvaluateByVertices)->Arg(125)->Arg(500)->Arg(2000)->Complexity()->Unit(benchmark::kMicrosecond);

/// The items are the circles that have an Fs; the time includes those that are skipped. The search runs on every
/// usable core, so one figure is the processor time of all the process's threads and the other the wall time.
void SearchBishop(benchmark::State& state) {
    const test::Section section = test::LoadExample("acads_1a");
    const CCase& analysisCase = section.Case("search-bishop");
    const CArcSetRadius circles(*analysisCase.search);
    std::int64_t count = 0;
    for (auto _ : state) {
        count += circles.CalcRepeate(section.conditions, analysisCase, CRepeateKey::FromCase(analysisCase)).circleCount;
    }
    state.SetItemsProcessed(count);
}
BENCHMARK(SearchBishop)->Name("SearchBishop/process_cpu_time")->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SearchBishop)->Name("SearchBishop/wall_time")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
