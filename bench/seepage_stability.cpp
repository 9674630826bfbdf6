// The stability of the output times of a seepage run on one core and on every core: repeated arcs, whose search at
// each time spreads its circles over the cores, and a given slip surface, whose times share the cores. The results of
// the run are made by hand on a mesh of the bench's own, so that no solver program runs. Run in the release preset:
//   build/release/bench/seepage_stability
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/base/cores.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/search_control.h"
#include "platform/input/file/section_file.h"
#include "seepage/model/zepse_driver.h"

namespace {

/// The slope of the seepage model's tests, searched over 231 centres and 21 radii.
const char* const kSlope = R"({
  "soils": [{"name": "盛土", "unit_weight": 18, "saturated_unit_weight": 19, "cohesion": 5, "friction_angle": 25}],
  "topographies": [{"name": "地形", "strata": [
    {"soil": "盛土", "polygon": [[0, 0], [40, 0], [40, 10], [20, 10], [10, 5], [0, 5]]}]}],
  "water_levels": [{"name": "水位", "points": [[0, 3], [40, 8]]}],
  "slip_surfaces": [{"name": "すべり面", "points": [[4, 5], [10, 2.5], [18, 4.5], [24, 7], [28, 10.5]]}],
  "cases": [
    {"name": "指定", "topography": "地形", "slip_surface": "すべり面", "water_level": "水位", "formula": 4,
     "planned_fs": 1.2},
    {"name": "探索", "topography": "地形", "water_level": "水位", "formula": 4, "planned_fs": 1.2,
     "search": {"centre_x": [10, 30], "centre_y": [18, 28], "centre_pitch": 1, "radius": [12, 22], "radius_pitch": 0.5}}
  ]
})";

/// `times` output times on a mesh of 1 m triangles over the box (0, 0)-(40, 10), the water rising 2 cm a time.
CZepseDriver Results(int times) {
    CZepseDriver driver;
    for (int j = 0; j <= 10; ++j)
        for (int i = 0; i <= 40; ++i)
            driver.meshNodes.emplace_back(i, j);
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 40; ++i) {
            const int a = j * 41 + i;
            driver.meshElements.push_back({0, a, a + 1, a + 42});
            driver.meshElements.push_back({0, a, a + 42, a + 41});
        }
    for (int t = 0; t < times; ++t) {
        const double rise = 0.02 * t;
        CZepseRecord record;
        record.time = t + 1.0;
        for (const CDPoint& p : driver.meshNodes) {
            record.totalHead.push_back(3.0 + rise + p.x / 8.0);
            record.pressureHead.push_back(record.totalHead.back() - p.y);
        }
        driver.results.push_back(record);
        driver.waterLines.push_back({{0, 3 + rise}, {40, 8 + rise}});
    }
    return driver;
}

struct Timed {
    double seconds = 0.0;
    long circles = 0;  // with an Fs, over every output time
};

Timed Seconds(const SectionData& section, const char* caseName, int times, int threads) {
    CZepseDriver driver = Results(times);
    const CCase* found = nullptr;
    for (int i = 0; i < section.cases.GetSize(); ++i)
        if (section.cases.GetAt(i).GetCaseName() == caseName)
            found = &section.cases.GetAt(i);
    CArcCase arcCase;
    SearchControl control;
    control.threads = threads;
    CStringArray log;
    const auto start = std::chrono::steady_clock::now();
    if (!driver.CalcFsRepeat(section.conditions, *found, &arcCase, control, log))
        std::printf("the stability failed: %s\n", log.empty() ? "" : log.back().c_str());
    Timed timed{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0};
    for (int t = 0; t < times; ++t)
        if (const CZepseResultSuii* result = driver.GetResult(t); result && result->GetResultMesh())
            timed.circles += result->GetResultMesh()->circleCount;
    return timed;
}

}  // namespace

int main() {
    const SectionData section = ParseSection(kSlope);
    const int cores = UsableCores();
    for (const auto& [name, times] : {std::pair{"探索", 12}, std::pair{"指定", 2000}}) {
        const Timed one = Seconds(section, name, times, 1), every = Seconds(section, name, times, 0);
        std::printf("%s, %d output times (%ld circles): one core %.3f s, %d cores %.3f s, %.2f times as fast\n",
                    name == std::string("探索") ? "repeated arcs" : "given slip surface", times, every.circles,
                    one.seconds, cores, every.seconds, one.seconds / every.seconds);
    }
}
