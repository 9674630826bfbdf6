#include <gmock/gmock.h>

#include "piles/pile_range/kuihani_data.h"
#include "piles/pile_site/plain_slope.h"
#include "platform/calc/stability.h"
#include "platform/input/model/case.h"
#include "platform/input/shapes/topograph.h"
#include "support/round_trip.h"

namespace {

using test::HandSums;
using test::kHeadBlock;
using test::Side;
using test::XOn;

/// The pile range on the plain slope, with kick-ups at 45° and a planned Fs of 2 for the soil above.
struct PileRange {
    explicit PileRange(Side onSide = Side::AsWritten, test::Section (*make)(Side) = test::PlainSlope)
        : side(onSide), section(make(side)) {
        data.SetData(nullptr, section.conditions, Case());
        data.checks.kickUp = {AngleMode::Given, 45};
        data.checks.soilAbovePlannedFs.normal = 2.0;
    }

    CCase& Case() { return section.Case("斜面"); }

    /// The only trial of the selected study when its sweep is this one value.
    const CKuihani& Run(double value) {
        data.Selected().conditions.sweep = {value, value, 0};
        EXPECT_EQ(data.SetDataArray(), 1);
        data.Keisan(0);
        return data.Selected().GetArrayKuihani(0);
    }

    /// The initials of the faces that a pile at this x of the slope as written has.
    CString FacesAt(double x) {
        const CKuihani& trial = Run(XOn(side, x));
        return CString(trial.kickUp.face ? "K" : "") + (trial.lower.face ? "L" : "") +
               (trial.soilAbove.face ? "S" : "");
    }

    Side side;
    test::Section section;
    CKuihaniData data;
};

TEST(PileRange, BothSweepsGiveTheHandCalculationAndLeaveThePlannedFsOfTheCase) {
    for (const Side side : test::kBothSides) {
        PileRange slope(side);
        slope.data.byElevation.conditions.diameter = 4000;
        for (const PileAxis axis : {PileAxis::X, PileAxis::Elevation}) {
            slope.data.selectedSweep = axis;
            const CKuihani& trial = slope.Run(axis == PileAxis::X ? XOn(side, 20) : 10);
            EXPECT_EQ(trial.pileHead, CDPoint(XOn(side, 20), 10));
            EXPECT_NEAR(trial.kickUp.result.fs, test::KickUpAt20().Fs(), 1e-6);
            EXPECT_NEAR(trial.lower.result.fs, HandSums({{50, 20, 5}}).Fs(), 1e-6);
            EXPECT_NEAR(trial.soilAbove.result.pr, HandSums({{150, 20, 5}, kHeadBlock}).Pr(2.0), 1e-3);
            EXPECT_EQ(trial.kickUp.result.fsSeismic, kNotSet);
        }
        EXPECT_EQ(slope.Case().plannedFs.normal, 1.2);
    }
}

TEST(PileRange, EachFaceStartsAtItsOwnSideOfAThickPile) {
    for (const Side side : test::kBothSides) {
        PileRange slope(side);
        slope.data.byPosition.conditions = {.considersDiameter = true, .diameter = 4000};
        // The sides meet the ground at (18, 9) and (22, 11), and the kick-up starts at (26.4, 6.6).
        const CKuihani& trial = slope.Run(XOn(side, 20));
        EXPECT_NEAR(trial.kickUp.result.fs, HandSums({{14.52, 4.4, -4.4}, {112.88, 13.6, 3.4}, kHeadBlock}).Fs(), 1e-6);
        EXPECT_NEAR(trial.lower.result.fs, HandSums({{40.5, 18, 4.5}}).Fs(), 1e-6);
        EXPECT_NEAR(trial.soilAbove.result.pr, HandSums({{139.5, 18, 4.5}, kHeadBlock}).Pr(2.0), 1e-3);
        EXPECT_EQ(slope.FacesAt(1), "KS");
        EXPECT_EQ(slope.FacesAt(49), "L");
    }
}

TEST(PileRange, AnInclinedLowerSegmentShearsWithTheChosenStrength) {
    const Strength strengths[] = {{0, 30}, {0, 12}, {10, 30}, {7, 12}, {40, 5}, {2, 38}};
    for (const Side side : test::kBothSides) {
        PileRange slope(side);
        for (int choice = 0; const Strength& strength : strengths) {
            slope.data.checks.lower = {.angle = 45, .strength = static_cast<LowerStrength>(choice++)};
            // From (24, 12) it meets the slip surface at (16, 4), which is 4 m deep.
            EXPECT_NEAR(slope.Run(XOn(side, 24)).lower.result.fs, HandSums({{32, 16, 4}, {16, 8, 8, strength}}).Fs(),
                        1e-6);
            EXPECT_EQ(slope.data.GetKahouKyoudo().strength, strength);
        }
    }
}

TEST(PileRange, TheCutOfTheSoilAboveHasTheStrengthOfItsBaseUnlessThatIsMixed) {
    PileRange slope;
    dynamic_cast<CSpSlideFace&>(*slope.section.conditions.GetShape(ShapeKind::SlideFace, 0))
        .SetStrengthType(1, StrengthType::Specified1);
    EXPECT_EQ(slope.Run(45).soilAbove.face->surface.GetStrengthType(0), StrengthType::Specified1);
    const CSpSlideFace& mixed = slope.Run(20).soilAbove.face->surface;
    EXPECT_EQ(mixed.GetStrengthType(0), StrengthType::BackCalculated);
    // The cut does not shear, so a case without a strength set can still be given this face.
    EXPECT_FALSE(mixed.IsIncludeRev());
}

/// The soil of the plain slope, with a slide that comes up in level ground and whose head lies 2 m below the crest.
test::Section SlopeWithHollow(Side side) {
    return test::LoadSection(R"({
      "soils": [{"name": "土", "unit_weight": 20, "saturated_unit_weight": 20, "cohesion": 10, "friction_angle": 30}],
      "topographies": [{"name": "地形", "strata": [
        {"soil": "土", "polygon": [[-10, 0], [-10, -10], [60, -10], [60, 18], [50, 18], [40, 20], [0, 0]]}]}],
      "slip_surfaces": [{"name": "すべり面", "points": [[-8, 0], [0, -2], [40, 8], [50, 18]]}],
      "cases": [{"name": "斜面", "topography": "地形", "slip_surface": "すべり面", "formula": 0}]
    })",
                             side);
}

TEST(PileRange, AFaceSlidesWithTheSlideWhicheverOfItsEndsIsHigher) {
    for (const Side side : test::kBothSides) {
        PileRange slope(side, SlopeWithHollow);
        // Both masses could only slide back into the slope.
        EXPECT_EQ(slope.Run(XOn(side, -2)).lower.result.fs, kNotSet);
        const CKuihani onCrest = slope.Run(XOn(side, 40));
        ASSERT_TRUE(onCrest.kickUp.face);
        EXPECT_EQ(onCrest.kickUp.result.fs, kNotSet);

        const HandSums above({{60, 10, 10}});
        EXPECT_NEAR(onCrest.soilAbove.result.pr, above.Pr(2.0), 1e-3);
        CSpSlideFace face = onCrest.soilAbove.face->surface;
        CSpSlideFace reopened;
        test::LoadBytes(reopened, test::StoredBytes(face));
        EXPECT_NEAR(CalculateStability(slope.section.conditions, slope.Case(), {.slipSurface = &reopened}).result.fs,
                    above.Fs(), 1e-6);

        // The crack leaves the 45 m2 next to the pile. On a plane, Janbu gives what the ordinary method does.
        slope.Case().SetSikiSelect(Formula::Janbu);
        slope.Case().generalCrack.x = XOn(side, 45);
        EXPECT_NEAR(slope.Run(XOn(side, 40)).soilAbove.result.fs, HandSums({{45, 5, 5}}).Fs(), 1e-6);
    }
}

TEST(PileRange, TheSidesOfASlideWithLevelEndsGoByTheWayThatItLeans) {
    const auto mound = [](Side side) {
        return test::LoadSection(R"({
          "soils": [{"name": "土", "unit_weight": 20, "saturated_unit_weight": 20, "cohesion": 10, "friction_angle": 30}],
          "topographies": [{"name": "地形", "strata": [
            {"soil": "土", "polygon": [[-10, 0], [-10, -10], [60, -10], [60, 0], [50, 0], [40, 20], [0, 0]]}]}],
          "slip_surfaces": [{"name": "すべり面", "points": [[0, 0], [45, -3], [50, 0]]}],
          "cases": [{"name": "斜面", "topography": "地形", "slip_surface": "すべり面", "formula": 0}]
        })",
                                 side);
    };
    for (const Side side : test::kBothSides) {
        // The mound slides down its long base, so the soil above is the part between x = 0 and the pile.
        PileRange slope(side, mound);
        EXPECT_NEAR(slope.Run(XOn(side, 30)).soilAbove.result.pr, HandSums({{255, 30, 2}}).Pr(2.0), 1e-3);
    }
}

TEST(PileRange, AFaceThatCannotBeBuiltOrConflictsWithTheCrackIsLeftOut) {
    for (const Side side : test::kBothSides) {
        PileRange slope(side);
        for (const double x : {-20.0, -5.0, 0.0, 50.0, 55.0}) {
            EXPECT_EQ(slope.FacesAt(x), "") << x;
        }
        slope.Case().SetSikiSelect(Formula::Janbu);
        slope.Case().generalCrack.x = XOn(side, 35);
        EXPECT_EQ(slope.FacesAt(29), "KLS");
        EXPECT_EQ(slope.FacesAt(30), "LS");
        EXPECT_EQ(slope.FacesAt(38), "L");

        // This crack runs from (36, 18) down to (24, 6).
        slope.Case().generalCrack = {.x = XOn(side, 36), .dip = 45};
        EXPECT_EQ(slope.FacesAt(19), "KLS");
        EXPECT_EQ(slope.FacesAt(30), "");

        slope.Case().generalCrack = {};
        slope.data.checks.kickUp.angleMode = AngleMode::FromStratum;
        dynamic_cast<CSpTopograph&>(*slope.section.conditions.GetShape(ShapeKind::Topograph, 0)).SetPolyArray({});
        EXPECT_EQ(slope.FacesAt(20), "LS");
    }
}

TEST(PileRange, StoresItsRecordInTheFixedOrderAndLoadsAnUnknownSweepAsTheFirst) {
    const auto recordWith = [](int selectedSweep) {
        CArchive record = CArchive::ForStoring();
        const auto store = [&record](auto... values) { (record.Store(values), ...); };
        store(40.0, 80.0, 5.0, 1, 318.5, 110.0, 120.0, 2.0, 0, kNotSet, selectedSweep);
        store(1, 30.0, 2, 1.1, 1.01, 15.0, 22.0, 5, 1.2, 1.02, 1, 1.3, 1.03, 900.0, 950.0);
        return record.Bytes();
    };
    CKuihaniData data;
    test::LoadBytes(data, recordWith(1));
    EXPECT_EQ(data.byPosition.conditions.diameter, 318.5);
    EXPECT_EQ(data.Selected().conditions.sweep, (Sweep{110, 120, 2}));
    EXPECT_EQ(data.checks.kickUp.strength, KickUpStrength::Specified1);
    EXPECT_EQ(data.checks.lower.angle, 15);
    EXPECT_EQ(data.checks.lowerPlannedFs, (ConditionPair{1.2, 1.02}));
    EXPECT_EQ(data.checks.soilAbovePlannedFs, (ConditionPair{1.3, 1.03}));

    CKuihaniData copy;
    copy.DataCopy(data);
    EXPECT_EQ(test::StoredBytes(copy), recordWith(1));
    test::LoadBytes(data, recordWith(2));
    EXPECT_EQ(data.selectedSweep, PileAxis::X);
}

}  // namespace
