#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "fixtures.h"
#include "mass_figure.h"
#include "newmark/model/newmark_exports.h"
#include "newmark/model/newmark_for_ra.h"
#include "support/round_trip.h"

namespace test {
namespace {

// A slope 10 m high at 45 degrees, with a plane from its toe at 1 in 2: the wedge weighs 1000 kN/m, c = 10, φ = 30.
const Points kOutline = {{-10, 0}, {0, 0}, {10, 10}, {40, 10}, {40, -10}, {-10, -10}};
const Points kPlane = {{0, 0}, {20, 10}};
const double kSin = 1 / std::sqrt(5.0);
const double kCos = 2 / std::sqrt(5.0);
const double kTanPhi = std::tan(30 * std::numbers::pi / 180);
constexpr double kWeight = 1000.0;
constexpr double kGravity = 9.8;

/// Ky of the block on the plane: Fs = [c L + W (cos β − Ky sin β) tan φ] / [W sin β + Ky W cos β] = 1.
double BlockKy() {
    const double cohesion = 10 * std::sqrt(500.0);
    return (cohesion + kWeight * kCos * kTanPhi - kWeight * kSin) / (kWeight * kCos + kWeight * kSin * kTanPhi);
}

/// cos(β − φ) / cos φ of the plane.
double InclinedFactor() {
    const double beta = std::atan(0.5);
    const double phi = 30 * std::numbers::pi / 180;
    return std::cos(beta - phi) / std::cos(phi);
}

class PlanarBlock : public testing::TestWithParam<Side> {
protected:
    PlanarBlock() {
        slope.SetSlip(kPlane);
        slope.analysisCase.SetSikiSelect(Formula::Fellenius);
        model.SetData(&slope.list, &slope.analysisCase, nullptr, nullptr);
    }

    /// A record of kh = A for t ≤ t0 and quiet after it until `end` (s), at the pitch.
    void AddPulse(double amplitude, double duration, double pitch, double end = 3.0) {
        CQuakeSurvey& wave = model.AddNewSurveyData();
        wave.name = "pulse";
        wave.pitch = pitch;
        for (int i = 0; i * pitch <= end + 1e-12; ++i) {
            wave.samples.push_back({i * pitch, i * pitch <= duration + 1e-12 ? amplitude * kGravityGal : 0.0});
        }
    }

    Slope slope{{{kOutline}}, GetParam()};
    CNewmarkForRA model;
};

INSTANTIATE_TEST_SUITE_P(BothSides, PlanarBlock, testing::ValuesIn(kBothSides));

TEST_P(PlanarBlock, KyIsTheClosedFormAndFsIsOneThereForEachFormula) {
    AddPulse(0.5, 0.5, 0.01);
    for (const Formula formula :
         {Formula::Fellenius, Formula::FelleniusRevise, Formula::FelleniusRa, Formula::Bishop, Formula::Janbu,
          Formula::ShinJanbu, Formula::FelleniusReviseUB, Formula::FelleniusNorin}) {
        slope.analysisCase.SetSikiSelect(formula);
        ASSERT_TRUE(model.CalcMoment()) << static_cast<int>(formula);
        const double ky = model.GetContData(CNewmarkForRA::Line).peakKy;
        if (formula != Formula::Bishop) {
            // Every method but Bishop's balances the forces on a block on a plane.
            EXPECT_NEAR(ky, BlockKy(), 1e-8) << static_cast<int>(formula);
        }
        slope.SetKh(ky);
        EXPECT_NEAR(slope.Calculate(formula).fsSeismic, 1.0, 1e-6) << static_cast<int>(formula);
    }
}

TEST_P(PlanarBlock, TheLineMovesWithTheInclinedBlockFactor) {
    AddPulse(0.5, 0.5, 0.01);
    ASSERT_TRUE(model.CalcMoment());
    const DatNewmarkCont& line = model.GetContData(CNewmarkForRA::Line);
    EXPECT_NEAR(line.inertial, kWeight / kGravity, 1e-6);
    // ẍ / (kh − Ky) = (Fd + Fr) / m = g cos(β − φ) / cos φ.
    EXPECT_NEAR((line.mdk + line.mrk) / line.inertial, kGravity * InclinedFactor(), 1e-9);
    EXPECT_EQ(line.a, 1.0);
    // No arc: both circle parts are absent and take part in no division.
    EXPECT_FALSE(model.GetParam(CNewmarkForRA::Circle1).IsDataExist());
    EXPECT_FALSE(model.GetParam(CNewmarkForRA::Circle2).IsDataExist());
    EXPECT_EQ(model.CalcDoubleDotX(line.inertial * 2.0, 5.0, 7.0), 2.0);
}

// Newmark (1965): a pulse of A for t₀ moves the block by ½ g f t₀² (A − Ky) A / Ky.
TEST_P(PlanarBlock, ARectangularPulseGivesNewmarksClosedForm) {
    constexpr double amplitude = 0.5;
    constexpr double duration = 0.5;
    constexpr double pitch = 0.0005;
    AddPulse(amplitude, duration, pitch);
    ASSERT_FALSE(model.CalculationForAllWaveData());
    const double ky = BlockKy();
    // The samples join the pulse to the quiet linearly over one step, which lengthens it by half a step.
    const double t0 = duration + pitch / 2;
    const double expected = 0.5 * kGravity * InclinedFactor() * t0 * t0 * (amplitude - ky) * amplitude / ky;
    const DatNewmark* last = model.GetFinalResult();
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->GetDisplacement(1.0), expected, 1e-3 * expected);
    EXPECT_EQ(model.GetMaxDisp(), last->GetRot());
    EXPECT_TRUE(model.GetCurrentSurveyData()->recordedDirection);  // reversed, the pulse pulls and nothing moves
    EXPECT_EQ(last->GetVel(), 0.0);
    for (const DatNewmark& step : model.GetSitaListCircle1()) {
        EXPECT_EQ(step.GetRot(), 0.0);
    }
}

// A record that ends with the pulse leaves the block sliding: it runs on at kh = 0 for t₀ (A − Ky) / Ky, here
// more than twice the record's length, and stops where Newmark's closed form has it.
TEST_P(PlanarBlock, ABlockStillSlidingAtTheEndOfTheRecordRunsOnUntilItStops) {
    constexpr double amplitude = 1.0;
    constexpr double duration = 0.5;
    constexpr double pitch = 0.0005;
    AddPulse(amplitude, duration, pitch, duration);
    ASSERT_FALSE(model.CalculationForAllWaveData());
    const double ky = BlockKy();
    ASSERT_GT((amplitude - ky) / ky, 2.0);
    const double t0 = duration + pitch / 2;
    const double expected = 0.5 * kGravity * InclinedFactor() * t0 * t0 * (amplitude - ky) * amplitude / ky;
    const DatNewmark* last = model.GetFinalResult();
    ASSERT_NE(last, nullptr);
    EXPECT_NEAR(last->GetDisplacement(1.0), expected, 1e-3 * expected);
    EXPECT_EQ(last->GetVel(), 0.0);
    EXPECT_NEAR(last->GetTime(), t0 * amplitude / ky, 2 * pitch);
    // The run-on, longer than the record, is stored and read back with it.
    ASSERT_GT(model.GetCurrentResult()->size(), 2 * model.GetCurrentSurveyData()->samples.size());
    CNewmarkForRA loaded;
    LoadBytes(loaded, StoredBytes(model));
    ASSERT_NE(loaded.GetFinalResult(), nullptr);
    EXPECT_EQ(*loaded.GetFinalResult(), *last);
}

// The displacement of the study is that of its last waveform: none for one without samples, whatever ran before.
TEST_P(PlanarBlock, AWaveformWithoutSamplesMovesNothing) {
    AddPulse(0.5, 0.5, 0.01);
    model.AddNewSurveyData().pitch = 0.01;
    ASSERT_FALSE(model.CalculationForAllWaveData());
    EXPECT_GT(model.GetWaves().GetAt(0)->GetFinalResult()->GetRot(), 0.0);
    EXPECT_EQ(model.GetCurrentDataIndex(), 1);
    EXPECT_EQ(model.GetFinalResult(), nullptr);
    EXPECT_EQ(model.GetMaxDisp(), 0.0);
}

TEST_P(PlanarBlock, ResidualStrengthMovesItFartherAndEqualStrengthAlike) {
    AddPulse(0.5, 0.5, 0.002);
    ASSERT_FALSE(model.CalculationForAllWaveData());
    const double peakOnly = model.GetMaxDisp();
    model.residual = true;
    // Without residual values there is no residual Ky.
    ASSERT_TRUE(model.CalculationForAllWaveData());

    for (const auto& [cr, phiR, farther] : {std::tuple{10.0, 30.0, false}, std::tuple{5.0, 25.0, true}}) {
        Slope weakened{{{kOutline, 20.0, 10.0, 30.0, cr, phiR}}, GetParam()};
        weakened.SetSlip(kPlane);
        weakened.analysisCase.SetSikiSelect(Formula::Fellenius);
        CNewmarkForRA residual = model;
        residual.SetData(&weakened.list, &weakened.analysisCase, nullptr, nullptr);
        ASSERT_FALSE(residual.CalculationForAllWaveData());
        if (farther) {
            EXPECT_LT(residual.GetContData(0).resKy, residual.GetContData(0).peakKy);
            EXPECT_GT(residual.GetMaxDisp(), peakOnly * 1.1);
        } else {
            EXPECT_EQ(residual.GetMaxDisp(), peakOnly);
        }
    }
}

// A plane of a specified strength has no residual strength, so a residual run is refused rather than given the peak
// Ky as the residual one.
TEST_P(PlanarBlock, APlaneOfASpecifiedStrengthRefusesTheResidualRun) {
    AddPulse(0.5, 0.5, 0.01);
    slope.list.specifiedStrengths[0] = {10.0, 30.0};
    slope.SetSlip(kPlane).SetFullareaStrengthType(StrengthType::Specified1);
    ASSERT_FALSE(model.CalculationForAllWaveData());
    EXPECT_NEAR(model.GetContData(CNewmarkForRA::Line).peakKy, BlockKy(), 1e-9);
    model.residual = true;
    const std::optional<NewmarkRefusal> refusal = model.CalculationForAllWaveData();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, "残留強度の値が設定されていません。");
    EXPECT_FALSE(isvalids(model.GetYieldCoefficients(true).residual));
}

// A line from the toe and an arc that leaves it at a tangent, up to the crest: the arc turns by x / R.
TEST(CompositeSurface, AnArcAtATangentToTheLineTurnsByTheDisplacementOverItsRadius) {
    Slope slope{{{kOutline}}, Side::AsWritten};
    const CDPoint joint{10, 5};
    constexpr double radius = 10.0;
    const CDPoint centre{joint.x - radius * kSin, joint.y + radius * kCos};
    const CDPoint head{centre.x + std::sqrt(radius * radius - (10 - centre.y) * (10 - centre.y)), 10};
    CSpSlideFace& face = slope.SetSlip({{0, 0}, joint});
    face.AddArcPoint(head, centre, radius, StrengthType::Stratum);
    slope.analysisCase.SetSikiSelect(Formula::FelleniusRa);
    CNewmarkForRA model;
    model.SetData(&slope.list, &slope.analysisCase, nullptr, nullptr);
    model.AddNewSurveyData().samples = {{0.0, 400.0}, {0.01, 400.0}, {0.02, 0.0}};
    ASSERT_TRUE(model.CalcMoment());
    // The arc is right of the line, at the head.
    const CNewmarkRA_CalcBase& arc = model.GetParam(CNewmarkForRA::Circle2);
    EXPECT_TRUE(arc.IsDataExist());
    EXPECT_FALSE(model.GetParam(CNewmarkForRA::Circle1).IsDataExist());
    EXPECT_NEAR(arc.a, radius, 1e-9);
    EXPECT_NEAR(arc.radius, radius, 1e-9);
    ASSERT_FALSE(model.CalculationForAllWaveData());
    const DatNewmark& line = model.GetSitaListLine().back();
    const DatNewmark& turned = model.GetSitaListCircle2().back();
    ASSERT_GT(line.GetRot(), 0.0);
    EXPECT_NEAR(turned.GetRot(), line.GetRot() / radius, 1e-12);
}

TEST(CompositeSurface, WithoutGroundOrWaveformNothingRuns) {
    CNewmarkForRA model;
    EXPECT_FALSE(model.SetNewmarkParam());
    EXPECT_EQ(model.GetFault(), NewmarkFault::NoWaveform);
    model.AddNewSurveyData().samples = {{0.0, 1.0}};
    const std::optional<NewmarkRefusal> refusal = model.CalculationForAllWaveData();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, "すべり土塊をスライスに分割できません。");
    EXPECT_TRUE(model.GetSitaListLine().empty());
}

/// The composite model on the plane, with a record of two samples.
struct PlaneModel {
    PlaneModel() {
        slope.SetSlip(kPlane);
        slope.analysisCase.SetSikiSelect(Formula::Fellenius);
        model.SetData(&slope.list, &slope.analysisCase, nullptr, nullptr);
        model.AddNewSurveyData().samples = {{0.0, 400.0}, {0.01, 0.0}};
    }

    Slope slope{{{kOutline}}, Side::AsWritten};
    CNewmarkForRA model;
};

TEST(CompositeSurface, StoresItsPartsAndDrawingType) {
    PlaneModel plane;
    CNewmarkForRA& model = plane.model;
    ASSERT_TRUE(model.CalcMoment());
    model.joinBlocks = true;
    CArchive out = CArchive::ForStoring();
    model.Serialize(out);
    CNewmarkForRA loaded;
    CArchive in = CArchive::ForLoading(out.Bytes());
    loaded.Serialize(in);
    EXPECT_EQ(in.BytesLeft(), 0u);
    EXPECT_TRUE(loaded.joinBlocks);
    EXPECT_EQ(loaded.GetParam(CNewmarkForRA::Line), model.GetParam(CNewmarkForRA::Line));
    EXPECT_EQ(loaded.GetWaves().GetSize(), 1);
}

TEST(CompositeSurface, ArcColumnsOfAnAbsentArcStayEmpty) {
    PlaneModel plane;
    CNewmarkForRA& model = plane.model;
    ASSERT_FALSE(model.CalculationForAllWaveData());
    DatNewmark step(0.0, 0.1);
    step.SetAllComp(0.5, 0.25, 0.125);
    step.SetNowKy(0.2);
    model.GetCurrentSurveyData()->results = {step};
    EXPECT_EQ(NewmarkTimeHistoryText(model, true),
              "No. \t 経過時間(sec) \t 水平震度 \t 加速度(m/s2) \t 速度(m/s) \t 変位量(m)円弧1 \t 直線部 \t 円弧2 "
              "\t 降伏震度 \n"
              "1\t0.000\t0.100\t0.500000\t0.250000\t\t0.125\t\t0.200\n");
    // The slice table of the composite surface is that of the unmoved mass, whose bases are straight.
    const std::optional<CString> table = NewmarkSliceTableText(model, 1);
    ASSERT_TRUE(table);
    const CStringArray lines = SplitLines(*table);
    ASSERT_GT(lines.size(), 1u);
    EXPECT_EQ(Split(lines[1], '\t')[11], "- ");
}

}  // namespace
}  // namespace test

namespace test {
namespace {

TEST_P(PlanarBlock, TheViewSlidesTheBlockDownTheLine) {
    const std::optional<NewmarkMovedView> unmoved = model.GetMovedView();
    ASSERT_TRUE(unmoved);
    ASSERT_FALSE(unmoved->blocks.empty());
    const MassFigure before = FigureOf(unmoved->blocks.front());
    EXPECT_NEAR(before.area, 50.0, 1e-6);  // the wedge
    model.SetMoveData(0.5);
    const MassFigure after = FigureOf(model.GetMovedView()->blocks.front());
    EXPECT_NEAR(after.area, 50.0, 1e-6);
    // Down the plane of 1 in 2, towards the toe.
    EXPECT_NEAR(after.centroid.x - before.centroid.x, XOn(GetParam(), -0.5 * kCos), 1e-9);
    EXPECT_NEAR(after.centroid.y - before.centroid.y, -0.5 * kSin, 1e-9);
}

}  // namespace
}  // namespace test

namespace test {
namespace {

/// The line from the toe to (10, 5) and the arc that leaves it at a tangent up to the crest, as in the test above,
/// with what the test finds of its two blocks by summing over cells of 1 cm.
struct TangentArc {
    static constexpr double kRadius = 10.0;
    static constexpr double kStep = 0.01;
    const CDPoint joint{10, 5};
    const CDPoint centre{joint.x - kRadius * kSin, joint.y + kRadius* kCos};
    const CDPoint head{centre.x + std::sqrt(kRadius * kRadius - (10 - centre.y) * (10 - centre.y)), 10};

    double lineArea = 0.0;
    double arcPolar = 0.0;   ///< ∫ r² dA about the centre
    double arcDepth = 0.0;   ///< ∫ (yc − y) dA
    double arcOffset = 0.0;  ///< ∫ (x − xc) dA
    double arcArea = 0.0;

    TangentArc() {
        for (double x = kStep / 2; x < head.x; x += kStep) {
            const double ground = std::min(x, 10.0);
            const double base =
                x < joint.x ? x / 2 : centre.y - std::sqrt(kRadius * kRadius - (x - centre.x) * (x - centre.x));
            for (double y = base + kStep / 2; y < ground; y += kStep) {
                const double cell = kStep * kStep;
                if (x < joint.x) {
                    lineArea += cell;
                } else {
                    arcPolar += ((x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y)) * cell;
                    arcDepth += (centre.y - y) * cell;
                    arcOffset += (x - centre.x) * cell;
                    arcArea += cell;
                }
            }
        }
    }
};

/// The composite model on the line and the tangent arc, run under a short pulse.
struct TangentModel {
    TangentModel() {
        CSpSlideFace& face = slope.SetSlip({{0, 0}, geometry.joint});
        face.AddArcPoint(geometry.head, geometry.centre, TangentArc::kRadius, StrengthType::Stratum);
        slope.analysisCase.SetSikiSelect(Formula::FelleniusRa);
        model.SetData(&slope.list, &slope.analysisCase, nullptr, nullptr);
        model.AddNewSurveyData().samples = {{0.0, 400.0}, {0.01, 400.0}, {0.02, 0.0}};
    }

    const TangentArc geometry;
    Slope slope{{{kOutline}}, Side::AsWritten};
    CNewmarkForRA model;
};

// x = (M/a + F) / (J/a² + m) · (kh − Ky) for the arc and the line as one body: a pulse moves it by
// ½ K t₀² (A − Ky) A / Ky, K being that ratio per unit kh.
// A stored study, read back, turns the arc's block by x / a about its centre, a = R at the tangent: clockwise, as the
// mass slides to the left.
TEST(CompositeSurface, AStoredStudyShowsTheArcTurnedByTheDisplacementOverA) {
    TangentModel tangent;
    const TangentArc& geometry = tangent.geometry;
    Slope& slope = tangent.slope;
    CNewmarkForRA& model = tangent.model;
    ASSERT_FALSE(model.CalculationForAllWaveData());

    CNewmarkForRA loaded;
    LoadBytes(loaded, StoredBytes(model));
    loaded.SetData(&slope.list, &slope.analysisCase, nullptr, nullptr);
    const std::optional<NewmarkMovedView> unmoved = loaded.GetMovedView();
    ASSERT_TRUE(unmoved);
    ASSERT_EQ(unmoved->blocks.size(), 2u);  // the line's block, and the arc's at the head
    const MassFigure before = FigureOf(unmoved->blocks[1]);
    constexpr double x = 0.5;
    loaded.SetMoveData(x);
    const std::optional<NewmarkMovedView> moved = loaded.GetMovedView();
    ASSERT_TRUE(moved);
    const MassFigure after = FigureOf(moved->blocks[1]);
    const Point2D expected =
        RotatedPoint(before.centroid, {geometry.centre.x, geometry.centre.y}, -x / TangentArc::kRadius);
    EXPECT_NEAR(after.centroid.x, expected.x, 1e-9);
    EXPECT_NEAR(after.centroid.y, expected.y, 1e-9);
}

/// The total area of the pieces.
double AreaOf(const std::vector<MassPiece>& pieces) {
    return FigureOf(pieces).area;
}

// Drawing type II joins the line's block and the arc's into one body: unmoved they only touch, and the body is the
// mass, 25 m2 over the line and the arc's part by the cells; moved, it holds both blocks and the gap that opens
// between them, where type I leaves them apart.
TEST(CompositeSurface, DrawingTypeTwoJoinsTheBlocksIntoOneBody) {
    TangentModel tangent;
    const TangentArc& geometry = tangent.geometry;
    CNewmarkForRA& model = tangent.model;
    ASSERT_FALSE(model.CalculationForAllWaveData());
    model.joinBlocks = true;
    const std::optional<NewmarkMovedView> unmoved = model.GetMovedView();
    ASSERT_TRUE(unmoved);
    ASSERT_EQ(unmoved->blocks.size(), 1u);
    ASSERT_EQ(unmoved->blocks[0].size(), 1u);
    EXPECT_NEAR(geometry.lineArea, 25.0, 0.01);
    EXPECT_NEAR(AreaOf(unmoved->blocks[0]), 25.0 + geometry.arcArea, 0.01);

    model.SetMoveData(0.5);
    const std::vector<MassPiece> joined = model.GetMovedView()->blocks.at(0);
    model.joinBlocks = false;
    const std::optional<NewmarkMovedView> apart = model.GetMovedView();
    ASSERT_EQ(apart->blocks.size(), 2u);
    ASSERT_EQ(joined.size(), 1u);
    const Ring& body = joined[0].ring;
    double blocks = 0.0;
    for (const std::vector<MassPiece>& block : apart->blocks) {
        ASSERT_EQ(block.size(), 1u);
        // Rigid: each block keeps its area, and the body holds all of it.
        blocks += AreaOf(block);
        EXPECT_NEAR(CommonArea(body, block[0].ring), AreaOf(block), 1e-6);
    }
    EXPECT_NEAR(blocks, 25.0 + geometry.arcArea, 0.01);
    const double overlap = CommonArea(apart->blocks[0][0].ring, apart->blocks[1][0].ring);
    EXPECT_GT(SignedArea(body), blocks - overlap + 1e-3);
}

class TangentComposite : public testing::TestWithParam<Side> {};

INSTANTIATE_TEST_SUITE_P(BothSides, TangentComposite, testing::ValuesIn(kBothSides));

// Mirrored, the mass slides to the right and moves exactly as far.
TEST_P(TangentComposite, AnArcAndALineMoveAsOneBodyUnderAPulse) {
    const TangentArc geometry;
    Slope slope{{{kOutline}}, GetParam()};
    CSpSlideFace& face = slope.SetSlip({{0, 0}, geometry.joint});
    face.AddArcPoint(slope.On(geometry.head), slope.On(geometry.centre), TangentArc::kRadius, StrengthType::Stratum);
    slope.analysisCase.SetSikiSelect(Formula::FelleniusRa);
    CNewmarkForRA model;
    model.SetData(&slope.list, &slope.analysisCase, nullptr, nullptr);
    constexpr double amplitude = 0.5;
    constexpr double duration = 0.5;
    constexpr double pitch = 0.0005;
    CQuakeSurvey& wave = model.AddNewSurveyData();
    wave.pitch = pitch;
    for (int i = 0; i * pitch <= 3.0; ++i) {
        wave.samples.push_back({i * pitch, i * pitch <= duration + 1e-12 ? amplitude * kGravityGal : 0.0});
    }
    ASSERT_FALSE(model.CalculationForAllWaveData());
    const double ky = model.GetContData(CNewmarkForRA::Line).peakKy;
    slope.SetKh(ky);
    EXPECT_NEAR(slope.Calculate(Formula::FelleniusRa).fsSeismic, 1.0, 1e-6);

    constexpr double gamma = 20.0;
    const double a = TangentArc::kRadius;
    const double lineForce = gamma * geometry.lineArea * (kCos + kSin * kTanPhi);
    const double arcMoment = gamma * geometry.arcDepth + gamma * kTanPhi * geometry.arcOffset;
    const double mass = gamma * geometry.lineArea / kGravity + gamma / kGravity * geometry.arcPolar / (a * a);
    const double perKh = (arcMoment / a + lineForce) / mass;
    const double t0 = duration + pitch / 2;
    const double expected = 0.5 * perKh * t0 * t0 * (amplitude - ky) * amplitude / ky;
    ASSERT_LT(ky, amplitude);
    EXPECT_NEAR(model.GetFinalResult()->GetDisplacement(1.0), expected, 1e-3 * expected);
}

}  // namespace
}  // namespace test
