#include <cmath>

#include <benchmark/benchmark.h>

#include "platform/calc/slices/slice_list.h"
#include "residential_land/model/takuchi_data.h"
#include "support/sections.h"

namespace {

/// The fill of examples/residential_fill.json with a slip surface of straight pieces along the circle about (8, 24)
/// of radius 25, so many that the surface is divided into about a hundred slices.
CString SectionText(int pieces) {
    CString points;
    const double left = 0.4;
    const double right = 28.7;
    for (int i = 0; i <= pieces; ++i) {
        const double x = left + (right - left) * i / pieces;
        const double y = 24 - std::sqrt(625 - (x - 8) * (x - 8));
        points += Format("%s[%.6f, %.6f]", i == 0 ? "" : ", ", x, y);
    }
    return R"({"soils": [
      {"name": "盛土", "unit_weight": 18, "saturated_unit_weight": 19, "cohesion": 10, "friction_angle": 25},
      {"name": "地山", "unit_weight": 20, "saturated_unit_weight": 21, "cohesion": 30, "friction_angle": 35}],
    "topographies": [{"name": "宅地盛土", "strata": [
      {"soil": "盛土", "polygon": [[0, 0], [50, 0], [50, 10], [18, 10]]},
      {"soil": "地山", "polygon": [[-20, -10], [50, -10], [50, 0], [-20, 0]]}]}],
    "slip_surfaces": [{"name": "折れ線", "points": [)" +
           points + R"(]}],
    "cases": [{"name": "盛土のり面", "topography": "宅地盛土", "slip_surface": "折れ線", "formula": 0}]})";
}

/// 999 moment centres, 37 by 27 on a 1 m grid above the slope, under both conditions, on every core (threads 0) or
/// on one.
void ResidentialLandCentres(benchmark::State& state) {
    test::Section section = test::LoadSection(SectionText(static_cast<int>(state.range(0))));
    CCase& analysisCase = section.Case("盛土のり面");
    analysisCase.SetSikiSelect(Formula::TakuchiReviseUB);
    analysisCase.SetQuake(QuakeMode::NormalAndSeismic);
    analysisCase.kh = 0.25;
    CSliceList slices;
    slices.CheckFsCalculatable(section.conditions, analysisCase);
    std::vector<CDPoint> centres;
    for (int i = 0; i < 37 && centres.size() < 999; ++i) {
        for (int j = 0; j < 27 && centres.size() < 999; ++j) {
            centres.emplace_back(-10.0 + i, 14.0 + j);
        }
    }
    const int threads = static_cast<int>(state.range(1));
    for (auto _ : state) {
        const std::vector<CTakuchiResult> results =
            CalculateCentres(section.conditions, analysisCase, centres, {.threads = threads});
        if (results.size() != 999 || !isvalids(results.front().seismicFs)) {
            state.SkipWithError("a centre has no Fs");
            return;
        }
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["slices"] = slices.GetSize();
    state.counters["centres"] = static_cast<double>(centres.size());
}

BENCHMARK(ResidentialLandCentres)->Args({100, 0})->Args({100, 1})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
