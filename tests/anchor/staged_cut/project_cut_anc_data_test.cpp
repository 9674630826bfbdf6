#include "anchor/staged_cut/project_cut_anc_data.h"

#include <cmath>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/angle.h"
#include "platform/base/document_version.h"
#include "platform/base/errors.h"
#include "platform/input/view/view_inf.h"
#include "platform/ui/drawing/image.h"
#include "support/round_trip.h"
#include "support/sections.h"

namespace {

using test::Side;

/// A 1:1 bank of 20 m on a plane slip surface of 1:2 through its toe, cut down to a bench at 10 m with a face of 5:1
/// from (40, 10) to (42, 20). The slip surface leaves that face at y = 140/9.
constexpr char kBank[] = R"({
  "soils": [{"name": "soil", "unit_weight": 20, "cohesion": 10, "friction_angle": 30}],
  "topographies": [
    {"name": "bank", "strata": [{"soil": "soil", "polygon": [[0,-5],[0,0],[10,0],[30,20],[60,20],[60,-5]]}]},
    {"name": "cut", "strata": [
      {"soil": "soil", "polygon": [[0,-5],[0,0],[10,0],[20,10],[40,10],[42,20],[60,20],[60,-5]]}]}],
  "slip_surfaces": [{"name": "plane", "points": [[10,0],[50,20]]}],
  "cases": [
    {"name": "before", "topography": "bank", "slip_surface": "plane", "formula": 0, "planned_fs": 1.2},
    {"name": "cut", "topography": "cut", "slip_surface": "plane", "formula": 0, "planned_fs": 1.2}]})";

/// Fs of a rigid wedge of weight W (kN/m) on the plane over a rise of `rise` metres, with ΣΔT of the anchors:
/// S = W cosα tanφ + c L, T = W sinα, tanα = 1/2, L = rise·√5.
double WedgeFs(double weight, double rise, double sumDT) {
    const double s = weight * 2 / std::sqrt(5.0) * std::tan(ToRadians(30.0)) + 10 * rise * std::sqrt(5.0);
    return s / (weight / std::sqrt(5.0) + sumDT);
}

/// Four anchors on the upper face, heads at 19.5, 18.5, 17.5 and 16.5 m, each with T = 100 kN every 2 m at 20°
/// below the horizontal. Each stage is cut 0.5 m below its anchor's head.
struct StagedCut {
    explicit StagedCut(Side side = Side::AsWritten) : section(test::LoadSection(kBank, side)) {
        data.SetData(nullptr, section.conditions, section.Case("cut"));
        data.line.SetBaseCase(section.Case("before"));
        CAnchorData& anchors = data.anchors;
        anchors.SetStepArrayAdjust();
        const double flip = side == Side::Mirrored ? -1.0 : 1.0;
        CAnchorStepInfo& step = *anchors.GetAtStep(0);
        step.start = {flip * 42, 20};
        step.end = {flip * 40, 10};
        // Along the face, whose 10 m of rise are √104 m long: 0.5 m and 1 m of height.
        step.firstOffset = 0.05 * std::sqrt(104.0);
        step.pitch = 0.1 * std::sqrt(104.0);
        step.count = 4;
        anchors.designLoad = 0;
        anchors.model.forceMode = 0;
        anchors.model.tDirect = 100;
        anchors.model.theta = 20;
        anchors.model.lengthFree = 6;
        anchors.model.lengthBody = 4;
        anchors.spacing = 2;
        anchors.dy = 0.5;
        anchors.fsFormula = 0;
        anchors.effect = 0;
        anchors.tanPhi = 0.5;
    }

    void Run() {
        const int n = data.PrepareStages();
        for (int i = 0; i < n; ++i) {
            data.Keisan(i);
            data.FinishStage(i);
        }
    }

    const SimplifiedResult& Result(int i) { return data.anchors.GetArrayAnchor(i)->simplified; }

    test::Section section;
    CProjectCutAncData data;
};

// P·cosβ of one anchor: Po = 100/2 kN/m, β = α + θ = atan(1/2) + 20°.
const double kPull = 50 * std::cos(std::atan(0.5) + ToRadians(20.0));

TEST(StagedCut, StagesHaveTheirHandCalculatedSafetyFactorsOnBothSides) {
    // Weights of the wedge when the cut has reached 19 (stage 0 is the terrain before the cut), 18, 17 and 16 m: the
    // bank of 200 m² less the trapezoids cut off between the bank face x = y + 10 and the face x = 40 + (y - 10)/5.
    const struct {
        double weight;
        double rise;
        double fsNone;
        int before;  ///< anchors acting before installation; -1 for none shown
        double volume;
    } stages[] = {
        {20 * 200, 20, 1.405, -1, kNotSet},
        {20 * (200 - 25.6), 20, 1.441, 1, 25.6},
        {20 * (200 - 39.6), 20, 1.466, 2, 39.6},
        {20 * (200 - 54.4), 20, 1.498, 3, 54.4},
    };
    for (const Side side : test::kBothSides) {
        SCOPED_TRACE(side == Side::Mirrored ? "mirrored" : "as written");
        StagedCut cut(side);
        cut.Run();
        ASSERT_EQ(cut.data.anchors.GetSizeAllAnchor(), 5);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const SimplifiedResult& result = cut.Result(i);
            const auto& stage = stages[i];
            EXPECT_NEAR(result.fsNone, stage.fsNone, 0.0005);
            EXPECT_NEAR(
                result.s,
                stage.weight * 2 / std::sqrt(5.0) * std::tan(ToRadians(30.0)) + 10 * stage.rise * std::sqrt(5.0),
                1e-6 * stage.weight);
            EXPECT_NEAR(result.t, stage.weight / std::sqrt(5.0), 1e-6 * stage.weight);
            if (stage.before < 0) {
                EXPECT_FALSE(isvalids(result.fsBefore));
            } else {
                EXPECT_NEAR(result.fsBefore, WedgeFs(stage.weight, stage.rise, -stage.before * kPull), 0.0005);
            }
            EXPECT_NEAR(result.fsAfter, WedgeFs(stage.weight, stage.rise, -(i + 1) * kPull), 0.0005);
            EXPECT_EQ(result.count, i + 1);
            EXPECT_NEAR(result.sumDT, -(i + 1) * kPull, 1e-9);
            EXPECT_EQ(result.sumDS, 0.0);
            // Td / a × count, rounded down to 0.01 kN/m.
            EXPECT_NEAR(result.totalTd, 50.0 * (i + 1), 1e-9);
            if (isvalids(stage.volume)) {
                EXPECT_NEAR(result.cutVolume, stage.volume, 1e-6);
            }
            EXPECT_TRUE(result.remark.empty());
        }
        // Stage 0 shows the top of the cut, the other stages 0.5 m below their anchors.
        EXPECT_NEAR(cut.data.anchors.GetArrayAnchor(0)->elevation, 20.0, 1e-9);
        EXPECT_NEAR(cut.data.anchors.GetArrayAnchor(3)->elevation, 16.0, 1e-9);

        // The end of the cut: the bench at 10 m, where the lower piece of the slip surface under the bench (a wedge
        // of 50 m² over a rise of 10 m) is the least safe; the four anchors still count, the mark adds nothing.
        const SimplifiedResult& end = cut.Result(4);
        EXPECT_EQ(end.remark, "切土末端");
        EXPECT_EQ(cut.data.anchors.GetArrayAnchor(4)->elevation, 10.0);
        EXPECT_FALSE(isvalids(end.fsBefore));
        EXPECT_NEAR(end.fsNone, 1.655, 0.0005);
        EXPECT_NEAR(end.fsAfter, WedgeFs(20 * 50, 10, -4 * kPull), 0.0005);
        EXPECT_EQ(end.count, 4);
        EXPECT_NEAR(end.cutVolume, 160.0, 1e-6);
    }
}

TEST(StagedCut, TheSecondFormulaNeverChangesTheSlidingForce) {
    for (const int effect : {0, 1, 2}) {
        SCOPED_TRACE(effect);
        StagedCut cut;
        cut.data.anchors.fsFormula = 1;
        cut.data.anchors.effect = effect;
        cut.Run();
        const double beta = std::atan(0.5) + ToRadians(20.0);
        const double perAnchor[] = {50 * std::cos(beta), 50 * std::sin(beta) * 0.5,
                                    50 * (std::cos(beta) + std::sin(beta) * 0.5)};
        const SimplifiedResult& second = cut.Result(1);
        EXPECT_EQ(second.sumDT, 0.0);
        EXPECT_NEAR(second.sumDS, 2 * perAnchor[effect], 1e-9);
        const double s = second.s;
        EXPECT_NEAR(second.fsAfter, (s + 2 * perAnchor[effect]) / second.t, 0.0005);
        EXPECT_NEAR(second.fsBefore, (s + perAnchor[effect]) / second.t, 0.0005);
    }
}

TEST(StagedCut, FsBeforeKeepsTheAnchorsAboveWhenThePreviousOneMissesTheSlipSurface) {
    StagedCut cut;
    const int n = cut.data.PrepareStages();
    // The third anchor is taken out of the slip surface, as one that is too short to reach it would be.
    CAnchor& missing = *cut.data.anchors.GetArrayAnchor(2);
    missing.state = static_cast<int>(AnchorState::Outside);
    for (int i = 0; i < n; ++i) {
        cut.data.Keisan(i);
        cut.data.FinishStage(i);
    }
    EXPECT_EQ(cut.Result(2).remark, "すべり面外");
    EXPECT_EQ(cut.Result(2).count, 2);
    EXPECT_NEAR(cut.Result(2).fsAfter, WedgeFs(20 * (200 - 39.6), 20, -2 * kPull), 0.0005);
    // Stage 3 starts with the two anchors above the one that misses, not with none.
    EXPECT_NEAR(cut.Result(3).fsBefore, WedgeFs(20 * (200 - 54.4), 20, -2 * kPull), 0.0005);
    EXPECT_NEAR(cut.Result(3).fsAfter, WedgeFs(20 * (200 - 54.4), 20, -3 * kPull), 0.0005);
}

TEST(StagedCut, AStageWithoutItsElevationIsSkippedAndZeroDenominatorsAreNotSet) {
    StagedCut cut;
    const int n = cut.data.PrepareStages();
    cut.data.anchors.GetArrayAnchor(1)->elevation = 18.25;
    // Anchors so strong that the sliding force turns negative.
    for (int i = 0; i < n; ++i) {
        cut.data.anchors.GetArrayAnchor(i)->resultNormal.po = 5000;
    }
    for (int i = 0; i < n; ++i) {
        cut.data.Keisan(i);
    }
    EXPECT_EQ(cut.data.anchors.GetArrayAnchor(1)->calculated, 0);
    EXPECT_EQ(cut.data.anchors.GetArrayAnchor(2)->calculated, 1);
    for (int i = 0; i < n; ++i) {
        EXPECT_FALSE(isvalids(cut.Result(i).fsAfter)) << i;
        EXPECT_TRUE(std::isfinite(cut.Result(i).fsAfter)) << i;
    }
}

TEST(StagedCut, StagesTakeTheStrengthSetOfTheCaseAfterTheCut) {
    std::string json = kBank;
    json.replace(json.find("\"topographies\""), 0,
                 R"("strength_sets": [{"name": "a", "cohesion": 10, "friction_angle": 30},
                                      {"name": "b", "cohesion": 5, "friction_angle": 20}], )");
    json.replace(json.find("[[10,0],[50,20]]") + 16, 0, R"(, "strength": "back_calculated")");
    json.replace(json.find("\"formula\": 0"), 0, R"("strength_set": "a", )");
    json.replace(json.rfind("\"formula\": 0"), 0, R"("strength_set": "b", )");
    test::Section section = test::LoadSection(json);
    StagedCut cut;
    cut.data.SetData(nullptr, section.conditions, section.Case("cut"));
    cut.data.line.SetBaseCase(section.Case("before"));
    cut.Run();
    // Stage 0, the whole bank of 4000 kN/m on the plane of 1:2 over 20 m, with c = 5 kN/m² and φ = 20°.
    const double s = 4000 * 2 / std::sqrt(5.0) * std::tan(ToRadians(20.0)) + 5 * 20 * std::sqrt(5.0);
    EXPECT_NEAR(cut.Result(0).fsNone, s / (4000 / std::sqrt(5.0)), 0.0005);
    EXPECT_EQ(cut.data.GetBaseCase()->GetCFID(section.conditions), 2);
}

TEST(StagedCut, TheLabelsOfTheEndsOfTheCutStayInsideANarrowDrawing) {
    StagedCut cut;
    // The lower end, at x = 20 of a section 60 m wide, lies a third of the way into the drawing. 300 pixels wide, its
    // label would run out of it on the side away from the slope and turns to the other side; 120 wide, a shelf of
    // 20 + 7·12 pixels fits on neither side and slides back in.
    for (const double width : {300.0, 120.0}) {
        SCOPED_TRACE(width);
        ui::Image image(400, 200);
        const ViewInf view(cut.section.conditions.GetExtent(), CRect(200 - width / 2, 0, 200 + width / 2, 200));
        cut.data.Draw(image.GetDC(), view);
        const CRect& area = view.GetArea();
        EXPECT_GT(image.CountPixels(kRed, area), 0);
        EXPECT_EQ(image.CountPixels(kRed, CRect(0, 0, area.left - 1, 200)), 0);
        EXPECT_EQ(image.CountPixels(kRed, CRect(area.right + 1, 0, 400, 200)), 0);
    }
}

TEST(StagedCut, TheViewFollowsTheStageOfTheActiveAnchor) {
    StagedCut cut;
    cut.Run();
    CProjectCutAncData& data = cut.data;
    data.SetActiveNum(3);
    ASSERT_TRUE(data.line.study.GetActiveNum());
    EXPECT_NEAR(data.line.study.GetAt(*data.line.study.GetActiveNum()).height, 16.0, 1e-9);
    data.anchors.GetArrayAnchor(3)->elevation = 16.0 + 0.00009;
    data.SetActiveNum(3);
    EXPECT_TRUE(data.line.study.GetActiveNum());
    data.anchors.GetArrayAnchor(3)->elevation = 16.0 + 0.00011;
    data.SetActiveNum(3);
    EXPECT_FALSE(data.line.study.GetActiveNum());
    data.anchors.GetArrayAnchor(3)->elevation = kNotSet;
    data.SetActiveNum(3);
    EXPECT_FALSE(data.line.study.GetActiveNum());
    EXPECT_EQ(data.GetActiveNum(), 3);
}

TEST(StagedCut, CheckElevationsFollowTheHeadsDownToTheBottomOfTheCut) {
    StagedCut cut;
    cut.data.anchors.GetAtStep(0)->count = 6;  // the last two heads, at 15.5 and 14.5 m
    cut.data.anchors.dy = 5.0;
    cut.data.UpdateCheckElevations();
    EXPECT_THAT(cut.data.line.conditions.heights,
                testing::Pointwise(testing::DoubleNear(1e-9), {14.5, 13.5, 12.5, 11.5, 10.5, 10.0, 10.0}));
    cut.data.anchors.dy = kNotSet;
    cut.data.UpdateCheckElevations();
    EXPECT_TRUE(cut.data.line.conditions.heights.empty());
}

TEST(StagedCut, ARecordKeepsTheConditionsAndEveryDamageIsRefusedOrLoadsUsable) {
    StagedCut cut;
    cut.data.SetPFsN(1.2);
    const auto version = UseDocVersion(kCurrentDocVersion);
    const std::string bytes = test::StoredBytes(cut.data);

    CProjectCutAncData loaded;
    test::LoadBytes(loaded, bytes);
    EXPECT_EQ(test::StoredBytes(loaded), bytes);
    EXPECT_EQ(loaded.GetPFsN(), 1.2);
    EXPECT_EQ(loaded.anchors.dy, 0.5);
    ASSERT_NE(loaded.GetBaseCase(), nullptr);
    EXPECT_EQ(loaded.GetBaseCase()->GetCaseName(), "before");

    for (std::size_t length = 0; length < bytes.size(); ++length) {
        CProjectCutAncData truncated;
        EXPECT_THROW(test::LoadBytes(truncated, bytes.substr(0, length)), DataError) << length;
    }
    std::mt19937 random(13);
    int refused = 0;
    int used = 0;
    for (int round = 0; round < 300; ++round) {
        std::string damaged = bytes;
        for (unsigned changes = 1 + random() % 4; changes > 0; --changes) {
            damaged[random() % damaged.size()] = static_cast<char>(random());
        }
        CProjectCutAncData target;
        try {
            test::LoadBytes(target, damaged);
        } catch (const DataError&) {
            ++refused;
            continue;
        }
        ++used;
        target.SetData(nullptr, cut.section.conditions, cut.section.Case("cut"));
        const int n = target.PrepareStages();
        for (int i = 0; i < n; ++i) {
            target.Keisan(i);
            target.FinishStage(i);
            const SimplifiedResult& result = target.anchors.GetArrayAnchor(i)->simplified;
            for (const double value : {result.fsBefore, result.fsAfter, result.totalTd}) {
                EXPECT_TRUE(!isvalids(value) || std::isfinite(value)) << round;
            }
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(used, 0);
}

}  // namespace
