#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "fixtures.h"
#include "mass_figure.h"
#include "newmark/model/newmark.h"
#include "newmark/model/newmark_exports.h"
#include "platform/calc/search/arc_case.h"
#include "platform/calc/search/repeat_list.h"
#include "support/round_trip.h"

namespace test {
namespace {

// A slope 10 m high at 45 degrees from its toe at (0, 0); the circle about (0, 20) of radius 20 runs from the toe to
// the crest at x = √300. Its head is on the right, so the mass slides to the left.
const Points kOutline = {{-10, 0}, {0, 0}, {10, 10}, {40, 10}, {40, -20}, {-10, -20}};
constexpr CDPoint kCentre{0, 20};
constexpr double kRadius = 20.0;
constexpr double kUnitWeight = 20.0;
constexpr double kGravity = 9.8;

/// The ground of the slope at x.
double Ground(double x) {
    return std::clamp(x, 0.0, 10.0);
}

/// What the test finds of the mass by summing over cells of 1 cm, independent of any slices: its area, ∫ r² dA about
/// the centre, ∫ (yc − y) dA and ∫ (x − xc) dA.
struct MassIntegrals {
    double area = 0.0;
    double polar = 0.0;
    double depth = 0.0;
    double offset = 0.0;
};

MassIntegrals IntegrateMass() {
    constexpr double step = 0.01;
    MassIntegrals sums;
    const double right = std::sqrt(300.0);
    for (double x = step / 2; x < right; x += step) {
        const double arc = kCentre.y - std::sqrt(kRadius * kRadius - x * x);
        for (double y = arc + step / 2; y < Ground(x); y += step) {
            const double dx = x - kCentre.x;
            const double dy = y - kCentre.y;
            sums.area += step * step;
            sums.polar += (dx * dx + dy * dy) * step * step;
            sums.depth += -dy * step * step;
            sums.offset += dx * step * step;
        }
    }
    return sums;
}

/// The slope with a search whose one circle is adopted, and the circular model on it.
class CircleModel : public testing::Test {
protected:
    explicit CircleModel(double phi = 20.0, Body residual = {}, Side side = Side::AsWritten) {
        Body body{kOutline, kUnitWeight, 15.0, phi, residual.residualCohesion, residual.residualPhi};
        slope.emplace(std::vector<Body>{body}, side);
        slope->analysisCase.SetSikiSelect(Formula::Fellenius);
        slope->analysisCase.SetEnableU(false);
        arcCase.TakeCaseConditions(slope->analysisCase);
        CRepMesh mesh;
        CRepMeshPoint point;
        const double crest = XOn(side, std::sqrt(300.0));
        point.circle = {kCentre.x, kCentre.y, kRadius, std::min(0.0, crest), std::max(0.0, crest)};
        point.adopted = true;
        mesh.circles = {point};
        mesh.firstOfCentre = {0, 1};
        mesh.typical = {0};
        arcCase.SetResultMesh(mesh);
        repeatList.SetActiveCase(&slope->analysisCase);
        model.SetData(&slope->list, &slope->analysisCase, &repeatList, &arcCase);
    }

    /// A sine record of 1 Hz with the amplitude A (in g), made by the model.
    void AddSine(double amplitude, double pitch, int cycles = 10) {
        model.Model() = {.frequency = 1.0, .cycles = cycles, .amplitude = amplitude, .pitch = pitch};
        ASSERT_TRUE(model.SetUserDataWave("sine"));
    }

    std::optional<Slope> slope;
    CArcCase arcCase;
    CRepeatList repeatList;
    CNewmark model;
};

TEST_F(CircleModel, ConstantsAreThoseOfTheMassAboutTheCentre) {
    AddSine(0.3, 0.01);
    ASSERT_TRUE(model.CalcMoment(0.0));
    const DatNewmarkCont& c = model.GetContData(0);
    const MassIntegrals mass = IntegrateMass();
    EXPECT_EQ(c.radius, kRadius);
    EXPECT_NEAR(c.inertial, kUnitWeight / kGravity * mass.polar, 1e-3 * c.inertial);
    EXPECT_NEAR(c.mdk, kUnitWeight * mass.depth, 1e-3 * c.mdk);
    // Sliding to the left, a base right of the centre falls in the direction of sliding: sin α = (x − xc) / R.
    EXPECT_NEAR(c.mrk, std::tan(20 * std::numbers::pi / 180) * kUnitWeight * mass.offset, 2e-3 * c.mrk);
    EXPECT_EQ(c.timeSpan, 0.01);
    EXPECT_EQ(c.peakKy, c.resKy);
    // Ky is where the method's Fs is 1.
    slope->SetCircle(kCentre, kRadius);
    slope->SetKh(c.peakKy);
    EXPECT_NEAR(slope->Calculate(Formula::Fellenius).fsSeismic, 1.0, 1e-6);
}

/// The test's own integration of J θ̈ = (kh − Ky)(Mrk + Mdk) under kh = ±A sin 2πt for 10 s, in steps of 10 µs with
/// the sine itself: the larger final rotation of the two directions.
double FineRotation(double amplitude, double ky, double perKhOverJ) {
    double largest = 0.0;
    for (const double sign : {1.0, -1.0}) {
        constexpr double dt = 1e-5;
        double rotation = 0.0;
        double velocity = 0.0;
        bool sliding = false;
        for (int i = 0; i * dt < 12.0; ++i) {
            const double t = i * dt;
            const double kh = t <= 10.0 ? sign * amplitude * std::sin(2 * std::numbers::pi * t) : 0.0;
            if (!sliding && kh > ky) {
                sliding = true;
            }
            if (sliding) {
                const double acceleration = (kh - ky) * perKhOverJ;
                rotation += velocity * dt + acceleration * dt * dt / 2;
                velocity += acceleration * dt;
                if (velocity <= 0.0) {
                    sliding = false;
                    velocity = 0.0;
                }
            }
        }
        largest = std::max(largest, rotation);
    }
    return largest;
}

TEST_F(CircleModel, ASineRecordMovesTheMassAsAFineIntegrationDoes) {
    AddSine(0.4, 0.01);
    ASSERT_FALSE(model.CalculationForAllWaveData());
    const DatNewmarkCont& c = model.GetContData(0);
    const MassIntegrals mass = IntegrateMass();
    const double perKhOverJ =
        (kUnitWeight * mass.depth + std::tan(20 * std::numbers::pi / 180) * kUnitWeight * mass.offset) /
        (kUnitWeight / kGravity * mass.polar);
    ASSERT_LT(c.peakKy, 0.4);
    const double expected = FineRotation(0.4, c.peakKy, perKhOverJ);
    ASSERT_GT(expected, 0.0);
    const DatNewmark* last = model.GetFinalResult();
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->GetRot(), expected, 0.005 * expected);
    EXPECT_EQ(model.GetMaxDisp(), last->GetRot());
    // The record reversed ends with a push in the direction of sliding: the mass runs on after it until it stops,
    // which the record as recorded, ending with a pull, does not.
    EXPECT_FALSE(model.GetCurrentSurveyData()->recordedDirection);
    EXPECT_GT(model.GetCurrentSurveyData()->results.size(), 1001u);
    EXPECT_EQ(last->GetVel(), 0.0);
    EXPECT_EQ(last->GetHorizontal(), 0.0);
    // The displacement along the arc.
    EXPECT_NEAR(last->GetDisplacement(c.radius), expected * kRadius, 0.005 * expected * kRadius);
    EXPECT_EQ(last->GetNowKy(), c.peakKy);
}

// A pulse of A for t₀ that ends the record turns the mass by ½ (P/J) t₀² (A − Ky) A / Ky, P = Mrk + Mdk, after it
// has run on at kh = 0 for t₀ (A − Ky) / Ky, longer than the record.
TEST_F(CircleModel, AMassStillTurningAtTheEndOfTheRecordRunsOnUntilItStops) {
    AddSine(0.3, 0.01);
    ASSERT_TRUE(model.CalcMoment(0.0));
    const double ky = model.GetContData(0).peakKy;
    const double amplitude = 4 * ky;
    constexpr double duration = 0.5;
    constexpr double pitch = 0.0005;
    CQuakeSurvey& wave = model.AddNewSurveyData();
    wave.name = "pulse";
    wave.pitch = pitch;
    for (int i = 0; i * pitch <= duration + 1e-12; ++i) {
        wave.samples.push_back({i * pitch, amplitude * kGravityGal});
    }
    model.DeleteSurveyData(0);
    ASSERT_FALSE(model.CalculationForAllWaveData());
    const MassIntegrals mass = IntegrateMass();
    const double perKhOverJ =
        (kUnitWeight * mass.depth + std::tan(20 * std::numbers::pi / 180) * kUnitWeight * mass.offset) /
        (kUnitWeight / kGravity * mass.polar);
    const double t0 = duration + pitch / 2;
    const double expected = 0.5 * perKhOverJ * t0 * t0 * (amplitude - ky) * amplitude / ky;
    const DatNewmark* last = model.GetFinalResult();
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->GetRot(), expected, 5e-3 * expected);
    EXPECT_EQ(last->GetVel(), 0.0);
}

TEST_F(CircleModel, ARecordBelowKyLeavesTheMassAtRest) {
    AddSine(0.3, 0.01);
    ASSERT_TRUE(model.CalcMoment(0.0));
    const double ky = model.GetContData(0).peakKy;
    AddSine(ky * 0.99, 0.01);
    ASSERT_FALSE(model.CalculationForAllWaveData());
    const DatNewmarkArray& steps = model.GetCurrentSurveyData()->results;
    ASSERT_EQ(steps.size(), 1001u);
    EXPECT_TRUE(std::ranges::all_of(steps, [](const DatNewmark& step) { return step.GetRot() == 0.0; }));
    EXPECT_EQ(model.GetMaxDisp(), 0.0);
}

TEST_F(CircleModel, WithoutAnAdoptedCircleNothingRuns) {
    AddSine(0.4, 0.01);
    arcCase.ClearAcceptFlag();
    const std::optional<NewmarkRefusal> refusal = model.CalculationForAllWaveData();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, "採用する円弧を設定してください。");
    EXPECT_TRUE(model.GetCurrentSurveyData()->results.empty());
    EXPECT_FALSE(model.SetNewmarkParam());
    EXPECT_TRUE(model.GetSitaList().empty());
    arcCase.ClearOldResult();
    ASSERT_TRUE(model.CalculationForAllWaveData());
    EXPECT_EQ(model.CalculationForAllWaveData()->text, "この計算は、繰り返し円弧の計算結果が必要です。");
}

// The list highlights one circle and the user adopts another: the adopted one is the mass that turns.
TEST_F(CircleModel, TheAdoptedCircleTurnsWhicheverCircleIsHighlighted) {
    AddSine(0.4, 0.01);
    CRepMesh& mesh = *arcCase.GetResultMesh();
    CRepMeshPoint highlighted = mesh.circles[0];
    highlighted.adopted = false;
    highlighted.circle = {0.0, 25.0, 25.0, 0.0, 10.0};
    mesh.circles.insert(mesh.circles.begin(), highlighted);
    mesh.firstOfCentre = {0, 2};
    mesh.current = 0;
    ASSERT_FALSE(model.CalculationForAllWaveData());
    EXPECT_EQ(model.GetContData(0).radius, kRadius);
    EXPECT_EQ(model.GetAdoptedCircle(), &mesh.circles[1]);
}

// An end that rises vertically to the ground is a straight section, along which the mass cannot turn about the
// centre: the run is refused and no waveform gets a result.
TEST_F(CircleModel, AnAdoptedCircleWithAStraightSectionIsRefused) {
    AddSine(0.4, 0.01);
    arcCase.GetResultMesh()->circles[0].overhang = true;
    const std::optional<NewmarkRefusal> refusal = model.CalculationForAllWaveData();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, "この円弧はニューマーク計算には使えません。(直線区間あり)");
    EXPECT_TRUE(model.GetCurrentSurveyData()->results.empty());
    EXPECT_EQ(model.GetFault(), NewmarkFault::StraightSection);
}

// After each stop the moved mass is divided again: its head has come down, so it stands farther from yielding.
TEST_F(CircleModel, ReCuttingAfterAStopRaisesKy) {
    AddSine(0.5, 0.01);
    model.reCut = true;
    ASSERT_FALSE(model.CalculationForAllWaveData());
    const DatNewmarkArray& steps = model.GetCurrentSurveyData()->results;
    const double first = steps.front().GetNowKy();
    const double last = steps.back().GetNowKy();
    EXPECT_GT(last, first);

    CNewmark once = model;
    once.reCut = false;
    ASSERT_FALSE(once.CalculationForAllWaveData());
    EXPECT_LT(model.GetMaxDisp(), once.GetMaxDisp());
    for (const DatNewmark& step : once.GetCurrentSurveyData()->results) {
        EXPECT_EQ(step.GetNowKy(), first);
    }
}

class ResidualCircle : public CircleModel {
protected:
    ResidualCircle() : CircleModel(20.0, {.residualCohesion = 5.0, .residualPhi = 15.0}) {}
};

TEST_F(ResidualCircle, TheResidualStrengthMovesTheMassFarther) {
    AddSine(0.5, 0.01);
    ASSERT_FALSE(model.CalculationForAllWaveData());
    const double peakOnly = model.GetMaxDisp();
    model.residual = true;
    ASSERT_FALSE(model.CalculationForAllWaveData());
    const DatNewmarkCont& c = model.GetContData(0);
    EXPECT_LT(c.resKy, c.peakKy);
    EXPECT_GT(model.GetMaxDisp(), peakOnly);
    // Sliding starts at the step that first exceeds the peak Ky, and that step already takes the residual one.
    const DatNewmarkArray& steps = model.GetCurrentSurveyData()->results;
    std::size_t first = 0;
    while (steps[first].GetHorizontal() <= c.peakKy) {
        EXPECT_EQ(steps[first].GetNowKy(), c.peakKy);
        ++first;
    }
    for (std::size_t i = first; i + 1 < steps.size(); ++i) {
        EXPECT_EQ(steps[i].GetNowKy(), c.resKy) << i;
    }
}

// A specified strength has no residual one, so it would give the peak Ky as the residual Ky: the run is refused.
TEST_F(ResidualCircle, ASpecifiedStrengthRefusesTheResidualRun) {
    AddSine(0.5, 0.01);
    slope->list.specifiedStrengths[0] = {15.0, 20.0};
    arcCase.GetStrength().type = StrengthType::Specified1;
    ASSERT_FALSE(model.CalculationForAllWaveData());
    model.residual = true;
    const std::optional<NewmarkRefusal> refusal = model.CalculationForAllWaveData();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, "残留強度を指定したときは、指定値を選べません。");
    EXPECT_FALSE(isvalids(model.GetYieldCoefficients(true).residual));
}

class EqualResidualCircle : public CircleModel {
protected:
    EqualResidualCircle() : CircleModel(20.0, {.residualCohesion = 15.0, .residualPhi = 20.0}) {}
};

TEST_F(EqualResidualCircle, AResidualStrengthEqualToThePeakChangesNothing) {
    AddSine(0.5, 0.01);
    ASSERT_FALSE(model.CalculationForAllWaveData());
    const double peakOnly = model.GetMaxDisp();
    model.residual = true;
    ASSERT_FALSE(model.CalculationForAllWaveData());
    EXPECT_EQ(model.GetContData(0).resKy, model.GetContData(0).peakKy);
    EXPECT_EQ(model.GetMaxDisp(), peakOnly);
}

TEST_F(CircleModel, WithoutResidualValuesTheResidualRunIsRefused) {
    AddSine(0.5, 0.01);
    model.residual = true;
    const std::optional<NewmarkRefusal> refusal = model.CalculationForAllWaveData();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, "降伏震度が求められません。");
}

}  // namespace
}  // namespace test

namespace test {
namespace {

DatNewmark HandStep(double time, double rot, double vel) {
    DatNewmark step(time, 0.1);
    step.SetAllComp(0.5, vel, rot);
    step.SetNowKy(kNeverYields);
    step.SetNowMdk(1234.5);
    step.SetNowMrk(67.25);
    step.SetNowJ(5000.0);
    return step;
}

TEST_F(CircleModel, TheTimeHistoryListsEveryStep) {
    EXPECT_EQ(NewmarkTimeHistoryText(model, true), "");  // no current result
    AddSine(0.4, 0.01);
    ASSERT_FALSE(model.CalculationForAllWaveData());
    model.GetCurrentSurveyData()->results = {HandStep(0.0, 0.0, 0.0), HandStep(0.01, 0.125, 0.25)};
    // A Ky of 100 is a number here, and the rotation of 0.125 rad on the radius of 20 m is 2.5 m.
    EXPECT_EQ(NewmarkTimeHistoryText(model, true),
              "No. \t 経過時間(sec) \t 水平震度 \t 角加速度(rad/s2) \t 角速度(rad/s) \t 回転角(rad) \t 累積変形量(m) "
              "\t 降伏震度 \t 慣性力の基準モーメント(kN･m) 滑動\t 抵抗 \t 慣性モーメントJ(kN･m･s2) \n"
              "1\t0.000\t0.100\t0.500000\t0.000000\t0.000000\t0.000\t100.000\t1234.500\t67.250\t5000.000\n"
              "2\t0.010\t0.100\t0.500000\t0.250000\t0.125000\t2.500\t100.000\t1234.500\t67.250\t5000.000\n");
    EXPECT_EQ(NewmarkTimeHistoryText(model, false),
              "No. \t 経過時間(sec) \t 水平震度 \t 角加速度(rad/s2) \t 角速度(rad/s) \t 回転角(rad) \t 累積変形量(m) \n"
              "1\t0.000\t0.100\t0.500000\t0.000000\t0.000000\t0.000\n"
              "2\t0.010\t0.100\t0.500000\t0.250000\t0.125000\t2.500\n");
    model.GetCurrentSurveyData()->results.clear();
    EXPECT_EQ(NewmarkTimeHistoryText(model, true), "");
}

TEST(SliceTableRotation, TakesTheLastStopAtOrBeforeTheActiveRow) {
    const DatNewmarkArray steps = {HandStep(0, 0.0, 0.0), HandStep(0.01, 0.1, 0.0), HandStep(0.02, 0.2, 0.5),
                                   HandStep(0.03, 0.3, 0.5)};
    const struct {
        int row;
        bool reCut;
        double rotation;
    } cases[] = {
        {4, false, 0.0},                                  // without re-cutting, always the unmoved mass
        {4, true, 0.1},                                   // rows 4 and 3 slide; row 2 rests
        {2, true, 0.1},  {1, true, 0.0}, {9, true, 0.1},  // beyond the steps, from the last
        {0, true, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SliceTableRotation(steps, c.row, c.reCut), c.rotation) << c.row << c.reCut;
    }
    const DatNewmarkArray sliding = {HandStep(0, 0.1, 0.5), HandStep(0.01, 0.2, 0.5)};
    EXPECT_EQ(SliceTableRotation(sliding, 2, true), 0.2);  // rests at none: the active row's own
    EXPECT_EQ(SliceTableRotation({}, 3, true), 0.0);       // a result of no steps: the unmoved mass, no step read
}

TEST_F(CircleModel, TheSliceTableHas27ColumnsAndTheMassOfTheSlices) {
    AddSine(0.4, 0.01);
    ASSERT_FALSE(model.CalculationForAllWaveData());
    const std::optional<CString> table = NewmarkSliceTableText(model, 1);
    ASSERT_TRUE(table);
    const CStringArray lines = SplitLines(*table);
    ASSERT_GT(lines.size(), 10u);
    double weight = 0.0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const CStringArray fields = Split(lines[i], '\t');
        ASSERT_EQ(fields.size(), 27u) << lines[i];
        if (i > 0) {
            EXPECT_EQ(fields[0], Format("%zu", i));
            EXPECT_NE(fields[11], "- ");  // every slice turns about the centre
            EXPECT_EQ(fields[10], "- ");  // and stands dry
            weight += *ParseDouble(fields[17]);
        }
    }
    EXPECT_NEAR(weight, kUnitWeight * IntegrateMass().area, 0.005 * weight);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// A rigid rotation keeps the area and turns the centroid with it; the mass and the ground that stays make the section.
TEST_F(CircleModel, TheViewTurnsTheMassAsOneBodyAboutTheCentre) {
    const std::optional<NewmarkMovedView> unmoved = model.GetMovedView();
    ASSERT_TRUE(unmoved);
    ASSERT_EQ(unmoved->blocks.size(), 1u);
    const MassFigure mass = FigureOf(unmoved->blocks.front());
    EXPECT_NEAR(mass.area, IntegrateMass().area, 1e-3 * mass.area);
    // 50 × 20 below the toe, the slope of 50 and 30 × 10 behind its crest.
    EXPECT_NEAR(mass.area + FigureOf(unmoved->staying).area, 1000.0 + 50 + 300, 1e-6);

    constexpr double rotation = 0.05;
    model.SetMoveData(rotation);
    const std::optional<NewmarkMovedView> moved = model.GetMovedView();
    ASSERT_TRUE(moved);
    const MassFigure turned = FigureOf(moved->blocks.front());
    EXPECT_NEAR(turned.area, mass.area, 1e-9 * mass.area);
    // Sliding to the left, the mass turns clockwise.
    const Point2D expected = RotatedPoint(mass.centroid, {kCentre.x, kCentre.y}, -rotation);
    EXPECT_NEAR(turned.centroid.x, expected.x, 1e-9);
    EXPECT_NEAR(turned.centroid.y, expected.y, 1e-9);
    EXPECT_LT(turned.centroid.x, mass.centroid.x);
}

/// The least abscissa of the pieces of a view's blocks.
double LeftmostOf(const NewmarkMovedView& view) {
    double least = 1e9;
    for (const std::vector<MassPiece>& block : view.blocks) {
        for (const MassPiece& piece : block) {
            for (const CDPoint& point : piece.ring) {
                least = std::min(least, point.x);
            }
        }
    }
    return least;
}

// Turned by 0.1 rad clockwise, the toe of the arc moves to x = -20 sin 0.1 = -2.0: beyond the unmoved arc, which the
// view leaves out with the floating slices, as the calculation does. The arc spans 60 degrees, from straight below the
// centre to the crest at x = √300; turned past it, the mass is not drawn.
TEST_F(CircleModel, TheViewLeavesOutWhatFloatsBeyondTheToe) {
    model.SetMoveData(0.1);
    EXPECT_NEAR(LeftmostOf(*model.GetMovedView()), -20 * std::sin(0.1), 0.05);
    model.reCut = true;
    model.removeFloating = true;
    const std::optional<NewmarkMovedView> kept = model.GetMovedView();
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->blocks.size(), 1u);
    EXPECT_NEAR(LeftmostOf(*kept), 0.0, 1e-6);
    model.SetMoveData(std::numbers::pi / 3 + 0.01);
    EXPECT_TRUE(model.GetMovedView()->blocks.empty());
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// Turned, the mass reaches beyond the unmoved arc at its toe; those slices float and are left out, and a mass turned
// past the whole arc has none left.
TEST_F(CircleModel, FloatingSlicesAreLeftOutOfTheMovedMass) {
    AddSine(0.4, 0.01);
    model.reCut = true;
    const std::optional<CNewmarkTempData> kept = model.MakeCalcDriverAfterMoveEnko(0.1);
    ASSERT_TRUE(kept);
    model.removeFloating = true;
    const std::optional<CNewmarkTempData> removed = model.MakeCalcDriverAfterMoveEnko(0.1);
    ASSERT_TRUE(removed);
    EXPECT_LT(removed->slices.GetSize(), kept->slices.GetSize());
    for (const CSlice& slice : removed->slices.GetSlices()) {
        EXPECT_GE(slice.GetCenterX(), 0.0);
        EXPECT_LE(slice.GetCenterX(), std::sqrt(300.0));
    }
    // The arc spans 60 degrees about the centre.
    EXPECT_FALSE(model.MakeCalcDriverAfterMoveEnko(1.1));
    EXPECT_FALSE(model.CalcMoment(1.1));
    EXPECT_EQ(model.GetFault(), NewmarkFault::NoSlices);
    EXPECT_EQ(model.GetContData(0).peakKy, kNeverYields);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

class MirroredCircle : public CircleModel {
protected:
    MirroredCircle() : CircleModel(20.0, {}, Side::Mirrored) {}
};

// The mirrored slope slides to the right: the same constants, and the mass turns the other way.
TEST_F(MirroredCircle, GivesTheSameConstantsAndTurnsCounterClockwise) {
    AddSine(0.3, 0.01);
    ASSERT_TRUE(model.CalcMoment(0.0));
    const DatNewmarkCont& c = model.GetContData(0);
    const MassIntegrals mass = IntegrateMass();
    EXPECT_NEAR(c.inertial, kUnitWeight / kGravity * mass.polar, 1e-3 * c.inertial);
    EXPECT_NEAR(c.mdk, kUnitWeight * mass.depth, 1e-3 * c.mdk);
    EXPECT_NEAR(c.mrk, std::tan(20 * std::numbers::pi / 180) * kUnitWeight * mass.offset, 2e-3 * c.mrk);
    slope->SetCircle(kCentre, kRadius);
    slope->SetKh(c.peakKy);
    EXPECT_NEAR(slope->Calculate(Formula::Fellenius).fsSeismic, 1.0, 1e-6);

    const MassFigure unmoved = FigureOf(model.GetMovedView()->blocks.front());
    model.SetMoveData(0.05);
    const MassFigure turned = FigureOf(model.GetMovedView()->blocks.front());
    const Point2D expected = RotatedPoint(unmoved.centroid, {kCentre.x, kCentre.y}, 0.05);
    EXPECT_NEAR(turned.centroid.x, expected.x, 1e-9);
    EXPECT_NEAR(turned.centroid.y, expected.y, 1e-9);
    EXPECT_GT(turned.centroid.x, unmoved.centroid.x);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

// The grid shows rotation × radius of a loaded result before any new run, so the radius is stored with it.
TEST_F(CircleModel, AStoredResultKeepsItsRadiusAndSteps) {
    AddSine(0.4, 0.01);
    ASSERT_FALSE(model.CalculationForAllWaveData());
    const std::string bytes = StoredBytes(model);
    CNewmark loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.GetContData(0).radius, kRadius);
    ASSERT_NE(loaded.GetFinalResult(), nullptr);
    EXPECT_EQ(*loaded.GetFinalResult(), *model.GetFinalResult());
    EXPECT_EQ(loaded.GetCurrentSurveyData()->recordedDirection, model.GetCurrentSurveyData()->recordedDirection);
    for (std::size_t length = 0; length < bytes.size(); length += 997) {
        CNewmark cut;
        CArchive ar = CArchive::ForLoading(bytes.substr(0, length));
        EXPECT_THROW(cut.Serialize(ar), ArchiveError) << length;
    }
}

}  // namespace
}  // namespace test
