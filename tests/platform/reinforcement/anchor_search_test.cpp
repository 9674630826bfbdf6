#include <atomic>
#include <cstdint>
#include <new>
#include <vector>

#include <gtest/gtest.h>

#include "anchor_wedge.h"
#include "fixtures.h"
#include "platform/calc/search/arc_set.h"
#include "platform/calc/slices/slice_list.h"
#include "platform/input/shapes/slide_face.h"
#include "platform/reinforcement/anchor_driver.h"
#include "platform/reinforcement/element_forces.h"
#include "support/round_trip.h"

namespace test {
namespace {

// The wedge of the other anchor tests, searched over 3 × 3 centres and 11 radii.
using wedge::kOutline;
using wedge::LayOnFace;
using wedge::ModelAnchor;

void Equip(CAnchorDriver& driver, Slope& slope) {
    driver.SetVornelData(&slope.analysisCase, &slope.list);
    CAnchor& model = driver.data.model;
    model = ModelAnchor();
    model.lengthFree = 6;
    // As a geotextile layer: 10 m laid, TA = 30 kN/m, pull-out Fs 2 and 1.5, fill c = 5 and φ = 30°.
    model.taNormal = model.taSeismic = 30;
    model.pullOutFsNormal = 2;
    model.pullOutFsSeismic = 1.5;
    model.fillC = 5;
    model.fillPhi = 30;
    LayOnFace(driver.data, slope);
}

/// A searched circle, calculated again as the case's given slip surface with the same anchors, has the same Fs
/// after installation; so have its layers.
TEST(AnchorSearch, ASearchedCircleGivesItsFsAgainAsAGivenSurface) {
    for (const Side side : kBothSides) {
        for (const Formula formula : {Formula::Fellenius, Formula::Bishop, Formula::Janbu}) {
            for (const AnchorCalcMode mode :
                 {AnchorCalcMode::AfterInstallation, AnchorCalcMode::ByOrder, AnchorCalcMode::Geotextile}) {
                Slope slope({{kOutline}}, side);
                slope.SetSlip({{0, 0}, {20, 10}});
                slope.SetKh(0.1);
                slope.analysisCase.plannedFs = {1.2, 1.0};
                slope.analysisCase.SetSikiSelect(formula);
                slope.SetSearch({{0, 10, 5}, {12, 22, 5}, {8, 28, 2}});
                CAnchorDriver driver(mode);
                Equip(driver, slope);
                if (mode == AnchorCalcMode::Geotextile) {
                    driver.data.model.lengthFree = 10;
                    driver.data.DataConstruct(-1);
                }
                CAnchorArray all;
                driver.data.areas.GetFullAreaAnchor(all);
                for (std::size_t i = 0; i < all.size(); ++i) {
                    all[i]->order = static_cast<int>(all.size() - i);
                }
                ASSERT_TRUE(driver.CalcFsRepeat());
                const std::vector<CArcAnchorResult> searched = driver.GetResults();
                ASSERT_EQ(searched.size(), mode == AnchorCalcMode::ByOrder ? 3u : 1u);
                slope.analysisCase.SetSikiSelect(formula);

                const std::vector<CRepMesh> meshes = driver.GetStepMeshes();
                const std::optional<CircleSearchSetting> search = slope.analysisCase.search;
                slope.analysisCase.search.reset();
                const bool layers = mode == AnchorCalcMode::Geotextile;
                for (std::size_t k = 0; k < searched.size(); ++k) {
                    // The governing circle, and circles that the elements reach, from the first to the last.
                    std::vector<CRepMeshPoint> reached;
                    for (const CRepMeshPoint& point : meshes[k].circles) {
                        const ReinforcedValues& values = point.ReinforcedOf(Condition::Normal);
                        if (isvalids(values.fs) && (layers ? values.trPull : values.ph) > 1.0) {
                            reached.push_back(point);
                        }
                    }
                    ASSERT_GE(reached.size(), 3u);
                    for (const std::size_t pick : {std::size_t{0}, reached.size() / 2, reached.size() - 1}) {
                        const CRepMeshPoint& point = reached[pick];
                        const int index = slope.list.Add(point.circle.ToSlideFace());
                        slope.analysisCase.SetActive(ShapeKind::SlideFace, index);
                        ASSERT_TRUE(driver.CalcFsFix());
                        const CArcAnchorResult& fixed = driver.GetResults().at(k);
                        for (const Condition condition : kConditions) {
                            const ReinforcedValues& a = condition == Condition::Normal ? fixed.normal : fixed.seismic;
                            const ReinforcedValues& b = point.ReinforcedOf(condition);
                            EXPECT_NEAR(a.fs, b.fs, 1e-8) << static_cast<int>(formula) << static_cast<int>(mode);
                            EXPECT_NEAR(a.pr, b.pr, 1e-8);
                            EXPECT_NEAR(a.ph, b.ph, 1e-8);
                            EXPECT_NEAR(a.ps, b.ps, 1e-8);
                            EXPECT_NEAR(a.trPull, b.trPull, 1e-8);
                            EXPECT_NEAR(a.trTighten, b.trTighten, 1e-8);
                            EXPECT_NEAR(a.strengthAfter, b.strengthAfter, 1e-8);
                        }
                    }
                    const int index = slope.list.Add(searched[k].circle.value().ToSlideFace());
                    slope.analysisCase.SetActive(ShapeKind::SlideFace, index);
                    ASSERT_TRUE(driver.CalcFsFix());
                    EXPECT_NEAR(driver.GetResults().at(k).normal.fs, searched[k].normal.fs, 1e-8);
                    EXPECT_NEAR(driver.GetResults().at(k).before.fs, searched[k].before.fs, 1e-8);
                }
                slope.analysisCase.search = search;
            }
        }
    }
}

TEST(AnchorSearch, StepsOfTheSearchAddTheirAnchors) {
    Slope slope({{kOutline}}, Side::AsWritten);
    slope.SetSlip({{0, 0}, {20, 10}});
    slope.SetSearch({{0, 10, 5}, {12, 22, 5}, {8, 28, 2}});
    CAnchorDriver driver(AnchorCalcMode::ByOrder);
    Equip(driver, slope);
    CString message;
    EXPECT_FALSE(driver.CalcFsRepeat(&message));  // no orders yet
    CAnchorArray all;
    driver.data.areas.GetFullAreaAnchor(all);
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i]->order = static_cast<int>(i) + 1;
    }
    ASSERT_TRUE(driver.CalcFsRepeat(&message));
    const std::vector<CArcAnchorResult>& steps = driver.GetResults();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(driver.GetStepMeshes().size(), 3u);
    // Each step's least Fs can only grow as anchors are added, and a step starts from the last one's circle.
    for (std::size_t k = 1; k < steps.size(); ++k) {
        EXPECT_GE(steps[k].normal.fs, steps[k - 1].normal.fs - 1e-12);
        EXPECT_GE(steps[k].normal.fs, steps[k].before.fs - 1e-12);
    }

    slope.analysisCase.search.reset();
    EXPECT_FALSE(driver.CalcFsRepeat(&message));
    EXPECT_EQ(message, "繰返し円弧の条件が設定されていません。");
}

/// One search under several reinforcements gives, for each, exactly the mesh of a search with that reinforcement
/// alone, on one thread or many, with the planned Fs that brings Pr in; a stop cuts every mesh short.
TEST(AnchorSearch, OneSearchForSeveralReinforcementsIsEachSearchAlone) {
    Slope slope({{kOutline}}, Side::Mirrored);
    slope.SetSlip({{0, 0}, {20, 10}});
    slope.SetKh(0.1);
    slope.analysisCase.plannedFs = {1.2, 1.0};
    slope.analysisCase.SetSikiSelect(Formula::Bishop);
    slope.SetSearch({{0, 10, 2.5}, {12, 22, 2.5}, {8, 28, 1}});
    CAnchorDriver driver(AnchorCalcMode::ByOrder);
    Equip(driver, slope);
    driver.data.DataConstruct(-3);
    driver.data.SetCalcArrayAnchorHaiti();
    const std::unique_ptr<AnchorCircleReinforcement> one = driver.MakeCircleReinforcement(1);
    const std::unique_ptr<AnchorCircleReinforcement> every = driver.MakeCircleReinforcement();
    const std::vector<const CircleReinforcement*> each{nullptr, one.get(), every.get()};
    const CArcSetRadius circles(*slope.analysisCase.search);
    for (const bool keepEvery : {false, true}) {
        SearchConditions conditions{CRepeateKey::FromCase(slope.analysisCase), {}, {}};
        conditions.key.keepEveryCircle = keepEvery;
        for (const int threads : {1, 4}) {
            const std::vector<CRepMesh> shared =
                circles.CalcRepeateEach(slope.list, slope.analysisCase, conditions, {.threads = threads}, each);
            ASSERT_EQ(shared.size(), each.size());
            for (std::size_t k = 0; k < each.size(); ++k) {
                const CRepMesh alone = circles.CalcRepeate(slope.list, slope.analysisCase, conditions,
                                                           {.threads = threads, .reinforcement = each[k]});
                ASSERT_EQ(shared[k].circles.size(), alone.circles.size());
                ASSERT_GT(alone.circles.size(), 20u);
                EXPECT_EQ(shared[k].firstOfCentre, alone.firstOfCentre);
                EXPECT_EQ(shared[k].circleCount, alone.circleCount);
                EXPECT_FALSE(shared[k].cancelled);
                int reached = 0;
                for (std::size_t i = 0; i < alone.circles.size(); ++i) {
                    const CRepMeshPoint& a = shared[k].circles[i];
                    const CRepMeshPoint& b = alone.circles[i];
                    EXPECT_EQ(a.circle.radius, b.circle.radius);
                    for (const Condition condition : kConditions) {
                        EXPECT_EQ(a.Of(condition).fs, b.Of(condition).fs);
                        EXPECT_EQ(a.Of(condition).pr, b.Of(condition).pr);
                        const ReinforcedValues& x = a.ReinforcedOf(condition);
                        const ReinforcedValues& y = b.ReinforcedOf(condition);
                        EXPECT_EQ(x.fs, y.fs);
                        EXPECT_EQ(x.pr, y.pr);
                        EXPECT_EQ(x.ph, y.ph);
                        EXPECT_EQ(x.ps, y.ps);
                        EXPECT_EQ(x.strengthAfter, y.strengthAfter);
                    }
                    reached +=
                        isvalids(b.ReinforcedOf(Condition::Normal).ph) && b.ReinforcedOf(Condition::Normal).ph > 1.0;
                }
                // The meshes differ where they should: only the reinforced ones have anchors acting.
                EXPECT_EQ(reached > 0, each[k] != nullptr);
            }
        }
    }

    std::atomic<bool> stop = true;
    for (const CRepMesh& mesh :
         circles.CalcRepeateEach(slope.list, slope.analysisCase, {CRepeateKey::FromCase(slope.analysisCase), {}, {}},
                                 {.stop = &stop}, each)) {
        EXPECT_TRUE(mesh.cancelled);
    }
}

/// The steps of a check by installation order are one run over the circles: the progress counts every circle once,
/// never goes back and ends at the whole. A stop during that run cuts every step short at once, so only the first step
/// is kept, as far as it went.
TEST(AnchorSearch, TheStepsOfAnOrderCheckAreOneRunThatAStopCutsShort) {
    const auto orderCheck = [](Slope& slope) {
        slope.SetSlip({{0, 0}, {20, 10}});
        CAnchorDriver driver(AnchorCalcMode::ByOrder);
        Equip(driver, slope);
        CAnchorArray all;
        driver.data.areas.GetFullAreaAnchor(all);
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i]->order = static_cast<int>(all.size() - i);
        }
        return driver;
    };
    struct Report {
        std::int64_t done;
        std::int64_t total;
    };
    {
        // 11 × 11 centres and 41 radii.
        Slope slope({{kOutline}}, Side::AsWritten);
        slope.SetSearch({{0, 10, 1}, {12, 22, 1}, {8, 28, 0.5}});
        CAnchorDriver driver = orderCheck(slope);
        std::vector<Report> reports;
        ASSERT_TRUE(driver.CalcFsRepeat(nullptr, {.threads = 4, .progress = [&](std::int64_t done, std::int64_t total) {
                                                      reports.push_back({done, total});
                                                  }}));
        ASSERT_EQ(driver.GetResults().size(), 3u);
        ASSERT_FALSE(reports.empty());
        for (std::size_t i = 0; i < reports.size(); ++i) {
            EXPECT_EQ(reports[i].total, 11 * 11 * 41) << i;
            if (i > 0) {
                EXPECT_GE(reports[i].done, reports[i - 1].done) << i;
            }
        }
        EXPECT_EQ(reports.back().done, reports.back().total);
    }

    // So many circles that the first report, a tenth of a second in, comes long before the end.
    Slope slope({{kOutline}}, Side::AsWritten);
    slope.SetSearch({{0, 10, 0.05}, {12, 22, 0.05}, {8, 28, 0.1}});
    CAnchorDriver driver = orderCheck(slope);
    std::atomic<bool> stop = false;
    std::int64_t stoppedAt = -1;
    std::int64_t total = 0;
    ASSERT_TRUE(driver.CalcFsRepeat(nullptr,
                                    {.threads = 4, .stop = &stop, .progress = [&](std::int64_t done, std::int64_t all) {
                                         if (!stop) {
                                             stoppedAt = done;
                                             total = all;
                                             stop = true;
                                         }
                                     }}));
    ASSERT_EQ(total, std::int64_t{201} * 201 * 201);
    ASSERT_LT(stoppedAt, total / 2);
    ASSERT_EQ(driver.GetResults().size(), 1u);
    ASSERT_EQ(driver.GetStepMeshes().size(), 1u);
    const CRepMesh& cut = driver.GetStepMeshes().front();
    EXPECT_TRUE(cut.cancelled);
    EXPECT_EQ(driver.GetResults().front().anchorsInForce, 1);
    EXPECT_LT(cut.circleCount, total / 2);
}

/// Memory that runs out on a thread of the search reaches the caller, as it does on the calling thread, in place of
/// ending the program.
TEST(AnchorSearch, AFailureOnAThreadOfTheSearchReachesTheCaller) {
    class Exhausting : public CircleReinforcement {
    public:
        ReinforcedValues Reinforce(const SlidingMass&, const CCalcBase&, const CCalcInfo&, double,
                                   PrForm) const override {
            if (++m_calls > 50) {
                throw std::bad_alloc();
            }
            return {};
        }

    private:
        mutable std::atomic<int> m_calls = 0;
    };
    Slope slope({{kOutline}}, Side::AsWritten);
    slope.SetSearch({{0, 10, 1}, {12, 22, 1}, {8, 28, 0.5}});
    const CArcSetRadius circles(*slope.analysisCase.search);
    const SearchConditions conditions{CRepeateKey::FromCase(slope.analysisCase), {}, {}};
    for (const int threads : {1, 4}) {
        const Exhausting exhausting;
        const std::vector<const CircleReinforcement*> each{nullptr, &exhausting};
        EXPECT_THROW(circles.CalcRepeateEach(slope.list, slope.analysisCase, conditions, {.threads = threads}, each),
                     std::bad_alloc)
            << threads;
    }
}

/// The search's own path for anchors, which finds each crossing from the circle's equation and makes only the sums,
/// gives what the general one gives on every circle of a search: for each inclination rule, each effect and form, an
/// anchor at 90 degrees, one that lies wholly inside the circles and one that misses them all.
TEST(AnchorSearch, TheSearchPathGivesTheGeneralSolutionOnEveryCircle) {
    for (const Side side : kBothSides) {
        Slope slope({{kOutline}}, side);
        slope.SetSlip({{0, 0}, {20, 10}});
        CAnchorDriver driver;
        Equip(driver, slope);
        CAnchorArray all;
        driver.data.areas.GetFullAreaAnchor(all);
        ASSERT_EQ(all.size(), 3u);
        all[1]->theta = 90;
        driver.data.DataConstruct(-3);
        driver.data.SetCalcArrayAnchorHaiti();
        std::vector<CAnchor> elements(driver.data.GetCalcList().begin(), driver.data.GetCalcList().end());
        CAnchor inside = elements[0];
        inside.head = slope.On({12, 9.5});
        inside.theta = 0;
        inside.lengthFree = 0.5;
        inside.lengthBody = 0.5;
        CAnchor away = elements[0];
        away.head = slope.On({-8, 0});
        elements.push_back(inside);
        elements.push_back(away);
        slope.SetSearch({{0, 10, 5}, {12, 22, 5}, {8, 28, 2}});
        ASSERT_TRUE(driver.CalcFsRepeat());
        const std::vector<CRepMeshPoint> circles = driver.GetStepMeshes().at(0).circles;
        ASSERT_GT(circles.size(), 50u);
        slope.analysisCase.search.reset();

        int compared = 0;
        for (const Formula formula : {Formula::Fellenius, Formula::Bishop, Formula::Janbu}) {
            const std::unique_ptr<CCalcBase> method = MakeMethod(formula);
            for (const CRepMeshPoint& point : circles) {
                {
                    {
                        const double x = point.circle.centreX;
                        const double y = point.circle.centreY;
                        const double r = point.circle.radius;
                        const CSpSlideFace surface = point.circle.ToSlideFace();
                        CSliceList slices;
                        if (slices.SetSliceArray(slope.list, slope.analysisCase, nullptr, nullptr, &surface) !=
                                CalcFault::None ||
                            !method->Load(slices.GetMass(), {})) {
                            continue;
                        }
                        for (const int mode : {0, 1, 2, 3}) {
                            for (const int effect : {0, 1, 2}) {
                                for (const ReinforcementForm form :
                                     {ReinforcementForm::Relief, ReinforcementForm::Resistance}) {
                                    const ElementSettings settings{.inclination = static_cast<InclinationMode>(mode),
                                                                   .givenAlpha = 25,
                                                                   .effect = effect,
                                                                   .form = form,
                                                                   .frictionFromSlip = effect == 1};
                                    const ReinforcedSolution general =
                                        ReinforceMass(elements, settings, slices.GetMass(), *method, false, 1.2,
                                                      PrForm::AddToResistance)
                                            .solution;
                                    const std::optional<ReinforcedSolution> lean =
                                        AnchorsOnCircles(elements, settings)
                                            .Solve(slices.GetMass(), *method, 1.2, PrForm::AddToResistance);
                                    ASSERT_TRUE(lean.has_value());
                                    for (const auto member :
                                         {&ReinforcedSolution::fs, &ReinforcedSolution::pr, &ReinforcedSolution::ph,
                                          &ReinforcedSolution::ps, &ReinforcedSolution::strengthAfter}) {
                                        const double a = general.*member;
                                        const double b = (*lean).*member;
                                        EXPECT_EQ(isvalids(a), isvalids(b)) << x << " " << y << " " << r;
                                        if (isvalids(a) && isvalids(b)) {
                                            EXPECT_NEAR(a, b, 1e-12 * std::max(1.0, std::abs(a)))
                                                << x << " " << y << " " << r << " mode " << mode;
                                        }
                                    }
                                    compared += isvalids(general.fs) && general.ph != 0.0 ? 1 : 0;
                                }
                            }
                        }
                    }
                }
            }
        }
        EXPECT_GT(compared, 300);
    }
}

}  // namespace
// The current step's list without filters is every circle of its mesh, and its least Fs after installation is the
// step's result, found by the driver's own pass over the circles.
TEST(AnchorSearch, CurrentStepListsItsCirclesAndItsLeastFs) {
    Slope slope({{kOutline}}, Side::Mirrored);
    slope.SetSlip({{0, 0}, {20, 10}});
    slope.SetSearch({{0, 10, 5}, {12, 22, 5}, {8, 28, 2}});
    CAnchorDriver driver(AnchorCalcMode::ByOrder);
    Equip(driver, slope);
    CAnchorArray all;
    driver.data.areas.GetFullAreaAnchor(all);
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i]->order = static_cast<int>(i) + 1;
    }
    EXPECT_EQ(driver.GetCurrentMesh(), nullptr);
    EXPECT_TRUE(driver.GetCurrentSerial().empty());
    ASSERT_TRUE(driver.CalcFsRepeat());
    for (int step = 0; step < 3; ++step) {
        driver.currentResult = step;
        const CRepMesh* mesh = driver.GetCurrentMesh();
        ASSERT_EQ(mesh, &driver.GetStepMeshes().at(static_cast<std::size_t>(step)));
        const std::vector<const CRepMeshPoint*> serial = driver.GetCurrentSerial();
        EXPECT_EQ(serial, mesh->FullSizeResult());
        const sMeshDataMinMaxInfo extremes = CAnchorDriver::FindMinMaxResult(serial);
        ASSERT_NE(extremes.minFsAfter.point, nullptr);
        EXPECT_EQ(extremes.minFsAfter.value, driver.GetCurrentResult()->normal.fs);
        EXPECT_EQ(extremes.minFsAfter.point->circle.radius, driver.GetCurrentResult()->circle.value().radius);
    }

    // Remaking the contours of the current step leaves the others as they are; the levels fall on the interval.
    std::vector<CRepMesh> before = driver.GetStepMeshes();
    driver.currentResult = 1;
    driver.RemakeContour(false);
    std::vector<CRepMesh> after = driver.GetStepMeshes();
    EXPECT_EQ(StoredBytes(after[0]), StoredBytes(before[0]));
    EXPECT_EQ(StoredBytes(after[2]), StoredBytes(before[2]));
    const std::vector<CContour>& contours = driver.GetStepMeshes()[1].GetContourArray();
    ASSERT_FALSE(contours.empty());
    for (const CContour& contour : contours) {
        EXPECT_NEAR(contour.level * 10, std::round(contour.level * 10), 1e-9);
        EXPECT_FALSE(contour.segments.empty());
    }
    driver.ClearData_Result();
    EXPECT_EQ(driver.GetCurrentMesh(), nullptr);
}

}  // namespace test

namespace test {
namespace {

/// With an arc case the check searches in its strength and shows its key's circles; the list that a table sorts stays
/// as sorted until the key or the step changes.
TEST(AnchorSearch, TheCurrentListFollowsTheArcCase) {
    Slope slope({{kOutline}}, Side::AsWritten);
    slope.SetSlip({{0, 0}, {20, 10}});
    slope.SetSearch({{0, 10, 5}, {12, 22, 5}, {8, 28, 2}});
    CAnchorDriver plain(AnchorCalcMode::ByOrder);
    Equip(plain, slope);
    CAnchorArray all;
    plain.data.areas.GetFullAreaAnchor(all);
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i]->order = static_cast<int>(i) + 1;
    }
    ASSERT_TRUE(plain.CalcFsRepeat());

    CArcCase arcCase;
    arcCase.SetKey(CRepeateKey::FromCase(slope.analysisCase));
    arcCase.GetStrength().type = StrengthType::StratumNoCohesion;
    CAnchorDriver driver(plain);
    driver.SetVornelData(&slope.analysisCase, &slope.list, &arcCase);
    ASSERT_TRUE(driver.CalcFsRepeat());
    EXPECT_EQ(driver.GetArcCase(), &arcCase);
    EXPECT_EQ(driver.GetCurrentChildren(), nullptr);  // a search by radii has none
    const CRepMesh& drained = driver.GetStepMeshes()[0];
    const CRepMesh& own = plain.GetStepMeshes()[0];
    ASSERT_EQ(drained.circles.size(), own.circles.size());
    // Without cohesion every circle stands less well.
    for (std::size_t i = 0; i < own.circles.size(); ++i) {
        EXPECT_LT(drained.circles[i].Of(Condition::Normal).fs, own.circles[i].Of(Condition::Normal).fs) << i;
    }

    // The arc case's filter shortens the list: the circles of the current step with Fs ≦ the bound.
    const double bound = drained.circles[drained.circles.size() / 2].Of(Condition::Normal).fs;
    arcCase.GetKey().filters.fs = {.enabled = true, .upper = bound};
    driver.currentResult = 2;
    const auto admitted = [&](const CRepMesh& mesh) {
        return std::ranges::count_if(mesh.circles,
                                     [&](const CRepMeshPoint& p) { return p.Of(Condition::Normal).fs <= bound; });
    };
    std::vector<const CRepMeshPoint*>& list = driver.GetCurrentSerial();
    EXPECT_EQ(static_cast<std::ptrdiff_t>(list.size()), admitted(driver.GetStepMeshes()[2]));
    ASSERT_GT(list.size(), 2u);
    EXPECT_LT(list.size(), driver.GetStepMeshes()[2].circles.size());
    CRepMesh::SortSerial(list, SortKey::FsAfter, 1);
    const std::vector<const CRepMeshPoint*> sorted = list;
    EXPECT_EQ(driver.GetCurrentSerial(), sorted);  // kept as sorted
    EXPECT_GE(sorted.front()->ReinforcedOf(Condition::Normal).fs, sorted.back()->ReinforcedOf(Condition::Normal).fs);

    arcCase.GetKey().filters.fs.enabled = false;
    driver.RemakeNewestResult();
    EXPECT_EQ(driver.GetCurrentSerial().size(), driver.GetStepMeshes()[2].circles.size());
    driver.currentResult = 0;
    const std::vector<const CRepMeshPoint*>& first = driver.GetCurrentSerial();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), &driver.GetStepMeshes()[0].circles.front());

    // A copy and a stored driver make their own lists, of their own circles.
    CAnchorDriver copy(driver);
    EXPECT_EQ(copy.GetCurrentSerial().front(), &copy.GetStepMeshes()[0].circles.front());
    CAnchorDriver loaded;
    LoadBytes(loaded, StoredBytes(driver));
    loaded.SetVornelData(&slope.analysisCase, &slope.list, &arcCase);
    EXPECT_EQ(loaded.GetCurrentSerial().front(), &loaded.GetStepMeshes()[0].circles.front());
    driver.ClearData_Result();
    EXPECT_TRUE(driver.GetCurrentSerial().empty());
}

}  // namespace
}  // namespace test
