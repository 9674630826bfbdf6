#include <benchmark/benchmark.h>

#include "platform/calc/search/arc_case.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/calc/stability.h"
#include "platform/reinforcement/anchor_driver.h"
#include "support/sections.h"
#include "twenty_anchors.h"

namespace {

using bench::TwentyAnchors;

void FixedWithout(benchmark::State& state) {
    test::Section section = test::LoadExample("landslide");
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalculateStability(section.conditions, section.Case("現況(Janbu)")));
    }
}
BENCHMARK(FixedWithout)->Unit(benchmark::kMicrosecond);

void FixedWithTwentyAnchors(benchmark::State& state) {
    test::Section section = test::LoadExample("landslide");
    CAnchorDriver driver = TwentyAnchors(section, "現況(Janbu)");
    for (auto _ : state) {
        if (!driver.CalcFsFix() || !isvalids(driver.GetCurrentResult()->normal.fs)) {
            state.SkipWithError("no Fs after installation");
            break;
        }
    }
}
BENCHMARK(FixedWithTwentyAnchors)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

/// What a search spends on one circle for one condition, against what the anchors add to it.
void OneCircle(benchmark::State& state, bool anchors) {
    test::Section section = test::LoadExample("landslide");
    const CCase& analysisCase = section.Case("深い円弧");
    CAnchorDriver driver = TwentyAnchors(section, "深い円弧");
    driver.data.DataConstruct(-3);
    driver.data.SetCalcArrayAnchorHaiti();
    const std::unique_ptr<AnchorCircleReinforcement> reinforcement = driver.MakeCircleReinforcement();
    const std::unique_ptr<CCalcBase> method = MakeMethod(Formula::Janbu);
    for (auto _ : state) {
        CSliceList slices;
        slices.SetSliceArray(section.conditions, analysisCase);
        method->Load(slices.GetMass(), {});
        benchmark::DoNotOptimize(method->Solve(1.2, PrForm::AddToResistance));
        if (anchors) {
            benchmark::DoNotOptimize(
                reinforcement->Reinforce(slices.GetMass(), *method, {}, 1.2, PrForm::AddToResistance));
        }
    }
}
BENCHMARK_CAPTURE(OneCircle, without, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(OneCircle, twenty_anchors, true)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

/// A search of 9 × 9 centres and 16 radii over the landslide on one core, without and with 20 anchors; the ratio of
/// the two is what the anchors cost a search.
void Search(benchmark::State& state, Formula formula, bool anchors) {
    test::Section section = test::LoadExample("landslide");
    CCase& analysisCase = section.Case("深い円弧");
    analysisCase.SetSikiSelect(formula);
    analysisCase.search = bench::kAnchorSearch;
    CAnchorDriver driver = TwentyAnchors(section, "深い円弧");
    driver.data.DataConstruct(-3);
    driver.data.SetCalcArrayAnchorHaiti();
    const std::unique_ptr<AnchorCircleReinforcement> reinforcement = driver.MakeCircleReinforcement();
    const SearchControl control{.threads = 1, .reinforcement = anchors ? reinforcement.get() : nullptr};
    std::int64_t circles = 0;
    for (auto _ : state) {
        CArcCase search;
        search.Search(section.conditions, analysisCase, control);
        circles += search.GetResultMesh()->circleCount;
    }
    state.SetItemsProcessed(circles);
}
BENCHMARK_CAPTURE(Search, fellenius, Formula::FelleniusRevise, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, fellenius_20_anchors, Formula::FelleniusRevise, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, bishop, Formula::Bishop, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, bishop_20_anchors, Formula::Bishop, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, janbu, Formula::Janbu, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, janbu_20_anchors, Formula::Janbu, true)->Unit(benchmark::kMillisecond);

}  // namespace
