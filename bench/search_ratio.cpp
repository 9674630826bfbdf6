// The circle search against the bare Bishop loop of the shared benchmark, in one run: processor time on one core for
// the same number of circles, and wall time on every core. Prints ratios; exits 1 when the results depend on the
// number of threads.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>

#include <time.h>

#include "platform/calc/methods/calc_base.h"
#include "platform/calc/search/arc_set.h"
#include "platform/calc/search/circle_calculator.h"
#include "platform/input/shapes/topograph.h"
#include "support/round_trip.h"
#include "support/sections.h"

// The shared loop's main returns by falling off its end, which only main may do.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wreturn-type"
#define main BareBishopMain
#include BARE_BISHOP_SOURCE
#undef main
#pragma GCC diagnostic pop

namespace {

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class Work>
double BestOf(int runs, double (*clock)(), Work work) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const double start = clock();
        work();
        best = std::min(best, clock() - start);
    }
    return best;
}

/// The rounds of the processor-time measurement, whose least times count.
constexpr int kRounds = 4;

}  // namespace

/// With an argument, runs one part once on one thread, for an instruction count:
///     valgrind --tool=callgrind build/release/bench/search_ratio bare|governing|every
/// A second argument "digest" adds a digest of the stored results, to show that a change to the search leaves them
/// as they were; it is left out of the count.
int RunOnePart(const std::string& part, const test::Section& section, const CCase& analysisCase, long total,
               bool withDigest) {
    SearchConditions conditions{CRepeateKey::FromCase(analysisCase), {}, {}};
    conditions.key.keepEveryCircle = part == "every";
    if (part == "bare") {
        double sum = 0;
        for (long k = 0; k < total; ++k) {
            sum += Bishop(29 + k % 7 * 0.1, 53 + k % 11 * 0.1, 28.6 + k % 5 * 0.1);
        }
        std::printf("%ld circles, %.3f\n", total, sum / static_cast<double>(total));
        return 0;
    }
    CRepMesh mesh =
        CArcSetRadius(*analysisCase.search).CalcRepeate(section.conditions, analysisCase, conditions, {.threads = 1});
    std::printf("%ld circles, %zu kept\n", total, mesh.circles.size());
    if (withDigest) {
        std::uint64_t digest = 14695981039346656037ULL;
        for (const char byte : test::StoredBytes(mesh)) {
            digest = (digest ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
        }
        std::printf("stored results %016llx\n", static_cast<unsigned long long>(digest));
    }
    return 0;
}

int main(int argc, char** argv) {
    const test::Section section = test::LoadExample("acads_1a");
    CCase analysisCase = section.Case("search-bishop");
    // The mesh of centres 2.5 times finer in each direction.
    analysisCase.search->centreX.pitch /= 2.5;
    analysisCase.search->centreY.pitch /= 2.5;
    const CircleSearchSetting& setting = *analysisCase.search;
    const CArcSetRadius circles(setting);
    const CCenterMesh centres{setting.centreX, setting.centreY};
    const long total = static_cast<long>(centres.GetSize()) * setting.radius.GetCount();
    if (argc > 1) {
        return RunOnePart(argv[1], section, analysisCase, total, argc > 2 && std::string(argv[2]) == "digest");
    }

    SearchConditions every{CRepeateKey::FromCase(analysisCase), {}, {}};
    SearchConditions governing = every;
    governing.key.keepEveryCircle = false;

    // The same circles, one by one through the calculator, into one reused record.
    const CSpTopograph& ground = *analysisCase.GetActiveTopograph(section.conditions);
    long found = 0;
    double sum = 0;
    CRepMesh oneCore;
    // Each part once in every round, so that a change of load on the machine weighs on all of them alike.
    double everyTime = 1e300;
    double governingTime = 1e300;
    double calculatorTime = 1e300;
    double bareTime = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        everyTime = std::min(everyTime, BestOf(1, ProcessorSeconds, [&] {
                                 oneCore = circles.CalcRepeate(section.conditions, analysisCase, every, {.threads = 1});
                             }));
        governingTime = std::min(governingTime, BestOf(1, ProcessorSeconds, [&] {
                                     circles.CalcRepeate(section.conditions, analysisCase, governing, {.threads = 1});
                                 }));
        calculatorTime =
            std::min(calculatorTime, BestOf(1, ProcessorSeconds, [&] {
                         CircleCalculator calculator(section.conditions, analysisCase, ground, every,
                                                     MakeMethod(every.key.formula));
                         CRepMeshPoint record;
                         found = 0;
                         for (int i = 0; i < centres.GetSize(); ++i) {
                             for (int k = 0; k < setting.radius.GetCount(); ++k) {
                                 found += calculator.Calculate({centres.GetAt(i), setting.radius.GetAt(k)}, record);
                             }
                         }
                     }));
        bareTime = std::min(bareTime, BestOf(1, ProcessorSeconds, [&] {
                                sum = 0;
                                for (long k = 0; k < total; ++k) {
                                    sum += Bishop(29 + k % 7 * 0.1, 53 + k % 11 * 0.1, 28.6 + k % 5 * 0.1);
                                }
                            }));
    }

    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    const double wallOne =
        BestOf(3, WallSeconds, [&] { circles.CalcRepeate(section.conditions, analysisCase, every, {.threads = 1}); });
    CRepMesh manyCores;
    const double wallMany = BestOf(5, WallSeconds, [&] {
        manyCores = circles.CalcRepeate(section.conditions, analysisCase, every, {.threads = cores});
    });
    const bool same = test::StoredBytes(oneCore) == test::StoredBytes(manyCores);

    std::printf("circles tried %ld, with an Fs %d, kept %zu (bare loop checksum %.3f)\n", total, oneCore.circleCount,
                oneCore.circles.size(), sum / static_cast<double>(total));
    std::printf("one core, processor time, the least of %d rounds: bare loop %.3f s\n", kRounds, bareTime);
    std::printf("  search keeping the governing circles %.3f s = %.2f x the bare loop (at most 1.5)\n", governingTime,
                governingTime / bareTime);
    std::printf("  search keeping every circle          %.3f s = %.2f x the bare loop (at most 1.8)\n", everyTime,
                everyTime / bareTime);
    std::printf(
        "  search keeping every circle = %.2f x CircleCalculator::Calculate over the same circles (%.3f s, "
        "at most 1.3)\n",
        everyTime / calculatorTime, calculatorTime);
    std::printf("wall time: one thread %.3f s, %d threads %.3f s = %.3f of one (at most 0.25); results %s\n", wallOne,
                cores, wallMany, wallMany / wallOne, same ? "byte-identical" : "DIFFER");
    std::printf("memory: %zu bytes per kept circle\n", sizeof(CRepMeshPoint));
    return same && found == oneCore.circleCount ? 0 : 1;
}
