#include <benchmark/benchmark.h>

#include "platform/input/shapes/slide_face.h"
#include "platform/input/shapes/topograph.h"
#include "platform/input/shapes/water_level.h"

namespace {

/// An uneven 1:3 slope, 150 m wide, `depth` below the ground.
std::vector<CDPoint> Boundary(int vertices, double depth) {
    std::vector<CDPoint> points;
    for (int i = 0; i < vertices; ++i) {
        const double x = 150.0 * i / (vertices - 1);
        points.emplace_back(x, x / 3 + 0.3 * std::sin(x + depth) - depth);
    }
    return points;
}

/// Three strata whose boundaries have `vertices` points each.
CSpTopograph Section(int vertices) {
    CShapeArray strata;
    for (const double depth : {0.0, 4.0, 8.0}) {
        std::vector<CDPoint> points = Boundary(vertices, depth);
        const std::vector<CDPoint> base = depth < 8.0 ? Boundary(vertices, depth + 4) : Boundary(2, 40);
        points.insert(points.end(), base.rbegin(), base.rend());
        strata.Add(CSpStratum(std::move(points)));
    }
    return strata.CreateTopoFromStratum().value();
}

/// All the geometry of one trial: new strata, ground, water and slip surface, and the new ground read at every vertex
/// as the volumes need it.
void TrialGeometry(benchmark::State& state, bool fills) {
    const int vertices = static_cast<int>(state.range(0));
    const CSpTopograph ground = Section(vertices);
    const CSpWaterLevel water(Boundary(vertices, 2));
    const CSpSlideFace face = CSpSlideFace::FromCircle({40, 110}, 100, ground).value();
    const CShape profile({{60, 20}, {66, 26}, {100, 26}, {105, 31}, {107, 31}, {116, 40}});
    for (auto _ : state) {
        const CShapeArray& strata = ground.GetPolyArray();
        const auto after =
            (fills ? strata.CreatePlanPolygon(profile) : strata.CutPolyWithLine(profile)).CreateTopoFromStratum();
        benchmark::DoNotOptimize(CSpWaterLevel().CreateFitSuii(profile, water));
        benchmark::DoNotOptimize(face.CorrectSlideObj(ground).at(0).CorrectSlideObj(after.value()));
        for (const CDPoint& point : ground.GetPoints()) {
            benchmark::DoNotOptimize(after->GetMaxY(point.x));
        }
    }
    state.SetComplexityN(vertices);
}

BENCHMARK_CAPTURE(TrialGeometry, cut, false)->Arg(10)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Complexity();
BENCHMARK_CAPTURE(TrialGeometry, cut_and_fill, true)->Arg(10)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Complexity();

}  // namespace
