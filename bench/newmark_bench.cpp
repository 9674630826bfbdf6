#include <cmath>
#include <numbers>

#include <benchmark/benchmark.h>

#include "fixtures.h"
#include "newmark/model/newmark.h"
#include "newmark/model/newmark_search.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/repeat_list.h"
#include "support/sections.h"

namespace {

/// A slope 10 m high at 45 degrees of one soil (c = 15, φ = 20), with the circle about (0, 20) through its toe
/// adopted.
struct SlopeCircle {
    test::Slope slope{{{{{-10, 0}, {0, 0}, {10, 10}, {40, 10}, {40, -20}, {-10, -20}}, 20.0, 15.0, 20.0}},
                      test::Side::AsWritten};
    CArcCase arcCase;
    CRepeatList repeatList;

    SlopeCircle() {
        slope.analysisCase.SetSikiSelect(Formula::Fellenius);
        arcCase.TakeCaseConditions(slope.analysisCase);
        CRepMeshPoint point;
        point.circle = {0.0, 20.0, 20.0, 0.0, std::sqrt(300.0)};
        point.adopted = true;
        arcCase.SetResultMesh({.circles = {point}, .firstOfCentre = {0, 1}, .typical = {0}});
        repeatList.SetActiveCase(&slope.analysisCase);
    }
};

/// A record of as many samples as the argument at 0.01 s: a sum of three sines of up to 0.25 g, so that the mass
/// slides and stops many times.
void AddRecord(CNewmarkCommon& model, std::int64_t samples) {
    CQuakeSurvey& wave = model.AddNewSurveyData();
    wave.pitch = 0.01;
    for (std::int64_t i = 0; i < samples; ++i) {
        const double t = static_cast<double>(i) * wave.pitch;
        const double g = 0.12 * std::sin(2 * std::numbers::pi * 1.1 * t) +
                         0.08 * std::sin(2 * std::numbers::pi * 2.7 * t) +
                         0.05 * std::sin(2 * std::numbers::pi * 0.37 * t);
        wave.samples.push_back({t, g * kGravityGal});
    }
}

/// Both directions of one record on the adopted circle, on one core: the integration and the constants of the
/// unmoved mass, which are found once.
void NewmarkCircle(benchmark::State& state, bool reCut) {
    SlopeCircle circle;
    CNewmark model;
    model.reCut = reCut;
    model.SetData(&circle.slope.list, &circle.slope.analysisCase, &circle.repeatList, &circle.arcCase);
    AddRecord(model, state.range(0));
    for (auto _ : state) {
        if (model.CalculationForAllWaveData()) {
            state.SkipWithError("no run");
            break;
        }
    }
    state.counters["ky"] = model.GetContData(0).peakKy;
    state.counters["displacement_m"] = model.GetMaxDisp() * model.GetContData(0).radius;
    state.SetComplexityN(state.range(0));
}
BENCHMARK_CAPTURE(NewmarkCircle, once, false)
    ->Arg(12'500)
    ->Arg(25'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

/// With the mass divided again at each of its stops.
BENCHMARK_CAPTURE(NewmarkCircle, re_cut, true)->Arg(100'000)->Unit(benchmark::kMillisecond);

/// The repeated-circle search of ACADS 1(a) with the Ky of every circle, on every core. The items are the circles
/// that have an Fs.
void NewmarkKySearch(benchmark::State& state) {
    const test::Section section = test::LoadExample("acads_1a");
    const CCase& analysisCase = section.Case("search-bishop");
    CArcCase arcCase;
    arcCase.TakeCaseConditions(analysisCase);
    std::int64_t count = 0;
    for (auto _ : state) {
        count += SearchYieldCoefficients(section.conditions, analysisCase, arcCase, false).circleCount;
    }
    state.SetItemsProcessed(count);
}
BENCHMARK(NewmarkKySearch)->Name("NewmarkKySearch/wall_time")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(NewmarkKySearch)
    ->Name("NewmarkKySearch/process_cpu_time")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
