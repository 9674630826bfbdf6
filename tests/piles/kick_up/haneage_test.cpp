#include <gmock/gmock.h>

#include "piles/kick_up/haneage_data.h"
#include "piles/pile_site/plain_slope.h"
#include "platform/input/model/case.h"
#include "support/round_trip.h"

namespace {

using test::Side;
using test::XOn;

/// The kick-up data on the plain slope.
struct KickUp {
    explicit KickUp(Side side = Side::AsWritten) : section(test::PlainSlope(side)) {
        data.SetData(nullptr, section.conditions, Case());
        data.plannedFs = Case().plannedFs;
    }

    CCase& Case() { return section.Case("斜面"); }

    /// The only trial of a study whose sweep is this one value.
    const CHaneage& Run(KickUpConstruction construction, double value, const KickUpRule& rule,
                        double startX = kNotSet) {
        data.selectedKind = static_cast<int>(construction);
        auto& study = data.Selected<CHaneageBase>();
        study.conditions = {{value, value, 0}, rule, {startX, kNotSet}};
        EXPECT_EQ(study.SetDataArray(), 1);
        data.Keisan(0);
        return study.GetBuilt(0);
    }

    test::Section section;
    CHaneageData data;
};

using enum KickUpConstruction;
constexpr KickUpRule kAt45{AngleMode::Given, 45};

TEST(KickUp, AllThreeConstructionsGiveTheHandCalculation) {
    for (const Side side : test::kBothSides) {
        KickUp slope(side);
        for (const CHaneage* trial :
             {&slope.Run(HeadElevation, 10, kAt45), &slope.Run(HeadPosition, XOn(side, 20), kAt45),
              &slope.Run(StartPoint, 45, kAt45, XOn(side, 24))}) {
            EXPECT_EQ(trial->pileHead, CDPoint(XOn(side, 20), 10));
            EXPECT_EQ(trial->start, CDPoint(XOn(side, 24), 6));
            EXPECT_NEAR(trial->result.fs, test::KickUpAt20().Fs(), 1e-6);
            EXPECT_NEAR(trial->result.pr, test::KickUpAt20().Pr(1.2), 1e-3);
        }
        EXPECT_EQ(slope.data.kakudo.conditions.start.y, 6);
    }
}

TEST(KickUp, OnlyTheNewSegmentTakesTheChosenStrength) {
    const std::pair<KickUpStrength, Strength> choices[] = {{KickUpStrength::Stratum, {10, 30}},
                                                           {KickUpStrength::BackCalculated, {7, 12}},
                                                           {KickUpStrength::Specified1, {40, 5}},
                                                           {KickUpStrength::Specified2, {2, 38}}};
    for (const Side side : test::kBothSides) {
        KickUp slope(side);
        for (const auto& [choice, strength] : choices) {
            EXPECT_NEAR(slope.Run(HeadElevation, 10, {AngleMode::Given, 45, choice}).result.fs,
                        test::KickUpAt20(strength).Fs(), 1e-6);
            EXPECT_EQ(slope.data.GetHaneageKyoudo().strength, strength);
        }
    }
}

TEST(KickUp, TheAngleOfTheStratumIsThatOfTheSoilAtTheGivenPoint) {
    test::Section section = test::LoadExample("landslide");
    section.conditions.GetStratumProp(1).phi = 30;
    CHaneageData data;
    data.SetData(nullptr, section.conditions, section.Case("深い円弧"));
    EXPECT_FALSE(data.GetHaneageKyoudo().strength.IsSet());

    // The ground is colluvium of 19° at x = 60, where the circle runs in the weathered rock.
    data.suihei.conditions = {.sweep = {60, 60, 0}, .rule = {.angle = 10}};
    data.kakudo.conditions = {.start = {60, kNotSet}};
    for (const auto& [study, angle] : {std::pair<CHaneageBase*, double>{&data.suihei, 35.5}, {&data.kakudo, 30}}) {
        ASSERT_EQ(study->SetDataArray(), 1);
        study->Keisan(0);
        const CHaneage& trial = study->GetBuilt(0);
        EXPECT_EQ(trial.rule.angle, angle);
        const CDPoint segment = trial.start - trial.pileHead;
        EXPECT_NEAR(ToDegrees(std::atan2(-segment.y, segment.x)), angle, 0.01);
        EXPECT_NEAR(Hypot(trial.start, {35, 190}), 93, 0.001);
        EXPECT_NE(trial.slipSurface->GetArcFromPointIndex(1), nullptr);
    }
}

TEST(KickUp, APileHeadOnALevelStretchStandsAtItsUpslopeEnd) {
    for (const Side side : test::kBothSides) {
        EXPECT_EQ(KickUp(side).Run(HeadElevation, 20, kAt45).pileHead.x, XOn(side, 60));
    }
}

TEST(KickUp, ATrialWithoutASegmentIsInvalid) {
    for (const Side side : test::kBothSides) {
        KickUp slope(side);
        const auto expectInvalid = [](const CHaneage& trial) { EXPECT_EQ(trial.state, TrialState::Invalid); };
        expectInvalid(slope.Run(HeadElevation, 25, kAt45));
        // Off the ground, before the toe, on the toe, on the head and behind it.
        for (const double x : {-20.0, -0.001, 0.0, 50.0, 55.0}) {
            expectInvalid(slope.Run(HeadPosition, XOn(side, x), kAt45));
            expectInvalid(slope.Run(StartPoint, 45, kAt45, XOn(side, x)));
        }

        auto& ground = dynamic_cast<CSpTopograph&>(*slope.section.conditions.GetShape(ShapeKind::Topograph, 0));
        ground.SetPolyArray({});
        const KickUpRule ofStratum{AngleMode::FromStratum, 45};
        expectInvalid(slope.Run(HeadElevation, 10, ofStratum));
        expectInvalid(slope.Run(StartPoint, 45, ofStratum, XOn(side, 24)));
    }
}

TEST(KickUp, TheCrackMustLieInTheMassAndClearOfTheSegment) {
    for (const Side side : test::kBothSides) {
        KickUp slope(side);
        slope.Case().SetSikiSelect(Formula::Janbu);
        slope.Case().generalCrack.x = XOn(side, 35);
        const auto isValidAt = [&](double x) { return slope.Run(HeadPosition, XOn(side, x), kAt45).IsCalculated(); };
        EXPECT_TRUE(isValidAt(29));   // The segment starts at x = 34.8,
        EXPECT_FALSE(isValidAt(30));  // and here at 36.
        EXPECT_FALSE(isValidAt(38));
    }
}

TEST(KickUp, AnFsBeyondAllReasonIsDroppedWithItsPr) {
    KickUp slope;
    slope.Case().SetQuake(QuakeMode::NormalAndSeismic);
    slope.Case().kh = 0.2;
    slope.data.plannedFs.seismic = 1.0;
    // 36.3 m of base hold 1.45e8 kN/m, against 1158 kN/m without and about 1850 kN/m with the earthquake.
    slope.section.conditions.GetStratumProp(0).cohesion = 4e6;
    const FsPr result = slope.Run(HeadElevation, 10, kAt45).result;
    EXPECT_EQ(result.fs, kNotSet);
    EXPECT_EQ(result.pr, kNotSet);
    EXPECT_TRUE(AllSet(result.fsSeismic, result.prSeismic));
}

TEST(KickUp, StoresItsRecordInTheFixedOrder) {
    CArchive record = CArchive::ForStoring();
    const auto store = [&record](auto... values) { (record.Store(values), ...); };
    store(1, 2, 110.0, 120.0, 2.0, 30.0);
    store(0, 3, 40.0, 80.0, 5.0, kNotSet);
    store(1, 1, 20.0, 50.0, 10.0, 60.0, 105.4);
    store(1.2, 1.05);

    CHaneageData data;
    test::LoadBytes(data, record.Bytes());
    EXPECT_EQ(data.hyoukou.conditions.rule.angle, 30);
    EXPECT_EQ(data.suihei.conditions.sweep, (Sweep{40, 80, 5}));
    EXPECT_EQ(data.suihei.conditions.rule.strength, KickUpStrength::Specified2);
    EXPECT_EQ(data.kakudo.conditions.start, CDPoint(60, 105.4));
    EXPECT_EQ(data.plannedFs, (ConditionPair{1.2, 1.05}));
    EXPECT_EQ(test::StoredBytes(data), record.Bytes());
}

}  // namespace
