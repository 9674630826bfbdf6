#include <algorithm>
#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "earthwork/constructions.h"
#include "earthwork/road/kiri_mori_data.h"
#include "platform/base/angle.h"
#include "platform/base/document_version.h"
#include "support/round_trip.h"
#include "support/sections.h"

namespace {

using Points = std::vector<CDPoint>;
using test::Side;
using enum SlopeDirection;

/// A level road of 4 m to either side, with the initial slopes.
struct Road {
    CDPoint centre;
    RoadFormation formation{{4, 0, FallSense::RisesToRight}, {4, 0, FallSense::FallsToRight}};
    SlopeShape slopes = {};
};

Points On(Side side, Points points) {
    if (side == Side::Mirrored) {
        std::ranges::reverse(points);
        std::ranges::for_each(points, [](CDPoint& point) { point.x = -point.x; });
    }
    return points;
}

Road On(Side side, Road road) {
    if (side == Side::Mirrored) {
        road.centre.x = -road.centre.x;
        std::swap(road.formation.left, road.formation.right);
        for (FallSense* sense : {&road.formation.left.sense, &road.formation.right.sense}) {
            *sense = *sense == FallSense::RisesToRight ? FallSense::FallsToRight : FallSense::RisesToRight;
        }
        std::swap(road.slopes.cut.left, road.slopes.cut.right);
        std::swap(road.slopes.fill.left, road.slopes.fill.right);
    }
    return road;
}

/// A hillside of 1:2 from (20, 0) to (80, 30) between two plains.
const Points kHillside = {{-20, 0}, {20, 0}, {80, 30}, {140, 30}};

struct Construction {
    const char* name;
    CDPoint centre;
    void (*change)(Road&);
    Points profile = {};  ///< Empty for a road that cannot be built.
    Points fill = {};     ///< Only the abscissae count.
};

void ExpectConstruction(const Construction& construction, Side side) {
    SCOPED_TRACE(construction.name);
    Road road{construction.centre};
    construction.change(road);
    road = On(side, road);
    CKiriMori trial(road.centre, road.formation, road.slopes);

    const bool built = trial.Create(CSpTopograph(On(side, kHillside)));

    const Points expected = On(side, construction.profile);
    ASSERT_EQ(built, !expected.empty());
    if (!built) {
        return;
    }
    test::ExpectProfile(trial.profile, expected);
    EXPECT_EQ(trial.left.daylight, trial.left.edge == expected.front() ? CDPoint() : expected.front());
    EXPECT_EQ(trial.right.daylight, trial.right.edge == expected.back() ? CDPoint() : expected.back());

    const Points fill = On(side, construction.fill);
    ASSERT_EQ(trial.fillRange.has_value(), !fill.empty());
    if (trial.fillRange) {
        EXPECT_NEAR(trial.fillRange->low, fill[0].x, 0.001);
        EXPECT_NEAR(trial.fillRange->high, fill[1].x, 0.001);
    }
}

TEST(RoadProfile, RunsFromDaylightToDaylight) {
    const auto asItIs = [](Road&) {};
    const Construction constructions[] = {
        {"a cutting in a plain", {0, -2}, asItIs, {{-6, 0}, {-4, -2}, {0, -2}, {4, -2}, {6, 0}}},
        {"an embankment with berms",
         {0, 7},
         asItIs,
         {{-16, 0}, {-13, 2}, {-11.5, 2}, {-4, 7}, {0, 7}, {4, 7}, {11.5, 2}, {13, 2}, {16, 0}},
         {{-16, 0}, {16, 0}}},
        {"the fill ends under its own half",
         {50, 14},
         asItIs,
         {{40, 10}, {46, 14}, {50, 14}, {54, 14}, {60, 20}},
         {{40, 0}, {48, 0}}},
        {"the fill ends under the other half, and a face of gradient 0 is a wall",
         {50, 16},
         [](Road& r) { r.slopes.fill.left[0].gradient = r.slopes.cut.right[0].gradient = 0; },
         {{46, 13}, {46, 16}, {50, 16}, {54, 16}, {54, 17}},
         {{46, 0}, {52, 0}}},
        {"an edge on the ground has no slope",
         {50, 13},
         asItIs,
         {{46, 13}, {50, 13}, {54, 13}, {61, 20}, {62.5, 20}, {65, 22.5}}},
        {"an edge a hair under the ground starts no cut slope through the air to the hillside",
         {14, -1.0003},
         [](Road& r) {
             r.formation.right = {4, 25, FallSense::RisesToRight};
             r.slopes.cut.right[0].gradient = 3;
         },
         {{8.9997, 0}, {10, -1.0003}, {14, -1.0003}, {18, -0.0003}}},
        {"the fill ends at the other edge when neither half quite meets the ground",
         {50, 17.0003},
         [](Road& r) { r.slopes.fill.left[0].gradient = 0; },
         {{46, 13}, {46, 17.0003}, {50, 17.0003}, {54, 17.0003}},
         {{46, 0}, {54, 0}}},
        {"a half without width on the ground",
         {50, 15},
         [](Road& r) { r.formation.left.width = 0; },
         {{50, 15}, {54, 15}, {58, 19}}},
        {"a crown",
         {0, -1},
         [](Road& r) { r.formation.left.crossFall = r.formation.right.crossFall = 25; },
         {{-6, 0}, {-4, -2}, {0, -1}, {4, -2}, {6, 0}}},
        {"a trough",
         {0, -2},
         [](Road& r) {
             r.formation = {{4, 25, FallSense::FallsToRight}, {2, 25, FallSense::RisesToRight}};
         },
         {{-5, 0}, {-4, -1}, {0, -2}, {2, -1.5}, {3.5, 0}}},
        {"a ditch whose berm falls with it, an unused tier and a steeper one",
         {0, -2},
         [](Road& r) {
             r.slopes.cut.right = {{{1, 1, 2, 50, 1, Falling}, {}, {0.5, 9, 1, 0, 1, Rising}}};
         },
         {{-6, 0}, {-4, -2}, {0, -2}, {4, -2}, {5, -3}, {7, -4}, {9, 0}}},
        {"too few faces", {0, -8}, [](Road& r) { r.slopes.cut.left[0].repeatCount = 1; }},
        {"a tier that lacks a value", {0, -8}, [](Road& r) { r.slopes.cut.left[0].bermCrossFall = kNotSet; }},
        {"steps that go nowhere", {0, -2}, [](Road& r) { r.slopes.cut.left[0] = {0, 0, 0, 0, 2'000'000'000, Rising}; }},
        {"a slope that leaves the section", {-14, 3}, asItIs},
        {"an edge outside the section", {-18, -1}, asItIs},
    };
    for (const Construction& construction : constructions) {
        for (const Side side : test::kBothSides) {
            ExpectConstruction(construction, side);
        }
    }
}

/// The road data on the example slide or another section, without a dialog.
struct RoadStudy {
    RoadStudy(Side onSide, const char* caseName)
        : RoadStudy(onSide, test::LoadExample("landslide", onSide), caseName) {}

    RoadStudy(Side onSide, test::Section other, const char* caseName)
        : side(onSide), section(std::move(other)), baseCase(section.Case(caseName)) {
        data.SetData(nullptr, section.conditions, baseCase);
        data.fill.SetData(nullptr, section.conditions, baseCase, section.geology, CountermeasureKind::RoadCutAndFill);
        data.fill.Confirm({.soil = {"盛土1", "砂質土", kWhite, 20, 19, 30, 5}, .toe = {}, .head = {}});
    }

    const CKiriMori& Calculate(const Road& asWritten) {
        const Road road = On(side, asWritten);
        data.slopeShape = road.slopes;
        data.suihei.conditions = {
            .sweep = {road.centre.x, road.centre.x, 0}, .fixedCoordinate = road.centre.y, .formation = road.formation};
        data.suihei.SetDataArray();
        data.Keisan(0);
        return data.suihei.GetBuilt(0);
    }

    Side side;
    test::Section section;
    CCase& baseCase;
    CKiriMoriData data;
};

void ExpectAreasConserved(const CKiriMori& trial, const RoadStudy& study) {
    const CShapeArray& strata = trial.topography->GetPolyArray();
    double fillArea = 0.0;
    for (const CSpStratum& stratum : strata) {
        ASSERT_NE(stratum.GetPropPtr(), nullptr);
        fillArea += stratum.GetPropPtr()->layerName == "盛土1" ? stratum.GetArea() : 0.0;
    }
    const double oldArea = study.data.Context().Ground()->GetPolyArray().GetArea();
    EXPECT_NEAR(fillArea, SetOr(trial.volumes.fill, 0.0), 0.01);
    EXPECT_NEAR(strata.GetArea(), oldArea + SetOr(trial.volumes.fill, 0.0) - SetOr(trial.volumes.cut, 0.0), 0.01);
}

TEST(RoadStudy, AnyRoadConservesAreaAndGivesTheSameOnTheMirroredSection) {
    std::mt19937 random(5);
    const auto between = [&](double low, double high) { return low + (high - low) * (random() % 1001) / 1000.0; };
    for (const char* caseName : {"現況", "現況(Janbu)", "深い円弧"}) {
        RoadStudy study(Side::AsWritten, caseName);
        RoadStudy mirrored(Side::Mirrored, caseName);
        int calculated = 0;
        for (int i = 0; i < 80; ++i) {
            const double x = between(10, 125);
            Road road{{x, study.data.suihei.GetTopoY(x) + between(-14, 5)}};
            for (RoadHalf* half : {&road.formation.left, &road.formation.right}) {
                *half = {between(1, 12), between(0, 8), static_cast<FallSense>(random() % 2)};
            }
            road.slopes.cut.right[0] = {i % 8 == 0 ? 0 : between(0.3, 1), 7, 1.5, between(-5, 5), 10, Rising};
            road.slopes.fill.left[0] = {i % 5 == 0 ? 0 : between(0.5, 1.5), 5, 1, between(-5, 5), 10, Falling};
            SCOPED_TRACE(Format("%s, road %d", caseName, i));

            const CKiriMori& trial = study.Calculate(road);
            const CKiriMori& image = mirrored.Calculate(road);

            ASSERT_EQ(trial.state, image.state);
            if (trial.IsCalculated()) {
                ++calculated;
                ExpectAreasConserved(trial, study);
                EXPECT_NEAR(trial.result.fs, image.result.fs, 1e-4 * std::abs(trial.result.fs));
                EXPECT_NEAR(trial.volumes.cut, image.volumes.cut, 0.0011);
                EXPECT_NEAR(trial.volumes.fill, image.volumes.fill, 0.0011);
            }
        }
        EXPECT_GT(calculated, 60);
    }
}

/// A dry 1:1 slope of 10 m with a plane slip surface of 1:2 from its toe to (30, 10).
constexpr char kWedge[] = R"({
    "soils": [{"name": "土", "unit_weight": 20, "saturated_unit_weight": 20, "cohesion": 8, "friction_angle": 25}],
    "specified_strengths": [{"cohesion": 2, "friction_angle": 15}],
    "topographies": [{"name": "地形", "strata": [
        {"soil": "土", "polygon": [[-10, 0], [-10, -5], [50, -5], [50, 10], [20, 10], [10, 0]]}]}],
    "slip_surfaces": [{"name": "平面", "points": [[10, 0], [30, 10]]}],
    "cases": [{"name": "くさび", "topography": "地形", "slip_surface": "平面", "formula": 0}]
})";

TEST(RoadStudy, AnEmbankmentOverTheHeadAgreesWithTheHandCalculationOfTwoWedges) {
    const double dip = std::atan(0.5);
    const struct {
        FillExtension head;
        double rise;  ///< Of the extension, above the horizontal.
        Strength strength;
    } extensions[] = {
        {{{ExtensionShape::OwnDirection, ExtensionStrength::Stratum}}, dip, {5, 30}},
        {{{ExtensionShape::GivenAngle, ExtensionStrength::Specified1}, 60}, ToRadians(60), {2, 15}},
    };
    for (const auto& [head, rise, strength] : extensions) {
        // On the plane lie the wedge of 50 m2 and 9 m2 of fill; on the extension, a triangle of fill 2 m high.
        const double weight = 20 * 50 + 19 * 9.0;
        const double headWeight = 19 * 2 * 2 / std::tan(rise) / 2;
        const double resisting = 8 * std::hypot(20, 10) + weight * std::cos(dip) * std::tan(ToRadians(25)) +
                                 strength.cohesion * 2 / std::sin(rise) +
                                 headWeight * std::cos(rise) * std::tan(ToRadians(strength.phi));
        const double driving = weight * std::sin(dip) + headWeight * std::sin(rise);
        for (const Side side : test::kBothSides) {
            RoadStudy study(side, test::LoadSection(kWedge, side), "くさび");
            study.data.fill.settings.head = head;

            const CKiriMori& trial = study.Calculate({{31, 12}});

            EXPECT_NEAR(trial.result.fs, resisting / driving, 1e-5);
            EXPECT_NEAR(trial.volumes.fill, (8 + 14) / 2.0 * 2, 1e-6);
        }
    }
}

TEST(RoadStudy, AHollowBetweenTwoCutSidesGetsTheFillsSoil) {
    // Both edges of this road lie under the ground, and its centre 0.5 m above the corner at (20, 100).
    RoadStudy study(Side::AsWritten, "現況");
    const CKiriMori& trial =
        study.Calculate({{20, 100.5}, {{10, 10, FallSense::RisesToRight}, {10, 0, FallSense::RisesToRight}}});
    ASSERT_TRUE(trial.IsPureCut());
    EXPECT_NEAR(trial.volumes.fill, 0.5 * (5 + 1.25) / 2, 0.001);
    ExpectAreasConserved(trial, study);
}

TEST(RoadStudy, ACrackInTheFillRefusesTheTrialAndOneInTheCutMovesDown) {
    for (const Side side : test::kBothSides) {
        RoadStudy study(side, "現況(Janbu)");
        Crack& crack = study.baseCase.GetCrack();
        const Road road{{92, 130}};  // On fill left of its centre, in cut right of it.

        crack.x = test::XOn(side, 90);
        EXPECT_EQ(study.Calculate(road).state, TrialState::Invalid);

        // From (95, 131.5) it dips at 45 degrees towards the toe, and so meets the carriageway 1.5 m further on.
        crack.dip = 45;
        crack.x = test::XOn(side, 95);
        const CKiriMori& trial = study.Calculate(road);
        EXPECT_TRUE(trial.IsCalculated());
        EXPECT_NEAR(trial.crackX, test::XOn(side, 93.5), 1e-6);
        EXPECT_EQ(crack.x, test::XOn(side, 95));
    }
}

TEST(RoadStudy, KeepsThePieceAtTheHeadWhenNoPieceOfADividedSlideCanBeCalculated) {
    for (const Side side : test::kBothSides) {
        RoadStudy study(side, "現況");
        study.baseCase.SetSikiSelect(Formula::Tschebotarioff);

        // The lower piece ends in the carriageway, the upper one on the third berm of the cut.
        const CKiriMori& trial = study.Calculate({{78, 111}});

        ASSERT_TRUE(trial.slipSurface);
        EXPECT_NEAR(trial.slipSurface->Top().y, 111 + 3 * 7, 1e-6);
        EXPECT_EQ(trial.result.fs, kNotSet);
    }
}

/// A stored record in which the doubles after the fill properties count up from 1, and every code is `code`.
std::string CountingRecord(int code) {
    CArchive ar = CArchive::ForStoring();
    CMoridoProp().Serialize(ar);
    const std::string study = "ddiddidddd";
    const std::string tiers = Join(CStringArray(12, "ddddii"), "");
    test::StoreCounting(ar, study + study + tiers + "idd", code);
    return ar.Bytes();
}

TEST(RoadData, KeepsTheStoredOrderThroughLoadingAndCopying) {
    CKiriMoriData data;
    test::LoadBytes(data, CountingRecord(1));

    EXPECT_EQ(data.suihei.conditions.formation.right.width, 3);
    EXPECT_EQ(data.suihei.conditions.sweep, (Sweep{5, 6, 7}));
    EXPECT_EQ(data.suihei.conditions.fixedCoordinate, 8);
    EXPECT_EQ(data.hyoukou.conditions.fixedCoordinate, 13);
    EXPECT_EQ(data.hyoukou.conditions.sweep, (Sweep{14, 15, 16}));
    EXPECT_EQ(data.slopeShape.cut.right[0], (CKiriMoriNoriKeijou{29, 30, 31, 32, 1, Rising}));
    EXPECT_EQ(data.slopeShape.fill.left[1].gradient, 45);
    EXPECT_EQ(data.slipFaceChoice, SlipFaceChoice::Uppermost);
    EXPECT_EQ(data.plannedFs.seismic, 66);

    CKiriMoriData copy;
    copy.DataCopy(data);
    EXPECT_EQ(test::StoredBytes(copy), CountingRecord(1));
}

TEST(RoadData, AnOldRecordLosesTheBermFallAndItsOddCodesKeepTheirMeaning) {
    const std::string record = CountingRecord(7);
    const auto version = UseDocVersion(102);
    CKiriMoriData data;
    test::LoadBytes(data, record);

    EXPECT_EQ(data.slopeShape.cut.left[0], (CKiriMoriNoriKeijou{17, 18, 19, kNotSet, 7, Falling}));
    EXPECT_EQ(data.slopeShape.fill.left[0].direction, Rising);
    EXPECT_EQ(data.suihei.conditions.formation.left.sense, FallSense::FallsToRight);
}

}  // namespace
