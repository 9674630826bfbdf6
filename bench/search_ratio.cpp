// The circle search against the bare Bishop loop of the shared benchmark, in one run: processor time on one core for
// the same number of circles, wall time on one thread, on 8 and on every usable core, and what the search adds to the
// resident memory at its peak. Prints ratios; exits 1 when the results depend on the number of threads.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <time.h>

#include "platform/base/cores.h"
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

/// The load averages of the machine, as /proc/loadavg gives them, for the figures to be read against.
std::string LoadAverage() {
    std::FILE* file = std::fopen("/proc/loadavg", "r");
    char line[128] = "unknown\n";
    if (file) {
        if (!std::fgets(line, sizeof line, file)) {
            std::snprintf(line, sizeof line, "unknown\n");
        }
        std::fclose(file);
    }
    return line;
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

/// A line of /proc/self/status in bytes, such as "VmRSS" or "VmHWM" (the peak of the resident memory).
double StatusBytes(const char* field) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) {
        return 0;
    }
    char line[256];
    double kilobytes = 0;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            kilobytes = std::strtod(line + length + 1, nullptr);
        }
    }
    std::fclose(status);
    return 1024 * kilobytes;
}

/// Starts the peak of the resident memory afresh from what is resident now; false where the system cannot.
bool ResetPeakMemory() {
    std::FILE* file = std::fopen("/proc/self/clear_refs", "w");
    if (!file) {
        return false;
    }
    const bool written = std::fputs("5", file) >= 0;
    return std::fclose(file) == 0 && written;
}

}  // namespace

/// The values of a circle that a change to the search must keep, in one order.
std::vector<double> ValuesOf(const CRepMeshPoint& point) {
    const SlipCircle& c = point.circle;
    std::vector<double> values{c.centreX, c.centreY, c.radius, c.leftX, c.rightX};
    for (const CircleValues& v : point.values) {
        values.insert(values.end(), {v.fs, v.pr, v.resisting, v.driving});
    }
    for (const ReinforcedValues& r : point.reinforced) {
        values.insert(values.end(), {r.fs, r.pr, r.ph, r.ps, r.trPull, r.trTighten, r.strengthAfter});
    }
    values.insert(values.end(),
                  {point.maxDepth, point.kyPeak, point.kyResidual, point.f0, static_cast<double>(point.centre),
                   static_cast<double>(point.shown + 2 * point.adopted + 4 * point.overhang)});
    return values;
}

/// Writes the values of every circle of a mesh to a file, one double after another.
void Dump(const CRepMesh& mesh, const char* path) {
    std::FILE* file = std::fopen(path, "wb");
    if (!file) {
        std::perror(path);
        std::exit(2);
    }
    for (const CRepMeshPoint& point : mesh.circles) {
        const std::vector<double> values = ValuesOf(point);
        std::fwrite(values.data(), sizeof(double), values.size(), file);
    }
    std::fclose(file);
}

/// Compares two dumps value by value: the count, how many differ at all, and the greatest relative difference.
int Compare(const char* before, const char* after) {
    const auto read = [](const char* path) {
        std::vector<double> values;
        std::FILE* file = std::fopen(path, "rb");
        if (!file) {
            std::perror(path);
            std::exit(2);
        }
        double value = 0;
        while (std::fread(&value, sizeof value, 1, file) == 1) {
            values.push_back(value);
        }
        std::fclose(file);
        return values;
    };
    const std::vector<double> a = read(before);
    const std::vector<double> b = read(after);
    if (a.size() != b.size()) {
        std::printf("the dumps differ in size: %zu and %zu values\n", a.size(), b.size());
        return 1;
    }
    long differ = 0;
    double greatest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) {
            continue;
        }
        ++differ;
        const double scale = std::max(std::abs(a[i]), std::abs(b[i]));
        greatest = std::max(greatest, isvalids(a[i]) && isvalids(b[i]) ? std::abs(a[i] - b[i]) / scale : HUGE_VAL);
    }
    std::printf("%zu values of %zu circles: %ld differ, the greatest relative difference %.3g\n", a.size(),
                a.size() / ValuesOf(CRepMeshPoint{}).size(), differ, greatest);
    return greatest <= 1e-12 ? 0 : 1;
}

/// With an argument, runs one part once on one thread, for an instruction count:
///     valgrind --tool=callgrind build/release/bench/search_ratio bare|governing|every
/// A second argument "digest" adds a digest of the stored results, to show that a change to the search leaves them
/// as they were; it is left out of the count. "dump FILE" writes every value of every circle kept, and
///     search_ratio compare BEFORE AFTER
/// compares two such files value by value.
int RunOnePart(const std::string& part, const test::Section& section, const CCase& analysisCase, long total,
               bool withDigest, const char* dumpTo) {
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
    if (dumpTo) {
        Dump(mesh, dumpTo);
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
    if (argc > 3 && std::string(argv[1]) == "compare") {
        return Compare(argv[2], argv[3]);
    }
    if (argc > 1) {
        const bool dump = argc > 3 && std::string(argv[2]) == "dump";
        return RunOnePart(argv[1], section, analysisCase, total, argc > 2 && std::string(argv[2]) == "digest",
                          dump ? argv[3] : nullptr);
    }

    SearchConditions every{CRepeateKey::FromCase(analysisCase), {}, {}};
    SearchConditions governing = every;
    governing.key.keepEveryCircle = false;
    const int cores = UsableCores();

    // First, while nothing else has been held: what the search on every core adds to the resident memory at its
    // peak, per circle kept.
    double peakAdded = 0;
    double peakTotal = 0;
    std::size_t keptForMemory = 0;
    const bool peakKnown = ResetPeakMemory();
    {
        const double before = StatusBytes("VmRSS");
        const CRepMesh mesh = circles.CalcRepeate(section.conditions, analysisCase, every, {.threads = cores});
        peakTotal = StatusBytes("VmHWM");
        peakAdded = peakTotal - before;
        keptForMemory = mesh.circles.size();
    }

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

    // Wall time on one thread, on 8 and on every core, each run in turn in every round.
    const std::string oneCoreBytes = test::StoredBytes(oneCore);
    const std::array<int, 3> threadCounts{1, std::min(8, cores), cores};
    std::array<double, 3> wall{1e300, 1e300, 1e300};
    bool same = true;
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t t = 0; t < threadCounts.size(); ++t) {
            CRepMesh mesh;
            wall[t] = std::min(wall[t], BestOf(1, WallSeconds, [&] {
                                   mesh = circles.CalcRepeate(section.conditions, analysisCase, every,
                                                              {.threads = threadCounts[t]});
                               }));
            same = same && test::StoredBytes(mesh) == oneCoreBytes;
        }
    }

    std::printf("circles tried %ld, with an Fs %d, kept %zu (bare loop checksum %.3f)\n", total, oneCore.circleCount,
                oneCore.circles.size(), sum / static_cast<double>(total));
    std::printf("one core, processor time, the least of %d rounds: bare loop %.3f s\n", kRounds, bareTime);
    std::printf("  search keeping the governing circles %.3f s = %.2f x the bare loop (at most 1.0)\n", governingTime,
                governingTime / bareTime);
    std::printf("  search keeping every circle          %.3f s = %.2f x the bare loop (at most 1.15)\n", everyTime,
                everyTime / bareTime);
    std::printf(
        "  search keeping every circle = %.2f x CircleCalculator::Calculate over the same circles (%.3f s, "
        "at most 1.3)\n",
        everyTime / calculatorTime, calculatorTime);
    std::printf(
        "wall time, the least of %d rounds, keeping every circle: one thread %.3f s; %d threads %.3f s = %.3f of one "
        "(at most 1/6 on 8); %d threads %.3f s = %.3f of one (at most 1/10 on 15); results %s\n",
        kRounds, wall[0], threadCounts[1], wall[1], wall[1] / wall[0], threadCounts[2], wall[2], wall[2] / wall[0],
        same ? "byte-identical" : "DIFFER");
    if (peakKnown) {
        std::printf(
            "memory: a record is %zu bytes; the search on %d threads adds %.0f bytes per kept circle to the "
            "resident memory at its peak (at most 280), for %zu circles; the whole peak is %.0f MB\n",
            sizeof(CRepMeshPoint), cores, peakAdded / static_cast<double>(keptForMemory), keptForMemory,
            peakTotal / 1e6);
    } else {
        std::printf("memory: a record is %zu bytes; the peak of the resident memory cannot be reset here\n",
                    sizeof(CRepMeshPoint));
    }
    std::printf("load: %s", LoadAverage().c_str());
    return same && found == oneCore.circleCount ? 0 : 1;
}
