// The check by installation order over repeated circles against one plain search of the same mesh: 10 anchors over
// 41 × 41 centres and 97 radii, one step for each anchor. The figure it must meet is 12 times the plain search's wall
// time, on every core: the median of three rounds, each against the median of three plain searches run just before it.
// A Cancel must end the check within 0.2 s.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/calc/search/arc_case.h"
#include "platform/reinforcement/anchor_driver.h"
#include "support/sections.h"
#include "twenty_anchors.h"

namespace {

constexpr int kAnchors = 10;

/// The landslide's deep case with 10 anchors on its face, in order from the top.
CAnchorDriver TenAnchors(test::Section& section, CCase& analysisCase) {
    CAnchorDriver driver =
        bench::LandslideAnchors(AnchorCalcMode::ByOrder, analysisCase, section.conditions, kAnchors, 2, 3);
    CAnchorArray all;
    driver.data.areas.GetFullAreaAnchor(all);
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i]->order = static_cast<int>(all.size() - i);
    }
    return driver;
}

double Seconds(const std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void OrderCheckAgainstPlainSearch(benchmark::State& state) {
    test::Section section = test::LoadExample("landslide");
    CCase& analysisCase = section.Case("深い円弧");
    analysisCase.search = CircleSearchSetting{{15, 75, 1.5}, {150, 210, 1.5}, {40, 112, 0.75}};
    CAnchorDriver driver = TenAnchors(section, analysisCase);
    for (auto _ : state) {
        // The machine may be busy: each round times the check between plain searches, and the figure is the median
        // of the rounds' ratios, each against the median of its plain searches.
        constexpr int kRounds = 3;
        constexpr int kPlainPerRound = 3;
        std::vector<double> ratios;
        std::vector<double> plainTimes;
        std::vector<double> checkTimes;
        bool failed = false;
        for (int round = 0; round < kRounds && !failed; ++round) {
            std::vector<double> plain;
            for (int i = 0; i < kPlainPerRound; ++i) {
                const auto plainStart = std::chrono::steady_clock::now();
                CArcCase search;
                search.Search(section.conditions, analysisCase);
                plain.push_back(Seconds(plainStart));
            }
            const auto checkStart = std::chrono::steady_clock::now();
            CString message;
            if (!driver.CalcFsRepeat(&message) || driver.GetResults().size() != kAnchors) {
                state.SkipWithError(("the check gave no step for each anchor: " + message).c_str());
                failed = true;
                break;
            }
            const double checkSeconds = Seconds(checkStart);
            std::ranges::sort(plain);
            plainTimes.push_back(plain[kPlainPerRound / 2]);
            checkTimes.push_back(checkSeconds);
            ratios.push_back(checkSeconds / plain[kPlainPerRound / 2]);
        }
        if (failed) {
            break;
        }
        std::ranges::sort(ratios);
        std::ranges::sort(plainTimes);
        std::ranges::sort(checkTimes);
        const double ratio = ratios[kRounds / 2];
        state.counters["plain_s"] = plainTimes[kRounds / 2];
        state.counters["ratio"] = ratio;
        state.counters["ratio_max"] = ratios.back();
        if (ratio > 12.0) {
            state.SkipWithError(("the check took more than 12 plain searches: " + std::to_string(ratio) + " of " +
                                 std::to_string(plainTimes[kRounds / 2]) + " s")
                                    .c_str());
        }
        // Cancel while the circles are searched, a fifth of the way in: the check must give up within 0.2 s, cut short.
        std::atomic<bool> stop = false;
        auto running = std::async(std::launch::async, [&] { return driver.CalcFsRepeat(nullptr, {.stop = &stop}); });
        std::this_thread::sleep_for(std::chrono::duration<double>(checkTimes[kRounds / 2] / 5));
        const auto cancelled = std::chrono::steady_clock::now();
        stop = true;
        running.wait();
        const double answer = Seconds(cancelled);
        state.counters["check_s"] = checkTimes[kRounds / 2];
        state.counters["cancel_s"] = answer;
        if (driver.GetStepMeshes().empty() || !driver.GetStepMeshes().back().cancelled) {
            state.SkipWithError("the cancelled check ran to its end");
        } else if (answer > 0.2) {
            state.SkipWithError("Cancel took longer than 0.2 s");
        }
    }
}
BENCHMARK(OrderCheckAgainstPlainSearch)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
