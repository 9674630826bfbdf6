#include <atomic>
#include <chrono>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "fixtures.h"
#include "mesh_of.h"
#include "platform/base/archive.h"
#include "platform/base/document_version.h"
#include "platform/calc/methods/calc_base.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/arc_set.h"
#include "platform/calc/search/circle_reinforcement.h"
#include "platform/calc/search/repeat_list.h"
#include "platform/calc/slices/sliding_mass.h"
#include "platform/input/geometry/stored_range.h"
#include "platform/input/view/view_inf.h"
#include "support/round_trip.h"

namespace test {
namespace {

/// A slope of two soils, wet, with a seismic condition, and a search of 5 × 5 centres and 13 radii.
Slope SearchedSlope() {
    Slope slope({{{{6, 4}, {6, 6}, {14, 10}, {40, 10}, {40, 3}}, 18, 8, 32},
                 {{{-20, 0}, {0, 0}, {6, 4}, {40, 3}, {40, -6}, {-20, -6}}, 17, 18, 12}},
                Side::AsWritten);
    slope.SetWater({{-20, 0}, {0, 0}, {20, 6}, {40, 7}});
    slope.SetKh(0.15);
    slope.analysisCase.plannedFs = {1.5, 1.1};
    slope.analysisCase.SetSikiSelect(Formula::Bishop);
    slope.SetSearch({{-4, 12, 4}, {8, 28, 5}, {6.3, 36.3, 2.5}});
    return slope;
}

CRepMesh Search(const Slope& slope, const SearchControl& control, CRepeateKey key) {
    return CArcSetRadius(*slope.analysisCase.search)
        .CalcRepeate(slope.list, slope.analysisCase, SearchConditions{key, {}, {}}, control);
}

CRepMesh Search(const Slope& slope, const SearchControl& control = {}) {
    return Search(slope, control, CRepeateKey::FromCase(slope.analysisCase));
}

/// The circles of the extremes of FindMinMaxResult's rule, in the order of its members; none where there is none.
std::vector<std::optional<SlipCircle>> ExtremeCircles(const sMeshDataMinMaxInfo& info) {
    std::vector<std::optional<SlipCircle>> circles;
    for (const sPointValue* each : {&info.minFs, &info.minFsSeismic, &info.maxPr, &info.maxPrSeismic, &info.minFsAfter,
                                    &info.minFsAfterSeismic, &info.minKyPeak, &info.minKyResidual}) {
        circles.push_back(each->point ? std::optional(each->point->circle) : std::nullopt);
    }
    return circles;
}

// The threads find the extremes of the mesh as they write its circles: the same circles as a search of them all, on
// any number of threads, and the first of equal values in mesh order.
TEST(SearchRun, FindsTheExtremesOfEveryCircleOnItsThreads) {
    Slope slope = SearchedSlope();
    const CRepMesh one = Search(slope, {.threads = 1});
    const auto scanned = ExtremeCircles(FindMinMaxResult(one.FullSizeResult()));
    EXPECT_TRUE(scanned[0] && scanned[1] && scanned[2] && scanned[3]);
    for (const int threads : {1, 3, 8}) {
        const CRepMesh mesh = Search(slope, {.threads = threads});
        ASSERT_TRUE(mesh.foundExtremes);
        EXPECT_EQ(ExtremeCircles(mesh.GetMinMaxInfo()), scanned) << threads;
        EXPECT_EQ(mesh.GetMinMaxInfo().minFs.index, FindMinMaxResult(mesh.FullSizeResult()).minFs.index);
    }
    // Every circle of one centre alike: the first one holds.
    CRepMesh same = one;
    for (CRepMeshPoint& point : same.circles) {
        point.Of(Condition::Normal).fs = 1.5;
    }
    same.foundExtremes.reset();
    EXPECT_EQ(same.GetMinMaxInfo().minFs.index, 0);
}

// A caller that needs only the extremes keeps each centre's governing circles, which give the extremes of a search
// that keeps every circle: the same values on the same circles. A case's own calculation searches so.
TEST(SearchRun, OneForTheExtremesKeepsTheGoverningCircles) {
    const Slope slope = SearchedSlope();
    const CRepMesh every = Search(slope);
    const CRepMesh governing = Search(slope, {.threads = 3, .extremesOnly = true});
    ASSERT_TRUE(every.allKept);
    EXPECT_FALSE(governing.allKept);
    EXPECT_EQ(governing.circleCount, every.circleCount);
    EXPECT_LT(governing.circles.size(), every.circles.size() / 2);
    for (int centre = 0; centre < governing.GetCentreCount(); ++centre) {
        EXPECT_LE(governing.CirclesOf(centre).size(), 4u);
    }
    const sMeshDataMinMaxInfo all = every.GetMinMaxInfo();
    const sMeshDataMinMaxInfo kept = governing.GetMinMaxInfo();
    const auto circles = ExtremeCircles(all);
    const auto governingCircles = ExtremeCircles(kept);
    // Of Fs and Pr of each condition; reinforcement and Ky are not in this search.
    EXPECT_EQ(std::vector(circles.begin(), circles.begin() + 4),
              std::vector(governingCircles.begin(), governingCircles.begin() + 4));
    const CaseResult result = CalculateCase(slope.list, slope.analysisCase);
    EXPECT_EQ(result.result, (FsPr{all.minFs.value, all.minFsSeismic.value, all.maxPr.value, all.maxPrSeismic.value}));
    EXPECT_EQ(result.criticalCircle, circles[0]);
    EXPECT_EQ(result.criticalCircleSeismic, circles[1]);
}

// The governing circles hold every extreme that a search reports: a search that works out Ky keeps, about each
// centre, the circle of least Ky too, so that the mesh's least Ky is that of a search that keeps every circle.
TEST(SearchRun, TheGoverningCirclesHoldTheLeastKy) {
    Slope slope = SearchedSlope();
    slope.analysisCase.SetSikiSelect(Formula::FelleniusRevise);
    const SearchConditions conditions{CRepeateKey::FromCase(slope.analysisCase), {}, {}, true};
    const CArcSetRadius search(*slope.analysisCase.search);
    const CRepMesh every = search.CalcRepeate(slope.list, slope.analysisCase, conditions, {.threads = 2});
    const CRepMesh governing =
        search.CalcRepeate(slope.list, slope.analysisCase, conditions, {.threads = 2, .extremesOnly = true});
    ASSERT_TRUE(every.allKept);
    ASSERT_FALSE(governing.allKept);
    const sMeshDataMinMaxInfo all = every.GetMinMaxInfo();
    const sMeshDataMinMaxInfo kept = governing.GetMinMaxInfo();
    ASSERT_TRUE(all.minKyPeak.point && kept.minKyPeak.point);
    EXPECT_EQ(kept.minKyPeak.value, all.minKyPeak.value);
    EXPECT_EQ(kept.minKyPeak.point->circle, all.minKyPeak.point->circle);
    EXPECT_EQ(kept.minFs.value, all.minFs.value);
}

TEST(SearchRun, GivesTheSameBytesOnAnyNumberOfThreads) {
    const Slope slope = SearchedSlope();
    const CRepMesh one = Search(slope, {.threads = 1});
    for (const int threads : {2, 3, 8}) {
        CRepMesh many = Search(slope, {.threads = threads});
        CRepMesh first = one;
        EXPECT_EQ(StoredBytes(many), StoredBytes(first)) << threads;
    }
    // Circles are in mesh order: centre by centre, radius by radius.
    for (std::size_t i = 1; i < one.circles.size(); ++i) {
        const CRepMeshPoint& a = one.circles[i - 1];
        const CRepMeshPoint& b = one.circles[i];
        EXPECT_TRUE(a.centre < b.centre || (a.centre == b.centre && a.circle.radius < b.circle.radius));
    }
}

/// Sets a stop flag at its hundredth call.
class StoppingReinforcement : public CircleReinforcement {
public:
    explicit StoppingReinforcement(std::atomic<bool>& stop) : m_stop(stop) {}
    ReinforcedValues Reinforce(const SlidingMass&, const CCalcBase&, const CCalcInfo&, double, PrForm) const override {
        if (++m_calls == 100) {
            m_stop = true;
        }
        return {};
    }

private:
    std::atomic<bool>& m_stop;
    mutable std::atomic<int> m_calls = 0;
};

TEST(SearchRun, StopsWhenAskedAndKeepsWhatItFound) {
    const Slope slope = SearchedSlope();
    const CRepMesh whole = Search(slope, {.threads = 1});
    std::atomic<bool> stop = false;
    const StoppingReinforcement stopping(stop);
    std::int64_t reportedTotal = 0;
    const auto progress = [&](std::int64_t done, std::int64_t total) {
        EXPECT_LE(done, total);
        reportedTotal = total;
    };
    const CRepMesh part =
        Search(slope, {.threads = 2, .stop = &stop, .progress = progress, .reinforcement = &stopping});
    EXPECT_EQ(reportedTotal, 5 * 5 * 13);
    EXPECT_TRUE(part.cancelled);
    EXPECT_FALSE(part.IsParfect());
    // Two conditions a circle, and each thread ends the circle it is on.
    EXPECT_LE(part.circles.size(), 52u);
    EXPECT_GE(part.circles.size(), 45u);
    for (const CRepMeshPoint& point : part.circles) {
        const auto same = std::ranges::find_if(whole.circles, [&](const CRepMeshPoint& one) {
            return one.circle == point.circle && one.values == point.values;
        });
        EXPECT_NE(same, whole.circles.end());
    }
}

/// Holds the first thread that asks for a long while where it is to hold, and meanwhile counts the centres whose
/// circles the other threads reach; it stops the search as it lets go when asked to.
class HoldingReinforcement : public CircleReinforcement {
public:
    explicit HoldingReinforcement(bool hold, std::atomic<bool>* stop = nullptr) : m_stop(stop), m_holding(!hold) {}
    ReinforcedValues Reinforce(const SlidingMass& mass, const CCalcBase&, const CCalcInfo&, double,
                               PrForm) const override {
        const Point2D centre = mass.mainCircle->centre;
        if (!m_holding.exchange(true)) {
            m_held = centre;
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            while (std::chrono::steady_clock::now() < until && OthersReached() <= kEnough) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            m_reached = OthersReached();
            m_released = true;
            if (m_stop) {
                *m_stop = true;
            }
        } else if (!m_released) {
            const std::scoped_lock lock(m_mutex);
            if (centre.x != m_held.x || centre.y != m_held.y) {
                m_others.emplace(centre.x, centre.y);
            }
        }
        return {};
    }
    /// How many centres the other threads reached while the first was held.
    std::size_t Reached() const { return m_reached; }
    static constexpr std::size_t kEnough = 200;

private:
    std::size_t OthersReached() const {
        const std::scoped_lock lock(m_mutex);
        return m_others.size();
    }
    std::atomic<bool>* m_stop;
    mutable std::atomic<bool> m_holding;
    mutable std::atomic<bool> m_released = false;
    mutable Point2D m_held;
    mutable std::mutex m_mutex;
    mutable std::set<std::pair<double, double>> m_others;
    mutable std::size_t m_reached = 0;
};

// A thread that is held up does not let the others run on without bound: what they find waits for it in memory. The
// circles are the same as on one thread, and a stop while threads wait ends the search.
TEST(SearchRun, RunsOnlySoFarAheadOfAThreadHeldUp) {
    Slope slope = SearchedSlope();
    slope.SetSearch({{-4, 12, 0.5}, {8, 28, 0.5}, {6.3, 36.3, 7.5}});
    const HoldingReinforcement free(false);
    const CRepMesh one = Search(slope, {.threads = 1, .reinforcement = &free});
    const HoldingReinforcement holding(true);
    CRepMesh held = Search(slope, {.threads = 3, .reinforcement = &holding});
    ASSERT_GT(one.GetCentreCount(), 1000);
    // 16 centres a thread may run ahead of the first one not written into the mesh; those before the held one.
    EXPECT_LE(holding.Reached(), 3u * 16u + 2u);
    CRepMesh first = one;
    EXPECT_EQ(StoredBytes(held), StoredBytes(first));

    std::atomic<bool> stop = false;
    const HoldingReinforcement stopping(true, &stop);
    const CRepMesh part = Search(slope, {.threads = 3, .stop = &stop, .reinforcement = &stopping});
    EXPECT_TRUE(part.cancelled);
    EXPECT_LT(part.circles.size(), one.circles.size());
}

/// Tells each condition apart and counts its calls.
class CountingReinforcement : public CircleReinforcement {
public:
    ReinforcedValues Reinforce(const SlidingMass& mass, const CCalcBase& method, const CCalcInfo& info,
                               double plannedFs, PrForm form) const override {
        ++calls;
        const Solution solution = method.Solve(plannedFs, form);
        return {.fs = solution.fs * 1.25, .ph = static_cast<double>(mass.slices.size()), .ps = info.quake ? 1.0 : 0.0};
    }
    mutable std::atomic<int> calls = 0;
};

TEST(SearchRun, AsksTheReinforcementForEachConditionOfEachCircle) {
    const Slope slope = SearchedSlope();
    const CountingReinforcement reinforcement;
    const CRepMesh mesh = Search(slope, {.threads = 3, .reinforcement = &reinforcement});
    ASSERT_FALSE(mesh.circles.empty());
    EXPECT_EQ(reinforcement.calls, 2 * mesh.circleCount);
    for (const CRepMeshPoint& point : mesh.circles) {
        for (const Condition condition : kConditions) {
            EXPECT_DOUBLE_EQ(point.ReinforcedOf(condition).fs, 1.25 * point.Of(condition).fs);
            EXPECT_EQ(point.ReinforcedOf(condition).ps, condition == Condition::Seismic ? 1.0 : 0.0);
            EXPECT_GT(point.ReinforcedOf(condition).ph, 5);
        }
    }
}

TEST(SearchRun, KeepsTheGoverningCirclesOnlyWhenTheKeySaysSo) {
    const Slope slope = SearchedSlope();
    CRepeateKey key = CRepeateKey::FromCase(slope.analysisCase);
    const CRepMesh every = Search(slope, {}, key);
    key.keepEveryCircle = false;
    const CRepMesh governing = Search(slope, {}, key);
    EXPECT_FALSE(governing.allKept);
    EXPECT_EQ(governing.circleCount, every.circleCount);
    EXPECT_LT(governing.circles.size(), every.circles.size());
    const sMeshDataMinMaxInfo a = every.GetMinMaxInfo();
    const sMeshDataMinMaxInfo b = governing.GetMinMaxInfo();
    EXPECT_EQ(*a.minFs.point, *b.minFs.point);
    EXPECT_EQ(*a.maxPrSeismic.point, *b.maxPrSeismic.point);
}

TEST(SearchResults, FiltersShortenTheListAndNothingIsRecomputed) {
    const Slope slope = SearchedSlope();
    CArcCase arcCase;
    arcCase.Search(slope.list, slope.analysisCase);
    const CRepMesh& mesh = *arcCase.GetResultMesh();
    const int count = mesh.circleCount;
    EXPECT_EQ(arcCase.SerialResult(), arcCase.FullSizeResult());
    EXPECT_EQ(FindMinMaxResult(arcCase.SerialResult()).minFs.value, mesh.GetMinMaxInfo().minFs.value);

    CRepeateKey& key = arcCase.GetKey();
    key.filters.fs = {true, false, kNotSet, 1.3};
    arcCase.ApplyKey();
    const auto filtered = arcCase.SerialResult();
    EXPECT_LT(filtered.size(), arcCase.FullSizeResult().size());
    EXPECT_FALSE(filtered.empty());
    for (const CRepMeshPoint* point : filtered) {
        EXPECT_TRUE(point->Of(Condition::Normal).fs <= 1.3 + 1e-9 || point->Of(Condition::Seismic).fs <= 1.3 + 1e-9);
    }
    EXPECT_EQ(mesh.circleCount, count);

    // One or two circles per centre, each the extreme of the circles of its centre that pass.
    for (const PerCentreChoice choice :
         {PerCentreChoice::LeastFs, PerCentreChoice::GreatestPr, PerCentreChoice::LeastFsAndGreatestPr}) {
        key.extras.perCentre = choice;
        std::map<int, int> perCentre;
        for (const CRepMeshPoint* point : arcCase.SerialResult()) {
            ++perCentre[point->centre];
            for (const CRepMeshPoint& other : mesh.CirclesOf(point->centre)) {
                if (!PassesFilters(key, other)) {
                    continue;
                }
                if (choice == PerCentreChoice::LeastFs) {
                    EXPECT_LE(point->Of(Condition::Normal).fs, other.Of(Condition::Normal).fs);
                } else if (choice == PerCentreChoice::GreatestPr) {
                    EXPECT_GE(point->Of(Condition::Normal).pr, other.Of(Condition::Normal).pr);
                }
            }
        }
        for (const auto& [centre, n] : perCentre) {
            EXPECT_LE(n, choice == PerCentreChoice::LeastFsAndGreatestPr ? 2 : 1);
        }
    }

    // A copy without filters counts every circle, as "全データ件数" does.
    CRepeateKey unfiltered = key;
    unfiltered.SetNoFilter();
    EXPECT_EQ(mesh.SerialResult(unfiltered), mesh.FullSizeResult());
}

TEST(SearchResults, TheLeastKyOfACentreIsTheCircleThatYieldsFirst) {
    Slope slope = SearchedSlope();
    slope.analysisCase.SetSikiSelect(Formula::FelleniusRevise);
    SearchConditions conditions{CRepeateKey::FromCase(slope.analysisCase), {}, {}, true};
    CArcCase arcCase;
    arcCase.SetKey(conditions.key);
    arcCase.SetResultMesh(
        CArcSetRadius(*slope.analysisCase.search).CalcRepeate(slope.list, slope.analysisCase, conditions, {}));
    const CRepMesh& mesh = *arcCase.GetResultMesh();
    arcCase.GetKey().extras.perCentre = PerCentreChoice::LeastKy;

    // The seismic Fs of a circle at Kh is 1 at its Ky and above 1 below it: at the least Ky of a centre, none of the
    // centre's circles has yet fallen below 1, and the chosen one stands at 1.
    const auto fsAt = [&slope](const CRepMeshPoint& point, double kh) {
        CCase atKh = slope.analysisCase;
        atKh.kh = kh;
        const CSpSlideFace face = point.TransSpSlide();
        return CalculateStability(slope.list, atKh, {.slipSurface = &face}).result.fsSeismic;
    };
    std::map<int, int> perCentre;
    for (const CRepMeshPoint* point : arcCase.SerialResult()) {
        ++perCentre[point->centre];
        if (point->kyPeak == 0.0) {
            EXPECT_LE(point->Of(Condition::Normal).fs, 1.0);  // it stands at Fs ≦ 1 without an earthquake
            continue;
        }
        EXPECT_NEAR(fsAt(*point, point->kyPeak), 1.0, 1e-7);
        for (const CRepMeshPoint& other : mesh.CirclesOf(point->centre)) {
            if (isvalids(other.kyPeak) && PassesFilters(arcCase.GetKey(), other)) {
                EXPECT_GT(fsAt(other, point->kyPeak), 1.0 - 1e-7);
            }
        }
    }
    EXPECT_GT(perCentre.size(), 10u);
    for (const auto& [centre, n] : perCentre) {
        EXPECT_EQ(n, 1) << centre;
    }
}

TEST(SearchResults, EachSortKeyOrdersByItsQuantityAndTiesKeepMeshOrder) {
    const Slope slope = SearchedSlope();
    CArcCase arcCase;
    arcCase.Search(slope.list, slope.analysisCase);
    std::mt19937 random(13);
    for (const SortKey key : {SortKey::Display, SortKey::X, SortKey::Y, SortKey::Radius, SortKey::Fs, SortKey::Pr,
                              SortKey::Depth, SortKey::FsSeismic, SortKey::PrSeismic, SortKey::KyPeak, SortKey::T,
                              SortKey::TSeismic, SortKey::S, SortKey::SSeismic, SortKey::FsAfter}) {
        for (const int direction : {0, 1}) {
            // A list that an earlier sort has left in another order: its ties still come in mesh order.
            auto list = arcCase.FullSizeResult();
            std::ranges::shuffle(list, random);
            CRepMesh::SortSerial(list, key, direction);
            for (std::size_t i = 1; i < list.size(); ++i) {
                const double a = SortValue(*list[i - 1], key);
                const double b = SortValue(*list[i], key);
                if (!isvalids(b)) {
                    continue;
                }
                ASSERT_TRUE(isvalids(a)) << static_cast<int>(key);
                EXPECT_TRUE(direction == 0 ? a <= b : a >= b) << static_cast<int>(key);
                if (a == b) {
                    EXPECT_LT(list[i - 1], list[i]) << static_cast<int>(key);
                }
            }
        }
    }
    const CRepMeshPoint& some = arcCase.GetResultMesh()->circles[3];
    EXPECT_EQ(SortValue(some, SortKey::Radius), some.circle.radius);
    EXPECT_EQ(SortValue(some, SortKey::SSeismic), some.Of(Condition::Seismic).resisting);
    EXPECT_EQ(SortValue(some, SortKey::TSeismic), some.Of(Condition::Seismic).driving);
}

/// A mesh of 5 × 4 centres with one circle each, whose Fs is the given function of the centre.
TEST(SearchResults, ContoursOfALinearFieldAreStraightLinesAtTheirLevels) {
    CRepeateKey key;
    key.draw.contourInterval = 0.1;
    CRepMesh mesh = MeshOf([](double x, double y) { return 1.0 + 0.05 * x + 0.03 * y; });
    mesh.CreateContour(key);
    // From 1.0 at (0, 0) to 1.49 at (8, 3): levels 1.1 to 1.4; 1.0 only touches a corner.
    ASSERT_EQ(mesh.contours.size(), 4u);
    for (std::size_t k = 0; k < mesh.contours.size(); ++k) {
        const CContour& contour = mesh.contours[k];
        EXPECT_NEAR(contour.level, 1.1 + 0.1 * static_cast<double>(k), 1e-12);
        for (const auto& segment : contour.segments) {
            for (const CDPoint& end : segment) {
                EXPECT_NEAR(1.0 + 0.05 * end.x + 0.03 * end.y, contour.level, 1e-9);
            }
        }
    }
    // 1.2: from x = 4 at y = 0 to x = 2.2 at y = 3, one segment in each of the three rows of cells.
    EXPECT_EQ(mesh.contours[1].segments.size(), 3u);

    // Levels end at 1.5 times the least value, where the colours end: 1.1 to 1.5 of a field that rises to 4.
    CRepMesh steep = MeshOf([](double x, double y) { return 1.0 + 0.05 * x + (y == 3 ? 3.0 : 0.0); });
    steep.CreateContour(key);
    ASSERT_EQ(steep.contours.size(), 5u);
    EXPECT_NEAR(steep.contours.back().level, 1.5, 1e-12);

    // A centre without a circle leaves its four cells open.
    CRepMesh holed = MeshOf([](double x, double y) { return x == 4 && y == 1 ? kNotSet : 1.0 + 0.05 * x; });
    holed.CreateContour(key);
    for (const CContour& contour : holed.contours) {
        for (const auto& segment : contour.segments) {
            EXPECT_FALSE(segment[0].x > 2 && segment[0].x < 6 && segment[0].y < 2 && segment[1].y < 2);
        }
    }
}

TEST(SearchResults, ExtremesTakeTheFirstOfEqualValues) {
    CRepMesh mesh = MeshOf([](double x, double) { return x < 5 ? 1.0 : 2.0; });
    const auto list = mesh.FullSizeResult();
    const sMeshDataMinMaxInfo info = FindMinMaxResult(list);
    EXPECT_EQ(info.minFs.index, 0);
    EXPECT_EQ(info.minFs.point, list[0]);
    EXPECT_EQ(info.minFs.value, 1.0);
    EXPECT_EQ(info.minFsSeismic.point, nullptr);
    mesh.MovTypicalFromResarray({});
    EXPECT_EQ(mesh.GetTypical(7), &mesh.circles[7]);

    // A click halfway between the centres (0, 0) and (2, 0), circles 0 and 4, picks the first.
    CArcCase arcCase;
    arcCase.SetResultMesh(mesh);
    ASSERT_TRUE(arcCase.SetCurrentSelectPoint({1, 0}, 5));
    EXPECT_EQ(arcCase.GetResultMesh()->GetCurrentIndex(), 0);
    EXPECT_FALSE(arcCase.SetCurrentSelectPoint({1, 20}, 5));
}

TEST(SearchResults, ACircleSwitchedOffInTheDrawingStandsForNoCentreButStaysListed) {
    CRepMesh mesh = MeshOf([](double x, double y) { return 1.0 + 0.05 * x + 0.03 * y; });
    mesh.circles[0].shown = false;
    const CRepeateKey key;
    mesh.MovTypicalFromResarray(key);
    EXPECT_EQ(mesh.GetTypical(0), nullptr);
    EXPECT_EQ(mesh.GetTypical(1), &mesh.circles[1]);
    EXPECT_EQ(mesh.SerialResult(key).size(), mesh.circles.size());
}

TEST(SearchStorage, AnArcCaseSurvivesByteForByteAndRefusesDamage) {
    const Slope slope = SearchedSlope();
    CArcCase arcCase;
    arcCase.Search(slope.list, slope.analysisCase);
    arcCase.GetKey().filters.depth = {true, false, 1.0, kNotSet};
    arcCase.SetCurrentSelectIndex(5);
    const std::string bytes = StoredBytes(arcCase);
    CArcCase loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(StoredBytes(loaded), bytes);
    EXPECT_EQ(loaded.GetCurrentSelectPoint(), &loaded.GetResultMesh()->circles[5]);
    EXPECT_EQ(loaded.SerialResult().size(), arcCase.SerialResult().size());

    for (std::size_t length = 0; length < bytes.size(); length += 97) {
        CArcCase cut;
        EXPECT_THROW(LoadBytes(cut, bytes.substr(0, length)), ArchiveError);
    }
    std::mt19937 random(464);
    for (int trial = 0; trial < 300; ++trial) {
        std::string damaged = bytes;
        damaged[random() % damaged.size()] ^= static_cast<char>(1 + random() % 255);
        CArcCase opened;
        try {
            LoadBytes(opened, damaged);
        } catch (const ArchiveError&) {
            continue;
        }
        // What opens is usable: its lists, extremes and drawing settings hold together.
        const auto list = opened.SerialResult();
        FindMinMaxResult(opened.FullSizeResult());
        if (const CRepMesh* mesh = opened.GetResultMesh()) {
            for (int centre = 0; centre < mesh->GetCentreCount(); ++centre) {
                for (const CRepMeshPoint& point : mesh->CirclesOf(centre)) {
                    EXPECT_EQ(point.centre, centre);
                }
            }
        }
    }
}

TEST(SearchStorage, ReadsTheMeshOfAnOlderDocument) {
    // The older layout: centres, then each centre's governing circle with its children, the count and the fault.
    CArchive ar = CArchive::ForStoring();
    CCenterMesh centres{{0, 4, 2}, {10, 12, 2}};
    centres.Serialize(ar);
    const auto circle = [&ar](double x, double y, double r, double fs) {
        double left = x - 1, right = x + 1, seismic = kNotSet, pr = 50, prSeismic = kNotSet;
        ar.Exchange(x, y, r, left, right, fs, seismic, pr, prSeismic);
    };
    ar.ExchangeCount(2);
    circle(0, 12, 8, 1.2);
    ar.ExchangeCount(1);
    circle(0, 12, 9, 1.3);
    circle(4, 10, 7, 1.1);
    ar.ExchangeCount(0);
    int count = 40;
    CalcFault fault = CalcFault::None;
    ar.Exchange(count);
    ar.Exchange(fault);

    const auto older = UseDocVersion(kFirstVersionWithSearchKeys - 1);
    CRepMesh mesh;
    LoadBytes(mesh, ar.Bytes());
    ASSERT_EQ(mesh.circles.size(), 3u);
    EXPECT_EQ(mesh.circles[0].centre, 1);  // column 0, row 1
    EXPECT_EQ(mesh.circles[2].centre, 4);  // column 2, row 0
    EXPECT_EQ(mesh.CirclesOf(1).size(), 2u);
    EXPECT_EQ(mesh.circleCount, 40);
    EXPECT_FALSE(mesh.allKept);
}

TEST(SearchStorage, AnArcCaseOfAnOlderDocumentTakesTheKeyOfItsCase) {
    // An older list: one entry, its name and its mesh, of one centre whose circle has only a seismic Fs.
    CArchive ar = CArchive::ForStoring();
    ar.ExchangeCount(1);
    CString name = "地震時";
    bool hasMesh = true;
    ar.Exchange(name, hasMesh);
    CCenterMesh centres{{0, 0, 1}, {10, 10, 1}};
    centres.Serialize(ar);
    ar.ExchangeCount(1);
    double x = 0, y = 10, r = 8, left = -4, right = 4, fs = kNotSet, seismic = 1.1, pr = kNotSet, prSeismic = 30;
    ar.Exchange(x, y, r, left, right, fs, seismic, pr, prSeismic);
    ar.ExchangeCount(0);
    int count = 1;
    CalcFault fault = CalcFault::None;
    ar.Exchange(count, fault);

    CRepeatList list;
    {
        const auto older = UseDocVersion(kFirstVersionWithSearchKeys - 1);
        LoadBytes(list, ar.Bytes());
    }
    CCase analysisCase;
    analysisCase.SetCaseName(name);
    analysisCase.SetQuake(QuakeMode::SeismicOnly);
    analysisCase.kh = 0.2;
    CArcCase* arcCase = list.Find(analysisCase);
    ASSERT_NE(arcCase, nullptr);
    // As a new arc case of the case would have it, so that the circle, which has only a seismic Fs, stands for its
    // centre.
    EXPECT_EQ(arcCase->GetKey(), CRepeateKey::FromCase(analysisCase));
    EXPECT_EQ(arcCase->GetResultMesh()->GetTypical(0), &arcCase->GetResultMesh()->circles[0]);
}

TEST(SearchRun, TheDepthKindTouchesEachElevation) {
    Slope slope = SearchedSlope();
    const CCenterMesh centres{{-4, 12, 4}, {8, 28, 5}};
    const std::vector<double> tangents{2.0, -1.0, -4.0};
    const CArcSetDepth depth(centres, tangents);
    const CRepMesh mesh = depth.CalcRepeate(slope.list, slope.analysisCase, CRepeateKey::FromCase(slope.analysisCase));
    ASSERT_TRUE(mesh.IsParfect());
    ASSERT_GT(mesh.circles.size(), 20u);
    for (const CRepMeshPoint& point : mesh.circles) {
        const double bottom = point.circle.centreY - point.circle.radius;
        EXPECT_TRUE(std::ranges::any_of(tangents, [&](double y) { return std::abs(y - bottom) < 1e-9; })) << bottom;
        const CSpSlideFace face = point.TransSpSlide();
        EXPECT_NEAR(CalculateStability(slope.list, slope.analysisCase, {.slipSurface = &face}).result.fs,
                    point.Of(Condition::Normal).fs, 1e-8);
    }
    const CRepeatArray children = depth.SplitByTangent(mesh);
    ASSERT_EQ(children.size(), 3u);
    std::size_t split = 0;
    for (const CChildRepetition& child : children) {
        split += child.mesh.circles.size();
        EXPECT_EQ(child.comparison, child.mesh.GetMinMaxInfo().minFs.value);
    }
    EXPECT_EQ(split, mesh.circles.size());
}

TEST(SearchRun, ACrackOfTheSearchOpensWhereTheArcLiesItsDepthBelowTheGround) {
    Slope slope = SearchedSlope();
    slope.analysisCase.SetSikiSelect(Formula::Janbu);
    // About (12, 23) with R = 17 the arc meets the flat top (y = 10) at x = 12 + √120 and lies 2 m below it at x = 20.
    slope.SetSearch({{12, 12, 1}, {23, 23, 1}, {17, 17, 1}});
    SearchConditions conditions{CRepeateKey::FromCase(slope.analysisCase),
                                {.crack = true, .crackWaterDepth = 1.0},
                                {CrackDepthKind::Depth, 2.0, {}}};
    const CArcSetRadius circles(*slope.analysisCase.search);
    const CRepMesh cracked = circles.CalcRepeate(slope.list, slope.analysisCase, conditions, {});
    conditions.strength.crack = false;
    const CRepMesh whole = circles.CalcRepeate(slope.list, slope.analysisCase, conditions, {});
    ASSERT_EQ(cracked.circles.size(), 1u);
    ASSERT_EQ(whole.circles.size(), 1u);
    EXPECT_NE(cracked.circles[0].Of(Condition::Normal).fs, whole.circles[0].Of(Condition::Normal).fs);

    slope.SetCrack({.x = 20, .waterDepth = 1.0});
    const CSpSlideFace face = cracked.circles[0].TransSpSlide();
    EXPECT_NEAR(CalculateStability(slope.list, slope.analysisCase, {.slipSurface = &face}).result.fs,
                cracked.circles[0].Of(Condition::Normal).fs, 1e-8);

    // A line at the same place, 2 m below the top, gives the same crack.
    conditions.strength.crack = true;
    conditions.crackDepth = {CrackDepthKind::Line, kNotSet, {{14, 8}, {40, 8}}};
    const CRepMesh byLine = circles.CalcRepeate(slope.list, slope.analysisCase, conditions, {});
    EXPECT_NEAR(byLine.circles[0].Of(Condition::Normal).fs, cracked.circles[0].Of(Condition::Normal).fs, 1e-9);
}

TEST(SearchRun, TheYieldCoefficientBringsEachCircleToFsOne) {
    Slope slope = SearchedSlope();
    slope.analysisCase.SetSikiSelect(Formula::FelleniusRevise);
    SearchConditions conditions{CRepeateKey::FromCase(slope.analysisCase), {}, {}, true};
    const CRepMesh mesh =
        CArcSetRadius(*slope.analysisCase.search).CalcRepeate(slope.list, slope.analysisCase, conditions, {});
    // A circle that fails at rest has a negative Ky, which pulls it into the slope until its Fs is 1.
    int checked = 0;
    int negative = 0;
    for (const CRepMeshPoint& point : mesh.circles) {
        if (!isvalids(point.kyPeak)) {
            continue;
        }
        EXPECT_EQ(point.kyPeak < 0.0, point.Of(Condition::Normal).fs < 1.0);
        CCase atYield = slope.analysisCase;
        atYield.kh = point.kyPeak;
        const CSpSlideFace face = point.TransSpSlide();
        EXPECT_NEAR(CalculateStability(slope.list, atYield, {.slipSurface = &face}).result.fsSeismic, 1.0, 1e-7);
        ++checked;
        negative += point.kyPeak < 0.0;
    }
    EXPECT_GT(checked, 50);
    EXPECT_GT(negative, 0);
}

TEST(SearchRun, OverhangingCirclesAreCalculatedAndMarkedForTheFilter) {
    // Centres at y = 8 lie below the top at y = 10: an arc that reaches x = xc + R under the top rises vertically
    // there.
    Slope slope = SearchedSlope();
    const CRepMesh mesh = Search(slope);
    const auto topAt = [](double x) { return x <= 0 ? 0.0 : x < 6 ? x * 4 / 6 : x < 14 ? 6 + (x - 6) / 2 : 10.0; };
    std::size_t overhanging = 0;
    for (const CRepMeshPoint& point : mesh.circles) {
        const SlipCircle& c = point.circle;
        const bool buriedEnd = std::abs(c.rightX - (c.centreX + c.radius)) < 1e-9 && topAt(c.rightX) > c.centreY;
        EXPECT_EQ(point.overhang, buriedEnd) << c.centreX << " " << c.centreY << " " << c.radius;
        if (!point.overhang) {
            continue;
        }
        ++overhanging;
        // Calculated again as a given slip surface, which gets the same vertical end.
        const CSpSlideFace face = point.TransSpSlide();
        const FsPr given = CalculateStability(slope.list, slope.analysisCase, {.slipSurface = &face}).result;
        EXPECT_NEAR(given.fs, point.Of(Condition::Normal).fs, 1e-8);
        EXPECT_NEAR(given.fsSeismic, point.Of(Condition::Seismic).fs, 1e-8);
    }
    ASSERT_GT(overhanging, 5u);

    CRepeateKey key = CRepeateKey::FromCase(slope.analysisCase);
    EXPECT_EQ(mesh.SerialResult(key).size(), mesh.circles.size());
    key.filters.excludeOverhang = true;
    const std::vector<const CRepMeshPoint*> shown = mesh.SerialResult(key);
    EXPECT_EQ(shown.size(), mesh.circles.size() - overhanging);
    EXPECT_TRUE(std::ranges::none_of(shown, [](const CRepMeshPoint* p) { return p->overhang; }));
    EXPECT_EQ(mesh.circleCount, static_cast<int>(mesh.circles.size()));
}

// A stored circle holds a word of 4 bytes that tells which values are set, its centre (4), its flags (1) and the
// values that are set, 8 bytes each; it loads as it was, whichever values are set.
TEST(SearchRecords, CompactCirclesKeepWhatIsSet) {
    CRepMeshPoint bare;
    bare.circle = {1.5, 20.25, 12.0, -3.0, 9.5};
    bare.Of(Condition::Normal).fs = 1.25;
    bare.centre = 7;
    bare.overhang = true;
    CRepMeshPoint full = bare;
    full.Of(Condition::Normal) = {1.25, 33.0, 410.5, 328.4};
    full.Of(Condition::Seismic) = {0.95, 70.0, 380.0, 400.0};
    full.reinforced[0] = {1.4, 5.0, 12.0, 3.0, 8.0, 2.0, 450.0};
    full.reinforced[1] = {1.1, 15.0, 11.0, 2.5, 7.5, 1.5, 420.0};
    full.maxDepth = 4.25;
    full.kyPeak = 0.21;
    full.kyResidual = 0.12;
    full.f0 = 1.07;
    full.shown = false;
    full.adopted = true;
    const struct {
        CRepMeshPoint point;
        std::size_t values;
    } cases[] = {{bare, 6}, {full, 31}};
    for (const auto& [point, values] : cases) {
        CRepMeshPoint stored = point;
        const std::string bytes = StoredBytes(stored);
        EXPECT_EQ(bytes.size(), 9 + 8 * values);
        CRepMeshPoint loaded;
        loaded.kyPeak = 99.0;  // a value that the record does not set is not kept from before
        LoadBytes(loaded, bytes);
        EXPECT_EQ(loaded, point);
    }
    EXPECT_EQ(kLargestStoredCircleBytes, 9u + 8 * 31);

    // A word that names a value beyond the last is damage.
    CRepMeshPoint stored = bare;
    std::string damaged = StoredBytes(stored);
    damaged[3] = static_cast<char>(damaged[3] | 0x80);
    CRepMeshPoint loaded;
    EXPECT_THROW(LoadBytes(loaded, damaged), ArchiveError);
}

TEST(SearchRun, JanbuCirclesKeepTheirCorrectionFactor) {
    // Ground y = −x; about (5, 10) with R = 14 the arc meets it at the ends of a chord L = 2·√(14² − 15²/2) = 18.2757
    // and lies d = 14 − 15/√2 = 3.3934 below it: d/L = 0.185678, and with c and φ, b1 = 0.5:
    // f0 = 1 + 0.5·(0.185678 − 1.4·0.185678²) = 1.068706.
    for (const Side side : kBothSides) {
        Slope slope({{{{-30, 30}, {30, -30}, {30, -60}, {-30, -60}}}}, side);
        slope.SetSearch({{5, 5, 1}, {10, 10, 1}, {14, 14, 1}});
        for (const Formula formula : {Formula::Janbu, Formula::Bishop}) {
            slope.analysisCase.SetSikiSelect(formula);
            const CRepMesh mesh = Search(slope);
            ASSERT_EQ(mesh.circles.size(), 1u);
            const double f0 = mesh.circles[0].f0;
            if (formula == Formula::Bishop) {
                EXPECT_FALSE(isvalids(f0));
                continue;
            }
            // The slices sample the depth at their edges and middles, 1° apart at most.
            EXPECT_NEAR(f0, 1.068706, 2e-4);
            // Stored from this version on; a record of the version before has none.
            CRepMeshPoint loaded;
            CRepMeshPoint point = mesh.circles[0];
            LoadBytes(loaded, StoredBytes(point));
            EXPECT_EQ(loaded.f0, f0);
            const auto wide = UseDocVersion(kFirstVersionWithCompactCircles - 1);
            const std::string bytes = StoredBytes(point);
            LoadBytes(loaded, bytes);
            EXPECT_EQ(loaded.f0, f0);
            const auto older = UseDocVersion(kFirstVersionWithResidualStrength - 1);
            LoadBytes(loaded, bytes.substr(0, bytes.size() - sizeof(double)));
            EXPECT_FALSE(isvalids(loaded.f0));
            EXPECT_EQ(loaded.circle, point.circle);
        }
    }
}

TEST(SearchRun, TheResidualYieldCoefficientTakesTheResidualStrengthOfEachSoil) {
    // The segment under the ground y = −x about (5, 10), R = 14: central angle θ = 2·asin(9.1378/14) = 1.42229, area
    // R²/2·(θ − sinθ) = 42.4632 m², W = 849.265 kN/m, its centroid d = 4R·sin³(θ/2)/(3(θ − sinθ)) = 11.9791 m from
    // the centre along the normal of the ground, arc l = Rθ = 19.9121 m. With cr = 40 and φr = 0, by moments about the
    // centre Fs = cr·l·R / (W·(1 + Kh)·d/√2), which is 1 at Kh = 40·19.9121·14·√2 / (849.265·11.9791) − 1 = 0.55007.
    for (const Side side : kBothSides) {
        Slope slope({{{{-30, 30}, {30, -30}, {30, -60}, {-30, -60}}, 20, 50, 30}}, side);
        slope.SetSearch({{5, 5, 1}, {10, 10, 1}, {14, 14, 1}});
        slope.analysisCase.SetSikiSelect(Formula::Fellenius);
        slope.SetKh(0.1);
        SearchConditions conditions{CRepeateKey::FromCase(slope.analysisCase), {.residual = true}, {}, true};
        const auto search = [&] {
            const CRepMesh mesh =
                CArcSetRadius(*slope.analysisCase.search).CalcRepeate(slope.list, slope.analysisCase, conditions, {});
            EXPECT_EQ(mesh.circles.size(), 1u);
            return mesh.circles.empty() ? CRepMeshPoint{} : mesh.circles[0];
        };
        // A soil without a residual strength gives no residual Ky, and stops nothing.
        const CRepMeshPoint unknown = search();
        EXPECT_GT(unknown.kyPeak, 0.55);
        EXPECT_FALSE(isvalids(unknown.kyResidual));

        CStratumProp& soil = slope.list.GetStratumProp(0);
        soil.residualCohesion = 40;
        soil.residualPhi = 0;
        const CRepMeshPoint point = search();
        EXPECT_NEAR(point.kyResidual, 0.55007, 2e-4);  // α turns within a slice of up to 2°
        EXPECT_EQ(point.kyPeak, unknown.kyPeak);
        EXPECT_EQ(point.Of(Condition::Normal).fs, unknown.Of(Condition::Normal).fs);

        conditions.strength.residual = false;
        EXPECT_FALSE(isvalids(search().kyResidual));
    }
}

TEST(SearchRecords, TheMeshOfCentresIsPickedInTheViewWithTwoClicks) {
    // Pitches 2 and 1: from (3.2, 10.7) the cursor at (10.1, 4) gives x 3.2 to 9.2 (3 pitches of 2 within 6.9) and
    // y 4 to 10 (6 of 1 within 6.7); the second click at (12, 4) gives x 3.2 to 11.2.
    CArcSetRadius radius({{0, 0, 2}, {0, 0, 1}, {5, 10, 1}});
    EXPECT_FALSE(radius.OnMouseMove(nullptr, nullptr, {8, 8}));
    EXPECT_TRUE(radius.OnLButtonDown(nullptr, nullptr, {3.2, 10.7}));
    EXPECT_TRUE(radius.IsPicking());
    EXPECT_TRUE(radius.OnMouseMove(nullptr, nullptr, {10.1, 4}));
    const CircleSearchSetting& picked = radius.GetCircles();
    EXPECT_EQ(picked.centreX.first, 3.2);
    EXPECT_NEAR(picked.centreX.last, 9.2, 1e-12);
    EXPECT_EQ(picked.centreY.first, 4);
    EXPECT_NEAR(picked.centreY.last, 10, 1e-12);
    EXPECT_EQ(picked.centreX.GetCount() * picked.centreY.GetCount(), 4 * 7);

    EXPECT_TRUE(radius.OnLButtonDown(nullptr, nullptr, {12, 4}));
    EXPECT_FALSE(radius.IsPicking());
    EXPECT_NEAR(picked.centreX.last, 11.2, 1e-12);
    EXPECT_FALSE(radius.OnMouseMove(nullptr, nullptr, {30, 30}));
    EXPECT_NEAR(picked.centreX.last, 11.2, 1e-12);
    EXPECT_EQ(picked.radius, (SearchAxis{5, 10, 1}));  // the radii stay
    radius.InitData();
    EXPECT_EQ(radius.GetCircles(), CircleSearchSetting{});

    CArcSetDepth depth({{0, 0, 0.5}, {0, 0, 0.5}}, {2.0});
    depth.OnLButtonDown(nullptr, nullptr, {1, 1});
    depth.OnLButtonDown(nullptr, nullptr, {-1.2, 3});
    EXPECT_EQ(depth.GetCentres().x.first, -1.2);
    EXPECT_NEAR(depth.GetCentres().x.last, 0.8, 1e-12);
    EXPECT_EQ(depth.GetCentres().y.last, 3);
    CArcSetPass1 through;
    EXPECT_FALSE(through.OnLButtonDown(nullptr, nullptr, {1, 1}));
}

TEST(SearchRecords, AnswerTheirAccessors) {
    CArcCase arcCase;
    EXPECT_FALSE(arcCase.IsArcCalcExist());
    arcCase.SetChildReps(CRepeatArray{});
    EXPECT_TRUE(arcCase.IsArcCalcExist());
    arcCase.SetChildReps(std::nullopt);
    EXPECT_FALSE(arcCase.IsArcCalcExist());

    CRepMeshPoint point;
    sPointValue value;
    value.SetData(&point, 1.5, 3);
    value.Init();
    EXPECT_EQ(value.index, -1);
    EXPECT_EQ(value.point, nullptr);
    EXPECT_EQ(value.value, kNotSet);

    const Slope slope = SearchedSlope();
    const CArcSetPass2 pass;
    EXPECT_EQ(pass.WhatKind2(), ArcSetKind::Pass2);
    EXPECT_EQ(pass.NewChild()->WhatKind(), ArcSetKind::Pass2);
    EXPECT_EQ(pass.CalcRepeate(slope.list, slope.analysisCase, CRepeateKey{}).fault, CalcFault::NoMethod);
    EXPECT_EQ(CArcSetDepth({}, {}).NewChild()->WhatKind(), ArcSetKind::Depth);

    CArcCase searched;
    searched.Search(slope.list, slope.analysisCase);
    const CRepMesh& mesh = *searched.GetResultMesh();
    for (int centre = 0; centre < mesh.GetCentreCount(); ++centre) {
        const CRepMeshPoint* typical = mesh.GetTypical(centre);
        const auto all = mesh.CirclesOf(centre);
        ASSERT_EQ(mesh.GetChildSize(centre), typical ? static_cast<int>(all.size()) - 1 : 0);
        for (int i = 0; i < mesh.GetChildSize(centre); ++i) {
            EXPECT_NE(&mesh.GetChild(centre, i), typical);
            EXPECT_EQ(mesh.GetChild(centre, i).centre, centre);
        }
    }

    CArcSetRadius set({{0, 1, 1}, {0, 1, 1}, {1, 2, 1}});
    set.SetName("A");
    CArcSetRadius copy = set;
    copy.SetName("B");
    EXPECT_EQ(set.GetName(), "A");

    struct Case {
        CCenterMesh mesh;
        int normal;
    };
    const Case meshes[] = {{{{0, 10, 1}, {0, 5, 0.5}}, 0},
                           {{{10, 0, 1}, {0, 5, 0.5}}, 1},
                           {{{0, 10, 0}, {0, 5, 0.5}}, 1},
                           {{{0, 2000, 1}, {0, 1000, 1}}, 2}};
    for (const Case& c : meshes) {
        EXPECT_EQ(c.mesh.IsSettingNormal(), c.normal);
    }
    CCenterMesh box;
    box.SetMeshStartPos({2, 3});
    box.SetMeshEndPos({6, 4});
    box.reset_flag();
    EXPECT_EQ(box.xCount, 5);
    EXPECT_EQ(box.yCount, 2);
}

TEST(SearchRecords, TheListKeepsAnArcCaseAndItsKeyFromOneCalculationToTheNext) {
    const Slope slope = SearchedSlope();
    CRepeatList searches;
    CArcCase* arcCase = searches.FindOrAdd(slope.analysisCase);
    ASSERT_NE(arcCase, nullptr);
    arcCase->GetKey().filters.fs = {true, false, kNotSet, 1.2};
    searches.Calculate(slope.list, slope.analysisCase);
    EXPECT_EQ(searches.Find(slope.analysisCase), arcCase);
    EXPECT_TRUE(arcCase->GetKey().filters.fs.enabled);
    EXPECT_TRUE(arcCase->IsArcCalcExist());
    EXPECT_EQ(arcCase->GetKey().formula, Formula::Bishop);

    EXPECT_EQ(searches.GetActiveArcset(*arcCase), nullptr);
    searches.SetActiveCase(&slope.analysisCase);
    const auto set = searches.GetActiveArcset(*arcCase);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->WhatKind(), ArcSetKind::Radius);
    arcCase->GetSpecialSwitches().followWeakStratum = true;
    EXPECT_EQ(searches.GetActiveArcset(*arcCase), nullptr);
    EXPECT_EQ(arcCase->Search(slope.list, slope.analysisCase).fault, CalcFault::NoSlipSurface);
}

}  // namespace
}  // namespace test

TEST(SearchRecords, ContourLabelsMoveAlongTheirLinesUntilNoneCoversAnotherOrAreLeftOut) {
    // 10 pixels to the metre; every label takes 30 × 12 pixels. The second line's middle segment starts where the
    // first's label stands, so its label moves to its next segment, 2 m = 20 pixels higher; the third line has no
    // segment clear of the first.
    const auto segment = [](double x, double y) { return std::array<CDPoint, 2>{CDPoint{x, y}, CDPoint{x + 1, y}}; };
    CRepMesh mesh;
    mesh.contours = {{1.2, {segment(5, 10), segment(6, 10), segment(7, 10)}},
                     {1.3, {segment(6, 14), segment(6, 10), segment(6, 12)}},
                     {1.4, {segment(6.5, 10), segment(5.5, 10.5)}}};
    const ViewInf view(SectionExtent{0, 20, 0, 20}, {0, 0, 200, 200});
    const auto extent = [](const CString&) { return CSize{30, 12}; };
    for (const bool rightUp : {false, true}) {
        mesh.contourRightUp = rightUp;
        const std::vector<ContourLabel> labels = mesh.PlaceContourLabels(view, extent);
        ASSERT_EQ(labels.size(), 2u) << rightUp;
        EXPECT_EQ(labels[0].text, "1.200");
        EXPECT_EQ(labels[0].at, view.ToDevice({6, 10}));
        EXPECT_EQ(labels[1].text, "1.300");
        EXPECT_EQ(labels[1].at, view.ToDevice({6, 12}));
        for (const ContourLabel& label : labels) {
            // The text stands above its start when it reads from the lower left, below it otherwise.
            EXPECT_EQ(label.box.left, label.at.x);
            EXPECT_EQ(rightUp ? label.box.bottom : label.box.top, label.at.y);
            EXPECT_EQ(label.box.Size(), (CSize{30, 12}));
        }
    }
}
