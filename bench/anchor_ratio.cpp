// What 20 anchors add to a search on one core: processor time of the landslide's search with and without them, for
// each family of methods, in one run. Prints the ratios; exits 1 when the anchors change nothing or a search finds no
// circle.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <time.h>

#include "platform/calc/search/arc_case.h"
#include "platform/reinforcement/anchor_driver.h"
#include "support/round_trip.h"
#include "support/sections.h"
#include "twenty_anchors.h"

namespace {

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

struct Method {
    const char* name;
    Formula formula;
};
constexpr Method kMethods[] = {
    {"fellenius", Formula::FelleniusRevise}, {"bishop", Formula::Bishop}, {"janbu", Formula::Janbu}};

/// The landslide's search of one formula, ready to run with or without its 20 anchors.
class AnchoredSearch {
public:
    explicit AnchoredSearch(Formula formula) : m_section(test::LoadExample("landslide")) {
        m_case = &m_section.Case("深い円弧");
        m_case->SetSikiSelect(formula);
        m_case->search = bench::kAnchorSearch;
        m_driver = bench::TwentyAnchors(m_section, "深い円弧");
        m_driver.data.DataConstruct(-3);
        m_driver.data.SetCalcArrayAnchorHaiti();
        m_reinforcement = m_driver.MakeCircleReinforcement();
    }

    CRepMesh Run(bool anchors) const {
        CArcCase search;
        search.Search(m_section.conditions, *m_case,
                      {.threads = 1, .reinforcement = anchors ? m_reinforcement.get() : nullptr});
        return *search.GetResultMesh();
    }

private:
    test::Section m_section;
    CCase* m_case = nullptr;
    CAnchorDriver m_driver;
    std::unique_ptr<AnchorCircleReinforcement> m_reinforcement;
};

/// Every value that the search stores for a circle, one circle a line, for comparing two builds number by number.
void PrintValues(const CRepMesh& mesh) {
    for (const CRepMeshPoint& point : mesh.circles) {
        std::printf("%.17g %.17g %.17g", point.circle.centreX, point.circle.centreY, point.circle.radius);
        for (const Condition condition : kConditions) {
            const CircleValues& v = point.Of(condition);
            const ReinforcedValues& r = point.ReinforcedOf(condition);
            for (const double value :
                 {v.fs, v.pr, v.resisting, v.driving, r.fs, r.pr, r.ph, r.ps, r.trPull, r.trTighten, r.strengthAfter}) {
                std::printf(" %.17g", value);
            }
        }
        std::printf("\n");
    }
}

std::uint64_t Digest(CRepMesh& mesh) {
    std::uint64_t digest = 14695981039346656037ULL;
    for (const char byte : test::StoredBytes(mesh)) {
        digest = (digest ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    }
    return digest;
}

}  // namespace

/// With arguments, runs one search once, for an instruction count:
///     valgrind --tool=callgrind build/release/bench/anchor_ratio bishop with|without [digest]
/// "digest" adds a digest of the stored results, left out of the count; "values" prints them instead.
int main(int argc, char** argv) {
    if (argc > 2) {
        const auto method =
            std::ranges::find_if(kMethods, [&](const Method& m) { return argv[1] == std::string(m.name); });
        if (method == std::end(kMethods)) {
            std::fprintf(stderr, "no method %s\n", argv[1]);
            return 2;
        }
        const AnchoredSearch search(method->formula);
        CRepMesh mesh = search.Run(std::string(argv[2]) == "with");
        std::printf("%s %s: %d circles\n", method->name, argv[2], mesh.circleCount);
        if (argc > 3 && std::string(argv[3]) == "digest") {
            std::printf("stored results %016llx\n", static_cast<unsigned long long>(Digest(mesh)));
        }
        if (argc > 3 && std::string(argv[3]) == "values") {
            PrintValues(mesh);
        }
        return 0;
    }

    bool sound = true;
    constexpr int kRounds = 21;
    std::printf("one core, processor time of the landslide's search of %s circles, medians of %d rounds of 4:\n",
                "9 x 9 x 16", kRounds);
    const auto median = [](std::vector<double> values) {
        std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
        return values[values.size() / 2];
    };
    for (const Method& method : kMethods) {
        const AnchoredSearch search(method.formula);
        std::vector<double> times[2];
        std::vector<double> ratios;
        CRepMesh meshes[2];
        // Both sides in each round, close together and in turns first, so that a change of load weighs on both alike;
        // the median of the rounds' ratios leaves out the rounds that a burst of load upset.
        for (int round = 0; round < kRounds; ++round) {
            double time[2] = {};
            for (const bool anchors : round % 2 == 0 ? std::array{false, true} : std::array{true, false}) {
                const double start = ProcessorSeconds();
                for (int i = 0; i < 4; ++i) {
                    meshes[anchors] = search.Run(anchors);
                }
                time[anchors] = (ProcessorSeconds() - start) / 4;
                times[anchors].push_back(time[anchors]);
            }
            ratios.push_back(time[1] / time[0]);
        }
        const sMeshDataMinMaxInfo without = meshes[0].GetMinMaxInfo();
        const sMeshDataMinMaxInfo with = meshes[1].GetMinMaxInfo();
        sound = sound && meshes[0].circleCount > 0 && isvalids(with.minFsAfter.value) &&
                with.minFsAfter.value != without.minFs.value;
        std::printf(
            "  %-9s without %.2f ms, with 20 anchors %.2f ms = %.2f x (at most 1.3); least Fs %.4f, after %.4f\n",
            method.name, 1e3 * median(times[0]), 1e3 * median(times[1]), median(ratios), without.minFs.value,
            with.minFsAfter.value);
    }
    return sound ? 0 : 1;
}
